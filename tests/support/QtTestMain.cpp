// GoogleTest entry point for widget tests: the tests need one QApplication for
// the whole run, created before any widget and destroyed after the last test.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
