// The main window, offscreen: its layout, the start state, and real clicks on
// its cells and on the controls that must not change anything.
#include "app/ResistorBands.h"
#include "app/Unit1.h"
#include "platform/ColourValue.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Shape.h"
#include "tests/support/Locales.h"
#include "tests/support/QtText.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace varolis {
namespace {

// What the window shows: every panel's caption and fill, by name.
using Screen = std::map<QString, std::pair<QString, QColor>>;

// Each test gets a new window, built for a locale and already shown, so it starts from the start
// state. The helpers find controls by object name and read what the panels show.
class MainWindowTest : public testing::Test {
protected:
    // The comma decimal is the default. PointDecimalWindowTest passes a default LocaleFormat to
    // get the point separator instead.
    explicit MainWindowTest(const LocaleFormat& locale = CommaDecimal()) : form(locale) { form.show(); }

    // A missing control is reported as a failure, but null is still returned. Callers that use the
    // result must therefore ASSERT before they dereference it.
    template <typename Control = TPanel>
    Control* Find(const char* name)
    {
        Control* control = form.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // This is Panel38's caption text, which differs from what it draws. For example, the caption
    // "10 W" is drawn as "10 Ω". Tests check DisplayedCaption separately.
    QString Value() { return Find("Panel38")->caption(); }
    QColor Band(const char* name) { return Find(name)->color(); }

    // Clicks a control where a user would see it (its middle unless a point of
    // the control is given): the window must show that control on top there.
    void Click(const char* name, std::optional<QPoint> at = std::nullopt)
    {
        // ASSERT_NE in a void helper only returns from Click, so the test goes on, already marked
        // failed.
        QWidget* control = Find<QWidget>(name);
        ASSERT_NE(control, nullptr);
        const QPoint point = at.value_or(control->rect().center());
        // The point is mapped into window coordinates and must hit this very control. A click on a
        // covered point would fail here instead of quietly reaching the widget on top.
        ASSERT_EQ(form.childAt(control->mapTo(&form, point)), control) << name << " is covered there";
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, point);
    }

    Screen Shown()
    {
        Screen screen;
        // findChildren searches all descendants. Comparing whole maps therefore catches a change
        // to any panel, not just the expected ones.
        for (const TPanel* panel : form.findChildren<TPanel*>()) {
            screen[panel->objectName()] = {panel->caption(), panel->color()};
        }
        return screen;
    }

    TForm1 form;
};

TEST_F(MainWindowTest, StartsAtTenOhmsWithBrownBlackBlackGold)
{
    EXPECT_EQ(form.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Varolis"));
    // The window has a fixed size: a minimum equal to the maximum, and no maximize button.
    EXPECT_EQ(form.size(), QSize(309, 323));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form.windowIcon().availableSizes().contains(QSize(32, 32)));

    EXPECT_EQ(Value(), Utf8("10 W \u00B15%"));
    EXPECT_EQ(Find("Panel38")->DisplayedCaption(), Utf8("10 \u03A9 \u00B15%"));
    EXPECT_EQ(Band("Panel33"), QColor(128, 0, 0));
    EXPECT_EQ(Band("Panel34"), QColor(0, 0, 0));
    EXPECT_EQ(Band("Panel35"), QColor(0, 0, 0));
    EXPECT_EQ(Band("Panel36"), QColor(241, 205, 1));
}

// codeColours[i] is the fill for digit i.
TEST_F(MainWindowTest, CellsFollowTheColourCode)
{
    // The colour code as red, green, blue, black .. white, then gold and silver.
    const QColor codeColours[] = {{0, 0, 0},   {128, 0, 0}, {255, 0, 0},   {255, 128, 0},   {255, 255, 0},
                                  {0, 128, 0}, {0, 0, 255}, {128, 0, 128}, {128, 128, 128}, {255, 255, 255}};
    struct Column {
        int firstPanel;
        int left;
        int width;
        const char* captions[10];
        Qt::Alignment alignment;
    };
    const Column columns[] = {
        {1, 75, 21, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, Qt::AlignHCenter},
        {11, 110, 21, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, Qt::AlignHCenter},
        {21,
         145,
         56,
         {" x 1", " x 10", " x 100", " x 1k", " x 10k", " x 100k", "x 1M", "x 10M", "", ""},
         Qt::AlignLeft},
    };
    for (const Column& column : columns) {
        for (int index = 0; index < 10; ++index) {
            // Cells are named in sequence from the column's first panel. For example, firstPanel
            // 11 plus index 3 gives "Panel14".
            const QByteArray name = "Panel" + QByteArray::number(column.firstPanel + index);
            SCOPED_TRACE(name.constData());
            const TPanel* cell = Find(name.constData());
            ASSERT_NE(cell, nullptr);
            // Rows are 20 pixels apart but 21 tall, so neighbouring cells overlap by one pixel.
            // Index 3 is at y = 165.
            EXPECT_EQ(cell->geometry(), QRect(column.left, 105 + 20 * index, column.width, 21));
            EXPECT_EQ(cell->color(), codeColours[index]);
            // This ties each fill to the BandColours table as well as to the literal colour.
            EXPECT_EQ(cell->color(), FromColourValue(BandColours[static_cast<std::size_t>(index)]));
            EXPECT_EQ(cell->caption(), QString::fromLatin1(column.captions[index]));
            // Yellow and white cells get a black caption, and every other colour gets a white one.
            const bool darkCaption = index == 4 || index == 9;  // yellow, white
            EXPECT_EQ(cell->palette().color(QPalette::WindowText), darkCaption ? Qt::black : Qt::white);
            // Only the multiplier column has cells that cannot be selected: indices 8 and 9
            // (Panel29 and Panel30), whose captions are empty.
            const bool selectable = column.firstPanel != 21 || index < 8;
            EXPECT_EQ(cell->cursor().shape(), selectable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    // The two tolerance cells sit in one column at x = 215: gold at row 0 and silver at row 1.
    // Both have black captions.
    const struct {
        const char* name;
        const char* caption;
        QColor fill;
        Colour code;
    } tolerance[] = {{"Panel31", "Or", {241, 205, 1}, ToleranceColours[0]},
                     {"Panel32", "Ag", {192, 192, 192}, ToleranceColours[1]}};
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(tolerance[index].name);
        const TPanel* cell = Find(tolerance[index].name);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->geometry(), QRect(215, 105 + 20 * index, 21, 21));
        EXPECT_EQ(cell->color(), tolerance[index].fill);
        EXPECT_EQ(cell->color(), FromColourValue(tolerance[index].code));
        EXPECT_EQ(cell->caption(), QString::fromLatin1(tolerance[index].caption));
        EXPECT_EQ(cell->palette().color(QPalette::WindowText), Qt::black);
        EXPECT_EQ(cell->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST_F(MainWindowTest, DrawingDisplayAndLinkAreLaidOut)
{
    const struct {
        const char* name;
        QRect geometry;
        QColor fill;
        TShape::Form form;
    } shapes[] = {
        {"Shape3", {5, 60, 26, 26}, {192, 192, 192}, TShape::Form::Circle},
        {"Shape2", {275, 60, 26, 26}, {192, 192, 192}, TShape::Form::Circle},
        {"Shape6", {15, 70, 276, 6}, {0, 0, 0}, TShape::Form::Rectangle},
        {"Shape1", {55, 50, 201, 46}, {255, 230, 170}, TShape::Form::Rectangle},
    };
    // Children stack in creation order: the shapes come first, in this order.
    const QObjectList children = form.children();
    // Starting at -1 makes the first shape child 0. Every later shape must directly follow the one
    // before it.
    qsizetype previous = -1;
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        TShape* control = Find<TShape>(shape.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), shape.geometry);
        EXPECT_EQ(control->color(), shape.fill);
        EXPECT_EQ(control->ShapeForm(), shape.form);
        const qsizetype position = children.indexOf(control);
        EXPECT_EQ(position, previous + 1);
        previous = position;
    }
    // The four bands on the drawing are 44 pixels tall at y = 51 and share their x positions with
    // the cell columns below them. They have no caption.
    const struct {
        const char* name;
        int left;
    } bands[] = {{"Panel33", 75}, {"Panel34", 110}, {"Panel35", 145}, {"Panel36", 215}};
    for (const auto& band : bands) {
        EXPECT_EQ(Find(band.name)->geometry(), QRect(band.left, 51, 21, 44)) << band.name;
        EXPECT_TRUE(Find(band.name)->caption().isEmpty()) << band.name;
    }

    const TPanel* display = Find("Panel38");
    EXPECT_EQ(display->geometry(), QRect(5, 0, 296, 46));
    EXPECT_EQ(display->font().pixelSize(), 32);
    EXPECT_TRUE(display->font().bold());

    const TLabel* link = Find<TLabel>("Label7");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QStringLiteral("About "));
    EXPECT_EQ(link->geometry(), QRect(0, 310, 309, 13));
    EXPECT_TRUE(link->alignment() & Qt::AlignRight);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_FALSE(link->font().underline());
    EXPECT_EQ(link->font().pixelSize(), 11);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(MainWindowTest, MultiplierCellSetsBandAndValue)
{
    // Only Panel35's fill and Panel38's caption may differ from this snapshot after the click.
    const Screen before = Shown();
    QSignalSpy writes(Find("Panel38"), &TPanel::captionChanged);
    Click("Panel25");

    Screen expected = before;
    expected[QStringLiteral("Panel35")].second = QColor(255, 255, 0);
    expected[QStringLiteral("Panel38")].first = Utf8("100 kW \u00B15%");
    EXPECT_EQ(Shown(), expected);
    // The drawn caption and the accessible name match each other, not the caption text.
    EXPECT_EQ(Find("Panel38")->DisplayedCaption(), Utf8("100 \u03BA\u03A9 \u00B15%"));
    EXPECT_EQ(Find("Panel38")->accessibleName(), Utf8("100 \u03BA\u03A9 \u00B15%"));
    // The bare value first, then the value with its tolerance.
    ASSERT_EQ(writes.count(), 2);
    // Each entry of the spy is one emission, and [0] is its first argument.
    EXPECT_EQ(writes[0][0].toString(), QStringLiteral("100 kW"));
    EXPECT_EQ(writes[1][0].toString(), Utf8("100 kW \u00B15%"));
}

TEST_F(MainWindowTest, SilverChangesOnlyToleranceBandAndSuffix)
{
    const Screen before = Shown();
    Click("Panel32");

    Screen expected = before;
    expected[QStringLiteral("Panel36")].second = QColor(192, 192, 192);
    expected[QStringLiteral("Panel38")].first = Utf8("10 W \u00B110%");
    EXPECT_EQ(Shown(), expected);

    // Clicking the selected cell again leaves the whole screen as it was.
    Click("Panel32");  // the selected cell again: the same paint and text
    EXPECT_EQ(Shown(), expected);
}

TEST_F(MainWindowTest, ControlsWithoutSelectionChangeNothing)
{
    // Panel27 is selected first, so that a control which reset the window would make Shown differ
    // from the snapshot.
    Click("Panel27");  // away from the start state, so a reset would show
    const Screen before = Shown();
    const struct {
        const char* name;
        std::optional<QPoint> at;
    } controls[] = {
        {"Panel29", {}},
        {"Panel30", {}},
        {"Panel33", {}},
        {"Panel34", {}},
        {"Panel35", {}},
        {"Panel36", {}},
        {"Panel38", {}},
        // Where each part of the drawing shows: body, right and left discs, wire.
        {"Shape1", QPoint(5, 5)},
        {"Shape2", QPoint(23, 3)},
        {"Shape3", QPoint(3, 3)},
        {"Shape6", QPoint(25, 2)},
    };
    // Each click is compared against the same snapshot, so a change by any one control is caught.
    for (const auto& control : controls) {
        SCOPED_TRACE(control.name);
        Click(control.name, control.at);
        EXPECT_EQ(Shown(), before);
    }
}

TEST_F(MainWindowTest, EveryCellPaintsItsBandWithItsOwnColour)
{
    const struct {
        int firstPanel;
        int selectable;
        const char* band;
    } columns[] = {{1, 10, "Panel33"}, {11, 10, "Panel34"}, {21, 8, "Panel35"}, {31, 2, "Panel36"}};
    for (const auto& column : columns) {
        // Clicking from the last cell down to index 0 ends every column on its first cell.
        // Whatever the band held before, each check compares it with the cell just clicked.
        for (int index = column.selectable - 1; index >= 0; --index) {
            const QByteArray name = "Panel" + QByteArray::number(column.firstPanel + index);
            SCOPED_TRACE(name.constData());
            Click(name.constData());
            EXPECT_EQ(Band(column.band), Find(name.constData())->color());
        }
    }
    // Last clicks of each column were index 0: 0, 0, x1, gold.
    EXPECT_EQ(Value(), Utf8("0,0 W \u00B15%"));
}

TEST_F(MainWindowTest, ValueFollowsTheCellsClicked)
{
    // The rows run on one window without a reset, so cells not clicked in a row keep earlier
    // selections. In the last row, 0 and 1 at ×1k gives 1,0 kΩ, and it keeps the gold from the row
    // before.
    const struct {
        std::vector<const char*> clicks;
        const char* text;
        const char* drawn;
    } rows[] = {
        {{"Panel5", "Panel18", "Panel23"}, "4,7 kW \u00B15%", "4,7 \u03BA\u03A9 \u00B15%"},
        {{"Panel5", "Panel18", "Panel26", "Panel32"}, "4,7 MW \u00B110%", "4,7 \u039C\u03A9 \u00B110%"},
        {{"Panel10", "Panel20", "Panel28", "Panel31"}, "990 MW \u00B15%", "990 \u039C\u03A9 \u00B15%"},
        {{"Panel1", "Panel11", "Panel28", "Panel32"}, "0,0 W \u00B110%", "0,0 \u03A9 \u00B110%"},
        {{"Panel1", "Panel16", "Panel21", "Panel31"}, "5,0 W \u00B15%", "5,0 \u03A9 \u00B15%"},
        {{"Panel1", "Panel12", "Panel24"}, "1,0 kW \u00B15%", "1,0 \u03BA\u03A9 \u00B15%"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        for (const char* name : row.clicks) {
            Click(name);
        }
        EXPECT_EQ(Value(), Utf8(row.text));
        EXPECT_EQ(Find("Panel38")->DisplayedCaption(), Utf8(row.drawn));
    }
}

// Each spoken name is the column name, the colour, and the cell's caption. Panel29 has no caption,
// so only its colour is spoken.
TEST_F(MainWindowTest, CellsHaveSpokenNames)
{
    const struct {
        const char* name;
        const char* spoken;
    } rows[] = {
        {"Panel3", "First digit: red, 2"},
        {"Panel20", "Second digit: white, 9"},
        {"Panel25", "Multiplier: yellow, x 10k"},
        {"Panel27", "Multiplier: blue, x 1M"},
        {"Panel29", "Multiplier: grey"},
        {"Panel31", "Tolerance: gold, \u00B15%"},
        {"Panel32", "Tolerance: silver, \u00B110%"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Find(row.name)->accessibleName(), Utf8(row.spoken)) << row.name;
    }
    // The display's spoken name equals its drawn caption, not the caption text.
    EXPECT_EQ(Find("Panel38")->accessibleName(), Utf8("10 \u03A9 \u00B15%"));
}

class PointDecimalWindowTest : public MainWindowTest {
protected:
    PointDecimalWindowTest() : MainWindowTest(LocaleFormat{}) { }
};

// The same clicks as 4,7 kΩ in the comma locale must write a point in both the caption and the
// drawn caption.
TEST_F(PointDecimalWindowTest, ValueUsesThePointSeparator)
{
    for (const char* name : {"Panel5", "Panel18", "Panel23"}) {
        Click(name);
    }
    EXPECT_EQ(Value(), Utf8("4.7 kW \u00B15%"));
    EXPECT_EQ(Find("Panel38")->DisplayedCaption(), Utf8("4.7 \u03BA\u03A9 \u00B15%"));
}

}  // namespace
}  // namespace varolis
