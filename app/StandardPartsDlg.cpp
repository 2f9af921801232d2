/*
 * A dialog that searches standard resistor values two ways: one tab finds combinations of parts
 * that make a typed value, the other finds pairs of parts for a voltage divider. Each user action
 * is passed to `State` through a `Type` or `Choose*` call and then `Draw` runs. `Draw` builds a
 * fresh `PartsView` from `State` with `DescribeParts`, writes it into the widgets, and asks for
 * any search the view calls for. Search results come back as queued calls carrying the generation
 * they were asked with; `State` accepts or ignores them, and accepted answers lead to another
 * `Draw`. Widgets are filled under `QSignalBlocker`s, so redrawing does not re-enter the change
 * handlers.
 */
#include "app/StandardPartsDlg.h"

#include "app/ColourCodeDlg.h"
#include "app/FinderWords.h"
#include "app/MilliohmText.h"
#include "app/NetworkDrawing.h"
#include "app/PartsWords.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace varolis {
namespace {

// --- Layout -----------------------------------------------------------------

constexpr int Margin = 6;
// The gap between rows and widgets; the divider page and the shared form use half of it.
constexpr int Spacing = 4;
// The left column's fixed width; the fields pane keeps it whatever its labels and texts need.
constexpr int FieldsWidth = 224;
// The answers table's fixed width; the status label and the drawing share that column.
constexpr int AnswersWidth = 330;
constexpr int DrawingHeight = 84;
// The own-parts box is this many text lines tall: with a 16-pixel line spacing its height is 2×16
// + 2×4 + 2 = 42.
constexpr int OwnPartsLines = 2;
// The status label is fixed at three lines of the label's font, with word wrap, whatever the
// text's length.
constexpr int StatusLines = 3;
// The width of each colour-code button; their height is DrawingHeight divided among the buttons
// with integer division, so four buttons would be 21 pixels each.
constexpr int ColourButtonWidth = 64;
// The least number of answer rows the table shows, used with the header's height for its minimum
// height.
constexpr int TableLines = 5;

// The fields typed into: object name, caption (none: a field beside
// another's) and the name a screen reader speaks.
struct EditLayout {
    // The Qt object name given to the field's widget.
    const char* objectName;
    // Marked with QT_TRANSLATE_NOOP only, so it is translated by `tr` when the constructor sets
    // the accessible name.
    const char* spokenName;
};
// Indexed by the numeric value of `PartsField`, so the entries must stay in that enum's order. The
// OwnParts entry's object name is not used; its spoken name goes to the plain text box.
constexpr std::array<EditLayout, PartsFields> EditLayouts{{
    {"TargetEdit", QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Value to make")},
    {"OwnPartsEdit", QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Your parts")},
    {"LowestEdit", QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Lowest part value")},
    {"HighestEdit", QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Highest part value")},
    {"LeftOutEdit", QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Values left out")},
    {"InputEdit", QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Input voltage")},
    {"OutputEdit", QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Output voltage or ratio")},
    {"LimitLowestEdit", QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Lowest total or current")},
    {"LimitHighestEdit", QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Highest total or current")},
}};

// The table's columns on each tab.
constexpr std::array<const char*, 4> CombinationColumns{
    QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Parts"),
    QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Value"),
    QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Error"),
    QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Worst case"),
};
// The divider tab's headings, in the order DrawAnswers builds each pair's cells.
constexpr std::array<const char*, 6> DividerColumns{
    QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "R1"),
    QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "R2"),
    QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Error"),
    QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Vout"),
    QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Current"),
    QT_TRANSLATE_NOOP("varolis::TFormStandardParts", "Worst-case Vout"),
};

// The answer's place among the answers, on its row's first cell.
constexpr int PlaceRole = Qt::UserRole;
// What a column sorts by.
constexpr int SortRole = Qt::UserRole + 1;

// A cell that sorts by its number, not its text ("10 kΩ" after "2,2 kΩ").
class SortedCell : public QTableWidgetItem {
public:
    // The key is stored under SortRole. Sorting compares that key, not the shown text.
    SortedCell(const QString& text, double key) : QTableWidgetItem(text) { setData(SortRole, key); }
    bool operator<(const QTableWidgetItem& other) const override
    {
        // An item without SortRole data converts to 0, so it sorts with a key of zero.
        return data(SortRole).toDouble() < other.data(SortRole).toDouble();
    }
};

// Makes a combo box owned by `owner`, with an object name and a name for screen readers.
QComboBox* ListBox(const char* name, const QString& spokenName, QWidget* owner)
{
    auto* box = new QComboBox(owner);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(spokenName);
    return box;
}

// Selects the item whose data equals `data`, without emitting currentIndexChanged, so writing
// State back into a box does not call its handler and start another Draw. When no item matches,
// findData gives -1 and the box is left with no current item.
void SetCurrentData(QComboBox* box, const QVariant& data)
{
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(box->findData(data));
}

QString SeriesName(int series)
{
    // OwnParts is the series value for the user's own list; any other number is written as an E
    // series, so 24 reads "E24".
    return series == OwnParts ? TFormStandardParts::tr("My own parts") : QStringLiteral("E%1").arg(series);
}

}  // namespace

// A window of its own with a fixed frame like the finder's.
TFormStandardParts::TFormStandardParts(const LocaleFormat& locale, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , Locale(locale)
{
    // The object names given here and below name the widgets, and the constructor looks up nothing
    // by them.
    setObjectName(QStringLiteral("FormStandardParts"));
    setWindowTitle(tr("Standard parts"));

    // Builds one line edit per field except OwnParts, which takes several lines and gets a
    // QPlainTextEdit below. DrawChoices checks each Edits slot for null before using it.
    for (std::size_t f = 0; f < PartsFields; ++f) {
        if (static_cast<PartsField>(f) == PartsField::OwnParts) {
            continue;
        }
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(EditLayouts[f].objectName));
        edit->setAccessibleName(tr(EditLayouts[f].spokenName));
        const auto field = static_cast<PartsField>(f);
        // textEdited fires only on the user's typing, not on setText, so DrawChoices writing
        // State's text back does not reach FieldChange.
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) { FieldChange(field, text); });
        // Enter takes the user to the answers.
        connect(edit, &QLineEdit::returnPressed, this, [this] { ResultsTable->setFocus(); });
        Edits[f] = edit;
    }
    // A shorthand for the line edit of a field, used while building the forms.
    const auto edit = [this](PartsField field) { return Edits[static_cast<std::size_t>(field)]; };
    edit(PartsField::Target)->setPlaceholderText(tr("5k, 3,3 kΩ …"));
    edit(PartsField::LeftOut)->setPlaceholderText(tr("none"));
    // Unlike the line edits, its textChanged also fires on setPlainText, which is why DrawChoices
    // blocks its signals while writing to it.
    OwnPartsEdit = new QPlainTextEdit(this);
    OwnPartsEdit->setObjectName(QStringLiteral("OwnPartsEdit"));
    OwnPartsEdit->setAccessibleName(tr(EditLayouts[static_cast<std::size_t>(PartsField::OwnParts)].spokenName));
    OwnPartsEdit->setPlaceholderText(tr("10k, 22k, 4k7 … one a line or with commas"));
    // Tab moves the focus on instead of typing a tab character into the list.
    OwnPartsEdit->setTabChangesFocus(true);
    // Fixed to two lines plus the frame and padding allowance, so a long list scrolls rather than
    // growing the window.
    OwnPartsEdit->setFixedHeight(OwnPartsLines * OwnPartsEdit->fontMetrics().lineSpacing() + 2 * Spacing + 2);
    connect(OwnPartsEdit, &QPlainTextEdit::textChanged, this,
            [this] { FieldChange(PartsField::OwnParts, OwnPartsEdit->toPlainText()); });

    // Each item's data is its count, from 1 to MostParts, which MaxPartsBoxChange passes to State.
    MaxPartsBox = ListBox("MaxPartsBox", tr("Largest number of parts"), this);
    for (int count = 1; count <= PartsState::MostParts; ++count) {
        MaxPartsBox->addItem(count == 1 ? tr("1 part") : tr("up to %1 parts").arg(count), count);
    }
    GoalBox = ListBox("GoalBox", tr("Output given as"), this);
    // The data is the enum's int value; GoalBoxChange casts it back to DividerGoal, and LimitBox
    // does the same for DividerLimit.
    GoalBox->addItem(tr("volts"), static_cast<int>(DividerGoal::Output));
    GoalBox->addItem(tr("ratio"), static_cast<int>(DividerGoal::Ratio));
    LimitBox = ListBox("LimitBox", tr("Limit"), this);
    LimitBox->addItem(tr("Total resistance"), static_cast<int>(DividerLimit::Total));
    LimitBox->addItem(tr("Current"), static_cast<int>(DividerLimit::Current));
    PartsPerLegBox = ListBox("PartsPerLegBox", tr("Parts per leg"), this);
    for (int count = 1; count <= PartsState::MostPartsPerLeg; ++count) {
        PartsPerLegBox->addItem(count == 1 ? tr("1 part") : tr("up to %1 parts").arg(count), count);
    }
    SeriesBox = ListBox("SeriesBox", tr("Series"), this);
    // Each item's data is the series number, OwnParts included, which SeriesBoxChange hands to
    // State.
    for (const int series : SeriesChoices) {
        SeriesBox->addItem(SeriesName(series), series);
    }
    ToleranceBox = ListBox("ToleranceBox", tr("Tolerance"), this);
    // The data is the percentage as a double. SetCurrentData finds the item only when State's
    // tolerance equals one of these choices.
    for (const double percent : ToleranceChoices) {
        ToleranceBox->addItem(PercentText(percent, Locale), percent);
    }
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setWordWrap(true);
    // An ignored horizontal policy keeps a long status text from widening the answers column, and
    // the fixed height keeps the table from moving as the text's length changes.
    StatusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    StatusLabel->setFixedHeight(StatusLines * StatusLabel->fontMetrics().lineSpacing());
    StatusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ResultsTable = new QTableWidget(this);
    ResultsTable->setObjectName(QStringLiteral("ResultsTable"));
    ResultsTable->setAccessibleName(tr("Answers"));
    // Answers are read-only and selected as whole rows, several at a time, for the copy action.
    // Tab leaves the table instead of moving between cells.
    ResultsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    ResultsTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ResultsTable->setTabKeyNavigation(false);
    ResultsTable->setWordWrap(false);
    ResultsTable->verticalHeader()->hide();
    // Each row is one text line tall plus 4 pixels; the minimum height below counts in these rows.
    ResultsTable->verticalHeader()->setDefaultSectionSize(ResultsTable->fontMetrics().lineSpacing() + 4);
    ResultsTable->horizontalHeader()->setHighlightSections(false);
    // Sorting is on by default; DrawAnswers turns it off while filling and restores whatever it
    // found.
    ResultsTable->setSortingEnabled(true);
    ResultsTable->setFixedWidth(AnswersWidth);
    // As tall as the fields leave it, and no less than a few answers.
    ResultsTable->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    // With 20-pixel rows and a 24-pixel header the table is at least 5×20 + 24 = 124 pixels tall.
    ResultsTable->setMinimumHeight(TableLines * ResultsTable->verticalHeader()->defaultSectionSize() +
                                   ResultsTable->horizontalHeader()->sizeHint().height());
    // The table's right-click menu lists the actions added to it: Copy and Copy all.
    ResultsTable->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(tr("Copy"), ResultsTable);
    copy->setObjectName(QStringLiteral("CopyAction"));
    copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies the selected rows only while the table has focus, so the line edits keep their
    // own copy.
    copy->setShortcutContext(Qt::WidgetShortcut);
    // Copy takes only the selected rows, without headings; Copy all and the Copy button take every
    // row with headings.
    connect(copy, &QAction::triggered, this, [this] { CopyRows(false); });
    ResultsTable->addAction(copy);
    auto* copyAll = new QAction(tr("Copy all"), ResultsTable);
    copyAll->setObjectName(QStringLiteral("CopyAllAction"));
    connect(copyAll, &QAction::triggered, this, [this] { CopyRows(true); });
    ResultsTable->addAction(copyAll);
    Drawing = new TNetworkDrawing(Locale, this);
    Drawing->setObjectName(QStringLiteral("Drawing"));
    Drawing->setFixedHeight(DrawingHeight);
    // One button per part of the chosen answer, stacked beside the drawing; DrawChosen hides the
    // ones beyond the chosen answer's parts.
    for (std::size_t i = 0; i < ColourButtons.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Colour%1Button").arg(i + 1));
        button->setFixedSize(ColourButtonWidth, DrawingHeight / static_cast<int>(ColourButtons.size()));
        QSizePolicy policy = button->sizePolicy();
        // Hidden buttons keep their space, so the drawing does not widen when an answer has fewer
        // parts.
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        // The button's index is captured, so a click shows the colour code of the part in that
        // position.
        connect(button, &QToolButton::clicked, this, [this, i] { ColourButtonClick(i); });
        ColourButtons[i] = button;
    }
    CopyButton = new QPushButton(tr("Copy &all"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    // Not auto-default, so Enter in a field, which moves to the answers, is not taken as pressing
    // this button; the Close button is set the same way.
    CopyButton->setAutoDefault(false);
    connect(CopyButton, &QPushButton::clicked, this, [this] { CopyRows(true); });
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAutoDefault(false);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    // The tabs hold what each search alone asks; under them what both
    // choose from; on the right the answers, the drawing of the one chosen
    // and its parts' colour codes, the buttons at the foot.
    Tabs = new QTabWidget(this);
    // The tab widget's pages are the two searches; TabChange maps index 0 to Combination and any
    // other to Divider.
    Tabs->setObjectName(QStringLiteral("PartsTabs"));
    auto* combination = new QWidget;
    combination->setObjectName(QStringLiteral("CombinationPage"));
    auto* combinationForm = new QFormLayout(combination);
    combinationForm->setContentsMargins(Margin, Margin, Margin, Margin);
    combinationForm->setVerticalSpacing(Spacing);
    combinationForm->addRow(tr("&Value:"), edit(PartsField::Target));
    combinationForm->addRow(tr("&Parts:"), MaxPartsBox);
    auto* divider = new QWidget;
    divider->setObjectName(QStringLiteral("DividerPage"));
    auto* dividerForm = new QFormLayout(divider);
    // The divider page has more rows than the combination page and uses half the margins and
    // spacing.
    dividerForm->setContentsMargins(Margin, Margin / 2, Margin, Margin / 2);
    dividerForm->setVerticalSpacing(Spacing / 2);
    dividerForm->addRow(tr("&Input:"), edit(PartsField::Input));
    auto* output = new QHBoxLayout;
    output->addWidget(edit(PartsField::Output), 1);
    output->addWidget(GoalBox);
    auto* outputLabel = new QLabel(tr("O&utput:"), divider);
    // The buddy makes the label's Alt+U mnemonic focus the output edit, since a row holding a
    // layout has no single field to go to.
    outputLabel->setBuddy(edit(PartsField::Output));
    dividerForm->addRow(outputLabel, output);
    dividerForm->addRow(tr("&Limit:"), LimitBox);
    auto* limits = new QHBoxLayout;
    limits->addWidget(edit(PartsField::LimitLowest));
    //: between the two ends of a range
    limits->addWidget(new QLabel(tr("to"), divider));
    limits->addWidget(edit(PartsField::LimitHighest));
    auto* limitsLabel = new QLabel(tr("&Between:"), divider);
    // Alt+B goes to the lowest limit, the first of the two range fields.
    limitsLabel->setBuddy(edit(PartsField::LimitLowest));
    dividerForm->addRow(limitsLabel, limits);
    dividerForm->addRow(tr("Parts per l&eg:"), PartsPerLegBox);
    //: the tab that makes a value of several parts
    Tabs->addTab(combination, tr("Co&mbination"));
    //: the tab of the voltage divider
    Tabs->addTab(divider, tr("&Divider"));

    // Kept as a member so DrawChoices can show or hide the own-parts row in it.
    Shared = new QFormLayout;
    Shared->setVerticalSpacing(Spacing / 2);
    Shared->addRow(tr("&Series:"), SeriesBox);
    Shared->addRow(tr("&Your parts:"), OwnPartsEdit);
    auto* range = new QHBoxLayout;
    range->addWidget(edit(PartsField::Lowest));
    range->addWidget(new QLabel(tr("to"), this));
    range->addWidget(edit(PartsField::Highest));
    auto* rangeLabel = new QLabel(tr("&Range:"), this);
    rangeLabel->setBuddy(edit(PartsField::Lowest));
    Shared->addRow(rangeLabel, range);
    Shared->addRow(tr("Leave &out:"), edit(PartsField::LeftOut));
    Shared->addRow(tr("&Tolerance:"), ToleranceBox);
    // The fields keep to their column, whatever their texts' widths.
    auto* fieldsPane = new QWidget(this);
    // The fixed width keeps both tabs and the shared form in one column of the same width.
    fieldsPane->setFixedWidth(FieldsWidth);
    auto* fields = new QVBoxLayout(fieldsPane);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(Spacing);
    fields->addWidget(Tabs);
    fields->addLayout(Shared);
    // The stretch takes any spare height below the shared form, keeping the fields at the top.
    fields->addStretch();
    // The chosen answer drawn, its parts' colour codes beside it, one above the other.
    auto* colours = new QVBoxLayout;
    colours->setSpacing(0);
    for (QToolButton* button : ColourButtons) {
        colours->addWidget(button);
    }
    auto* chosen = new QHBoxLayout;
    // The drawing takes the width the colour buttons leave.
    chosen->addWidget(Drawing, 1);
    chosen->addLayout(colours);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CopyButton);
    buttons->addWidget(CloseButton);
    auto* answers = new QVBoxLayout;
    answers->setSpacing(Spacing);
    answers->addWidget(StatusLabel);
    // The table takes the height left by the status, the drawing and the buttons.
    answers->addWidget(ResultsTable, 1);
    answers->addLayout(chosen);
    answers->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(2 * Spacing);
    layout->addWidget(fieldsPane);
    layout->addLayout(answers);
    // Line edits and combo boxes would otherwise ask for widths from their texts; dropping their
    // minimums lets the fixed column widths decide.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QComboBox*>(widget) != nullptr) {
            widget->setMinimumWidth(0);
        }
    }

    // Connected only after the boxes are filled: adding the first item to an empty combo box makes
    // it current and emits currentIndexChanged, which would have called the handlers before the
    // dialog was built.
    connect(Tabs, &QTabWidget::currentChanged, this, [this] { TabChange(); });
    connect(SeriesBox, &QComboBox::currentIndexChanged, this, [this] { SeriesBoxChange(); });
    connect(ToleranceBox, &QComboBox::currentIndexChanged, this, [this] { ToleranceBoxChange(); });
    connect(MaxPartsBox, &QComboBox::currentIndexChanged, this, [this] { MaxPartsBoxChange(); });
    connect(PartsPerLegBox, &QComboBox::currentIndexChanged, this, [this] { PartsPerLegBoxChange(); });
    connect(GoalBox, &QComboBox::currentIndexChanged, this, [this] { GoalBoxChange(); });
    connect(LimitBox, &QComboBox::currentIndexChanged, this, [this] { LimitBoxChange(); });
    // DrawAnswers blocks the table's signals, so this handler runs only for the user's moves, not
    // for the row it selects itself.
    connect(ResultsTable, &QTableWidget::currentCellChanged, this, [this] { ResultsTableRowChange(); });

    // One size for both tabs and every series: the one the own parts need.
    State.ChooseSeries(OwnParts);
    Draw();
    // Fixing the size at that largest layout means hiding the row later does not resize the
    // window.
    setFixedSize(sizeHint());
    // The choices made only for sizing are dropped for a default state, and the second Draw shows
    // that.
    State = PartsState{};
    Draw();
}

TFormStandardParts::~TFormStandardParts() = default;

// The text goes through State like a typed one; Draw switches to the combination tab and writes
// the text into the edit through DrawChoices.
void TFormStandardParts::ShowTarget(const QString& text)
{
    State.ChooseTab(PartsTab::Combination);
    State.Type(PartsField::Target, text.toStdString());
    Draw();
    QLineEdit* target = Edits[static_cast<std::size_t>(PartsField::Target)];
    // Selecting all the text lets the user type over it at once.
    target->selectAll();
    target->setFocus();
}

void TFormStandardParts::showEvent(QShowEvent* event)
{
    // A window of its own: the main window may come in front of it.
    if (QWindow* window = windowHandle()) {
        // Without a transient parent the platform does not keep this window above the main window.
        window->setTransientParent(nullptr);
    }
    QDialog::showEvent(event);
}

// --- Events -------------------------------------------------------------------

void TFormStandardParts::TabChange()
{
    // Tab index 0 is the combination page, as added in the constructor.
    State.ChooseTab(Tabs->currentIndex() == 0 ? PartsTab::Combination : PartsTab::Divider);
    Draw();
}

void TFormStandardParts::FieldChange(PartsField field, const QString& text)
{
    // Each edit updates State first, then the whole view is rebuilt from it.
    State.Type(field, text.toStdString());
    Draw();
}

void TFormStandardParts::SeriesBoxChange()
{
    // The current item's data is the series number stored when the box was filled.
    State.ChooseSeries(SeriesBox->currentData().toInt());
    Draw();
}

void TFormStandardParts::ToleranceBoxChange()
{
    // The box holds percentages as doubles, passed on as they are.
    State.ChooseTolerance(ToleranceBox->currentData().toDouble());
    Draw();
}

void TFormStandardParts::MaxPartsBoxChange()
{
    State.ChooseMaxParts(MaxPartsBox->currentData().toInt());
    Draw();
}

void TFormStandardParts::PartsPerLegBoxChange()
{
    State.ChoosePartsPerLeg(PartsPerLegBox->currentData().toInt());
    Draw();
}

void TFormStandardParts::GoalBoxChange()
{
    // The int stored with each item is cast back to the enum it came from.
    State.ChooseGoal(static_cast<DividerGoal>(GoalBox->currentData().toInt()));
    Draw();
}

void TFormStandardParts::LimitBoxChange()
{
    State.ChooseLimit(static_cast<DividerLimit>(LimitBox->currentData().toInt()));
    Draw();
}

// Sorting changes the rows' order, so the answer's place in the view's list is read from PlaceRole
// on the row's first cell. Only the chosen answer is redrawn; a full Draw would rebuild the table
// under the user. With no current row, item returns null and nothing changes.
void TFormStandardParts::ResultsTableRowChange()
{
    const QTableWidgetItem* first = ResultsTable->item(ResultsTable->currentRow(), 0);
    if (first != nullptr) {
        State.ChooseAnswer(static_cast<std::size_t>(first->data(PlaceRole).toULongLong()));
        View = DescribeParts(State, Locale);
        DrawChosen(View);
    }
}

void TFormStandardParts::ColourButtonClick(std::size_t index)
{
    // Clicks on a button beyond the chosen answer's parts do nothing.
    if (index >= View.chosenParts.size()) {
        return;
    }
    const std::int64_t milliohms = View.chosenParts[index];
    // When a handler is set, it is given the part's value in milliohms, and no finder is opened
    // here.
    if (OnShowColours) {
        OnShowColours(milliohms);
        return;
    }
    // A finder is made only when OwnFinder holds none. It is owned by this dialog and then reused
    // for later clicks.
    auto* finder = qobject_cast<TFormColourCode*>(OwnFinder);
    if (finder == nullptr) {
        finder = new TFormColourCode(Locale, this);
        OwnFinder = finder;
    }
    // The finder is given the value as text in the dialog's locale.
    finder->SetValueText(ValueText(milliohms, Locale));
    finder->show();
    finder->raise();
    finder->activateWindow();
}

void TFormStandardParts::CombinationsFound(std::uint64_t generation, std::vector<PartsCombination> answers)
{
    // Draw runs only when TakeCombinations returns true; the generation is the one AskSearch
    // recorded when it asked.
    if (State.TakeCombinations(generation, std::move(answers))) {
        Draw();
    }
}

void TFormStandardParts::DividersFound(std::uint64_t generation, std::vector<DividerPair> answers)
{
    // As for combinations: Draw runs only when TakeDividers returns true for this generation.
    if (State.TakeDividers(generation, std::move(answers))) {
        Draw();
    }
}

// Writes rows as tab-separated cells, one line each, in the table's current sorted order. With
// `all` every row is copied and the headings go first; without it only selected rows are copied,
// without headings.
void TFormStandardParts::CopyRows(bool all)
{
    QStringList lines;
    const int columns = ResultsTable->columnCount();
    if (all) {
        QStringList headings;
        for (int c = 0; c < columns; ++c) {
            headings << ResultsTable->horizontalHeaderItem(c)->text();
        }
        lines << headings.join(QLatin1Char('\t'));
    }
    for (int row = 0; row < ResultsTable->rowCount(); ++row) {
        // The empty parent index asks about rows of the table's top level, the only level a table
        // has.
        if (!all && !ResultsTable->selectionModel()->isRowSelected(row, {})) {
            continue;
        }
        QStringList cells;
        for (int c = 0; c < columns; ++c) {
            // Every cell of a row was filled by DrawAnswers, so item is not null here.
            cells << ResultsTable->item(row, c)->text();
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    // Copying all with no answers gives only the heading line, and copying with nothing selected
    // gives no lines; in both cases the clipboard is left alone. Three selected rows give three
    // lines and a closing newline.
    if (lines.size() > (all ? 1 : 0)) {
        QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
}

// --- Drawing the description ---------------------------------------------------

void TFormStandardParts::Draw()
{
    // The steps read one view built from State. AskSearch comes last, so a search is asked for
    // after the widgets already show "Searching…".
    View = DescribeParts(State, Locale);
    DrawChoices(View);
    DrawStatus(View);
    DrawAnswers(View);
    DrawChosen(View);
    AskSearch(View);
}

void TFormStandardParts::DrawChoices(const PartsView& view)
{
    // Setting the tab from State must not call TabChange, which would start another Draw.
    const QSignalBlocker quietTabs(Tabs);
    Tabs->setCurrentIndex(view.tab == PartsTab::Combination ? 0 : 1);
    for (std::size_t f = 0; f < PartsFields; ++f) {
        const QString text = QString::fromStdString(State.texts[f]);
        // Only a changed text is written, because setText moves the cursor to the end and clears
        // undo; the field being typed in already holds State's text and keeps its cursor.
        if (Edits[f] != nullptr && Edits[f]->text() != text) {
            Edits[f]->setText(text);
        }
    }
    // Compared first for the same reason as the line edits, and blocked because setPlainText emits
    // textChanged.
    if (OwnPartsEdit->toPlainText() != QString::fromStdString(State.Text(PartsField::OwnParts))) {
        const QSignalBlocker quiet(OwnPartsEdit);
        OwnPartsEdit->setPlainText(QString::fromStdString(State.Text(PartsField::OwnParts)));
    }
    SetCurrentData(SeriesBox, State.series);
    SetCurrentData(ToleranceBox, State.tolerancePercent);
    SetCurrentData(MaxPartsBox, State.maxParts);
    SetCurrentData(PartsPerLegBox, State.partsPerLeg);
    SetCurrentData(GoalBox, static_cast<int>(State.goal));
    SetCurrentData(LimitBox, static_cast<int>(State.limit));
    // The own-parts row is shown only when the view says the own parts are in use.
    Shared->setRowVisible(OwnPartsEdit, view.ownParts);
}

void TFormStandardParts::DrawStatus(const PartsView& view)
{
    QString status;
    // Only one message shows, in this order: a problem, a search still running, no answers, then
    // the heading for the shown tab.
    if (view.problem) {
        status = ProblemText(*view.problem, view, Locale);
    } else if (view.searching) {
        status = tr("Searching…");
    } else if (view.combinations.empty() && view.dividers.empty()) {
        status = tr("No answer within the range.");
    } else if (view.tab == PartsTab::Combination) {
        status = tr("The best of %1 part values, closest first:").arg(view.partCount);
    } else {
        status = tr("The best pairs of %1 part values, closest ratio first:").arg(view.partCount);
    }
    // The pieces of the user's lists that give no part come first: they may be why.
    std::vector<RefusedPiece> refused = view.ownParts ? view.refusedOwnParts : std::vector<RefusedPiece>{};
    refused.insert(refused.end(), view.refusedLeftOut.begin(), view.refusedLeftOut.end());
    if (!refused.empty()) {
        status = RefusedPiecesText(refused) + QLatin1Char(' ') + status;
    }
    // The shown text goes through KeepTogether; screen readers get the status text as built.
    StatusLabel->setText(KeepTogether(status));
    StatusLabel->setAccessibleName(status);
}

void TFormStandardParts::DrawAnswers(const PartsView& view)
{
    // A key for what the table holds: the tab and State's answer number for it, or 0 while there
    // is a problem.
    const std::pair<PartsTab, std::uint64_t> shown{
        view.tab,
        view.problem ? 0 : (view.tab == PartsTab::Combination ? State.combinationsAnswer : State.dividersAnswer)};
    // An unchanged key leaves the table, its sorting and the user's selection as they are. A table
    // with no columns has never been filled and is always built.
    if (shown == ShownAnswers && ResultsTable->columnCount() > 0) {
        return;
    }
    ShownAnswers = shown;
    // Blocked so that clearing and selecting rows does not call ResultsTableRowChange. Sorting is
    // off while filling, since with sorting on, setItem can move rows as they are filled.
    const QSignalBlocker quiet(ResultsTable);
    const bool sorted = ResultsTable->isSortingEnabled();
    ResultsTable->setSortingEnabled(false);
    const std::span<const char* const> headings = view.tab == PartsTab::Combination
                                                      ? std::span<const char* const>(CombinationColumns)
                                                      : std::span<const char* const>(DividerColumns);
    // Removes the items and the header labels; the columns are then set for the shown tab.
    ResultsTable->clear();
    ResultsTable->setColumnCount(static_cast<int>(headings.size()));
    QStringList headingTexts;
    for (const char* heading : headings) {
        headingTexts << tr(heading);
    }
    ResultsTable->setHorizontalHeaderLabels(headingTexts);
    std::vector<std::vector<QTableWidgetItem*>> rows;
    // The first column sorts by the answer's place in the list, so sorting on it restores the
    // order the view gives. Error sorts by size, so -0.5 % comes after +0.3 %, and Worst case
    // sorts by the spread between its highest and lowest values.
    for (std::size_t i = 0; i < view.combinations.size(); ++i) {
        const PartsCombination& answer = view.combinations[i];
        rows.push_back({
            new SortedCell(NetworkWords(answer.network, Locale), static_cast<double>(i)),
            new SortedCell(ValueText(answer.milliohms, Locale), static_cast<double>(answer.milliohms)),
            new SortedCell(ErrorText(answer.errorPercent, Locale), std::abs(answer.errorPercent)),
            new SortedCell(WorstCaseText(answer, Locale),
                           static_cast<double>(answer.highestMicroohms - answer.lowestMicroohms)),
        });
    }
    // R1 and R2 sort by their legs' resistance, Vout and Current by their values, and the
    // worst-case column by the width of its output range.
    for (std::size_t i = 0; i < view.dividers.size(); ++i) {
        const DividerPair& pair = view.dividers[i];
        rows.push_back({
            new SortedCell(NetworkWords(pair.upper.network, Locale), static_cast<double>(pair.upper.milliohms)),
            new SortedCell(NetworkWords(pair.lower.network, Locale), static_cast<double>(pair.lower.milliohms)),
            new SortedCell(ErrorText(pair.errorPercent, Locale), std::abs(pair.errorPercent)),
            new SortedCell(VoltageText(pair.outputMicrovolts, Locale), pair.outputMicrovolts),
            new SortedCell(CurrentText(pair.currentMicroamps, Locale), pair.currentMicroamps),
            new SortedCell(VoltageRangeText(pair.lowestOutputMicrovolts, pair.highestOutputMicrovolts, Locale),
                           pair.highestOutputMicrovolts - pair.lowestOutputMicrovolts),
        });
    }
    ResultsTable->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The place is the row's index in build order, saved before sorting moves the rows.
        rows[r][0]->setData(PlaceRole, static_cast<qulonglong>(r));
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            ResultsTable->setItem(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
        }
    }
    ResultsTable->resizeColumnsToContents();
    // Turning sorting back on sorts the rows again by the column and order the user had chosen.
    ResultsTable->setSortingEnabled(sorted);
    // The first row is made current, then any row whose place matches the chosen answer, or place
    // 0 when none is chosen; the scan is needed because sorting may have moved that row.
    if (!rows.empty()) {
        ResultsTable->setCurrentCell(0, 0);
        for (int row = 0; row < ResultsTable->rowCount(); ++row) {
            if (ResultsTable->item(row, 0)->data(PlaceRole).toULongLong() == view.chosen.value_or(0)) {
                ResultsTable->setCurrentCell(row, 0);
            }
        }
    }
    // Emitted only after the table has been rebuilt, not when the key was unchanged.
    emit AnswersShown();
}

void TFormStandardParts::DrawChosen(const PartsView& view)
{
    QString words;
    // The chosen place indexes the list for the shown tab: combinations on the first tab, divider
    // pairs on the other.
    if (view.chosen && view.tab == PartsTab::Combination) {
        const PartsCombination& answer = view.combinations[*view.chosen];
        Drawing->SetNetwork(answer.network);
        words = NetworkWords(answer.network, Locale);
    } else if (view.chosen) {
        const DividerPair& pair = view.dividers[*view.chosen];
        Drawing->SetDivider(pair.upper.network, pair.lower.network);
        //: a divider in words: %1 the upper leg, %2 the lower
        words = tr("%1 from Vin to Vout, %2 from Vout to 0 V")
                    .arg(NetworkWords(pair.upper.network, Locale), NetworkWords(pair.lower.network, Locale));
    } else {
        Drawing->Clear();
    }
    // Without a chosen answer the drawing still has a name for screen readers, and its tool tip is
    // empty.
    Drawing->setAccessibleName(words.isEmpty() ? tr("Drawing of the chosen answer") : words);
    Drawing->setToolTip(words);
    // One button per part of the chosen answer, showing its value; the rest are hidden but keep
    // their space.
    for (std::size_t i = 0; i < ColourButtons.size(); ++i) {
        QToolButton* button = ColourButtons[i];
        const bool shown = i < view.chosenParts.size();
        button->setVisible(shown);
        if (shown) {
            const QString value = ValueText(view.chosenParts[i], Locale);
            button->setText(value);
            button->setToolTip(tr("Colour code of %1").arg(value));
            button->setAccessibleName(tr("Colour code of %1").arg(value));
        }
    }
}

void TFormStandardParts::AskSearch(const PartsView& view)
{
    // A search is asked for only while the view is searching, and at most once per generation for
    // each kind, so redraws during a search do not ask again.
    if (!view.searching) {
        return;
    }
    if (view.combinationQuery && AskedCombinations != view.generation) {
        AskedCombinations = view.generation;
        // The query and generation are captured by value. The answers are handed to a queued call,
        // so CombinationsFound runs later in the dialog's own thread, whatever thread Searches
        // runs the search on.
        Searches.Ask([this, query = *view.combinationQuery, generation = view.generation] {
            std::vector<PartsCombination> answers = FindCombinations(query);
            QMetaObject::invokeMethod(
                this, [this, generation, answers] { CombinationsFound(generation, answers); }, Qt::QueuedConnection);
        });
    }
    if (view.dividerQuery && AskedDividers != view.generation) {
        AskedDividers = view.generation;
        // The divider search is asked the same way, with its own record of the generation last
        // asked.
        Searches.Ask([this, query = *view.dividerQuery, generation = view.generation] {
            std::vector<DividerPair> answers = FindDividers(query);
            QMetaObject::invokeMethod(
                this, [this, generation, answers] { DividersFound(generation, answers); }, Qt::QueuedConnection);
        });
    }
}

}  // namespace varolis
