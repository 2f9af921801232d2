// Colour values as the layouts give them (32 bits, 0x00BBGGRR, red in the
// lowest byte) turned into the colours the widgets paint with.
#pragma once

#include <QColor>

#include <cstdint>

namespace varolis {

inline QColor FromColourValue(std::uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFFU), static_cast<int>((value >> 8) & 0xFFU),
                  static_cast<int>((value >> 16) & 0xFFU));
}

}  // namespace varolis
