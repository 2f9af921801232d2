// Pictures for the screen's density: the "@2x" drawing on dense screens, at the
// same layout size, and every "@2x" drawing of the windows is the same picture
// as its 1x drawing.
#include "platform/ScreenPicture.h"

#include "tests/support/ScratchFolder.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>

namespace varolis {
namespace {

// Every bitmap of the windows that has a drawing for dense screens.
const char* const DensePictures[] = {
    ":/about/banner.png",       ":/about/logo.png",           ":/update/status-under-way.png",
    ":/update/status-done.png", ":/update/status-failed.png", ":/update/update-window.png",
};

TEST(ScreenPictureTest, DenseScreensGetTheLargerDrawingAtTheSameLayoutSize)
{
    for (const char* name : DensePictures) {
        const QString file = QString::fromLatin1(name);
        const QPixmap plain = PictureForScreen(file, 1.0);
        ASSERT_FALSE(plain.isNull()) << name;
        EXPECT_EQ(plain.devicePixelRatio(), 1.0) << name;
        for (const qreal ratio : {1.5, 2.0, 3.0}) {
            const QPixmap dense = PictureForScreen(file, ratio);
            EXPECT_EQ(dense.size(), plain.size() * 2) << name << " at " << ratio;
            EXPECT_EQ(dense.devicePixelRatio(), 2.0) << name << " at " << ratio;
            EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(plain.size())) << name << " at " << ratio;
        }
    }
}

TEST(ScreenPictureTest, WithoutALargerDrawingThePictureItself)
{
    const test::ScratchFolder folder("picture");
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString plain = QString::fromStdString((folder / "plain.png").string());
    ASSERT_TRUE(image.save(plain));
    const QPixmap picture = PictureForScreen(plain, 2.0);
    EXPECT_EQ(picture.size(), QSize(5, 3));
    EXPECT_EQ(picture.devicePixelRatio(), 1.0);
    EXPECT_TRUE(PictureForScreen(QString::fromStdString((folder / "missing.png").string()), 2.0).isNull());
}

// The larger drawing, halved, must look like the 1x drawing: same design, same
// colours, same place (a few levels of difference where edges are smoothed).
TEST(ScreenPictureTest, LargerDrawingsShowTheSamePicture)
{
    for (const char* name : DensePictures) {
        const QImage plain = PictureForScreen(QString::fromLatin1(name), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage halved = PictureForScreen(QString::fromLatin1(name), 2.0).toImage();
        halved.setDevicePixelRatio(1.0);
        halved = halved.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        long long difference = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                const QRgb a = plain.pixel(x, y);
                const QRgb b = halved.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        }
        const double perChannel = static_cast<double>(difference) / (4.0 * plain.width() * plain.height());
        EXPECT_LT(perChannel, 8.0) << name;
    }
}

}  // namespace
}  // namespace varolis
