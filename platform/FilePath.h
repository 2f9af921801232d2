// A path given as Qt text, as the file system functions take it: the one
// conversion the windows use, without loss (the text's UTF-8 on POSIX
// systems, its UTF-16 on Windows).
#pragma once

#include <QString>

#include <filesystem>

namespace varolis {

std::filesystem::path ToPath(const QString& path);

}  // namespace varolis
