// Facts about the desktop of the system the program is built for, which the
// start-up needs before any window exists.
#pragma once

namespace varolis {

// Windows always has its desktop: no variable says where the display is, and
// none is set in a session started from the Start menu. X11 and Wayland
// sessions name theirs in DISPLAY or WAYLAND_DISPLAY.
#ifdef _WIN32
inline constexpr bool DesktopWithoutDisplayVariables = true;
#else
inline constexpr bool DesktopWithoutDisplayVariables = false;
#endif

}  // namespace varolis
