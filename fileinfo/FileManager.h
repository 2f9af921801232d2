// Byte counts as short texts with a unit ("0,98 Ko"), as the download progress
// line and the About box show them.
#pragma once

#include "platform/LocaleFormat.h"

#include <array>
#include <string>
#include <string_view>

namespace varolis {

using UnitTable = std::array<std::string_view, 5>;
extern const UnitTable TransferSizeUnits;

std::string FormatByteSize(double count, const UnitTable& units, const LocaleFormat& locale);

}  // namespace varolis
