// The program's icon at run time: every size a desktop asks for is drawn at
// that size, and each shows the resistor of the 32 x 32 icon embedded in the
// program.
#include "app/ProgramIcon.h"
#include "app/Unit1.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace varolis {
namespace {

TEST(ProgramIconTest, TheMainWindowCarriesEverySizeDrawnAtThatSize)
{
    const TForm1 form;
    const QIcon icon = form.windowIcon();
    for (const int size : ProgramIconSizes) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        EXPECT_EQ(icon.pixmap(QSize(size, size), 1.0).size(), QSize(size, size)) << size;
    }
}

// Compared with the embedded icon (Qt reads .ico), both brought to the same
// size, every size must show the same bands, body and leads in the same places.
TEST(ProgramIconTest, EverySizeShowsTheEmbeddedIconsDesign)
{
    const QImage embedded = QImage(QStringLiteral(VAROLIS_PROGRAM_ICON)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(embedded.size(), QSize(32, 32));
    for (const int size : ProgramIconSizes) {
        const int common = std::min(size, 32);
        const auto atCommonSize = [common](const QImage& image) {
            return image.scaled(common, common, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32);
        };
        const QImage expected = atCommonSize(embedded);
        const QImage drawn = atCommonSize(ProgramIcon().pixmap(QSize(size, size), 1.0).toImage());
        int differing = 0;
        for (int y = 0; y < common; ++y) {
            for (int x = 0; x < common; ++x) {
                const QRgb a = expected.pixel(x, y);
                const QRgb b = drawn.pixel(x, y);
                const int distance = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                     std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
                differing += distance > 128 ? 1 : 0;
            }
        }
        // The rounded corners and the smoothing of edges differ; the picture must
        // not. Below 32 pixels the outline keeps a whole pixel, so it is thicker.
        const int allowed = size >= 32 ? 32 : common * common / 6;
        EXPECT_LT(differing, allowed) << size << " px: " << differing << " pixels differ";
    }
}

}  // namespace
}  // namespace varolis
