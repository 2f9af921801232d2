// The title bars of the program's windows on a real X server: each reads its
// window's caption alone, with nothing appended by the toolkit, and offers its
// window's buttons on a frame of fixed size. The offscreen platform shows no
// title bar, so this test starts an X server of its own (Xvfb, on a display it
// picks) and reads, with xprop, what any window manager gets from the program:
// the title (_NET_WM_NAME), the decorations and functions asked for
// (_MOTIF_WM_HINTS) and the size limits (WM_NORMAL_HINTS). No window manager
// runs: what one draws from these hints is its own affair.
#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "app/ColourCodeDlg.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "update/InternetUpdateDlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace varolis {
namespace {

using namespace Qt::StringLiterals;

// One property of the shown window as xprop prints it.
QString XProperty(QWidget& window, const QString& property)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return u"<not exposed>"_s;
    }
    QProcess xprop;
    xprop.start(u"xprop"_s, {u"-id"_s, QString::number(window.winId()), property});
    if (!xprop.waitForFinished(10000)) {
        return u"<xprop did not answer>"_s;
    }
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

// The window's title as X clients see it (UTF-8), from xprop's
// _NET_WM_NAME(UTF8_STRING) = "…".
std::string PlatformTitle(QWidget& window)
{
    const QString output = XProperty(window, u"_NET_WM_NAME"_s);
    const qsizetype open = output.indexOf(u'"');
    return (open < 0 ? output : output.mid(open + 1, output.lastIndexOf(u'"') - open - 1)).toStdString();
}

// What the window asks of the window manager's title bar, from its Motif hints
// (flags, functions, decorations, ...): the title, the system menu, the
// minimise and maximise boxes, and the functions minimise, maximise and close.
// An absent field, or one with its "all" bit set, grants all but what it lists.
std::string TitleBarButtons(QWidget& window)
{
    const QString output = XProperty(window, u"_MOTIF_WM_HINTS"_s);
    const QStringList fields = output.mid(output.indexOf(u'=') + 1).split(u',', Qt::SkipEmptyParts);
    std::array<unsigned, 3> value{};  // flags, functions, decorations
    for (std::size_t i = 0; i < value.size(); ++i) {
        bool ok = false;
        value[i] = i < static_cast<std::size_t>(fields.size()) ? fields[i].trimmed().toUInt(&ok, 0) : 0;
        if (!ok) {
            return "<no Motif hints: " + output.toStdString() + ">";
        }
    }
    const auto granted = [&](unsigned flag, unsigned field) {
        if (!(value[0] & flag)) {
            return ~0U;
        }
        return (field & 1U) != 0 ? ~field : field;
    };
    const unsigned functions = granted(1U, value[1]);
    const unsigned decorations = granted(2U, value[2]);
    const std::array<std::pair<bool, const char*>, 7> offered{{
        {(decorations & 0x08U) != 0, "title"},
        {(decorations & 0x10U) != 0, "menu"},
        {(decorations & 0x20U) != 0, "minimize-box"},
        {(functions & 0x08U) != 0, "minimize"},
        {(decorations & 0x40U) != 0, "maximize-box"},
        {(functions & 0x10U) != 0, "maximize"},
        {(functions & 0x20U) != 0, "close"},
    }};
    std::string list;
    for (const auto& [on, name] : offered) {
        if (on) {
            list += (list.empty() ? "" : " ") + std::string(name);
        }
    }
    return list;
}

// The size limits the window gives the window manager (WM_NORMAL_HINTS), as
// "WxH to WxH"; a missing limit reads "none".
std::string SizeLimits(QWidget& window)
{
    const QString output = XProperty(window, u"WM_NORMAL_HINTS"_s);
    const auto limit = [&](QLatin1StringView which) {
        const QRegularExpressionMatch match =
            QRegularExpression(u"program specified "_s + which + u" size: (\\d+) by (\\d+)"_s).match(output);
        return match.hasMatch() ? (match.captured(1) + u'x' + match.captured(2)).toStdString() : std::string("none");
    };
    return limit("minimum"_L1) + " to " + limit("maximum"_L1);
}

TEST(WindowTitles, EachTitleBarReadsItsCaptionAlone)
{
    TForm1 form;
    EXPECT_EQ(PlatformTitle(form), "Varolis");
    ASSERT_NE(About, nullptr);
    EXPECT_EQ(PlatformTitle(*About), "A Propos");

    TFormInternetUpdate update(About);
    update.findChild<QTimer*>(u"Timer1"_s)->stop();  // the title is all this test looks at
    EXPECT_EQ(PlatformTitle(update), "Tervane Internet update");

    TFormColourCode finder(LocaleFormat{}, &form);
    EXPECT_EQ(PlatformTitle(finder), "Colour code finder");

    // The update's boxes: titled by kind, over the update window.
    for (const QString& title : {u"Confirm"_s, u"Information"_s}) {
        QMessageBox box(QMessageBox::Information, title, u"text"_s, QMessageBox::Ok, &update);
        EXPECT_EQ(PlatformTitle(box), title.toStdString());
    }
}

// Every window hands the window manager an icon for its title bar: the main
// window and the About box the program's own, the update window its own
// picture; none is left to the window manager's generic one.
TEST(WindowTitles, EveryTitleBarHasAnIcon)
{
    TForm1 form;
    ASSERT_NE(About, nullptr);
    TFormInternetUpdate update(About);
    update.findChild<QTimer*>(u"Timer1"_s)->stop();
    for (QWidget* window :
         {static_cast<QWidget*>(&form), static_cast<QWidget*>(About), static_cast<QWidget*>(&update)}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_TRUE(XProperty(*window, u"_NET_WM_ICON"_s).startsWith(u"_NET_WM_ICON(CARDINAL) = "_s));
    }
    EXPECT_EQ(About->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

// Each window offers exactly its title-bar buttons and keeps its size: the
// main window minimises and closes, the About box, the colour code finder, the
// update window and the update's message boxes only close; none maximises,
// none can be resized.
TEST(WindowTitles, EachTitleBarOffersItsButtonsOnAFixedFrame)
{
    TForm1 form;
    ASSERT_NE(About, nullptr);
    TFormInternetUpdate update(About);
    update.findChild<QTimer*>(u"Timer1"_s)->stop();
    QMessageBox confirm(QMessageBox::Question, u"Confirm"_s, u"text"_s, QMessageBox::Ok | QMessageBox::Cancel, &update);
    QMessageBox information(QMessageBox::Information, u"Information"_s, u"text"_s, QMessageBox::Ok, &update);
    TFormColourCode finder(LocaleFormat{}, &form);

    const std::string closeOnly = "title menu close";
    const std::array<std::pair<QWidget*, std::string>, 6> windows{{
        {&form, "title menu minimize-box minimize close"},
        {About, closeOnly},
        {&finder, closeOnly},
        {&update, closeOnly},
        {&confirm, closeOnly},
        {&information, closeOnly},
    }};
    for (const auto& [window, buttons] : windows) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_EQ(TitleBarButtons(*window), buttons);
        const std::string limits = SizeLimits(*window);
        const std::string size = std::to_string(window->width()) + "x" + std::to_string(window->height());
        EXPECT_EQ(limits, size + " to " + size);
        // The thin, fixed frame Windows draws; X has no hint for it.
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    }
}

}  // namespace
}  // namespace varolis

// Starts Xvfb on a free display (it writes the display's number on its
// standard output) and runs the tests on it; listing the tests needs no server.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QProcess server;
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server.waitForStarted(10000) || !server.waitForReadyRead(10000)) {
        std::fprintf(stderr, "Xvfb did not start: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    const QByteArray display = server.readLine().trimmed();
    qputenv("DISPLAY", ":" + display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        QApplication application(argc, argv);
        varolis::SetUpApplication();
        result = RUN_ALL_TESTS();
    }
    server.terminate();
    server.waitForFinished(10000);
    return result;
}
