// TForm1, the main window "Form1": the value text above a drawing of a
// resistor whose four bands show the selection, and below it four columns of
// colour cells, one per band. A click on a cell selects that colour for its
// band; the window repaints the band and rewrites the value at once. The
// "About " link at the foot opens the About box.
#pragma once

#include "app/ResistorBands.h"
#include "platform/DesktopLocale.h"
#include "platform/LocaleFormat.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace varolis {

class TAPropos;
class TLabel;
class TPanel;
class TShape;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The value text follows the given regional settings (the desktop's by default).
    explicit TForm1(const LocaleFormat& locale = DesktopLocale(), QWidget* owner = nullptr);

private:
    void FormCreate();
    void Panel1Click(QObject* sender);
    // Opens the About box for the running executable.
    void Label7Click();

    void SetFirstDigit(std::uint8_t index);
    void SetSecondDigit(std::uint8_t index);
    void SetMultiplier(std::uint8_t index);
    void SetTolerance(std::uint8_t index);
    // Column 0..3: first digit, second digit, multiplier, tolerance.
    void SelectBand(std::size_t column, std::uint8_t index);
    void ShowValue();

    // The resistor drawing, beneath every panel.
    TShape* Shape3 = nullptr;
    TShape* Shape2 = nullptr;
    TShape* Shape6 = nullptr;
    TShape* Shape1 = nullptr;
    // The bands on the body (Panel33 .. Panel36), by column.
    std::array<TPanel*, 4> BandPanels{};
    // The colour cells of each column, index 0 first (Panel1 .. Panel32).
    std::array<std::vector<TPanel*>, 4> Cells;
    // The value display.
    TPanel* Panel38 = nullptr;
    // The "About " link.
    TLabel* Label7 = nullptr;
    // The About component, last of the layout; it offers no Internet update
    // unless the installation enables it.
    TAPropos* APropos1 = nullptr;

    ResistorBands Bands;
    LocaleFormat Locale;
};

}  // namespace varolis
