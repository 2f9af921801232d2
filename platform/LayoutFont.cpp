#include "platform/LayoutFont.h"

#include <QStringList>

#include <array>

namespace varolis {
namespace {

struct FaceSubstitutes {
    std::string_view face;
    std::array<std::string_view, 2> substitutes;  // the nearest first
    QFont::Stretch stretch;
};

constexpr std::array<FaceSubstitutes, 5> Faces{{
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}, QFont::Unstretched},
    {"Arial", {"Liberation Sans", "DejaVu Sans"}, QFont::Unstretched},
    // Symbol's Latin-alphabet glyphs are Times-like; its Greek letters come
    // from SymbolFontText.
    {"Symbol", {"Liberation Serif", "DejaVu Serif"}, QFont::Unstretched},
    {"Trebuchet MS", {"DejaVu Sans", "Liberation Sans"}, QFont::Unstretched},
    {"Haettenschweiler", {"DejaVu Sans", "Liberation Sans Narrow"}, QFont::Condensed},
}};

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QFont LayoutFont(std::string_view face, int pixelHeight, bool bold)
{
    QFont font;
    QStringList families{Text(face)};
    for (const FaceSubstitutes& entry : Faces) {
        if (entry.face == face) {
            for (std::string_view substitute : entry.substitutes) {
                families += Text(substitute);
            }
            font.setStretch(entry.stretch);
        }
    }
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace varolis
