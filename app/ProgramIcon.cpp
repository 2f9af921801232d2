#include "app/ProgramIcon.h"

namespace varolis {

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : ProgramIconSizes) {
        icon.addFile(QStringLiteral(":/icons/varolis-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace varolis
