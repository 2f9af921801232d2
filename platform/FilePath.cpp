/*
 * Converts Qt text to a std::filesystem path and to the path text shown to the user.
 */
#include "platform/FilePath.h"

#include <QDir>

#include <string>

namespace varolis {

std::filesystem::path ToPath(const QString& path)
{
    const QByteArray utf8 = path.toUtf8();
    // Going through a UTF-8 u8string lets std::filesystem make the native encoding itself, so no
    // character is lost.
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()), static_cast<std::size_t>(utf8.size())));
}

QString ShownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace varolis
