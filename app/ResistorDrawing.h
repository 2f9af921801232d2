// The drawing of a resistor with its colour bands, as the main window paints
// it: two silver end discs, the lead wire, the body, and bands standing on the
// body. The main window adds its shapes with AddResistorShapes (its four band
// panels belong to its own layout); TResistorDrawing draws a code of 3 to 6
// bands the same way for the colour code finder.
#pragma once

#include "app/ColourCode.h"
#include "app/ResistorBands.h"
#include "platform/Shape.h"

#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>
#include <span>

namespace varolis {

class TPanel;

struct ShapeLayout {
    const char* name;
    QRect geometry;  // in the main window
    TShape::Form form;
    Colour fill;
};

// Painted in this order: each covers the ones before it.
inline constexpr std::array<ShapeLayout, 4> ResistorShapes{{
    {"Shape3", {5, 60, 26, 26}, TShape::Form::Circle, 0xC0C0C0},       // left end disc
    {"Shape2", {275, 60, 26, 26}, TShape::Form::Circle, 0xC0C0C0},     // right end disc
    {"Shape6", {15, 70, 276, 6}, TShape::Form::Rectangle, 0x000000},   // lead wire
    {"Shape1", {55, 50, 201, 46}, TShape::Form::Rectangle, 11200255},  // body
}};

// Adds the shapes of ResistorShapes to the window, in their order, raised by
// `up` pixels.
void AddResistorShapes(QWidget* owner, int up = 0);

// The bands stand on the body so that its outline shows above and below them.
inline constexpr int ResistorBandTop = 51;
inline constexpr QSize ResistorBandSize{21, 44};

class TResistorDrawing : public QWidget {
    Q_OBJECT

public:
    explicit TResistorDrawing(QWidget* owner = nullptr);

    // Paints the code's bands from the left, the tolerance and coefficient set
    // apart as on a real part; a single band (a zero-ohm link) in the middle;
    // no bands for an empty code. A None band is left unpainted.
    void SetBands(std::span<const BandColour> colours);

private:
    std::array<TPanel*, 6> Bands{};
};

}  // namespace varolis
