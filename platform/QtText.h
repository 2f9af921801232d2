// The core's texts (UTF-8 in std::string and std::string_view) as the
// QStrings that widgets show.
#pragma once

#include <QString>

#include <string_view>

namespace varolis {

inline QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace varolis
