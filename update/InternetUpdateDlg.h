// TFormInternetUpdate: the Internet update dialog. Opened by the About box for
// the running executable, it runs one fixed sequence, shown as one status line
// per step (icon 0 under way, 1 done, 2 failed): fetch the manifest, find the
// version offered for this program, read the executable's own version, compare,
// ask for confirmation, download the new file beside the executable, check its
// signature, swap the files, start the new executable and end the application.
// The sequence stops at the first step that fails; Button1 then reads "Close",
// and the failed line says why. Button1, Esc and closing the window while a
// step runs all cancel.
#pragma once

#include "update/TagTree.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <string>

class QCloseEvent;
class QKeyEvent;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace varolis {

class UpdateLock;

class TFormInternetUpdate : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool Cancelled MEMBER Cancelled)
    Q_PROPERTY(QString TargetPath MEMBER TargetPath)

public:
    // Indices of the status icons of ListView1's lines.
    enum StatusIcon { UnderWay = 0, Done = 1, Failed = 2 };

    explicit TFormInternetUpdate(QWidget* owner = nullptr);
    ~TFormInternetUpdate() override;

    // Adds a line with icon 0 at the end of ListView1, shows it at once and
    // then blocks for 100 ms without handling events; returns the line.
    QTreeWidgetItem* AddStep(const QString& text);

    // Shows `icon` on a line of ListView1.
    static void SetIcon(QTreeWidgetItem* line, StatusIcon icon);
    // The status icon a line shows (StatusIcon).
    static int IconOf(const QTreeWidgetItem* line);

    bool Cancelled = false;
    QString TargetPath;

public slots:
    void FormCreate();
    void Button1Click();
    void Timer1Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void RunSequence();
    // Ends the sequence at a failed step: the line reads `text` with icon 2,
    // and Button1 reads "Close".
    void Fail(QTreeWidgetItem* line, const QString& text);
    // Ends the modal run with `result`: at once, or when the sequence returns.
    void SetModalResult(int result);
    // Deletes what a killed update of `target` left beside it: its private new
    // files and a cut-off copy of the kept file. Called while the lock is held.
    static void RemoveLeftovers(const std::string& target, const std::string& current);
    // Why the program cannot be replaced in its folder, or empty when it can.
    QString FolderRefusal(const UpdateLock& lock) const;

    QTreeWidget* ListView1;
    QPushButton* Button1;
    QTimer* Timer1;
    TagTree tagTree_;
    bool sequenceRunning_ = false;
    std::optional<int> modalResult_;  // set while the sequence runs
};

// Creates the dialog for targetPath, shows it modally and frees it when the
// modal run ends.
void ShowInternetUpdate(QWidget* owner, const QString& targetPath);

}  // namespace varolis
