// Shortens a file path to fit a given width, the way the About box fits the
// described file's path on one line: directories after the drive or root are
// replaced from the left by "...", then the drive or root goes, last the
// "..." itself; the file name is never cut. The width of a text is measured by
// the caller's function (the label's font metrics), so the rule itself needs no
// window.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace varolis {

using TextWidthFunction = std::function<int(std::string_view text)>;

// Both '\' and '/' separate directories; a leading "X:" is the drive. A path
// that fits (width <= maxWidth) comes back whole. Otherwise the steps are, for
// C:\a\b\c\name.exe: C:\...\b\c\name.exe, C:\...\c\name.exe, C:\...\name.exe,
// ...\name.exe, name.exe, and for /home/u/name: /.../u/name, /.../name,
// .../name, name. Shortening stops at the first step that fits, or at the file
// name alone.
std::string MinimizeName(std::string_view path, int maxWidth, const TextWidthFunction& textWidth);

}  // namespace varolis
