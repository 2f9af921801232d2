#include "app/ProgramIcon.h"

#include "platform/ScreenPicture.h"

namespace varolis {

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : ProgramIconSizes) {
        // Read here as PNG: a file handed to the icon would be read on first
        // use by format detection, which loads every image plugin.
        icon.addPixmap(PngPicture(QStringLiteral(":/icons/varolis-%1.png").arg(size)));
    }
    return icon;
}

}  // namespace varolis
