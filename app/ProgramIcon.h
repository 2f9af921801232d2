// The program's icon on the desktop at run time: the resistor of its embedded
// 32 x 32 icon, drawn at every size a desktop asks for (16 to 256 pixels), so
// title bars, task switchers and docks show it sharp at any scale. The same
// pictures are installed into the desktop's icon theme.
#pragma once

#include <QIcon>

namespace varolis {

// The sizes the icon is drawn at, in pixels (square).
inline constexpr int ProgramIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QIcon ProgramIcon();

}  // namespace varolis
