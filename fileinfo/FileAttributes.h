// Size and last-write date of a file or directory, looked up without opening
// it, and the date-time text of the user's locale. The About box shows them.
#pragma once

#include "fileinfo/FileManager.h"
#include "platform/LocaleFormat.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace varolis {

using DateTime = double;  // days since 1899-12-30 00:00, the fraction the time of day; 0 = none
extern const UnitTable FileSizeUnits;

std::int64_t FileSizeOf(const std::filesystem::path& path);  // -1: no entry; true size, also past 2 GiB
DateTime FileDateOf(const std::filesystem::path& path);      // 0: no entry
std::string DateTimeText(DateTime value, const LocaleFormat& locale);

}  // namespace varolis
