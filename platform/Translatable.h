// Texts of the Qt-free core that the user reads (the command line's help and
// complaints) are marked with VAROLIS_TRANSLATABLE(context, text): the marker
// leaves the text as it is, and lupdate collects it into translations/*.ts
// (the build runs it with -tr-function-alias QT_TRANSLATE_NOOP+=VAROLIS_TRANSLATABLE).
// The core hands such a text to a TranslateText, which the Qt layer fills with
// its translations; without one the text stays English.
#pragma once

#include <functional>
#include <string>

#define VAROLIS_TRANSLATABLE(context, text) text

namespace varolis {

// The translation of a marked text (context and text as marked, UTF-8).
using TranslateText = std::function<std::string(const char* context, const char* text)>;

// The text translated by `translate`, or the text itself without a translator.
inline std::string Translated(const TranslateText& translate, const char* context, const char* text)
{
    return translate ? translate(context, text) : std::string(text);
}

}  // namespace varolis
