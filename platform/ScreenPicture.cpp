/*
 * Reads window pictures as PNG only, preferring the "@2x" drawing on dense screens and falling
 * back to the plain file.
 */
#include "platform/ScreenPicture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace varolis {

QPixmap PngPicture(const QString& file)
{
    QImageReader reader(file, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QPixmap PictureForScreen(const QString& file, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        const QFileInfo info(file);
        const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
        const QString dense = file.chopped(suffix.size()) + QStringLiteral("@2x") + suffix;
        QPixmap picture = PngPicture(dense);
        if (!picture.isNull()) {
            return picture;
        }
    }
    return PngPicture(file);
}

}  // namespace varolis
