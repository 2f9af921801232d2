// Conversion between UTF-8, the text of the program, and UTF-16, the text of
// version resources. Broken sequences become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace varolis {

std::string Utf8FromUtf16(std::u16string_view text);
std::u16string Utf16FromUtf8(std::string_view text);

}  // namespace varolis
