// TAbout, the About box "A Propos": the described file's icon, the ten texts
// of its version resource, its shortened path, its date and size, the maker's
// web host as a link, and the "Internet Update" button when the update is
// offered. TAPropos creates the one dialog, fills it and shows it modally; the
// dialog itself only lays out its controls and handles its own events.
#pragma once

#include "about/UpdateAction.h"

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

namespace varolis {

class TURLLink;

class TAbout : public QDialog {
    Q_OBJECT

public:
    explicit TAbout(QWidget* parent = nullptr);
    ~TAbout() override;

    // Controls of the layout, filled by TAPropos.
    QLabel* Image1;
    QPushButton* Button1;
    QLabel* Label1;
    QLabel* Label2;
    QFrame* Bevel1;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label8;
    QLabel* Label9;
    TURLLink* URLLink1;
    QLabel* Label7;
    QLabel* Label10;
    QLabel* Image2;
    QLabel* Image3;
    QPushButton* UpdateButton;

    void Button1Click();
    void URLLink1Click();
    void FormCreate();
    void FormShow();
    void UpdateButtonClick();

    // Set by TAPropos through its Filename and CanUpdate.
    const QString& Path() const { return path_; }
    void SetPath(const QString& path);
    void SetUpdateOffered(bool offered);
    void SetUpdateAction(UpdateAction action);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The web link's colour for the box's current palette (platform/LinkColour.h).
    void ApplyLinkColour();

    QString path_;
    bool updateOffered_ = false;
    UpdateAction updateAction_;
};

}  // namespace varolis
