// Qt text from the UTF-8 of the tests' string literals, and back: texts are
// compared as UTF-8, which failures print readably.
#pragma once

#include <QChar>
#include <QString>

#include <string>

namespace varolis {

inline QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

inline std::string Str(const QString& text)
{
    return text.toStdString();
}

// The text with its no-break spaces as plain ones.
inline std::string Plain(const QString& text)
{
    return Str(QString(text).replace(QChar(0x00A0), QLatin1Char(' ')));
}

}  // namespace varolis
