#include "about/APropos.h"

#include "about/AboutDlg.h"
#include "about/URLLink.h"
#include "fileinfo/FileAttributes.h"
#include "fileinfo/FileManager.h"
#include "fileinfo/VersionInfo.h"
#include "platform/DesktopLocale.h"
#include "platform/FileIcon.h"
#include "platform/FilePath.h"
#include "platform/MinimizeName.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varolis {

TAbout* About = nullptr;

namespace {

// Where each of the ten version strings (VersionKeys, in their order) goes:
// the text is Before + value + After, appended to what the control already
// shows when Appends is set.
struct VersionField {
    QLabel* (*control)(TAbout& dialog);
    std::string_view before;
    std::string_view after;
    bool appends;
};

constexpr std::array<VersionField, VersionKeys.size()> VersionFields{{
    {[](TAbout& d) { return d.Label1; }, "", "", false},               // CompanyName
    {[](TAbout& d) { return d.Label2; }, "", "", false},               // ProductName
    {[](TAbout& d) { return d.Label3; }, "", "", false},               // FileDescription
    {[](TAbout& d) { return d.Label4; }, "Version ", "", false},       // ProductVersion
    {[](TAbout& d) { return d.Label4; }, " (Build ", ")", true},       // FileVersion
    {[](TAbout& d) { return d.Label5; }, "", "", false},               // LegalCopyright
    {[](TAbout& d) { return d.Label6; }, "", "", false},               // Comments
    {[](TAbout& d) -> QLabel* { return d.URLLink1; }, "", "", false},  // InternalName
    {[](TAbout& d) { return d.Label8; }, "", "", false},               // OriginalFilename
    {[](TAbout& d) { return d.Label9; }, "", "", false},               // LegalTrademarks
}};

// The icon is shown at this size, the size of a desktop's large icons.
constexpr QSize IconSize(32, 32);
// Room kept free at the right end of the path line.
constexpr int PathLineMargin = 10;

// The image of an .ico file nearest to the icon size (an exact match, else the
// largest), scaled to that size; null when the data holds no readable image.
QPixmap IconPixmap(const std::vector<std::uint8_t>& iconFile)
{
    QByteArray data(reinterpret_cast<const char*>(iconFile.data()), static_cast<qsizetype>(iconFile.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QImage best;
    const int count = std::max(reader.imageCount(), 1);  // 0: the reader cannot tell; try the first
    for (int index = 0; index < count; ++index) {
        if (index > 0 && !reader.jumpToImage(index)) {
            break;
        }
        const QImage image = reader.read();
        if (image.isNull()) {
            continue;
        }
        if (image.size() == IconSize) {
            best = image;
            break;
        }
        if (image.width() * image.height() > best.width() * best.height()) {
            best = image;
        }
    }
    if (best.isNull()) {
        return {};
    }
    if (best.size() != IconSize) {
        best = best.scaled(IconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return QPixmap::fromImage(best);
}

}  // namespace

TAPropos::TAPropos(QObject* owner) : QObject(owner), owner_(owner), createdDialog_(std::make_unique<TAbout>())
{
    About = createdDialog_.get();
}

TAPropos::~TAPropos()
{
    // Only this component's own dialog goes; a later component's dialog stays
    // with that component.
    if (About == createdDialog_.get()) {
        About = nullptr;
    }
}

void TAPropos::SetFilename(const QString& filename)
{
    filename_ = filename;
    if (About != nullptr) {
        About->SetPath(filename_);
    }
}

void TAPropos::SetCanUpdate(bool canUpdate)
{
    canUpdate_ = canUpdate;
    if (About != nullptr) {
        About->SetUpdateOffered(canUpdate_);
    }
}

void TAPropos::SetUpdateAction(UpdateAction action)
{
    updateAction_ = std::move(action);
    if (About != nullptr) {
        About->SetUpdateAction(updateAction_);
    }
}

void TAPropos::OpenDlg()
{
    TAbout* dialog = About;
    if (dialog == nullptr) {
        return;
    }
    for (const VersionField& field : VersionFields) {
        field.control(*dialog)->clear();
    }

    const auto* form = qobject_cast<const QWidget*>(owner_.data());
    if (form == nullptr || !form->isWindow() || !QFileInfo(filename_).isFile()) {
        return;
    }
    const std::filesystem::path file = ToPath(filename_);

    const std::optional<std::vector<std::uint8_t>> icon = ExtractFirstIcon(file);
    const QPixmap iconPixmap = icon ? IconPixmap(*icon) : QPixmap();
    if (iconPixmap.isNull()) {
        dialog->Image1->clear();
    } else {
        dialog->Image1->setPixmap(iconPixmap);
    }

    const VersionStrings strings = ReadVersionStrings(file, VersionKeyList());
    if (strings.outcome == VersionReadOutcome::NoTranslation) {
        return;
    }
    if (strings.outcome == VersionReadOutcome::StringsRead) {
        for (std::size_t index = 0; index < VersionFields.size() && index < strings.values.size(); ++index) {
            const VersionField& field = VersionFields[index];
            if (const std::optional<std::string>& value = strings.values[index]) {
                QLabel* control = field.control(*dialog);
                const QString text =
                    QString::fromUtf8(field.before) + QString::fromUtf8(*value) + QString::fromUtf8(field.after);
                control->setText(field.appends ? control->text() + text : text);
            }
        }
    }
    // The link is as wide as its text.
    dialog->URLLink1->adjustSize();

    const QString& path = dialog->Path();
    const QFontMetrics pathMetrics(dialog->Label7->font());
    dialog->Label7->setText(QString::fromUtf8(MinimizeName(
        ShownPath(path).toStdString(), dialog->Label7->width() - PathLineMargin,
        [&pathMetrics](std::string_view text) { return pathMetrics.horizontalAdvance(QString::fromUtf8(text)); })));

    const std::filesystem::path described = ToPath(path);
    const LocaleFormat locale = DesktopLocale();
    dialog->Label10->setText(
        QString::fromUtf8(DateTimeText(FileDateOf(described), locale) + " (" +
                          FormatByteSize(static_cast<double>(FileSizeOf(described)), FileSizeUnits, locale) + ")"));

    if (!dialog->isVisible()) {
        dialog->exec();
    }
}

}  // namespace varolis
