#include "update/InternetUpdateDlg.h"

#include "fileinfo/VersionInfo.h"
#include "platform/DesktopLocale.h"
#include "platform/ShellOpen.h"
#include "update/Download.h"
#include "update/FileReplacement.h"
#include "update/NewFileCheck.h"
#include "update/ProgressRow.h"
#include "update/Signature.h"
#include "update/UpdatePaths.h"
#include "update/UpdateSettings.h"
#include "update/Versions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>
#include <QTreeWidget>

#include <array>
#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace varolis {
namespace fs = std::filesystem;
using namespace Qt::StringLiterals;
namespace {

constexpr int StatusIconRole = Qt::UserRole;

const std::array<const char*, 3> StatusIconFiles = {
    ":/update/status-under-way.png",
    ":/update/status-done.png",
    ":/update/status-failed.png",
};

fs::path FsPath(const QString& path)
{
    return fs::path(path.toStdU16String());
}

void RemoveFile(const QString& path)
{
    std::error_code ignored;
    fs::remove(FsPath(path), ignored);
}

// Whether a new file can be made in `folder`, found by making one: the
// permission bits alone do not tell (a read-only mount, an administrator).
bool CanCreateFilesIn(const QString& folder)
{
    QTemporaryFile probe(folder + u"/.varolis-probe-XXXXXX"_s);
    return probe.open();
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
    QFont font(u"MS Sans Serif"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);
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
    } catch (const std::exception& error) {
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), QString::fromUtf8(error.what()));
    } catch (...) {
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), u"Unknown error"_s);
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
        Fail(line, line->text(0) + u" : !NO ACCESS! — "_s + QString::fromUtf8(download.FailureReason()));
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
    const QString offered = QString::fromUtf8(offer.version) + u" ("_s + QString::fromUtf8(offer.dateTime) + u")"_s;
    line->setText(0, u"Update version : "_s + programText + u" "_s + offered);
    SetIcon(line, Done);

    line = AddStep(u"Check version"_s);
    const std::optional<std::string> fileVersion = ReadFileVersion(FsPath(TargetPath));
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
    const QString update = u"Update "_s + programText + u' ' + QString::fromUtf8(current) + u" to "_s + offered;
    // Asked only when the answer can be acted on: the new file is made beside
    // the program, and the program is renamed in its folder.
    const QString folder = QFileInfo(TargetPath).absolutePath();
    if (!CanCreateFilesIn(folder)) {
        line->setText(0, update);
        SetIcon(line, Done);
        line = AddStep(u"Update files"_s);
        Fail(line, u"Update files : the folder "_s + folder + u" is not writable"_s);
        return;
    }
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
    const QString newPath = QString::fromUtf8(NewPathOf(target));
    // The new file is checked after the download and again just before the swap.
    const auto checkNewFile = [&] {
        return CheckNewFile(FsPath(newPath), InstallationUpdateSettings().trustedSigner, program, offer.version);
    };
    // A file or link left at the new path by anyone is not written through: the
    // download creates a file of its own there.
    RemoveFile(newPath);
    const QString step = line->text(0);
    const bool received = [&] {
        const ProgressRow progress(download, *line, DesktopLocale());
        return download.DownloadToFile(QString::fromUtf8(offer.fileName), newPath);
    }();
    if (!received || Cancelled) {
        // A Cancel while the whole file is being written to disk finds it in place.
        RemoveFile(newPath);
        const QString reason = Cancelled ? u"canceled"_s : QString::fromUtf8(download.FailureReason());
        Fail(line, WithReason(line->text(0), step, reason));
        return;
    }
    if (const SignatureResult check = checkNewFile(); !check.ok) {
        RemoveFile(newPath);
        Fail(line, WithReason(line->text(0), step, u"refused ("_s + QString::fromUtf8(check.reason) + u')'));
        return;
    }
    SetIcon(line, Done);

    line = AddStep(u"Update files"_s);
    ReplacementResult replaced;
    if (const SignatureResult check = checkNewFile(); !check.ok) {
        RemoveFile(newPath);
        replaced.reason = "refused (" + check.reason + ")";
    } else {
        replaced = ReplaceExecutable(FsPath(TargetPath), FsPath(newPath),
                                     FsPath(QString::fromUtf8(KeptOldPathOf(target, current))));
    }
    if (!replaced.ok) {
        Fail(line, u"Update files : "_s + QString::fromUtf8(replaced.reason));
        return;
    }
    SetIcon(line, Done);
    QMessageBox::information(this, u"Information"_s, u"Successful Update"_s, QMessageBox::Ok);
    ShellOpen(TargetPath);
    // Ends every running event loop: this dialog's, the About box's and the
    // main window's, once this event has returned.
    QCoreApplication::exit(0);
    Button1->setText(u"Close"_s);
}

void ShowInternetUpdate(QWidget* owner, const QString& targetPath)
{
    const auto dialog = std::make_unique<TFormInternetUpdate>(owner);
    dialog->TargetPath = targetPath;
    dialog->exec();
}

}  // namespace varolis
