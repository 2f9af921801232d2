#include "platform/ScreenPicture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace varolis {
namespace {

// The pictures are PNG files, read with Qt's built-in PNG reader alone. Left
// to choose, Qt asks the installed image-format plugins whether they read a
// file, loading them and the libraries they need; the About box's pictures
// are read while the main window is created, so that lengthens start-up. The
// reader still takes the ratio of an "@2x" drawing from its name.
QPixmap ReadPng(const QString& file)
{
    QImageReader reader(file, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QPixmap PictureForScreen(const QString& file, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        const QFileInfo info(file);
        const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
        const QString dense = file.chopped(suffix.size()) + QStringLiteral("@2x") + suffix;
        QPixmap picture = ReadPng(dense);
        if (!picture.isNull()) {
            return picture;
        }
    }
    return ReadPng(file);
}

}  // namespace varolis
