// TFormColourCode, the "Colour code finder": the user types a resistance as
// people write it (or pastes one the program copied), or picks the colours of
// its bands, and chooses a code of 3 to 6 bands, its tolerance and, on 6
// bands, its temperature coefficient. The dialog draws the resistor with the
// code's bands, names the colours, writes the value with kΩ, MΩ and GΩ and its
// tolerance range, says which E-series holds it (or offers the nearest E24
// and E96 values, a click away) and, when the code is one the main window can
// show, sets the main window's four bands. It updates as the user types, has
// one fixed size that holds 6 bands, and is opened beside the main window,
// which stays as it is until the user asks; "varolis --find" opens it alone.
#pragma once

#include "app/ColourCode.h"
#include "app/ResistorBands.h"
#include "platform/DesktopLocale.h"
#include "platform/LocaleFormat.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varolis {

class TResistorDrawing;

class TFormColourCode : public QDialog {
    Q_OBJECT

public:
    // Values are written with the given regional settings (the desktop's by default).
    explicit TFormColourCode(const LocaleFormat& locale = DesktopLocale(), QWidget* owner = nullptr);

    // Runs on "Show in main window" with the main window's band indices of the
    // code: two digits, multiplier 0..7, tolerance 0 (gold) or 1 (silver).
    // Without it (the finder opened alone) the button is hidden.
    std::function<void(const ResistorBands& bands)> OnShowInMainWindow;

    // Shows the main window's value and tolerance on 4 bands, the value
    // selected so that typing replaces it.
    void ShowMainWindowBands(const ResistorBands& bands);
    // Puts a text in the value field, selected, as if the user had typed it.
    void SetValueText(const QString& text);

    // Where the value line lies, in the dialog's own coordinates: the place
    // the main window must not cover.
    QRect ValueLineGeometry() const;

protected:
    // Shows or hides "Show in main window" as the dialog is shown alone or beside it.
    void showEvent(QShowEvent* event) override;

private:
    void ValueEditChange();
    // Enter in the value field: shows the code in the main window when it
    // can; otherwise writes the value as the finder writes it.
    void ValueEditReturn();
    void BandCountBoxChange();
    // Reads the value from the chosen digit and multiplier colours (with the
    // tolerance and coefficient chosen) into the value field.
    void CodeBoxChange();
    void ShowInMainWindowButtonClick();
    // Puts a nearest standard value into the value field.
    void NearestButtonClick(std::size_t index);

    // Reads the choices and shows the code, its names, the value and its series.
    void ShowCode();
    // The series of a value in whole micro-ohms (exact or rounded down).
    void ShowSeries(std::optional<std::int64_t> microohms, bool exact);
    // Enables "Show in main window" when the main window can show the value
    // with that tolerance, and says why not under it otherwise.
    void OfferMainWindow(std::optional<std::int64_t> milliohms, BandColour tolerance);

    // Sets the digit and multiplier boxes to a code's colours, or to none for an empty code.
    void ShowCodeColours(const std::vector<BandColour>& code);
    // Chooses the tolerance colour of that percentage, where this band count has one.
    void ChooseTolerance(double percent);

    int BandCount() const;
    int DigitCount() const;  // significant digits of the code: 2 or 3
    BandColour Tolerance() const;
    std::optional<int> Coefficient() const;

    QLineEdit* ValueEdit = nullptr;
    QLabel* ValueErrorLabel = nullptr;
    QComboBox* BandCountBox = nullptr;
    // The colours of the digits (the third on 5 and 6 bands only) and of the multiplier.
    std::array<QComboBox*, 4> CodeBoxes{};
    QComboBox* ToleranceBox = nullptr;
    QComboBox* CoefficientBox = nullptr;
    QFormLayout* Choices = nullptr;
    TResistorDrawing* Drawing = nullptr;
    QLabel* ValueLabel = nullptr;
    QLabel* RangeLabel = nullptr;
    QLabel* ColoursLabel = nullptr;
    QLabel* SeriesLabel = nullptr;
    // E24 below, E24 above, E96 below, E96 above, in micro-ohms.
    std::array<QPushButton*, 4> NearestButtons{};
    std::array<std::int64_t, 4> NearestValues{};
    QLabel* MainWindowLabel = nullptr;
    QPushButton* ShowInMainWindowButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // The main window's bands for the current value and tolerance, when it can show them.
    std::optional<ResistorBands> MainWindowBands;
    LocaleFormat Locale;
};

}  // namespace varolis
