// The names the update dialog derives from the path of the executable it
// updates: the program name looked up in the manifest, the path the new file is
// downloaded to and the name the old file is kept under.
//
// A file name's extension is the part from its last dot on, the dot included;
// replacing it cuts that part off and appends the new one, and a name without
// a dot simply gets the new one appended. Dots in folder names do not count.
// Paths are UTF-8 texts with '/' (and on Windows also '\') as folder separator.
#pragma once

#include <string>
#include <string_view>

namespace varolis {

// The file name without folder and extension: /opt/tools/Varolis.exe -> Varolis.
std::string ProgramNameOf(std::string_view path);
// The path with its file name's extension replaced by `extension` (".new").
std::string ReplaceExtension(std::string_view path, std::string_view extension);
// Where the new executable is written: the target with the extension ".new".
std::string NewPathOf(std::string_view targetPath);
// Where the running executable is kept: the new path with its extension
// replaced by "." + current version + ".old" (Varolis.1.0.0.2.old).
std::string KeptOldPathOf(std::string_view targetPath, std::string_view currentVersion);

}  // namespace varolis
