#include "update/InternetUpdateDlg.h"

#include "fileinfo/VersionInfo.h"
#include "platform/DesktopLocale.h"
#include "platform/FileIdentity.h"
#include "platform/FilePath.h"
#include "platform/LayoutFont.h"
#include "platform/PrivateFile.h"
#include "platform/ReplaceableFile.h"
#include "platform/ShellOpen.h"
#include "platform/SystemLibraryFolder.h"
#include "platform/UpdateLock.h"
#include "update/Download.h"
#include "update/EventWait.h"
#include "update/FaultWords.h"
#include "update/FileReplacement.h"
#include "update/ImportedLibraries.h"
#include "update/NewFileCheck.h"
#include "update/ProgressRow.h"
#include "update/ShownText.h"
#include "update/Signature.h"
#include "update/StatusLineDelegate.h"
#include "update/UpdatePaths.h"
#include "update/UpdateSettings.h"
#include "update/Versions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>

#include <array>
#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace varolis {
using namespace Qt::StringLiterals;
namespace {

constexpr int StatusIconRole = Qt::UserRole;

const std::array<const char*, 3> StatusIconFiles = {
    ":/update/status-under-way.png",
    ":/update/status-done.png",
    ":/update/status-failed.png",
};

// A value from the manifest as a status line or a question shows it.
QString Shown(const std::string& value)
{
    return QString::fromUtf8(ShownText(value));
}

// A failed step's line with its reason: "Download : 62% (30,5 Ko/49,2 Ko) — HTTP 404"
// after the last progress text, "Download : HTTP 404" while the line still
// shows the step's own name.
QString WithReason(const QString& line, const QString& step, const QString& reason)
{
    return line == step ? step + u" : "_s + reason : line + u" — "_s + reason;
}

}  // namespace

TFormInternetUpdate::TFormInternetUpdate(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ListView1(new QTreeWidget(this))
    , Button1(new QPushButton(this))
    , Timer1(new QTimer(this))
{
    setObjectName("FormInternetUpdate");
    setWindowTitle(u"Tervane Internet update"_s);
    setWindowIcon(QIcon(u":/update/update-window.png"_s));
    setFont(LayoutFont("MS Sans Serif", 11));
    setFixedSize(317, 192);
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        move(screen->availableGeometry().center() - rect().center());
    }

    ListView1->setObjectName("ListView1");
    ListView1->setAccessibleName(u"Update steps"_s);
    ListView1->setGeometry(5, 5, 306, 156);
    ListView1->setColumnCount(1);
    ListView1->setHeaderLabels({u"Description"_s});
    ListView1->setHeaderHidden(true);
    ListView1->setColumnWidth(0, 302);
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setIconSize(QSize(16, 16));
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setItemDelegate(new StatusLineDelegate(ListView1));

    Button1->setObjectName("Button1");
    Button1->setGeometry(235, 165, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TFormInternetUpdate::Button1Click);
    // The button is what the user acts on while the steps run; the list only shows them.
    Button1->setFocus();

    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TFormInternetUpdate::Timer1Timer);
    Timer1->start();

    FormCreate();
}

TFormInternetUpdate::~TFormInternetUpdate() = default;

void TFormInternetUpdate::FormCreate()
{
    Button1->setText(u"Cancel"_s);
}

void TFormInternetUpdate::Button1Click()
{
    Cancelled = true;
    SetModalResult(QDialog::Rejected);
}

void TFormInternetUpdate::Timer1Timer()
{
    // Off before anything can handle events, so that the sequence runs once.
    Timer1->stop();
    sequenceRunning_ = true;
    // No exception may reach the event loop: the error is shown as the
    // application's error report, and the dialog stays as the step left it.
    try {
        RunSequence();
    } catch (const DownloadError& error) {
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), FaultWords::Text(error.fault()));
    } catch (const std::exception& error) {
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), Shown(error.what()));
    } catch (...) {
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(),
                              tr("The update stopped at an error that gives no description."));
    }
    sequenceRunning_ = false;
    if (modalResult_) {
        done(*std::exchange(modalResult_, std::nullopt));
    }
}

QTreeWidgetItem* TFormInternetUpdate::AddStep(const QString& text)
{
    auto* line = new QTreeWidgetItem(ListView1, QStringList{text});
    SetIcon(line, UnderWay);
    ListView1->repaint();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return line;
}

int TFormInternetUpdate::IconOf(const QTreeWidgetItem* line)
{
    return line->data(0, StatusIconRole).toInt();
}

void TFormInternetUpdate::SetIcon(QTreeWidgetItem* line, StatusIcon icon)
{
    line->setData(0, StatusIconRole, int(icon));
    line->setIcon(0, QIcon(QString::fromLatin1(StatusIconFiles[std::size_t(icon)])));
}

void TFormInternetUpdate::Fail(QTreeWidgetItem* line, const QString& text)
{
    line->setText(0, text);
    SetIcon(line, Failed);
    Button1->setText(u"Close"_s);
}

void TFormInternetUpdate::SetModalResult(int result)
{
    if (sequenceRunning_) {
        modalResult_ = result;
    } else {
        done(result);
    }
}

void TFormInternetUpdate::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        Button1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormInternetUpdate::closeEvent(QCloseEvent* event)
{
    // Closing the window while a step runs is a Cancel: a running download
    // stops, nothing is installed, and the window closes once the sequence
    // has returned.
    if (sequenceRunning_) {
        Button1Click();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TFormInternetUpdate::RunSequence()
{
    Cancelled = false;
    ListView1->clear();
    tagTree_.Clear();
    const std::string target = TargetPath.toStdString();
    const std::string program = ProgramNameOf(target);
    const QString programText = QString::fromUtf8(program);
    Download download(Cancelled);

    QTreeWidgetItem* line = AddStep(u"Contact update server"_s);
    std::vector<std::string> lines;
    if (!download.DownloadToStrings(QString::fromUtf8(InstallationUpdateSettings().manifestUrl), lines)) {
        Fail(line, line->text(0) + u" : !NO ACCESS! — "_s + FaultWords::Text(download.Failure()));
        return;
    }
    ParseTags(ManifestText(lines), tagTree_);
    lines.clear();
    SetIcon(line, Done);

    line = AddStep(u"Check version"_s);
    const ProgramOffer offer = LookupProgram(tagTree_, program);
    if (!offer.found) {
        Fail(line, u"No update version : "_s + programText);
        return;
    }
    const QString offered = Shown(offer.version) + u" ("_s + Shown(offer.dateTime) + u")"_s;
    line->setText(0, u"Update version : "_s + programText + u" "_s + offered);
    SetIcon(line, Done);

    line = AddStep(u"Check version"_s);
    // One update of the program at a time: held from here to the restart.
    const UpdateLock lock(TargetPath);
    if (lock.state() == UpdateLock::State::TakenByAnother) {
        //: "Check version :" is the step's own name: keep it as it stands.
        const QString running = tr("Check version : another update of %1 is already running; nothing was changed");
        Fail(line, running.arg(programText));
        return;
    }
    const std::optional<std::string> fileVersion = ReadFileVersion(ToPath(TargetPath));
    const std::string current = fileVersion.value_or(std::string());
    if (fileVersion) {
        line->setText(0, u"Current version  : "_s + programText + u" "_s + QString::fromUtf8(current));
        SetIcon(line, Done);
    } else {
        line->setText(0, u"Current version : "_s + programText + u" ?.?.?.?"_s);
        SetIcon(line, Failed);
    }

    line = AddStep(u"Compare versions"_s);
    if (CompareVersions(current, offer.version) >= 0) {
        line->setText(0, u"No need update"_s);
        SetIcon(line, Done);
        Button1->setText(u"Close"_s);
        return;
    }
    // The digit rule above takes 1.9.10.0 for newer than 1.10.0.0: an offer
    // older number by number would take this build back.
    if (IsOlderVersion(offer.version, current)) {
        //: "Compare versions :" is the step's own name: keep it as it stands.
        const QString older = tr("Compare versions : %1 is older than the running %2; nothing was changed");
        Fail(line, older.arg(Shown(offer.version), QString::fromUtf8(current)));
        return;
    }
    const QString update = u"Update "_s + programText + u' ' + QString::fromUtf8(current) + u" to "_s + offered;
    // Asked only when the answer can be acted on: the new file is made beside
    // the program, and the program is renamed in its folder.
    if (const QString refusal = FolderRefusal(lock); !refusal.isEmpty()) {
        line->setText(0, update);
        SetIcon(line, Done);
        line = AddStep(u"Update files"_s);
        Fail(line, u"Update files : "_s + refusal);
        return;
    }
    RemoveLeftovers(target, current);
    // The program the user is asked about, and so the one the update may keep
    // under the old version's name; an identity that cannot be read matches none.
    const Result<FileIdentity> asked = IdentityOf(ToPath(TargetPath));
    line->setText(0, update + u" ?"_s);
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, u"Confirm"_s, windowTitle() + u"\r"_s + line->text(0),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer != QMessageBox::Ok) {
        line->setText(0, line->text(0) + u" canceled"_s);
        SetIcon(line, Failed);
        SetModalResult(QDialog::Rejected);
        return;
    }
    SetIcon(line, Done);

    line = AddStep(u"Download"_s);
    const QString step = line->text(0);
    // Written, checked and put in place under a name no other process knows,
    // so the bytes checked are the bytes installed; removed on every way out
    // but the swap.
    PrivateFile newFile(ToPath(QString::fromUtf8(NewPathOf(target))));
    if (!newFile.IsOpen()) {
        Fail(line, WithReason(step, step, FaultWords::Text(newFile.CreationFault())));
        return;
    }
    const bool received = [&] {
        // Unbuffered: each block goes to the system at once, and a failed
        // write reports the system's reason (a full disk).
        QFile stream(QString::fromStdString(FaultPath(newFile.Path())));
        stream.open(newFile.Descriptor(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
        const ProgressRow progress(download, *line, DesktopLocale());
        return download.DownloadToFile(QString::fromUtf8(offer.fileName), stream);
    }();
    newFile.Close();
    if (!received || Cancelled) {
        const QString reason = Cancelled ? u"canceled"_s : FaultWords::Text(download.Failure());
        Fail(line, WithReason(line->text(0), step, reason));
        return;
    }
    // Checked once, on a worker thread: hashing a large file would freeze the
    // window. The file is this user's alone from here on (owner-only, under a
    // private name, in a folder no other user can write), so the bytes checked
    // are the bytes installed.
    const std::string signer = InstallationUpdateSettings().trustedSigner;
    const SignatureResult check = RunHandlingEvents(
        [&newFile, &signer, &program, &offer] { return CheckNewFile(newFile.Path(), signer, program, offer.version); });
    if (Cancelled) {
        Fail(line, WithReason(line->text(0), step, u"canceled"_s));
        return;
    }
    if (!check) {
        Fail(line, WithReason(line->text(0), step, FaultWords::Text(check.fault())));
        return;
    }
    SetIcon(line, Done);

    line = AddStep(u"Update files"_s);
    const std::optional<std::string> versionNow = ReadFileVersion(ToPath(TargetPath));
    if (versionNow != fileVersion) {
        // Another route put another build in place since the question: the
        // update would replace it and keep it under the wrong name.
        Fail(line, u"Update files : "_s + tr("%1 changed since the question (now %2); nothing was replaced")
                                              .arg(programText, versionNow ? Shown(*versionNow) : u"?.?.?.?"_s));
        return;
    }
    if (const std::vector<std::string> missing =
            MissingLibraries(newFile.Path(), ToPath(QFileInfo(TargetPath).absolutePath()), SystemLibraryFolder());
        !missing.empty()) {
        // Built against DLLs the folder lacks (a newer Qt or MinGW), it would not start.
        QStringList names;
        for (const std::string& name : missing) {
            names.append(QString::fromStdString(name));
        }
        //: %1 lists the DLLs, such as "Qt6Core.dll, libstdc++-6.dll"
        Fail(line, u"Update files : "_s +
                       tr("needs DLLs this folder does not hold: %1 — install the new version with its installer")
                           .arg(names.join(u", "_s)));
        return;
    }
    const std::string kept = KeptOldPathOf(target, current);
    const SwapResult replaced = ReplaceExecutable(ToPath(TargetPath), newFile.Path(), ToPath(QString::fromUtf8(kept)),
                                                  asked ? *asked : FileIdentity{});
    if (!replaced) {
        Fail(line, u"Update files : "_s + FaultWords::SwapText(replaced.fault(), ShownPath(QString::fromUtf8(kept)),
                                                               ShownPath(TargetPath)));
        return;
    }
    SetIcon(line, Done);
    QMessageBox::information(this, u"Information"_s, u"Successful Update"_s, QMessageBox::Ok);
    if (const Result<> started = ShellOpen(TargetPath); !started) {
        // The new build is in place; the user is told where, and the window stays.
        line = AddStep(tr("Restart"));
        Fail(line, tr("Restart : %1; the new program is in place at %2")
                       .arg(FaultWords::Text(started.fault()), ShownPath(TargetPath)));
        return;
    }
    // Ends every running event loop: this dialog's, the About box's and the
    // main window's, once this event has returned.
    QCoreApplication::exit(0);
    Button1->setText(u"Close"_s);
}

QString TFormInternetUpdate::FolderRefusal(const UpdateLock& lock) const
{
    if (const Result<> replaceable = CheckReplaceable(ToPath(TargetPath)); !replaceable) {
        return FaultWords::Text(replaceable.fault());
    }
    // The lock file is the first file the update makes in the folder.
    if (lock.state() != UpdateLock::State::Held) {
        return FaultWords::Text(lock.LockFault());
    }
    return {};
}

void TFormInternetUpdate::RemoveLeftovers(const std::string& target, const std::string& current)
{
    RemovePrivateLeftovers(ToPath(QString::fromUtf8(NewPathOf(target))));
    const std::filesystem::path partial = ToPath(QString::fromUtf8(KeptOldPathOf(target, current) + ".partial"));
    std::error_code error;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(partial, error))) {
        std::filesystem::remove(partial, error);
    }
}

void ShowInternetUpdate(QWidget* owner, const QString& targetPath)
{
    const auto dialog = std::make_unique<TFormInternetUpdate>(owner);
    dialog->TargetPath = targetPath;
    dialog->exec();
}

}  // namespace varolis
