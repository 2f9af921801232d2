// GoogleTest entry point for widget tests: the tests need one QApplication for
// the whole run, created before any widget and destroyed after the last test.
// Without a chosen platform they draw offscreen, so that listing and running
// them needs no display; on Windows the offscreen platform gets the build's
// folder of fonts.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#ifdef VAROLIS_TEST_FONT_FOLDER
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        qputenv("QT_QPA_FONTDIR", VAROLIS_TEST_FONT_FOLDER);
    }
#endif
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
