// The colour code finder's words: what a description of the finder
// (FinderView.h) says, put into sentences of the user's language (tr() of
// TFormColourCode; translations/*.ts), with the numbers in the user's
// regional settings. The window passes the sentences it wraps through
// KeepTogether, so that a line never breaks inside a value or before a
// French colon.
#pragma once

#include "app/EntryReading.h"
#include "app/FinderView.h"
#include "app/Marking.h"
#include "app/ReversedReading.h"
#include "platform/LocaleFormat.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace varolis {

// The sentence with no-break spaces where a line must not break: between a
// number and its unit, before a tolerance ("4,7 kΩ ±5%"), and before the
// colon, semicolon, question and exclamation marks that French sets after a
// blank ("Valeur : …").
QString KeepTogether(QString text);

// "4,7 kΩ", as the finder writes values.
QString ValueText(std::int64_t milliohms, const LocaleFormat& locale);
// A tolerance, "±5%", "±0,05%".
QString PercentText(double percent, const LocaleFormat& locale);

// A value in micro-ohms, "0,0082 Ω", as the finder writes it.
QString MicroohmsValueText(std::int64_t microohms, const LocaleFormat& locale);

// "SMD 3-digit code", "letter code": what a marking of that kind is called.
QString MarkingKindName(MarkingKind kind);

// A reading of the field on its button: "&1 4,7 kΩ (value)", its key first.
QString ReadingText(const EntryReading& reading, std::size_t index, const LocaleFormat& locale);

// Why the field holds no reading; empty when it holds one.
QString FieldRefusalText(const FinderView& view, const LocaleFormat& locale);

// The value line: "4,7 kΩ ±5%", a zero-ohm link without a tolerance; empty
// without a value.
QString ValueLineText(const FinderView& view, const LocaleFormat& locale);
// The value line as a screen reader says it, as the main window says its value.
QString SpokenValueLine(const FinderView& view, const LocaleFormat& locale);
// "4,7 kΩ ±5% = 4,465 … 4,935 kΩ"; empty without a range.
QString RangeText(const FinderView& view, const LocaleFormat& locale);

// The colours in words ("yellow, violet, red, gold"), or why the value has
// no code of this band count, then what became of a tolerance typed with
// the value that the band count cannot show.
QString ColoursText(const FinderView& view, const LocaleFormat& locale);

// Which end of the code is likely the first, and why; empty without a code
// of 3 bands or more.
QString EndsText(const BothEnds& ends, const LocaleFormat& locale);

// "Standard value of E3.", or the line over the nearest standard values.
QString SeriesText(const FinderView& view);
// A nearest standard value's button, "E24: 4,7 kΩ", and what a screen
// reader calls it.
QString NearestText(NearestPlace place, std::int64_t microohms, const LocaleFormat& locale);
QString NearestSpokenName(NearestPlace place, std::int64_t microohms, const LocaleFormat& locale);

// Why the main window cannot show the value; empty when it can.
QString MainWindowText(const FinderView& view, const LocaleFormat& locale);

}  // namespace varolis
