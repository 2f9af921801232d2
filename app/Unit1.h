// TForm1, the main window "Form1": the value text above a drawing of a
// resistor whose four bands show the selection, and below it four columns of
// colour cells, one per band. A click on a cell selects that colour for its
// band; the window repaints the band and rewrites the value at once. The
// "About " link at the foot opens the About box. The same can be done from the
// keyboard: each column is one Tab stop whose cells the arrows and digits
// reach, and a context menu copies the value or the colours.
#pragma once

#include "about/UpdateAction.h"
#include "app/ResistorBands.h"
#include "platform/DesktopLocale.h"
#include "platform/LocaleFormat.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QKeySequence;
class QMenu;

namespace varolis {

class CellColumn;
class TAPropos;
class TFormColourCode;
class TFormStandardParts;
class TLabel;
class TPanel;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The value text follows the given regional settings (the desktop's by
    // default). `updateAction` is what the About box's "Internet Update"
    // button opens, in a program built with the update.
    explicit TForm1(const LocaleFormat& locale = DesktopLocale(), QWidget* owner = nullptr,
                    UpdateAction updateAction = {});

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab stops: the four columns (at their selected cell), then the "About "
    // link, round again.
    bool focusNextPrevChild(bool next) override;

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

    // The window's commands, in the order of its context menu. Each is also an
    // action of the window, so its shortcut works wherever the focus is.
    void CreateActions();
    QAction* AddAction(const char* name, const QString& text, const QKeySequence& shortcut,
                       const std::function<void()>& run);
    void CopyToClipboard(const QString& text);
    // Opens the colour code finder beside the window; the one finder is made
    // on first use and keeps its state between uses.
    void FindColours();
    // Selects the finder's code in the four columns, pressing their cells as
    // clicks would.
    void ShowBands(const ResistorBands& bands);
    // Opens the standard-parts window, made on first use like the finder;
    // with a value (from the finder) it shows the value's combinations.
    void ShowStandardParts(const QString& target = {});
    // Opens the finder on a standard part's value.
    void FindColoursOf(std::int64_t milliohms);

    // The bands on the body (Panel33 .. Panel36), by column.
    std::array<TPanel*, 4> BandPanels{};
    // The colour cells of each column, index 0 first (Panel1 .. Panel32).
    std::array<CellColumn*, 4> Cells{};
    // The value display.
    TPanel* Panel38 = nullptr;
    // The "About " link.
    TLabel* Label7 = nullptr;
    // The About component, last of the layout; it offers no Internet update
    // unless the installation enables it.
    TAPropos* APropos1 = nullptr;
    QMenu* ContextMenu = nullptr;
    TFormColourCode* FormColourCode = nullptr;
    TFormStandardParts* FormStandardParts = nullptr;
    // The bands the finder last opened with or showed here.
    std::optional<ResistorBands> FinderBands;

    ResistorBands Bands;
    LocaleFormat Locale;
};

}  // namespace varolis
