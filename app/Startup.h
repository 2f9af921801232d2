// The application object's settings, made once at start-up before any window
// exists: its name, "Varolis", the main window's caption, and the desktop
// entry it belongs to, the program's icon for windows without one of their
// own, and the accessible interfaces of the main window's controls
// (app/Accessibility.h). No display name is set, since on X11 Qt appends one to
// every window's title ("A Propos — Varolis"), and each title bar is to read
// its window's caption alone.
#pragma once

namespace varolis {

void SetUpApplication();

}  // namespace varolis
