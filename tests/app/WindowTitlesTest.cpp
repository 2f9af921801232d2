// The title bars of the program's windows on a real X server: each reads its
// window's caption alone, with nothing appended by the toolkit. The offscreen
// platform shows no title bar, so this test starts an X server of its own
// (Xvfb, on a display it picks) and reads the title the window manager gets,
// the _NET_WM_NAME property, with xprop.
#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "update/InternetUpdateDlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace varolis {
namespace {

using namespace Qt::StringLiterals;

// The window's title as X clients see it (UTF-8), from xprop's
// _NET_WM_NAME(UTF8_STRING) = "…".
std::string PlatformTitle(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return "<not exposed>";
    }
    QProcess xprop;
    xprop.start(u"xprop"_s, {u"-id"_s, QString::number(window.winId()), u"_NET_WM_NAME"_s});
    if (!xprop.waitForFinished(10000)) {
        return "<xprop did not answer>";
    }
    const QString output = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype open = output.indexOf(u'"');
    return (open < 0 ? output : output.mid(open + 1, output.lastIndexOf(u'"') - open - 1)).toStdString();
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

    // The update's boxes: titled by kind, over the update window.
    for (const QString& title : {u"Confirm"_s, u"Information"_s}) {
        QMessageBox box(QMessageBox::Information, title, u"text"_s, QMessageBox::Ok, &update);
        EXPECT_EQ(PlatformTitle(box), title.toStdString());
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
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("1024x768x24"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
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
