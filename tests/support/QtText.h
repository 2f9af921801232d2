// Qt text from the UTF-8 of the tests' string literals.
#pragma once

#include <QString>

namespace varolis {

inline QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

}  // namespace varolis
