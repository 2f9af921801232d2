// The fonts of the layouts name an installed family directly, and the family
// Qt then draws with is that one.
#include "platform/LayoutFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace varolis {
namespace {

TEST(LayoutFont, NamesTheFirstInstalledFaceOfItsListAsItsOnlyFamily)
{
    struct Row {
        const char* face;
        int pixelHeight;
        bool bold;
    };
    const Row rows[] = {
        {"MS Sans Serif", 11, false}, {"Arial", 13, false},           {"Symbol", 32, true},
        {"Trebuchet MS", 19, true},   {"Haettenschweiler", 48, true},
    };
    for (const Row& row : rows) {
        const QFont font = LayoutFont(row.face, row.pixelHeight, row.bold);
        SCOPED_TRACE(row.face);
        ASSERT_EQ(font.families().size(), 1) << font.families().join(u',').toStdString();
        EXPECT_TRUE(QFontDatabase::hasFamily(font.family())) << font.family().toStdString();
        EXPECT_EQ(QFontInfo(font).family(), font.family());
        EXPECT_EQ(font.pixelSize(), row.pixelHeight);
        EXPECT_EQ(font.bold(), row.bold);
    }
}

}  // namespace
}  // namespace varolis
