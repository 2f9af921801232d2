/*
 * Chooses a readable link colour by the contrast ratio, using the sRGB relative luminance.
 */
#include "platform/LinkColour.h"

#include <algorithm>
#include <cmath>

namespace varolis {

namespace {

// Readable text, by the guidelines' measure for normal text.
constexpr double ReadableContrast = 4.5;

double RelativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        // Undoes the sRGB gamma: small channel values are linear, and larger ones follow the 2.4
        // power curve.
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& one, const QColor& other)
{
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    // Pure blue has a luminance of 0.0722, so on white it gives (1 + 0.05) / (0.0722 + 0.05) ≈
    // 8.6, which passes; on black it gives 0.1222 / 0.05 ≈ 2.4, which fails.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor LinkColourOn(const QPalette& palette)
{
    const QColor background = palette.color(QPalette::Window);
    const QColor specified(0, 0, 255);
    if (ContrastRatio(specified, background) >= ReadableContrast) {
        return specified;
    }
    const QColor desktop = palette.color(QPalette::Link);
    if (ContrastRatio(desktop, background) >= ReadableContrast) {
        return desktop;
    }
    // This is the light blue used when neither the specified blue nor the palette's link colour
    // reaches 4.5.
    return QColor(0x8A, 0xB4, 0xF8);
}

}  // namespace varolis
