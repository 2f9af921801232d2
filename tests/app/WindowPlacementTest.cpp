// Placement of a window on a screen's available area: where it was laid out
// when it fits, else the least move that makes it fit.
#include "app/WindowPlacement.h"

#include "app/Unit1.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace varolis {
namespace {

TEST(WindowPlacementTest, FitsTheFrameOnTheAvailableArea)
{
    // The main window's frame at its laid-out place (client 309 x 323 at 320, 117,
    // with a title bar of 24 and borders of 1 pixel).
    const QRect designed{320, 117, 311, 348};
    const struct {
        const char* screen;
        QRect available;
        QPoint expected;
    } cases[] = {
        {"1280 x 1024 at scale 1", {0, 0, 1280, 1024}, {320, 117}},
        {"exactly fits", {320, 117, 311, 348}, {320, 117}},
        {"1280 x 800 at scale 2", {0, 0, 640, 400}, {320, 52}},
        {"1280 x 800 at scale 2 with a top panel", {0, 14, 640, 372}, {320, 38}},
        {"narrow: moved left only", {0, 0, 600, 1024}, {289, 117}},
        {"area right of a dock", {400, 0, 880, 1024}, {400, 117}},
        {"second screen to the left", {-1280, 0, 1280, 1024}, {-311, 117}},
        {"area below a tall panel", {0, 200, 1280, 824}, {320, 200}},
        {"too small both ways: corner on the area", {10, 20, 300, 300}, {10, 20}},
    };
    for (const auto& row : cases) {
        const QPoint placed = FittedPosition(designed, row.available);
        EXPECT_EQ(placed, row.expected) << row.screen;
        const QRect result(placed, designed.size());
        if (designed.width() <= row.available.width() && designed.height() <= row.available.height()) {
            EXPECT_TRUE(row.available.contains(result)) << row.screen;
        } else {
            EXPECT_TRUE(row.available.contains(result.topLeft())) << row.screen;
        }
    }
}

TEST(WindowPlacementTest, TheFinderOpensBesideOrWhereNeitherCoversTheOthersValue)
{
    // Frames of 1 pixel and a title bar of 24: the main window at its place,
    // its value line at the top of its client area; the finder's value line
    // in its right column.
    const QRect main{320, 117, 311, 348};
    const QRect mainValue{6, 25, 296, 46};
    const QSize finder{607, 320};
    const QRect finderValue{310, 130, 309, 24};
    const struct {
        const char* screen;
        QRect available;
        QRect mainFrame;
        QPoint expected;
    } cases[] = {
        {"1280 x 800: to the right", {0, 0, 1280, 800}, main, {631, 117}},
        {"a main window at the right edge: to the left", {0, 0, 1280, 800}, main.translated(600, 0), {313, 117}},
        {"1024 x 600: below the main window's value line, clear of it", {0, 0, 1024, 600}, main, {417, 188}},
        // 853 x 533 and 640 x 400 leave no such place: covering the least.
        {"1280 x 800 at scale 1.5", {0, 0, 853, 533}, main, {246, 188}},
        {"1280 x 800 at scale 2", {0, 0, 640, 400}, {320, 52, 311, 348}, {0, 80}},
    };
    for (const auto& row : cases) {
        const QPoint placed = BesidePosition(row.mainFrame, mainValue, finder, finderValue, row.available);
        EXPECT_EQ(placed, row.expected) << row.screen;
        EXPECT_TRUE(row.available.contains(QRect(placed, finder))) << row.screen;
    }
}

// The main window on the test's screen (offscreen: one screen; its windows get
// a frame of a few pixels once shown, as under a window manager).
TEST(WindowPlacementTest, TheMainWindowStaysWhereLaidOutOrMovesOntoItsScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(available.contains(QRect(320, 117, 340, 360))) << "the test expects a screen of 800 x 600 or more";
    enum class Edge { None, Right, Bottom, TopLeft };
    const struct {
        QPoint from;
        Edge pushedTo;
    } cases[] = {
        {{320, 117}, Edge::None},
        {{available.right() - 100, 117}, Edge::Right},
        {{320, available.bottom() - 10}, Edge::Bottom},
        {{-500, -500}, Edge::TopLeft},
    };
    for (const auto& row : cases) {
        TForm1 form;
        form.move(row.from);
        KeepOnScreen(form);
        form.show();
        QCoreApplication::processEvents();  // the window's frame is known once it is shown
        const QRect frame = form.frameGeometry();
        const QString from = QStringLiteral("from %1, %2").arg(row.from.x()).arg(row.from.y());
        EXPECT_TRUE(available.contains(frame)) << from.toStdString();
        switch (row.pushedTo) {
        case Edge::None:
            EXPECT_EQ(frame.topLeft(), row.from) << from.toStdString();
            break;
        case Edge::Right:
            EXPECT_EQ(frame.right(), available.right()) << from.toStdString();
            EXPECT_EQ(frame.top(), row.from.y()) << from.toStdString();
            break;
        case Edge::Bottom:
            EXPECT_EQ(frame.bottom(), available.bottom()) << from.toStdString();
            EXPECT_EQ(frame.left(), row.from.x()) << from.toStdString();
            break;
        case Edge::TopLeft:
            EXPECT_EQ(frame.topLeft(), available.topLeft()) << from.toStdString();
            break;
        }
    }
}

}  // namespace
}  // namespace varolis
