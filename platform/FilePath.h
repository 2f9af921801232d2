// A path given as Qt text, as the file system functions take it: the one
// conversion the windows use, without loss (the text's UTF-8 on POSIX
// systems, its UTF-16 on Windows); and the same path as the windows show it
// to the user.
#pragma once

#include <QString>

#include <filesystem>

namespace varolis {

std::filesystem::path ToPath(const QString& path);

// The path written as the system writes it: "C:\Users\...\Varolis.exe" with
// Windows's backslashes there, unchanged elsewhere (Qt writes "/" everywhere).
QString ShownPath(const QString& path);

}  // namespace varolis
