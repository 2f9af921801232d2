// The standard-parts window's words: its answers and what keeps a search
// from its question (PartsView.h), put into the user's language (tr() of
// TFormStandardParts; translations/*.ts) with the numbers in the user's
// regional settings.
#pragma once

#include "app/Combinations.h"
#include "app/Divider.h"
#include "app/PartsList.h"
#include "app/PartsNetwork.h"
#include "app/PartsView.h"
#include "platform/LocaleFormat.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace varolis {

// "4,7 kΩ + (10 kΩ ∥ 10 kΩ)".
QString NetworkWords(const PartsNetwork& network, const LocaleFormat& locale);
// The error of an answer, "0 %", "−2 %", "+0,213 %", with three significant digits.
QString ErrorText(double percent, const LocaleFormat& locale);
// The worst case of a combination, "3,366 … 3,434 kΩ", four significant digits.
QString WorstCaseText(const PartsCombination& combination, const LocaleFormat& locale);
// A divider's voltages and current: "3,3 V", "3,13 … 3,47 V", "273 µA".
QString VoltageText(double microvolts, const LocaleFormat& locale);
QString VoltageRangeText(double lowestMicrovolts, double highestMicrovolts, const LocaleFormat& locale);
QString CurrentText(double microamps, const LocaleFormat& locale);

// What keeps the tab's search from its question, in one sentence.
QString ProblemText(const FieldProblem& problem, const PartsView& view, const LocaleFormat& locale);
// The pieces of a list that give no part, and why: "Not used: 10m (milliohms
// or megohms?), xyz (no value)"; empty when there are none.
QString RefusedPiecesText(const std::vector<RefusedPiece>& pieces);

}  // namespace varolis
