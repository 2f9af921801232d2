// Conversion between UTF-8, the text of the program, and UTF-16, the text of
// version resources. Broken sequences become U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace varolis {

// The code point that starts at `at` of the UTF-8 text, and the number of
// bytes it takes; a byte that starts no valid sequence gives U+FFFD and a
// length of one (a U+FFFD written in the text takes three).
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t at);
// Appends the code point to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t code);

std::string Utf8FromUtf16(std::u16string_view text);
std::u16string Utf16FromUtf8(std::string_view text);

}  // namespace varolis
