// The calculator's selection in the user's words: colour names, the value as a
// screen reader says it ("4,7 kilohms, plus or minus 5 percent"), the colours
// as the copy action writes them, and the cells' tool tips. The main window,
// the resistor drawing and the colour code finder take their spoken names and
// tool tips from here, so that both windows say a value alike; the words are
// translated (translations/*.ts), the numbers keep the value display's locale.
#pragma once

#include "app/ColourCode.h"
#include "app/ResistorBands.h"
#include "app/SelectionText.h"
#include "platform/LocaleFormat.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace varolis {

class SelectionWords {
    Q_DECLARE_TR_FUNCTIONS(varolis::SelectionWords)

public:
    // "yellow", "gold", "none": a band's colour as a word in a sentence.
    static QString ColourName(BandColour colour);

    // "4.7 kilohms, plus or minus 5 percent" (the locale's decimal separator).
    static QString ValueInWords(const ResistorBands& bands, const LocaleFormat& locale);

    // A value as a screen reader says it: the number as written ("4,7"), in
    // the unit of that power of a thousand (ohms, kilohms, megohms, gigohms),
    // whose plural form follows the number's whole part `wholePart`; then the
    // tolerance of a tolerance colour, if one is given ("plus or minus 0,05
    // percent"), with the locale's decimal separator.
    static QString SpokenValue(const std::string& number, std::size_t unit, std::int64_t wholePart,
                               std::optional<BandColour> tolerance, const LocaleFormat& locale);

    // "yellow violet red gold": the four bands' colour names, first band first.
    static QString ColourNamesOf(const ResistorBands& bands);

    // A cell's tool tip, its colour and meaning: "Yellow — ×10 k"; a cell the
    // user cannot select reads "Grey — not used here"; empty without a cell.
    static QString CellToolTip(BandColumn column, std::uint8_t index, bool selectable);
};

}  // namespace varolis
