// TAPropos, the About component: a non-visual component that a window owns
// and uses through Filename, CanUpdate and OpenDlg. It creates the program's
// About dialog (the About reference), hands its settings on to it and fills
// it from the file named by Filename: icon, version strings, shortened path,
// date and size.
#pragma once

#include "about/UpdateAction.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace varolis {

class TAbout;

// The program's About dialog: empty until a TAPropos is constructed; the
// component constructed last holds it.
extern TAbout* About;

class TAPropos : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Filename READ Filename WRITE SetFilename)
    Q_PROPERTY(bool CanUpdate READ CanUpdate WRITE SetCanUpdate)

public:
    // The owner must be a window (a top-level QWidget) for OpenDlg to show
    // anything; it also owns the component as its QObject parent.
    explicit TAPropos(QObject* owner);
    ~TAPropos() override;

    const QString& Filename() const { return filename_; }
    void SetFilename(const QString& filename);
    bool CanUpdate() const { return canUpdate_; }
    // Takes effect the next time the dialog is shown.
    void SetCanUpdate(bool canUpdate);
    // What the dialog's "Internet Update" button opens; handed on to the dialog.
    void SetUpdateAction(UpdateAction action);

    // Fills the dialog from the file named by Filename and shows it modally,
    // returning when it closes. Shows nothing when the owner is not a window,
    // no file is there, or its version information has no translation table.
    // Called while the dialog is shown, it refreshes the texts and returns.
    Q_INVOKABLE void OpenDlg();

private:
    QPointer<QObject> owner_;
    QString filename_;
    bool canUpdate_ = false;
    UpdateAction updateAction_;
    std::unique_ptr<TAbout> createdDialog_;  // freed with the component
};

}  // namespace varolis
