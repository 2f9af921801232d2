// The quoting rule of date and time patterns, shared by the formatter of the
// core (UTF-8 patterns) and the reader of the desktop's formats (Qt's UTF-16
// ones): 'quoted text' stands for itself without its quotes, and '' gives one
// quote, within quoted text too.
#pragma once

#include <cstddef>

namespace varolis {

// At `at` the pattern holds a quote. Hands each character the quoted text
// stands for to `literal`, and returns where the pattern goes on after it
// (its size when the closing quote is missing). `Pattern` is any text with
// size() and operator[] (std::string_view, QStringView).
template <typename Pattern, typename Literal>
std::size_t ScanQuoted(const Pattern& pattern, std::size_t at, Literal literal)
{
    const auto size = static_cast<std::size_t>(pattern.size());
    const auto isQuote = [&pattern, size](std::size_t i) { return i < size && pattern[i] == u'\''; };
    std::size_t i = at + 1;
    if (isQuote(i)) {
        literal(pattern[i]);
        return i + 1;
    }
    while (i < size) {
        if (isQuote(i)) {
            if (!isQuote(i + 1)) {
                return i + 1;
            }
            literal(pattern[i]);
            i += 2;
            continue;
        }
        literal(pattern[i++]);
    }
    return i;
}

}  // namespace varolis
