#include "update/ShownText.h"

#include "platform/Utf16.h"

#include <optional>

namespace varolis {

namespace {

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

bool IsHidden(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x061C || c == 0x180E ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F);
}

}  // namespace

std::string ShownText(std::string_view utf8, std::size_t limit)
{
    std::string shown;
    std::size_t count = 0;
    // Where the text is cut when it turns out to be too long: after limit - 1 characters.
    std::optional<std::size_t> cut;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto [character, length] = DecodeUtf8(utf8, at);
        at += length;
        if (IsHidden(character)) {
            continue;
        }
        if (count + 1 == limit) {
            cut = shown.size();
        }
        if (count == limit) {
            shown.resize(cut.value_or(0));
            shown += Ellipsis;
            return shown;
        }
        AppendUtf8(shown, character);
        ++count;
    }
    return shown;
}

bool IsPlainShownText(std::string_view utf8)
{
    for (std::size_t at = 0; at < utf8.size();) {
        const auto [character, length] = DecodeUtf8(utf8, at);
        // A byte that is not UTF-8 decodes as U+FFFD of one byte.
        if ((character == 0xFFFD && length == 1) || IsHidden(character)) {
            return false;
        }
        at += length;
    }
    return true;
}

}  // namespace varolis
