// TFormStandardParts, "Standard parts": which standard parts to put
// together for a value, and for a voltage divider. The Combination tab takes
// a resistance and a largest number of parts (1 to 4) and lists the best
// networks of parts in series and in parallel; the Divider tab takes Vin and
// Vout (or a ratio), a range of the total resistance (or of the current) and
// one or two parts per leg, and lists the best pairs of legs. Both choose
// from a series (E3 to E192) or the user's own parts pasted as text, within
// a range of values, leaving out the values the user names, and give each
// answer's worst case from the parts' tolerance. The answers fill a sortable
// table that copies as text (Ctrl+C, "Copy all", its context menu); a small
// drawing shows the chosen answer, and the colour code of each of its parts
// is one click away.
//
// The window keeps no state of its own: it holds a PartsState, turns each
// event into one change of it and draws what DescribeParts makes of it.
// The searches run on a thread of their own, the latest question only, and
// an answer comes back to the window only for the question still asked, so
// the window follows the typing without freezing. It is a window of its own
// beside the main window, of one fixed size; "varolis --combine" opens it alone.
#pragma once

// moc reads no further: the networks' ordering brings in the standard
// library's concepts, which moc cannot parse, and its code needs none of it.
#ifndef Q_MOC_RUN
#include "app/PartsState.h"
#include "app/PartsView.h"
#include "app/SearchThread.h"
#include "platform/DesktopLocale.h"
#include "platform/LocaleFormat.h"
#endif

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace varolis {

class TNetworkDrawing;

class TFormStandardParts : public QDialog {
    Q_OBJECT

public:
    explicit TFormStandardParts(const LocaleFormat& locale = DesktopLocale(), QWidget* owner = nullptr);
    ~TFormStandardParts() override;

    // Runs when the user asks for a part's colour code. Without it, the
    // window opens a colour code finder of its own.
    std::function<void(std::int64_t milliohms)> OnShowColours;

    // The Combination tab with a value to make, as if the user had typed it.
    void ShowTarget(const QString& text);

protected:
    // Keeps the window manager from holding the window above the main window.
    void showEvent(QShowEvent* event) override;

signals:
    // New answers are in the table (or none, for a question that has none).
    void AnswersShown();

private:
    // The events, each one change of the state, then the window drawn anew.
    void TabChange();
    void FieldChange(PartsField field, const QString& text);
    void SeriesBoxChange();
    void ToleranceBoxChange();
    void MaxPartsBoxChange();
    void PartsPerLegBoxChange();
    void GoalBoxChange();
    void LimitBoxChange();
    void ResultsTableRowChange();
    void ColourButtonClick(std::size_t index);
    // The answers of a search, on the window's thread.
    void CombinationsFound(std::uint64_t generation, std::vector<PartsCombination> answers);
    void DividersFound(std::uint64_t generation, std::vector<DividerPair> answers);
    // The table's rows as text, a tab between the columns: the selected
    // rows, or all of them under the column headings.
    void CopyRows(bool all);

    // Draws the description of the state, and asks the searches what it asks.
    void Draw();
    void DrawChoices(const PartsView& view);
    void DrawStatus(const PartsView& view);
    void DrawAnswers(const PartsView& view);
    void DrawChosen(const PartsView& view);
    void AskSearch(const PartsView& view);

    PartsState State;
    LocaleFormat Locale;
    PartsView View;
    // The question each search was last asked, by generation.
    std::uint64_t AskedCombinations = 0;
    std::uint64_t AskedDividers = 0;
    // The answers the table shows: of which tab, for which generation.
    std::pair<PartsTab, std::uint64_t> ShownAnswers{PartsTab::Combination, 0};

    QTabWidget* Tabs = nullptr;
    std::array<QLineEdit*, PartsFields> Edits{};  // by PartsField; none for the own parts
    QPlainTextEdit* OwnPartsEdit = nullptr;
    QComboBox* SeriesBox = nullptr;
    QComboBox* ToleranceBox = nullptr;
    QComboBox* MaxPartsBox = nullptr;
    QComboBox* PartsPerLegBox = nullptr;
    QComboBox* GoalBox = nullptr;
    QComboBox* LimitBox = nullptr;
    QFormLayout* Shared = nullptr;
    QLabel* StatusLabel = nullptr;
    QTableWidget* ResultsTable = nullptr;
    TNetworkDrawing* Drawing = nullptr;
    std::array<QToolButton*, 4> ColourButtons{};
    QPushButton* CopyButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QDialog* OwnFinder = nullptr;
    // Last, so that it ends first: a search under way finishes before the window goes.
    SearchThread Searches;
};

}  // namespace varolis
