// TFormColourCode, the "Colour code finder": the user types a resistance as
// people write it (or pastes one the program copied: a value, whole ohms or
// colour names), a printed marking (SMD, EIA-96, letter code), or picks the
// colours of its bands, and chooses a code of 3 to 6 bands, its tolerance
// and, on 6 bands, its temperature coefficient. A text with several readings
// ("4700", "10m", "47E") shows each, the likeliest chosen, the others one
// click or key away. The window draws the resistor with the code's bands,
// names the colours and what they read from the other end, writes the value
// with kΩ, MΩ and GΩ and its tolerance range, lists its markings to copy,
// says which E-series holds it (or offers the nearest E24 and E96 values, a
// click away) and, when the code is one the main window can show, sets the
// main window's four bands.
//
// The window keeps no state of its own: it holds a FinderState, turns each
// event into one change of it and draws what DescribeFinder makes of it. It
// has one fixed size that holds 6 bands, two readings and its longest texts
// in English, French and German, and is a window of its own beside the main
// window (either can be brought in front); "varolis --find" opens it alone.
#pragma once

#include "app/FinderState.h"
#include "app/FinderView.h"
#include "app/ResistorBands.h"
#include "platform/DesktopLocale.h"
#include "platform/LocaleFormat.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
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
    // Runs on "Make it from standard parts…" with the value, written as the
    // finder writes values. Without it the button is hidden; with it, the
    // button shows for a value of no E-series.
    std::function<void(const QString& value)> OnMakeFromParts;

    // Shows the main window's value and tolerance on 4 bands, the value
    // selected so that typing replaces it.
    void ShowMainWindowBands(const ResistorBands& bands);
    // Puts a text in the value field, selected, as if the user had typed it.
    void SetValueText(const QString& text);

    // Where the value line lies, in the window's own coordinates: the place
    // the main window must not cover.
    QRect ValueLineGeometry() const;

protected:
    // Shows or hides "Show in main window" as the finder is shown alone or
    // beside the main window, and keeps the window manager from holding it
    // above the main window.
    void showEvent(QShowEvent* event) override;

private:
    // The events, each one change of the state, then the window drawn anew.
    void ValueEditChange();
    void ReadingButtonClick(std::size_t index);
    // Enter in the value field: shows the code in the main window when it
    // can; otherwise writes the chosen reading as the finder writes values.
    void ValueEditReturn();
    void BandCountBoxChange();
    void ToleranceBoxChange();
    void CoefficientBoxChange();
    void CodeBoxChange(std::size_t place);
    void ShowInMainWindowButtonClick();
    void NearestButtonClick(std::size_t index);
    void MarkingButtonClick(std::size_t index);
    void MakeFromPartsButtonClick();

    // Draws the description of the state.
    void Draw();
    void DrawField(const FinderView& view);
    void DrawChoices(const FinderView& view);
    void DrawAnswer(const FinderView& view);
    void DrawSeries(const FinderView& view);
    void DrawMainWindow(const FinderView& view);

    FinderState State;
    FinderSettings Settings;
    FinderView View;

    QLineEdit* ValueEdit = nullptr;
    // The readings of the field, or why it has none.
    QStackedWidget* FieldNotes = nullptr;
    QLabel* ValueErrorLabel = nullptr;
    QLabel* ReadingsLabel = nullptr;
    std::array<QRadioButton*, 3> ReadingButtons{};
    QComboBox* BandCountBox = nullptr;
    // The colours of the digits (the third on 5 and 6 bands only) and of the multiplier.
    std::array<QComboBox*, CodePlaces> CodeBoxes{};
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
    // In NearestPlace order.
    std::array<QPushButton*, NearestPlaces> NearestButtons{};
    QPushButton* MakeFromPartsButton = nullptr;
    QLabel* MainWindowLabel = nullptr;
    QPushButton* ShowInMainWindowButton = nullptr;
    QPushButton* CloseButton = nullptr;
};

}  // namespace varolis
