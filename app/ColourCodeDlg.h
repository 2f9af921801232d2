// TFormColourCode, the "Colour code finder": the user types a resistance as
// people write it (or pastes one the program copied), or a printed marking
// (SMD, EIA-96, letter code), or picks the colours of its bands, and chooses
// a code of 3 to 6 bands, its tolerance and, on 6 bands, its temperature
// coefficient. A text with several readings ("102") shows each, to be picked
// with one click or key. The dialog draws the resistor with the code's bands,
// names the colours and what they read from the other end, writes the value
// with kΩ, MΩ and GΩ and its tolerance range, lists its markings to copy,
// says which E-series holds it (or offers the nearest E24 and E96 values, a
// click away) and, when the code is one the main window can show, sets the
// main window's four bands. It updates as the user types, has
// one fixed size that holds 6 bands, and is opened beside the main window,
// which stays as it is until the user asks; "varolis --find" opens it alone.
#pragma once

#include "app/ColourCode.h"
#include "app/EntryReading.h"
#include "app/ResistorBands.h"
#include "platform/DesktopLocale.h"
#include "platform/LocaleFormat.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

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
    // Reads the field anew: its readings, the first one chosen.
    void ValueEditChange();
    void ReadingButtonClick(std::size_t index);
    // Enter in the value field: shows the code in the main window when it
    // can; otherwise writes the chosen reading as the finder writes values.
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

    // Offers the readings of the field when there are several.
    void ShowReadings();
    // The value's markings (the letter code without a tolerance letter), each
    // on a button that copies it.
    void ShowMarkings(std::optional<std::int64_t> milliohms);
    void MarkingButtonClick(std::size_t index);
    // What the code's colours read from the other end, and which end is likely.
    void ShowReversed(const std::vector<BandColour>& code);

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
    // The readings of the field, the chosen one and the buttons that choose.
    std::vector<EntryReading> Readings;
    std::size_t ChosenReading = 0;
    QLabel* ReadingsLabel = nullptr;
    std::array<QRadioButton*, 3> ReadingButtons{};
    QButtonGroup* ReadingGroup = nullptr;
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
    QLabel* ReversedLabel = nullptr;
    // The markings by kind (MarkingKind order).
    std::array<QToolButton*, 4> MarkingButtons{};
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
