// The colour names the program writes in each language it speaks, by
// BandColour, as its translations give them: the words the Qt layer hands the
// core's readers of colour names. FinderCopiesTest checks them against the
// translations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varolis {

inline std::vector<std::string> ColourNamesIn(std::string_view language)
{
    if (language == "fr") {
        return {"noir",   "marron", "rouge", "orange", "jaune",  "vert", "bleu",
                "violet", "gris",   "blanc", "or",     "argent", "rose", "aucune"};
    }
    if (language == "de") {
        return {"schwarz", "braun", "rot",  "orange", "gelb",   "grün", "blau",
                "violett", "grau",  "weiß", "gold",   "silber", "rosa", "keine"};
    }
    return {"black",  "brown", "red",   "orange", "yellow", "green", "blue",
            "violet", "grey",  "white", "gold",   "silver", "pink",  "none"};
}

}  // namespace varolis
