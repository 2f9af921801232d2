// Writes a version information block as the VERSIONINFO statement of a
// resource script, for the resource compiler of a Windows build
// (x86_64-w64-mingw32-windres): the fixed file information's numbers, the
// string tables with their texts and the translation, the same contents the
// block writer lays out in binary for the other builds. Texts are UTF-8; the
// script says so to the resource compiler (code page 65001).
#pragma once

#include "tools/VersionBlockWriter.h"

#include <optional>
#include <string>

namespace varolis {

// The script's text; nullopt when a text holds a control character other
// than tab, line feed and carriage return, or a string table's name is not
// eight hex digits.
std::optional<std::string> WriteVersionResourceScript(const VersionBlockContents& contents);

}  // namespace varolis
