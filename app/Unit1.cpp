/*
 * The main window: a drawn resistor with four bands and, under each band, a column of colour
 * cells, with the value read from the bands shown above. A click on a selectable cell, or a key
 * that CellColumn handles, reaches the column's setter, which stores the index in Bands, paints
 * the band, marks the cell and rewrites the value display. The constructor builds the shapes,
 * bands, cells, value display and About link, then FormCreate sets the first bands and
 * CreateActions adds the context menu with its shortcuts. The colour code finder and the standard
 * parts window are made on first use and kept as children, and FinderBands records which bands the
 * finder last saw.
 */
#include "app/Unit1.h"

#include "InstallationSettings.h"
#include "about/APropos.h"
#include "app/CellColumn.h"
#include "app/ColourCodeDlg.h"
#include "app/FinderWords.h"
#include "app/MainWindowCode.h"
#include "app/ProgramIcon.h"
#include "app/ResistorDrawing.h"
#include "app/SelectionText.h"
#include "app/SelectionWords.h"
#include "app/StandardPartsDlg.h"
#include "app/WindowPlacement.h"
#include "platform/ColourValue.h"
#include "platform/Label.h"
#include "platform/LayoutFont.h"
#include "platform/LinkColour.h"
#include "platform/Panel.h"
#include "platform/Shape.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>

#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace varolis {
namespace {

// --- Layout -----------------------------------------------------------------

constexpr int ClientWidth = 309;
constexpr int ClientHeight = 323;
// Where the window opens; the constructor moves it here with no check of the screen.
constexpr QPoint DesignedPosition{320, 117};

// A column as laid out; its cells, their colours and captions are the band
// model's (CellsOf).
struct ColumnLayout {
    const char* spokenName;  // for screen readers: "First digit: red, 2" (translated)
    const char* bandName;    // the band on the body
    // Left edge of the band panel on the body; every band shares ResistorBandTop and
    // ResistorBandSize.
    int bandLeft;
    int firstCell;  // number of the cell panel of index 0
    // The multiplier column's cells are 56 wide, left-aligned; the other columns' cells are 21
    // wide and centred.
    int cellLeft;
    int cellWidth;
    Qt::Alignment alignment;
    bool digitKeys;  // the keys 0..9 select the cell of that index
};

// The position in this array is cast to BandColumn by CellsIn, ColourWordIn and the tooltips, so
// the order must stay first digit, second digit, multiplier, tolerance. The spoken names are only
// marked here and pass through tr() where they are used. Cell panels are named upward from
// firstCell, one per cell, so 1, 11, 21 and 31 leave ten numbers per column.
const std::array<ColumnLayout, 4> Columns{{
    {QT_TRANSLATE_NOOP("varolis::TForm1", "First digit"), "Panel33", 75, 1, 75, 21, Qt::AlignHCenter, true},
    {QT_TRANSLATE_NOOP("varolis::TForm1", "Second digit"), "Panel34", 110, 11, 110, 21, Qt::AlignHCenter, true},
    {QT_TRANSLATE_NOOP("varolis::TForm1", "Multiplier"), "Panel35", 145, 21, 145, 56, Qt::AlignLeft, true},
    {QT_TRANSLATE_NOOP("varolis::TForm1", "Tolerance"), "Panel36", 215, 31, 215, 21, Qt::AlignHCenter, false},
}};

// Positions of the columns in Columns, the order of the bands on the resistor.
constexpr std::size_t FirstDigitColumn = 0;
constexpr std::size_t SecondDigitColumn = 1;
constexpr std::size_t MultiplierColumn = 2;
constexpr std::size_t ToleranceColumn = 3;
// Cell i's top is 105 + 20 * i; cell 2 spans 145 to 165 and cell 3 starts at 165, so neighbours
// share one pixel row.
constexpr int FirstRowTop = 105;
constexpr int RowStep = 20;  // cells are 21 high: neighbours share a pixel row
constexpr int CellHeight = 21;

// The value display sits above the body; the About link fills the last 13 pixels of the window.
constexpr QRect ValueDisplayGeometry{5, 0, 296, 46};
constexpr QRect AboutLinkGeometry{0, 310, ClientWidth, 13};

// Captions are black on the light fills (yellow, white, gold, silver) and
// white on the others.
QColor CaptionColourOn(const QColor& fill)
{
    // Weights of 0.299, 0.587 and 0.114 scaled by 1000, against a threshold of 160 on the 0–255
    // scale. Yellow (255, 255, 0) gives 76245 + 149685 = 225930, over 160000, so black; red (255,
    // 0, 0) gives 76245, so white.
    constexpr int LightLuma = 160 * 1000;
    const int luma = 299 * fill.red() + 587 * fill.green() + 114 * fill.blue();
    return luma > LightLuma ? Qt::black : Qt::white;
}

// A column's colour of that index, as a word.
QString ColourWordIn(std::size_t column, std::size_t index)
{
    // An index with no colour in that column gives an empty word.
    const std::optional<BandColour> colour =
        ColourIn(static_cast<BandColumn>(column), static_cast<std::uint8_t>(index));
    return colour ? SelectionWords::ColourName(*colour) : QString();
}

// The cells of the column at that position.
ColumnCells CellsIn(std::size_t column)
{
    // Relies on the Columns order matching BandColumn.
    return CellsOf(static_cast<BandColumn>(column));
}

// What a screen reader says for a cell: its column, its colour and what it
// selects.
QString SpokenCellName(const ColumnLayout& column, std::size_t columnIndex, std::size_t index)
{
    //: A colour cell for a screen reader: the column, then the colour ("First digit: red").
    QString name = TForm1::tr("%1: %2").arg(TForm1::tr(column.spokenName), ColourWordIn(columnIndex, index));
    // The tolerance column's text comes from ToleranceSuffix, the others' from the cell's caption,
    // both trimmed; a cell with no text adds no ", " part.
    const QString selects = columnIndex == ToleranceColumn
                                ? QString::fromUtf8(ToleranceSuffix(static_cast<std::uint8_t>(index))).trimmed()
                                : QString::fromUtf8(CellsIn(columnIndex).cells[index].caption).trimmed();
    if (!selects.isEmpty()) {
        name += QStringLiteral(", ") + selects;
    }
    return name;
}

}  // namespace

// A single fixed border (thin on Windows too) whose title bar offers the
// system menu, minimise and close, and nothing else.
TForm1::TForm1(const LocaleFormat& locale, QWidget* owner, UpdateAction updateAction)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , Locale(locale)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Varolis"));
    setWindowIcon(ProgramIcon());
    // Fixed size, matching the fixed-border window flags above.
    setFixedSize(ClientWidth, ClientHeight);
    move(DesignedPosition);
    setFont(LayoutFont("MS Sans Serif", 11));

    // The shapes come first: later siblings stack above earlier ones, so the bands and cells made
    // below stay visible over the body.
    AddResistorShapes(this);

    for (std::size_t c = 0; c < Columns.size(); ++c) {
        const ColumnLayout& column = Columns[c];
        TPanel* band = new TPanel(this);
        band->setObjectName(QString::fromLatin1(column.bandName));
        band->setGeometry(QRect(QPoint(column.bandLeft, ResistorBandTop), ResistorBandSize));
        band->setColor(FromColourValue(BandColours[1]));  // laid out brown; FormCreate paints the selection
        BandPanels[c] = band;                             // FormCreate names it by its colour

        // digitKeys lets the keys 0..9 pick a cell by index in the digit and multiplier columns.
        Cells[c] = new CellColumn(tr(column.spokenName), column.digitKeys, this);
        const ColumnCells cells = CellsIn(c);
        for (std::size_t i = 0; i < cells.cells.size(); ++i) {
            TPanel* cell = new TPanel(this);
            // Cells at or beyond cells.selectable only show a colour; they get no pointing cursor
            // and no click handler.
            const bool selectable = i < cells.selectable;
            Cells[c]->Add(cell, selectable);
            cell->setObjectName(QStringLiteral("Panel%1").arg(column.firstCell + static_cast<int>(i)));
            cell->setGeometry(column.cellLeft, FirstRowTop + RowStep * static_cast<int>(i), column.cellWidth,
                              CellHeight);
            cell->SetBevel(TPanel::Bevel::Lowered);
            cell->setColor(FromColourValue(PaintOf(cells.cells[i].colour)));
            cell->setCaption(QString::fromUtf8(cells.cells[i].caption));
            cell->SetAlignment(column.alignment);
            // Reads back the fill just set, so the caption stays legible on it.
            cell->SetFontColor(CaptionColourOn(cell->color()));
            cell->setAccessibleName(SpokenCellName(column, c, i));
            cell->setToolTip(
                SelectionWords::CellToolTip(static_cast<BandColumn>(c), static_cast<std::uint8_t>(i), selectable));
            if (selectable) {
                cell->setCursor(Qt::PointingHandCursor);
                // Every selectable cell shares one handler; Panel1Click finds the column from the
                // sender.
                cell->OnClick = [this](QObject* sender) { Panel1Click(sender); };
            } else {
                cell->setAccessibleDescription(tr("shows the colour only"));
            }
        }
    }

    Panel38 = new TPanel(this);
    Panel38->setObjectName(QStringLiteral("Panel38"));
    Panel38->setGeometry(ValueDisplayGeometry);
    Panel38->SetAlignment(Qt::AlignHCenter);
    Panel38->setFont(LayoutFont("Symbol", 32, true));
    Panel38->SetSymbolFont(true);
    // A placeholder until FormCreate's first setter calls ShowValue.
    Panel38->setCaption(QStringLiteral("0,0 W"));
    // Keeps the screen-reader name in step with whatever caption is shown.
    connect(Panel38, &TPanel::captionChanged, Panel38,
            [this](const QString&) { Panel38->setAccessibleName(Panel38->DisplayedCaption()); });
    Panel38->setToolTip(tr("Right-click for more: copy the value or the colours, find the colours of a value "
                           "(Ctrl+F)"));

    Label7 = new TLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setGeometry(AboutLinkGeometry);
    Label7->setText(QStringLiteral("About "));
    Label7->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QPalette linkColours = Label7->palette();
    // The link colour is derived from the label's own palette, so it follows the theme.
    linkColours.setColor(QPalette::WindowText, LinkColourOn(linkColours));
    Label7->setPalette(linkColours);
    Label7->setCursor(Qt::PointingHandCursor);
    // Tab focus makes the link a stop in focusNextPrevChild's cycle.
    Label7->setFocusPolicy(Qt::TabFocus);
    Label7->OnClick = [this](QObject*) { Label7Click(); };

    APropos1 = new TAPropos(this);
    APropos1->setObjectName(QStringLiteral("APropos1"));
    APropos1->SetCanUpdate(installation::CanUpdate);
    APropos1->SetUpdateAction(std::move(updateAction));

    // The setters paint the bands and Panel38, so they must run after every panel exists; only
    // then has each column a selected cell to focus.
    FormCreate();
    CreateActions();
    Cells[FirstDigitColumn]->SelectedCell()->setFocus(Qt::OtherFocusReason);
}

void TForm1::FormCreate()
{
    // The first digit starts at index 1, the others at 0.
    SetFirstDigit(1);
    SetSecondDigit(0);
    SetMultiplier(0);
    SetTolerance(0);
}

void TForm1::Label7Click()
{
    // The file name is set again before each opening.
    APropos1->SetFilename(QCoreApplication::applicationFilePath());
    APropos1->OpenDlg();
}

void TForm1::Panel1Click(QObject* sender)
{
    using Setter = void (TForm1::*)(std::uint8_t);
    // The setters are in Columns order, so Setters[c] belongs to column c. A click on a cell that
    // is not selectable, or from an unknown sender, changes nothing.
    static constexpr std::array<Setter, 4> Setters{&TForm1::SetFirstDigit, &TForm1::SetSecondDigit,
                                                   &TForm1::SetMultiplier, &TForm1::SetTolerance};
    for (std::size_t c = 0; c < Columns.size(); ++c) {
        const std::optional<std::size_t> index = Cells[c]->IndexOf(sender);
        if (index && Cells[c]->IsSelectable(*index)) {
            (this->*Setters[c])(static_cast<std::uint8_t>(*index));
            return;
        }
    }
}

void TForm1::SetFirstDigit(std::uint8_t index)
{
    // Bands is written before SelectBand, because ShowValue reads it.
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
    const ColumnLayout& layout = Columns[column];
    const ColumnCells cells = CellsIn(column);
    // An index beyond the column's cells leaves the band unpainted, but the selection and the
    // value are still updated.
    if (index < cells.cells.size()) {
        TPanel* band = BandPanels[column];
        band->setColor(FromColourValue(PaintOf(cells.cells[index].colour)));
        //: A band on the resistor for a screen reader: its column, then its colour ("First digit band: red").
        band->setAccessibleName(tr("%1 band: %2").arg(tr(layout.spokenName), ColourWordIn(column, index)));
        band->setToolTip(SelectionWords::CellToolTip(static_cast<BandColumn>(column), index, index < cells.selectable));
    }
    Cells[column]->SetSelected(index);
    ShowValue();
}

void TForm1::ShowValue()
{
    // Sets the ohms first, then appends the tolerance suffix only when it is non-empty; the spoken
    // caption is set on its own from the same bands.
    Panel38->setCaption(QString::fromUtf8(FormatOhms(OhmsOf(Bands), Locale)));
    const std::string suffix = ToleranceSuffix(Bands.Tolerance);
    if (!suffix.empty()) {
        Panel38->setCaption(Panel38->caption() + QString::fromUtf8(suffix));
    }
    Panel38->SetSpokenCaption(SelectionWords::ValueInWords(Bands, Locale));
}

void TForm1::CreateActions()
{
    // The menu must exist before AddAction, which adds each action to it.
    ContextMenu = new QMenu(this);
    // Ctrl+C copies the value with its sign, Ctrl+Alt+C the value in ohms, Ctrl+Shift+C the colour
    // names.
    AddAction("CopyValueAction", tr("Copy value"), QKeySequence(Qt::CTRL | Qt::Key_C),
              [this] { CopyToClipboard(QString::fromUtf8(ValueWithOhmSign(Bands, Locale))); });
    AddAction("CopyOhmsAction", tr("Copy value in ohms"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C),
              [this] { CopyToClipboard(QString::fromUtf8(ValueInOhms(Bands))); });
    AddAction("CopyColoursAction", tr("Copy colours"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
              [this] { CopyToClipboard(SelectionWords::ColourNamesOf(Bands)); });
    ContextMenu->addSeparator();
    AddAction("FindColoursAction", tr("Find colours for a value…"), QKeySequence(Qt::CTRL | Qt::Key_F),
              [this] { FindColours(); });
    AddAction("StandardPartsAction", tr("Standard parts…"), QKeySequence(Qt::CTRL | Qt::Key_P),
              [this] { ShowStandardParts(); });
    //: The context menu's command that opens the About box.
    AddAction("AboutAction", tr("About"), QKeySequence(), [this] { Label7Click(); });
}

void TForm1::FindColours()
{
    // Made once and parented to this window, so later calls only show it again.
    if (FormColourCode == nullptr) {
        FormColourCode = new TFormColourCode(Locale, this);
        FormColourCode->OnShowInMainWindow = [this](const ResistorBands& bands) { ShowBands(bands); };
        FormColourCode->OnMakeFromParts = [this](const QString& value) { ShowStandardParts(value); };
        // Beside the window where the screen has room, so that what "Show in
        // main window" changes stays in sight; else where neither covers the
        // other's value. The finder's frame is taken to be like this window's.
        const QPoint frameOffset = geometry().topLeft() - frameGeometry().topLeft();
        const QSize frameExtra = frameGeometry().size() - geometry().size();
        FormColourCode->move(BesidePosition(
            frameGeometry(), Panel38->geometry().translated(frameOffset), FormColourCode->size() + frameExtra,
            FormColourCode->ValueLineGeometry().translated(frameOffset), screen()->availableGeometry()));
        // The placement may still reach past the screen; KeepOnScreen pulls it back.
        KeepOnScreen(*FormColourCode);
    }
    // The finder opens with this window's value, unless it still has the
    // value it last saw or showed here.
    if (FinderBands != Bands) {
        FormColourCode->ShowMainWindowBands(Bands);
        FinderBands = Bands;
    }
    FormColourCode->show();
    FormColourCode->raise();
    FormColourCode->activateWindow();
}

void TForm1::ShowStandardParts(const QString& target)
{
    if (FormStandardParts == nullptr) {
        // Parts chosen in that window are shown in the colour code finder through FindColoursOf.
        FormStandardParts = new TFormStandardParts(Locale, this);
        FormStandardParts->OnShowColours = [this](std::int64_t milliohms) { FindColoursOf(milliohms); };
        KeepOnScreen(*FormStandardParts);
    }
    // An empty target leaves the parts window's question as the user left it.
    if (!target.isEmpty()) {
        FormStandardParts->ShowTarget(target);
    }
    FormStandardParts->show();
    FormStandardParts->raise();
    FormStandardParts->activateWindow();
}

void TForm1::FindColoursOf(std::int64_t milliohms)
{
    // FindColours comes first so that the finder exists and has synced with Bands before the typed
    // value replaces its text.
    FindColours();
    FormColourCode->SetValueText(ValueText(milliohms, Locale));
}

void TForm1::ShowBands(const ResistorBands& bands)
{
    // The indices are in Columns order, so indices[c] goes to column c.
    const std::array<std::uint8_t, 4> indices{bands.FirstDigit, bands.SecondDigit, bands.Multiplier, bands.Tolerance};
    for (std::size_t c = 0; c < Cells.size(); ++c) {
        Cells[c]->Press(indices[c]);
    }
    // Recorded after the presses, so the next FindColours does not overwrite the finder's value
    // while Bands still match.
    FinderBands = Bands;
}

QAction* TForm1::AddAction(const char* name, const QString& text, const QKeySequence& shortcut,
                           const std::function<void()>& run)
{
    // Added to the window as well as to the menu, so the window-wide shortcuts work without the
    // menu open.
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, run);
    addAction(action);
    ContextMenu->addAction(action);
    return action;
}

void TForm1::CopyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    // Opened from the keyboard, the menu appears at the centre of the focused widget instead of at
    // the mouse.
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const QWidget* anchor = focusWidget() != nullptr ? focusWidget() : this;
        at = anchor->mapToGlobal(anchor->rect().center());
    }
    ContextMenu->popup(at);
    event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 opens the context menu as the Menu key does, which most
    // laptop keyboards lack.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The position passed here is ignored, because contextMenuEvent recomputes it for the
        // Keyboard reason.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        contextMenuEvent(&menuKey);
        event->accept();
        return;
    }
    const QWidget* focused = focusWidget();
    // Keys on a cell go to its column first; a cell the column does not know counts as index 0.
    if (CellColumn* column = CellColumn::Of(focused); column != nullptr) {
        if (column->HandleKey(*event, column->IndexOf(focused).value_or(0))) {
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool TForm1::focusNextPrevChild(bool next)
{
    // Tab visits only the selected cell of each column, then the About link, not every cell.
    const std::array<QWidget*, 5> stops{Cells[0]->SelectedCell(), Cells[1]->SelectedCell(), Cells[2]->SelectedCell(),
                                        Cells[3]->SelectedCell(), Label7};
    const QWidget* focused = focusWidget();
    const CellColumn* column = CellColumn::Of(focused);
    std::size_t current = stops.size();
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Focus on any cell of column i, selected or not, counts as being at stop i.
        if (stops[i] == focused || (i < Cells.size() && column != nullptr && Cells[i] == column)) {
            current = i;
        }
    }
    // From outside the stops, Tab goes to the first and Shift+Tab to the last. Otherwise the move
    // wraps: from the link (4), next gives (4 + 1) % 5 = 0; from stop 0, previous gives (0 + 4) %
    // 5 = 4.
    std::size_t target = next ? 0 : stops.size() - 1;
    if (current < stops.size()) {
        target = (current + (next ? 1 : stops.size() - 1)) % stops.size();
    }
    stops[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Returning true stops Qt's own focus chain from moving focus again.
    return true;
}

}  // namespace varolis
