/*
 * Maps the Latin letters that the Symbol typeface draws as Greek onto real Greek code points, one
 * character at a time, leaving every other character as it is.
 */
#include "platform/SymbolFont.h"

#include <array>

namespace varolis {
namespace {

struct SymbolLetter {
    char16_t latin;
    char16_t greek;
};

constexpr std::array<SymbolLetter, 3> SymbolLetters{{
    {u'W', u'\u03A9'},  // capital omega
    {u'k', u'\u03BA'},  // small kappa
    {u'M', u'\u039C'},  // capital mu
}};

}  // namespace

QString SymbolFontText(const QString& text)
{
    QString drawn = text;
    for (QChar& c : drawn) {
        for (const SymbolLetter& letter : SymbolLetters) {
            if (c == letter.latin) {
                c = QChar(letter.greek);
                break;
            }
        }
    }
    return drawn;
}

}  // namespace varolis
