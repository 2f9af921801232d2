// The accessible interfaces of the main window's controls, for screen readers:
// the window with its columns as groups of radio buttons, the colour cells,
// the other panels and the labels. The window installs them before it makes
// its first control; installing again changes nothing.
#pragma once

namespace varolis {

void InstallAccessibleInterfaces();

}  // namespace varolis
