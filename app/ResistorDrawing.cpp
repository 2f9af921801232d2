#include "app/ResistorDrawing.h"

#include "app/SelectionWords.h"
#include "platform/ColourValue.h"
#include "platform/Panel.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace varolis {
namespace {

// The drawing shows the main window's strip from the body's top less a margin.
constexpr int DrawingTop = 48;
constexpr QSize DrawingSize{309, 50};

// Left edges of the bands by band count (1, then 3 to 6): the one band of a
// zero-ohm link in the middle; the digits and multiplier together, the
// tolerance and coefficient set apart. 3 and 4 bands stand where the main
// window puts its bands.
constexpr std::array<std::array<int, 6>, 5> BandLefts{{
    {145},
    {75, 110, 145},
    {75, 110, 145, 215},
    {70, 100, 130, 160, 215},
    {65, 92, 119, 146, 190, 222},
}};

}  // namespace

void AddResistorShapes(QWidget* owner, int up)
{
    for (const ShapeLayout& layout : ResistorShapes) {
        TShape* shape = new TShape(owner);
        shape->setObjectName(QString::fromLatin1(layout.name));
        shape->setGeometry(layout.geometry.translated(0, -up));
        shape->SetShapeForm(layout.form);
        shape->setColor(FromColourValue(layout.fill));
    }
}

TResistorDrawing::TResistorDrawing(QWidget* owner) : QWidget(owner)
{
    setFixedSize(DrawingSize);
    AddResistorShapes(this, DrawingTop);
    for (std::size_t i = 0; i < Bands.size(); ++i) {
        TPanel* band = new TPanel(this);
        band->setObjectName(QStringLiteral("Band%1").arg(i + 1));
        band->hide();
        Bands[i] = band;
    }
}

void TResistorDrawing::SetBands(std::span<const BandColour> colours)
{
    const bool drawn = colours.size() == 1 || (colours.size() >= 3 && colours.size() <= Bands.size());
    for (std::size_t i = 0; i < Bands.size(); ++i) {
        TPanel* band = Bands[i];
        const std::optional<Colour> fill = drawn && i < colours.size() ? BandColourValue(colours[i]) : std::nullopt;
        band->setVisible(fill.has_value());
        if (!fill) {
            continue;
        }
        const int left = BandLefts[colours.size() == 1 ? 0 : colours.size() - 2][i];
        band->setGeometry(QRect(QPoint(left, ResistorBandTop - DrawingTop), ResistorBandSize));
        band->setColor(FromColourValue(*fill));
        //: A band of the drawing for a screen reader: its place, then its colour ("Band 1: yellow").
        band->setAccessibleName(tr("Band %1: %2").arg(i + 1).arg(SelectionWords::ColourName(colours[i])));
    }
}

}  // namespace varolis
