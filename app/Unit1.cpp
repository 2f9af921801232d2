#include "app/Unit1.h"

#include "InstallationSettings.h"
#include "about/APropos.h"
#include "app/ProgramIcon.h"
#include "platform/ColourValue.h"
#include "platform/Label.h"
#include "platform/LayoutFont.h"
#include "platform/Panel.h"
#include "platform/Shape.h"

#include <QCoreApplication>

#include <span>
#include <string_view>

namespace varolis {
namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// --- Layout -----------------------------------------------------------------

constexpr int ClientWidth = 309;
constexpr int ClientHeight = 323;
constexpr QPoint DesignedPosition{320, 117};

struct ShapeLayout {
    const char* name;
    QRect geometry;
    TShape::Form form;
    Colour fill;
};

// Painted in this order: each covers the ones before it.
constexpr std::array<ShapeLayout, 4> Shapes{{
    {"Shape3", {5, 60, 26, 26}, TShape::Form::Circle, 0xC0C0C0},      // left end disc
    {"Shape2", {275, 60, 26, 26}, TShape::Form::Circle, 0xC0C0C0},    // right end disc
    {"Shape6", {15, 70, 276, 6}, TShape::Form::Rectangle, 0x000000},  // lead wire
    {"Shape1", {55, 50, 201, 46}, TShape::Form::Rectangle, 11200255}, // body
}};

constexpr std::array<std::string_view, 10> DigitCaptions{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 10> MultiplierCaptions{
    " x 1", " x 10", " x 100", " x 1k", " x 10k", " x 100k", "x 1M", "x 10M", "", ""};
constexpr std::array<std::string_view, 2> ToleranceCaptions{"Or", "Ag"};

struct ColumnLayout {
    std::string_view spokenName;    // for screen readers: "First digit: red, 2"
    const char* bandName;           // the band on the body
    int bandLeft;
    int firstCell;                  // number of the cell panel of index 0
    int cellLeft;
    int cellWidth;
    Qt::Alignment alignment;
    std::span<const std::string_view> captions;
    std::span<const Colour> colours;
    std::span<const std::string_view> colourNames;
    std::uint8_t selectable;        // cells 0 .. selectable - 1 can be clicked
};

const std::array<ColumnLayout, 4> Columns{{
    {"First digit", "Panel33", 75, 1, 75, 21, Qt::AlignHCenter, DigitCaptions, BandColours, BandColourNames, 10},
    {"Second digit", "Panel34", 110, 11, 110, 21, Qt::AlignHCenter, DigitCaptions, BandColours, BandColourNames,
     10},
    // Grey and white complete the code on screen; the user cannot select them.
    {"Multiplier", "Panel35", 145, 21, 145, 56, Qt::AlignLeft, MultiplierCaptions, BandColours, BandColourNames, 8},
    {"Tolerance", "Panel36", 215, 31, 215, 21, Qt::AlignHCenter, ToleranceCaptions, ToleranceColours,
     ToleranceColourNames, 2},
}};

// Positions of the columns in Columns, the order of the bands on the resistor.
constexpr std::size_t FirstDigitColumn = 0;
constexpr std::size_t SecondDigitColumn = 1;
constexpr std::size_t MultiplierColumn = 2;
constexpr std::size_t ToleranceColumn = 3;
constexpr int BandTop = 51;
constexpr QSize BandSize{21, 44};
constexpr int FirstRowTop = 105;
constexpr int RowStep = 20;  // cells are 21 high: neighbours share a pixel row
constexpr int CellHeight = 21;

constexpr QRect ValueDisplayGeometry{5, 0, 296, 46};
constexpr QRect AboutLinkGeometry{0, 310, ClientWidth, 13};

// Captions are black on the light fills (yellow, white, gold, silver) and
// white on the others.
QColor CaptionColourOn(const QColor& fill)
{
    constexpr int LightLuma = 160 * 1000;
    const int luma = 299 * fill.red() + 587 * fill.green() + 114 * fill.blue();
    return luma > LightLuma ? Qt::black : Qt::white;
}

// What a screen reader says for a cell: its column, its colour and what it
// selects.
QString SpokenCellName(const ColumnLayout& column, std::size_t columnIndex, std::size_t index)
{
    QString name = Text(column.spokenName) + QStringLiteral(": ") + Text(column.colourNames[index]);
    const QString selects = columnIndex == ToleranceColumn
                                ? Text(ToleranceSuffix(static_cast<std::uint8_t>(index))).trimmed()
                                : Text(column.captions[index]).trimmed();
    if (!selects.isEmpty()) {
        name += QStringLiteral(", ") + selects;
    }
    return name;
}

}  // namespace

TForm1::TForm1(const LocaleFormat& locale, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Locale(locale)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Varolis"));
    setWindowIcon(ProgramIcon());
    setFixedSize(ClientWidth, ClientHeight);
    move(DesignedPosition);
    setFont(LayoutFont("MS Sans Serif", 11));

    std::array<TShape*, Shapes.size()> shapes{};
    for (std::size_t i = 0; i < Shapes.size(); ++i) {
        TShape* shape = new TShape(this);
        shape->setObjectName(QString::fromLatin1(Shapes[i].name));
        shape->setGeometry(Shapes[i].geometry);
        shape->SetShapeForm(Shapes[i].form);
        shape->setColor(FromColourValue(Shapes[i].fill));
        shapes[i] = shape;
    }
    Shape3 = shapes[0];
    Shape2 = shapes[1];
    Shape6 = shapes[2];
    Shape1 = shapes[3];

    for (std::size_t c = 0; c < Columns.size(); ++c) {
        const ColumnLayout& column = Columns[c];
        TPanel* band = new TPanel(this);
        band->setObjectName(QString::fromLatin1(column.bandName));
        band->setGeometry(QRect(QPoint(column.bandLeft, BandTop), BandSize));
        band->setColor(FromColourValue(BandColours[1]));  // laid out brown; FormCreate paints the selection
        band->setAccessibleName(Text(column.spokenName) + QStringLiteral(" band"));
        BandPanels[c] = band;

        for (std::size_t i = 0; i < column.colours.size(); ++i) {
            TPanel* cell = new TPanel(this);
            cell->setObjectName(QStringLiteral("Panel%1").arg(column.firstCell + static_cast<int>(i)));
            cell->setGeometry(column.cellLeft, FirstRowTop + RowStep * static_cast<int>(i), column.cellWidth,
                              CellHeight);
            cell->SetBevel(TPanel::Bevel::Lowered);
            cell->setColor(FromColourValue(column.colours[i]));
            cell->setCaption(Text(column.captions[i]));
            cell->SetAlignment(column.alignment);
            cell->SetFontColor(CaptionColourOn(cell->color()));
            cell->setAccessibleName(SpokenCellName(column, c, i));
            if (i < column.selectable) {
                cell->setCursor(Qt::PointingHandCursor);
                cell->OnClick = [this](QObject* sender) { Panel1Click(sender); };
            } else {
                cell->setAccessibleDescription(QStringLiteral("shows the colour only"));
            }
            Cells[c].push_back(cell);
        }
    }

    Panel38 = new TPanel(this);
    Panel38->setObjectName(QStringLiteral("Panel38"));
    Panel38->setGeometry(ValueDisplayGeometry);
    Panel38->SetAlignment(Qt::AlignHCenter);
    Panel38->setFont(LayoutFont("Symbol", 32, true));
    Panel38->SetSymbolFont(true);
    Panel38->setCaption(QStringLiteral("0,0 W"));
    connect(Panel38, &TPanel::captionChanged, Panel38,
            [this](const QString&) { Panel38->setAccessibleName(Panel38->DisplayedCaption()); });

    Label7 = new TLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setGeometry(AboutLinkGeometry);
    Label7->setText(QStringLiteral("About "));
    Label7->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QPalette linkColours = Label7->palette();
    linkColours.setColor(QPalette::WindowText, Qt::blue);
    Label7->setPalette(linkColours);
    Label7->setCursor(Qt::PointingHandCursor);
    Label7->OnClick = [this](QObject*) { Label7Click(); };

    APropos1 = new TAPropos(this);
    APropos1->SetCanUpdate(installation::CanUpdate);

    FormCreate();
}

void TForm1::FormCreate()
{
    SetFirstDigit(1);
    SetSecondDigit(0);
    SetMultiplier(0);
    SetTolerance(0);
}

void TForm1::Label7Click()
{
    APropos1->SetFilename(QCoreApplication::applicationFilePath());
    APropos1->OpenDlg();
}

void TForm1::Panel1Click(QObject* sender)
{
    using Setter = void (TForm1::*)(std::uint8_t);
    static constexpr std::array<Setter, 4> Setters{&TForm1::SetFirstDigit, &TForm1::SetSecondDigit,
                                                   &TForm1::SetMultiplier, &TForm1::SetTolerance};
    for (std::size_t c = 0; c < Columns.size(); ++c) {
        for (std::uint8_t i = 0; i < Columns[c].selectable; ++i) {
            if (Cells[c][i] == sender) {
                (this->*Setters[c])(i);
                return;
            }
        }
    }
}

void TForm1::SetFirstDigit(std::uint8_t index)
{
    Bands.FirstDigit = index;
    SelectBand(FirstDigitColumn, index);
}

void TForm1::SetSecondDigit(std::uint8_t index)
{
    Bands.SecondDigit = index;
    SelectBand(SecondDigitColumn, index);
}

void TForm1::SetMultiplier(std::uint8_t index)
{
    Bands.Multiplier = index;
    SelectBand(MultiplierColumn, index);
}

void TForm1::SetTolerance(std::uint8_t index)
{
    Bands.Tolerance = index;
    SelectBand(ToleranceColumn, index);
}

// Paints the column's band with the colour of its cell of that index (an index
// without a cell leaves the band as it is) and rewrites the value.
void TForm1::SelectBand(std::size_t column, std::uint8_t index)
{
    const std::span<const Colour> colours = Columns[column].colours;
    if (index < colours.size()) {
        BandPanels[column]->setColor(FromColourValue(colours[index]));
    }
    ShowValue();
}

void TForm1::ShowValue()
{
    Panel38->setCaption(Text(FormatOhms(OhmsOf(Bands), Locale)));
    const std::string_view suffix = ToleranceSuffix(Bands.Tolerance);
    if (!suffix.empty()) {
        Panel38->setCaption(Panel38->caption() + Text(suffix));
    }
}

}  // namespace varolis
