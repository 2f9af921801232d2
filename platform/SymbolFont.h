// The Symbol typeface's Greek letters, for texts stored with the plain Latin
// letters that the typeface draws as Greek: W is the capital omega (the ohm
// sign), k the small kappa, M the capital mu. Drawing a text through this map
// with an ordinary typeface shows what the Symbol typeface would.
#pragma once

#include <QString>

namespace varolis {

QString SymbolFontText(const QString& text);

}  // namespace varolis
