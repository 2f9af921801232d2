#include "platform/LayoutFont.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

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

// The installed family names, read once: the first one of a face's list
// that is installed is set as the font's only family. Left to match a list
// that starts with a face this platform lacks, Qt asks fontconfig to resolve
// that name for every font, which costs more at start-up than the window's
// own code; the face it settles on is the same installed one.
const QStringList& InstalledFamilies()
{
    static const QStringList families = QFontDatabase::families();
    return families;
}

}  // namespace

QFont LayoutFont(std::string_view face, int pixelHeight, bool bold)
{
    QFont font;
    QStringList families{QString::fromUtf8(face)};
    for (const FaceSubstitutes& entry : Faces) {
        if (entry.face == face) {
            for (std::string_view substitute : entry.substitutes) {
                families += QString::fromUtf8(substitute);
            }
            font.setStretch(entry.stretch);
        }
    }
    const QStringList& installed = InstalledFamilies();
    const auto first = std::find_if(families.cbegin(), families.cend(), [&installed](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    });
    if (first != families.cend()) {
        font.setFamily(*first);
    } else {
        font.setFamilies(families);
    }
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace varolis
