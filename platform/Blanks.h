// Which characters count as blank, and which as control characters, in the
// texts the update and the release tool read and write (key and signature
// texts, trusted comments and manifests) and in the resistances the colour
// code finder reads.
//
// Blank space is the space, TAB, CR and LF: what surrounds and separates the
// lines of minisign's key and signature texts. The manifest scanner trims an
// element's text more widely, of blanks and of every other character below
// the space, as the manifest format defines it; that wider set is spelled out
// here too, so the two can be compared and told apart in one place.
#pragma once

#include <string_view>

namespace varolis {

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A blank, or any other character below the space (NUL, VT, FF, ESC, ...).
constexpr bool IsBlankOrBelowSpace(char c)
{
    return IsBlank(c) || static_cast<unsigned char>(c) < ' ';
}

// A character that has no place in a one-line value: below the space, or DEL.
constexpr bool IsControl(char c)
{
    return static_cast<unsigned char>(c) < ' ' || c == '\x7F';
}

// The text without the characters at either end for which `strip` holds.
constexpr std::string_view Trim(std::string_view text, bool (*strip)(char) = IsBlank)
{
    while (!text.empty() && strip(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && strip(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace varolis
