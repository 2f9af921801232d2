// The accessible interfaces of the main window's controls, for screen readers:
// the window with its columns as groups of radio buttons, the colour cells,
// the other panels and the labels; and drop-down lists named by their
// accessible name (the colour code finder's). The application installs them at its
// set-up (SetUpApplication), before any window exists; installing again
// changes nothing.
#pragma once

namespace varolis {

void InstallAccessibleInterfaces();

}  // namespace varolis
