// The About component and its dialog against real files: our own program, small
// Windows executables with and without version information, a sound file.
// Every modal run is ended by the test itself (see Open).
#include "about/APropos.h"

#include "InstallationSettings.h"
#include "about/AboutDlg.h"
#include "about/URLLink.h"
#include "app/Unit1.h"
#include "fileinfo/FileAttributes.h"
#include "fileinfo/FileManager.h"
#include "fileinfo/VersionInfo.h"
#include "platform/DesktopLocale.h"
#include "platform/Label.h"
#include "platform/LinkColour.h"
#include "platform/ShellOpen.h"
#include "tests/support/ExecutableFixtures.h"
#include "tests/support/FileContents.h"
#include "tools/VersionBlockWriter.h"
#include "update/InternetUpdateDlg.h"
#include "update/UpdateSettings.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace varolis {
namespace {

using test::Bytes;
using namespace Qt::StringLiterals;

// The standard Windows resource type numbers of an icon image, an icon group and a version block.
constexpr std::uint32_t RtIcon = 3;
constexpr std::uint32_t RtGroupIcon = 14;
constexpr std::uint32_t RtVersion = 16;

// The nine fields that OpenDlg clears and fills from the version strings.
const char* const VersionFieldNames[] = {"Label1", "Label2",   "Label3", "Label4", "Label5",
                                         "Label6", "URLLink1", "Label8", "Label9"};

// Finds the label by object name in the current About dialog, which must exist and hold it, since
// the result is used unchecked.
QString FieldText(const char* name)
{
    return About->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// A square of one colour encoded as PNG in memory; its colour lets the icon and markup tests
// recognise it in pixels.
Bytes PngBytes(int size, QColor colour)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Bytes(data.begin(), data.end());
}

// A Windows executable whose first icon has a 16 x 16 red and a 32 x 32 green image.
std::vector<test::PeResource> IconResources()
{
    const std::vector<test::IconImage> images{{16, 1, PngBytes(16, Qt::red)}, {32, 2, PngBytes(32, Qt::green)}};
    // Both images are stored as icon resources 1 and 2, and group icon 1 lists them; the test of a
    // file without version information expects the 32 x 32 one shown.
    return {{RtIcon, 1, images[0].bytes}, {RtIcon, 2, images[1].bytes}, {RtGroupIcon, 1, test::MakeGroupIcon(images)}};
}

struct VersionKeyValue {
    std::string key;
    std::string value;
};

// One string table named 040C04E4 with the given strings in order; the translation table names
// that same table unless withTranslation is false, the case in which no dialog is shown.
VersionBlockContents Contents(const std::vector<VersionKeyValue>& strings, bool withTranslation = true)
{
    VersionBlockContents contents;
    contents.fileVersion = VersionNumbers{1, 0, 0, 2};
    VersionBlockContents::StringTable table{"040C04E4", {}};
    for (const VersionKeyValue& entry : strings) {
        table.strings.push_back({entry.key, entry.value});
    }
    contents.stringTables = {table};
    if (withTranslation) {
        contents.translation = TranslationBytes({{0x040C, 0x04E4}});
    }
    return contents;
}

Bytes PeWithVersion(const VersionBlockContents& contents)
{
    std::vector<test::PeResource> resources = IconResources();
    // The version block goes in as resource 1 after the icons.
    resources.push_back({RtVersion, 1, WriteVersionBlock(contents).value()});
    return test::MakePe(false, resources);
}

// The ten keys with values that tell them apart, in the order of VersionKeys.
const std::vector<VersionKeyValue> AllStrings = [] {
    // Sized by VersionKeys: more values than keys fail to compile, and fewer would leave empty
    // strings at the end.
    const std::array<std::string, VersionKeys.size()> values = {
        "Tervane",          "Varolis",    "Colour codes",        "1.0",         "1.0.0.2",
        "(C) 2026 Tervane", "Four bands", "www.tervane.example", "Varolis.exe", "Varolis is a trademark"};
    std::vector<VersionKeyValue> strings;
    for (std::size_t i = 0; i < values.size(); ++i) {
        strings.push_back({std::string(VersionKeys[i]), values[i]});
    }
    return strings;
}();

class AboutBoxTest : public ::testing::Test {
protected:
    AboutBoxTest()
    {
        // Every shell open is recorded instead of carried out, so clicking the link starts no
        // browser; the destructor puts the previous handler back for the next test.
        previousOpener_ = SetShellOpenHandler([this](const QString& target) {
            opened.push_back(target);
            return Done{};
        });
        // Its owner is a top-level widget; a control on a window or a plain object as owner shows
        // nothing (see ShowsNothingForAnOwnerThatIsNoWindowOrAPathWithoutFile).
        component = new TAPropos(&form);
        full = Write(QStringLiteral("full.exe"), PeWithVersion(Contents(AllStrings)));
        sound = Write(QStringLiteral("chimes.wav"), WaveFile());
    }
    ~AboutBoxTest() override { SetShellOpenHandler(previousOpener_); }

    // Paths are inside directory_, so every file a test writes goes away with the fixture.
    QString Write(const QString& name, const Bytes& bytes)
    {
        const QString path = directory_.filePath(name);
        test::WriteBytes(path.toStdString(), bytes);
        return path;
    }

    // A short sound file with no icon and no version information, the case that leaves the picture
    // and the version fields empty.
    static Bytes WaveFile()
    {
        const std::string header = "RIFF\x2c\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00"
                                   "\x40\x1f\x00\x00\x01\x00\x08\x00"
                                   "data\x08\x00\x00\x00";
        Bytes bytes(header.begin(), header.end());
        bytes.insert(bytes.end(), 8, 0x80);
        return bytes;
    }

    // Sets Filename and calls OpenDlg. While the dialog's modal run goes on,
    // `look` sees the shown dialog; then the dialog is closed with its close
    // box. Returns whether the dialog was shown.
    bool Open(const QString& path, const std::function<void(TAbout&)>& look = {})
    {
        component->setProperty("Filename", path);
        return RunOpenDlg(*component, look);
    }

    // The zero-delay timer can fire only inside the event loop of OpenDlg's modal run, so `look`
    // sees the dialog while it is shown and `shown` is true only for a run that took place.
    static bool RunOpenDlg(TAPropos& which, const std::function<void(TAbout&)>& look = {})
    {
        bool shown = false;
        QTimer closer;  // dies with this call, so it never fires after a run that did not start
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            shown = About->isVisible();
            if (look) {
                look(*About);
            }
            // Closing ends the modal run, which lets OpenDlg, and this call, return.
            About->close();
        });
        closer.start(0);
        // invokeMethod reaches OpenDlg by name through the meta-object system on this thread, so
        // it returns only after the run.
        QMetaObject::invokeMethod(&which, "OpenDlg");
        return shown;
    }

    // Every target handed to the shell, in order.
    std::vector<QString> opened;
    QWidget form;
    TAPropos* component = nullptr;
    QString full;
    QString sound;

private:
    QTemporaryDir directory_;
    ShellOpenHandler previousOpener_;
};

#ifdef VAROLIS_PROGRAM_PATH
TEST_F(AboutBoxTest, DescribesOurOwnProgram)
{
    // A copy of the program with a known date (5 March 2004, 14:07:08 local
    // time) and a known size (a whole number of 16 MiB blocks, the padding
    // after its sections), so the date and size line can be foretold.
    const QString original = QStringLiteral(VAROLIS_PROGRAM_PATH);
    Bytes bytes = test::ReadBytes(original.toStdString());
    ASSERT_FALSE(bytes.empty());
    // Rounds up to the next whole 16 MiB block: a 20 MiB program gives (1 + 1) * 16 = 32 and is
    // padded with zeros to 32 MiB, shown as 32, the separator and 00 Mo.
    const std::size_t block = std::size_t{16} << 20;
    const std::size_t mebibytes = (bytes.size() / block + 1) * 16;
    ASSERT_LT(mebibytes, 100u) << "the size would need another unit or precision";
    bytes.resize(mebibytes << 20, 0);
    const QString program = Write(QFileInfo(original).fileName(), bytes);
    {
        // Opened for append so the time can be set without touching the contents; the file closes
        // at the end of the block.
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2004, 3, 5), QTime(14, 7, 8)), QFileDevice::FileModificationTime));
    }
    // The day number plus the part of the day: 50828 seconds out of 86400, about 0.588.
    constexpr DateTime March5th2004At140708 = 38051 + (14 * 3600 + 7 * 60 + 8) / 86400.0;

    const bool shown = Open(program, [&](TAbout& dialog) {
        const std::pair<const char*, QString> expected[] = {
            {"Label1", QString::fromUtf8(installation::Company)},
            {"Label2", QStringLiteral("Varolis")},
            {"Label3", QString::fromUtf8(installation::Description)},
            {"Label4",
             QStringLiteral("Version %1 (Build %2)")
                 .arg(QString::fromUtf8(installation::ProductVersion), QString::fromUtf8(installation::FileVersion))},
            {"Label5", QString::fromUtf8(installation::Copyright)},
            {"Label6", QString::fromUtf8(installation::Comments)},
            {"URLLink1", QString::fromUtf8(installation::WebHost)},
            {"Label8", QFileInfo(program).fileName()},
            {"Label9", QString::fromUtf8(installation::Trademarks)},
        };
        for (const auto& [name, text] : expected) {
            EXPECT_EQ(FieldText(name), text) << name;
        }
        // The program's own icon is shown at 32 x 32.
        EXPECT_EQ(dialog.Image1->pixmap().size(), QSize(32, 32));

        const LocaleFormat locale = DesktopLocale();
        // The expected size is built with the desktop's decimal separator, so the check holds
        // under any desktop locale.
        EXPECT_EQ(dialog.Label10->text(),
                  QString::fromUtf8(DateTimeText(March5th2004At140708, locale) + " (" + std::to_string(mebibytes) +
                                    locale.decimalSeparator + "00 Mo)"));

        // The link is as wide as the host's text and opens the maker's site.
        EXPECT_EQ(dialog.URLLink1->width(), dialog.URLLink1->sizeHint().width());
        // A click a few pixels inside the link goes to the recording shell handler.
        QTest::mouseClick(dialog.URLLink1, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        EXPECT_EQ(opened,
                  (std::vector<QString>{QStringLiteral("http://%1/").arg(QString::fromUtf8(installation::WebHost))}));
    });
    EXPECT_TRUE(shown);
}
#endif

TEST_F(AboutBoxTest, EachVersionStringGoesToItsField)
{
    const QString expected[] = {QStringLiteral("Tervane"),
                                QStringLiteral("Varolis"),
                                QStringLiteral("Colour codes"),
                                QStringLiteral("Version 1.0 (Build 1.0.0.2)"),
                                QStringLiteral("(C) 2026 Tervane"),
                                QStringLiteral("Four bands"),
                                QStringLiteral("www.tervane.example"),
                                QStringLiteral("Varolis.exe"),
                                QStringLiteral("Varolis is a trademark")};
    // The expected texts follow VersionFieldNames one for one; Label4 joins the product version
    // and the file version.
    EXPECT_TRUE(Open(full, [&](TAbout&) {
        for (std::size_t i = 0; i < std::size(VersionFieldNames); ++i) {
            EXPECT_EQ(FieldText(VersionFieldNames[i]), expected[i]) << VersionFieldNames[i];
        }
    }));
}

// Pixels of `colour` in `area` of `image`.
int CountPixels(const QImage& image, QRect area, const std::function<bool(QColor)>& colour)
{
    int count = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += colour(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(AboutBoxTest, VersionStringsAreShownAsTheirPlainText)
{
    // Markup in a version string is text: no bold, no picture from the disk, "&" kept.
    const QString picture = Write(u"picture.png"_s, PngBytes(10, QColor(255, 0, 255)));
    // The picture is a real magenta file, so a label that rendered the markup would put magenta
    // pixels inside its own rectangle.
    const std::string markup = "<img src=\"" + picture.toStdString() + "\"><b>A & B</b>";
    std::vector<VersionKeyValue> strings = AllStrings;
    for (VersionKeyValue& entry : strings) {
        entry.value = markup;
    }
    const QString text = QString::fromUtf8(markup);
    EXPECT_TRUE(Open(Write(u"markup.exe"_s, PeWithVersion(Contents(strings))), [&](TAbout& dialog) {
        const QImage shot = dialog.grab().toImage();
        for (const char* name : VersionFieldNames) {
            SCOPED_TRACE(name);
            const QLabel* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
            // Label4 carries the markup twice, once for each version it joins.
            const QString expected = label == dialog.Label4 ? u"Version "_s + text + u" (Build "_s + text + u')' : text;
            EXPECT_EQ(label->text(), expected);
            const auto isMagenta = [](QColor c) { return c.red() > 240 && c.green() < 16 && c.blue() > 240; };
            // The label's geometry in the dialog is matched against the grab of the whole dialog.
            EXPECT_EQ(CountPixels(shot, label->geometry(), isMagenta), 0) << "the picture was loaded";
        }
    }));
}

TEST_F(AboutBoxTest, BannerTextStaysDarkUnderADarkDesktopPalette)
{
    // The application palette is shared by every test, so it is put back at the end.
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        dark.setColor(role, QColor(45, 45, 45));
    }
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(role, QColor(240, 240, 240));
    }
    QApplication::setPalette(dark);
    EXPECT_TRUE(Open(full, [&](TAbout& dialog) {
        const QImage shot = dialog.grab().toImage();
        const QImage banner = dialog.Image2->pixmap().toImage();
        const auto isDark = [](QColor c) { return c.lightness() < 96; };
        for (const QLabel* label : {dialog.Label1, dialog.Label2}) {
            SCOPED_TRACE(label->objectName().toStdString());
            ASSERT_FALSE(label->text().isEmpty());
            // The banner's own dark pixels (its blue band) do not count.
            const int ownDark = CountPixels(banner, label->geometry(), isDark);
            EXPECT_GT(CountPixels(shot, label->geometry(), isDark), ownDark + 30) << "the text does not show";
        }
        EXPECT_EQ(dialog.Label5->palette().color(QPalette::WindowText), QColor(240, 240, 240))
            << "text off the banner follows the desktop";
    }));
    QApplication::setPalette(saved);
}

// The web link keeps the layout's blue on the light desktop, and stays
// readable where a dark desktop palette darkens the box behind it.
TEST_F(AboutBoxTest, TheWebLinkStaysReadableUnderADarkDesktopPalette)
{
    QColor light, onDark, darkBackground;
    // A first run under the unchanged palette gives the link's colour on the light desktop.
    EXPECT_TRUE(Open(full, [&](TAbout& dialog) { light = dialog.URLLink1->palette().color(QPalette::WindowText); }));
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    QApplication::setPalette(dark);
    // A second run under the dark palette gives the link's text and window colours.
    EXPECT_TRUE(Open(full, [&](TAbout& dialog) {
        onDark = dialog.URLLink1->palette().color(QPalette::WindowText);
        darkBackground = dialog.URLLink1->palette().color(QPalette::Window);
    }));
    QApplication::setPalette(saved);

    EXPECT_EQ(light, QColor(0, 0, 255));
    EXPECT_EQ(darkBackground, QColor(0x35, 0x35, 0x35));
    // The link's text must reach a contrast of at least 4.5 to 1 against that dark window colour.
    EXPECT_GE(ContrastRatio(onDark, darkBackground), 4.5) << onDark.name().toStdString();
}

// The web link is reached with Tab after the buttons, and Space opens it.
TEST_F(AboutBoxTest, TheWebLinkIsReachedWithTabAndOpensWithSpace)
{
    // The result is not checked: a failed assertion inside `look` ends only the lambda, and the
    // dialog still closes.
    Open(full, [&](TAbout& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Tab);  // the update button is hidden
        ASSERT_EQ(dialog.focusWidget(), dialog.URLLink1);
        QTest::keyClick(dialog.URLLink1, Qt::Key_Space);
    });
    // Checked after the run: one Space on the link sends exactly one target.
    EXPECT_EQ(opened,
              (std::vector<QString>{QStringLiteral("http://%1/").arg(QString::fromUtf8(installation::WebHost))}));
}

TEST_F(AboutBoxTest, IsAFixedSizeBoxWithACloseBoxCentredOnTheScreen)
{
    // The sound file has no version information, so only the box itself is under test.
    EXPECT_TRUE(Open(sound, [](TAbout& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("About"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("A Propos"));
        EXPECT_EQ(dialog.size(), QSize(410, 280));
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        const Qt::WindowFlags flags = dialog.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint) || flags.testFlag(Qt::WindowMaximizeButtonHint));
        const QPoint offCentre = dialog.frameGeometry().center() - dialog.screen()->availableGeometry().center();
        // Up to 2 pixels off centre are allowed for rounding.
        EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();
    }));
}

TEST_F(AboutBoxTest, ShowsTheBannerAndTheLogoFromTheProgramsPictures)
{
    // No Open is needed: the fixture's component has already made the dialog, and its pictures are
    // there before any show.
    const QImage banner = About->Image2->pixmap().toImage();
    ASSERT_EQ(banner.size(), QSize(411, 77));
    EXPECT_EQ(QColor(banner.pixel(200, 10)), QColor(Qt::white));
    const QColor band(banner.pixel(200, 75));
    // The lower band counts as blue when blue exceeds red by more than 60.
    EXPECT_GT(band.blue(), band.red() + 60);
    EXPECT_EQ(About->Image3->pixmap().size(), QSize(16, 16));
}

TEST_F(AboutBoxTest, VersionLineJoinsProductVersionAndBuild)
{
    struct Row {
        std::optional<std::string> productVersion;
        std::optional<std::string> fileVersion;
        QString label4;
    };
    // A missing product version leaves the build part with its leading space; with neither, the
    // line is empty.
    const Row rows[] = {
        {"1.0", "1.0.0.2", QStringLiteral("Version 1.0 (Build 1.0.0.2)")},
        {"1.0", std::nullopt, QStringLiteral("Version 1.0")},
        {std::nullopt, "1.0.0.2", QStringLiteral(" (Build 1.0.0.2)")},
        {std::nullopt, std::nullopt, QString()},
    };
    for (const Row& row : rows) {
        std::vector<VersionKeyValue> strings{{"CompanyName", "Tervane"}};
        if (row.productVersion) {
            strings.push_back({"ProductVersion", *row.productVersion});
        }
        if (row.fileVersion) {
            strings.push_back({"FileVersion", *row.fileVersion});
        }
        // Stays "not shown" if no dialog appears, which then fails the check.
        QString label4 = QStringLiteral("not shown");
        // Every row rewrites the same file name with its own strings.
        Open(Write(QStringLiteral("versions.exe"), PeWithVersion(Contents(strings))),
             [&](TAbout& dialog) { label4 = dialog.Label4->text(); });
        EXPECT_EQ(label4, row.label4) << row.productVersion.value_or("-") << " " << row.fileVersion.value_or("-");
    }
}

TEST_F(AboutBoxTest, AFileWithoutVersionInformationShowsIconPathDateAndSize)
{
    // The empty fields checked below then prove they were cleared rather than never set.
    ASSERT_TRUE(Open(full));  // fills every field first
    const QString plain = Write(QStringLiteral("plain.exe"), test::MakePe(false, IconResources()));
    const bool shown = Open(plain, [&](TAbout& dialog) {
        for (const char* name : VersionFieldNames) {
            EXPECT_EQ(FieldText(name), QString()) << name;
        }
        const QImage icon = dialog.Image1->pixmap().toImage();
        ASSERT_EQ(icon.size(), QSize(32, 32));
        EXPECT_EQ(QColor(icon.pixel(16, 16)), QColor(Qt::green));  // the 32 x 32 image, not the 16 x 16 one
        EXPECT_TRUE(dialog.Label7->text().endsWith(QStringLiteral("plain.exe"))) << dialog.Label7->text().toStdString();
        // The size is formatted with the same function, units and locale as the dialog, so only
        // its place in the line is checked.
        const QString size = QString::fromUtf8(
            FormatByteSize(static_cast<double>(QFileInfo(plain).size()), FileSizeUnits, DesktopLocale()));
        EXPECT_TRUE(dialog.Label10->text().endsWith(QStringLiteral(" (") + size + QStringLiteral(")")))
            << dialog.Label10->text().toStdString();
    });
    EXPECT_TRUE(shown);
}

// Opening the full program first leaves its icon shown, so the empty picture proves it is cleared.
TEST_F(AboutBoxTest, AFileWithoutIconClearsThePicture)
{
    ASSERT_TRUE(Open(full));
    EXPECT_TRUE(Open(sound, [](TAbout& dialog) { EXPECT_TRUE(dialog.Image1->pixmap().isNull()); }));
}

TEST_F(AboutBoxTest, VersionInformationWithoutTranslationTableShowsNoDialog)
{
    QString pathLine;
    QString dateAndSize;
    // The path line and the date-and-size line of the full program are recorded to show they
    // survive the next call.
    ASSERT_TRUE(Open(full, [&](TAbout& dialog) {
        pathLine = dialog.Label7->text();
        dateAndSize = dialog.Label10->text();
    }));
    const QString untranslated = Write(QStringLiteral("untranslated.exe"), PeWithVersion(Contents(AllStrings, false)));
    // A block without translation table shows no dialog, yet OpenDlg still clears the nine version
    // fields and leaves the path and date lines as they were.
    EXPECT_FALSE(Open(untranslated));
    for (const char* name : VersionFieldNames) {
        EXPECT_EQ(FieldText(name), QString()) << name;
    }
    EXPECT_EQ(About->Label7->text(), pathLine);
    EXPECT_EQ(About->Label10->text(), dateAndSize);

    EXPECT_TRUE(Open(sound, [](TAbout& dialog) {
        // The path line shows the file with the platform's own separators.
        EXPECT_EQ(dialog.Label7->text(), QDir::toNativeSeparators(dialog.Path()));
    })) << "a later file is shown normally";
}

TEST_F(AboutBoxTest, ShowsNothingForAnOwnerThatIsNoWindowOrAPathWithoutFile)
{
    QWidget child(&form);
    QObject plainOwner;
    struct Row {
        const char* name;
        QObject* owner;
        QString path;
    };
    // Each row gets a new component; a control inside a window, a plain object, a missing file, a
    // directory and an empty path each show nothing.
    const Row rows[] = {
        {"owner is a control on a window", &child, full},
        {"owner is no widget", &plainOwner, full},
        {"no file", &form, full + QStringLiteral(".missing")},
        {"a directory", &form, QFileInfo(full).absolutePath()},
        {"empty path", &form, QString()},
    };
    for (const Row& row : rows) {
        TAPropos other(row.owner);
        other.setProperty("Filename", row.path);
        EXPECT_FALSE(RunOpenDlg(other)) << row.name;
    }
}

TEST_F(AboutBoxTest, OpenDlgWhileShownRefreshesWithoutASecondModalRun)
{
    bool nestedRun = false;
    const bool shown = Open(full, [&](TAbout& dialog) {
        QTimer guard;  // fires only if OpenDlg runs an event loop of its own
        guard.setSingleShot(true);
        // If this fires, OpenDlg ran a nested event loop; closing the dialog there lets the outer
        // run end anyway.
        QObject::connect(&guard, &QTimer::timeout, [&] {
            nestedRun = true;
            dialog.close();
        });
        guard.start(0);
        component->setProperty("Filename", sound);
        // Called directly while the dialog is shown, it must refresh the fields in place and
        // return at once, so the guard dies at the end of the lambda without firing.
        component->OpenDlg();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Label7->text(), QDir::toNativeSeparators(sound));
        // The sound file carries no version strings, so the name left by the first file is gone.
        EXPECT_EQ(dialog.Label2->text(), QString());
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(nestedRun);
}

TEST_F(AboutBoxTest, CanUpdateShowsTheUpdateButtonFromTheNextShow)
{
    struct Row {
        bool canUpdate;
        bool visible;
    };
    // Off, on, then off again, so both changes of the setting are seen.
    const Row rows[] = {{false, false}, {true, true}, {false, false}};
    for (const Row& row : rows) {
        component->setProperty("CanUpdate", row.canUpdate);
        // Starts opposite to the expected value, so a run that never showed the dialog fails.
        bool visible = !row.visible;
        Open(full, [&](TAbout& dialog) {
            visible = dialog.UpdateButton->isVisible();
            component->setProperty("CanUpdate", !row.canUpdate);  // takes effect only at the next show
            EXPECT_EQ(dialog.UpdateButton->isVisible(), row.visible);
        });
        EXPECT_EQ(visible, row.visible) << "CanUpdate " << row.canUpdate;
    }
}

TEST_F(AboutBoxTest, TheUpdateButtonOpensTheUpdateDialogForTheDescribedFile)
{
    // The installation's update settings are global; they are saved here and put back after the
    // run.
    const UpdateSettings installed = InstallationUpdateSettings();
    InstallationUpdateSettings().manifestUrl = "http://127.0.0.1:9/Update.xml";  // in case the sequence ever ran
    component->setProperty("CanUpdate", true);
    component->SetUpdateAction(&ShowInternetUpdate);  // as the program built with the update does
    bool updateShown = false;
    QString target;
    QWidget* owner = nullptr;
    Open(full, [&](TAbout& dialog) {
        // This timer fires inside the update dialog's own modal run, started by the click below.
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* update = dialog.findChild<TFormInternetUpdate*>();
            ASSERT_NE(update, nullptr);
            update->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();  // the sequence is not run here
            updateShown = update->isVisible();
            target = update->property("TargetPath").toString();
            owner = update->parentWidget();
            // Closing ends that inner run, so the click returns.
            update->close();
        });
        closer.start(0);
        QTest::mouseClick(dialog.UpdateButton, Qt::LeftButton);
        EXPECT_EQ(dialog.findChild<TFormInternetUpdate*>(), nullptr) << "freed when its modal run ends";
    });
    InstallationUpdateSettings() = installed;
    EXPECT_TRUE(updateShown);
    EXPECT_EQ(target, full);
    // The update dialog was owned by the About dialog.
    EXPECT_EQ(owner, About);
}

TEST_F(AboutBoxTest, EscapeLeavesTheDialogOpenEnterClosesIt)
{
    // With the update button shown, the tab order is Button1, UpdateButton, then the link, and
    // back to Button1.
    component->setProperty("CanUpdate", true);
    bool openAfterEscape = false;
    bool openAfterEnter = true;
    Open(sound, [&](TAbout& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(dialog.focusWidget(), dialog.Button1);  // first in the tab order
        QTest::keyClick(&dialog, Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), dialog.UpdateButton);
        QTest::keyClick(&dialog, Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), dialog.URLLink1);  // the web link, last
        QTest::keyClick(&dialog, Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), dialog.Button1);
        // Escape must leave the dialog open; Return closes it and ends the modal run.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        QTest::keyClick(&dialog, Qt::Key_Return);
        openAfterEnter = dialog.isVisible();
    });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_FALSE(openAfterEnter);
}

TEST_F(AboutBoxTest, ALongPathLosesDirectoriesFromTheLeftToFitItsLine)
{
    // Three long directory levels make the full path wider than the 316 pixels the line allows.
    const QString deep = QStringLiteral("a-rather-long-directory-name/another-long-directory-name/third-level");
    ASSERT_TRUE(QDir(QFileInfo(full).absolutePath()).mkpath(deep));
    const QString path = QFileInfo(full).absolutePath() + QLatin1Char('/') + deep + QStringLiteral("/deep.wav");
    test::WriteBytes(path.toStdString(), WaveFile());
    EXPECT_TRUE(Open(path, [&](TAbout& dialog) {
        const QFontMetrics metrics(dialog.Label7->font());
        ASSERT_GT(metrics.horizontalAdvance(path), 316);
        const QString shown = dialog.Label7->text();
        // The path as the system writes it, whose root stays: "/" here, the
        // drive "C:\" on Windows.
        const QString native = QDir::toNativeSeparators(path);
        const QString separator = QDir::separator();
        // indexOf gives 0 for a leading "/", so the root there is one character.
        const QString root = native.left(native.indexOf(separator) + 1);
        EXPECT_TRUE(shown.startsWith(root + QStringLiteral("...") + separator)) << shown.toStdString();
        // After the root and the three dots, what remains is a tail of the native path, so only
        // directories at the left were dropped.
        EXPECT_TRUE(native.endsWith(shown.mid(root.size() + 3))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(separator + QStringLiteral("deep.wav"))) << shown.toStdString();
        EXPECT_LE(metrics.horizontalAdvance(shown), 316);
    }));
}

TEST_F(AboutBoxTest, TheLastComponentTakesTheDialogOver)
{
    // Each new component takes the global About over; deleting the first leaves the second's
    // dialog in place, and deleting the second leaves About null.
    TAbout* first = About;
    auto* second = new TAPropos(&form);
    EXPECT_NE(About, first);
    TAbout* secondDialog = About;
    delete component;  // the first component frees only its own dialog
    // Cleared so nothing later touches the freed component.
    component = nullptr;
    EXPECT_EQ(About, secondDialog);
    second->setProperty("Filename", sound);
    EXPECT_TRUE(RunOpenDlg(*second));
    delete second;
    EXPECT_EQ(About, nullptr);
}

TEST(AboutFromMainWindow, TheComponentCarriesItsLayoutName)
{
    TForm1 form;
    // Looked up among direct children only, by the name the layout gives it.
    const auto* component = form.findChild<TAPropos*>(u"APropos1"_s, Qt::FindDirectChildrenOnly);
    ASSERT_NE(component, nullptr);
    // Stored false; a build made to offer the update (Windows's) turns it on.
    EXPECT_EQ(component->property("CanUpdate").toBool(), installation::CanUpdate);
}

TEST_F(AboutBoxTest, TheUpdateButtonRunsTheActionLastHandedOverAndNothingWithoutOne)
{
    component->setProperty("CanUpdate", true);
    std::vector<std::pair<QWidget*, QString>> runs;
    // Without an action handed over, clicking the update button records nothing.
    Open(full, [&](TAbout& dialog) { QTest::mouseClick(dialog.UpdateButton, Qt::LeftButton); });
    EXPECT_TRUE(runs.empty());

    // The action receives the About dialog as owner and the described file.
    component->SetUpdateAction([&](QWidget* owner, const QString& path) { runs.emplace_back(owner, path); });
    Open(sound, [&](TAbout& dialog) { QTest::mouseClick(dialog.UpdateButton, Qt::LeftButton); });
    const std::vector<std::pair<QWidget*, QString>> expected{{About, sound}};
    EXPECT_EQ(runs, expected);
}

TEST(AboutFromMainWindow, TheMainWindowHandsItsUpdateActionToTheAboutBox)
{
    std::vector<QString> updated;
    // The third argument is the update action the main window hands to the About box.
    TForm1 form(DesktopLocale(), nullptr, [&](QWidget*, const QString& path) { updated.push_back(path); });
    About->SetUpdateOffered(true);  // as CanUpdate in a program built with the update
    QTimer closer;
    closer.setSingleShot(true);
    // Inside the About box's modal run: click the update button, then close the box.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QTest::mouseClick(About->UpdateButton, Qt::LeftButton);
        About->close();
    });
    closer.start(0);
    // A click at (300, 5) on the main window's Label7 opens the About box for the running program.
    QTest::mouseClick(form.findChild<TLabel*>(QStringLiteral("Label7")), Qt::LeftButton, Qt::NoModifier,
                      QPoint(300, 5));
    EXPECT_EQ(updated, std::vector<QString>{QCoreApplication::applicationFilePath()});
}

TEST(AboutFromMainWindow, TheAboutLinkDescribesTheRunningProgramAndKeepsTheBands)
{
    std::vector<QString> opened;
    // Shell opens are recorded so nothing starts during the test; the handler is put back at the
    // end.
    const ShellOpenHandler previous = SetShellOpenHandler([&](const QString& target) {
        opened.push_back(target);
        return Done{};
    });
    TForm1 form;
    form.show();
    // The value panel's caption is kept to prove that showing the About box changes none of the
    // bands.
    auto* value = form.findChild<QWidget*>(QStringLiteral("Panel38"));
    const QVariant valueBefore = value->property("caption");
    QString described;
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // The described path is read while the box is shown, then the box is closed to end the
        // run.
        described = About->Path();
        About->close();
    });
    closer.start(0);
    QTest::mouseClick(form.findChild<TLabel*>(QStringLiteral("Label7")), Qt::LeftButton, Qt::NoModifier,
                      QPoint(300, 5));
    EXPECT_EQ(described, QCoreApplication::applicationFilePath());
    EXPECT_EQ(value->property("caption"), valueBefore);
    SetShellOpenHandler(previous);
}

}  // namespace
}  // namespace varolis
