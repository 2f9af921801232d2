#include "platform/ScreenPicture.h"

#include <QFileInfo>

namespace varolis {

QPixmap PictureForScreen(const QString& file, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        const QFileInfo info(file);
        const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
        const QString dense = file.chopped(suffix.size()) + QStringLiteral("@2x") + suffix;
        // Qt reads the ratio from the "@2x" in the name.
        QPixmap picture(dense);
        if (!picture.isNull()) {
            return picture;
        }
    }
    return QPixmap(file);
}

}  // namespace varolis
