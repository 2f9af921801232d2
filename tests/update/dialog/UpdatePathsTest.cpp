/*
 * Checks, row by row, how the update's file names come from a target path. The program name is the
 * file name cut at its last dot, the new path swaps that extension for ".new", and the kept old
 * path puts the current version before ".old". A dot in a folder name never counts.
 */
#include "update/UpdatePaths.h"

#include <gtest/gtest.h>

#include <string>

namespace varolis {
namespace {

TEST(UpdatePaths, NamesFollowTheLastDotOfTheFileName)
{
    struct Row {
        const char* target;
        const char* currentVersion;
        const char* program;
        const char* newPath;
        const char* keptOldPath;
    };
    // An empty version leaves two dots in a row, a trailing dot is an empty extension, and a name
    // that starts with its only dot has an empty program name, since all of it counts as the
    // extension.
    const Row rows[] = {
        {"/opt/tools/Varolis.exe", "1.0.0.2", "Varolis", "/opt/tools/Varolis.new", "/opt/tools/Varolis.1.0.0.2.old"},
        {"/usr/bin/varolis", "1.0.0.2", "varolis", "/usr/bin/varolis.new", "/usr/bin/varolis.1.0.0.2.old"},
        {"/opt/my.tools/varolis", "2.1", "varolis", "/opt/my.tools/varolis.new", "/opt/my.tools/varolis.2.1.old"},
        {"/opt/tools/Var.olis.exe", "3", "Var.olis", "/opt/tools/Var.olis.new", "/opt/tools/Var.olis.3.old"},
        {"/opt/tools/Other.exe", "", "Other", "/opt/tools/Other.new", "/opt/tools/Other..old"},
        {"Varolis.exe", "1.0", "Varolis", "Varolis.new", "Varolis.1.0.old"},
        {"/opt/tools/name.", "1", "name", "/opt/tools/name.new", "/opt/tools/name.1.old"},
        {"/opt/tools/.hidden", "1", "", "/opt/tools/.new", "/opt/tools/.1.old"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        EXPECT_EQ(ProgramNameOf(row.target), row.program);
        EXPECT_EQ(NewPathOf(row.target), row.newPath);
        EXPECT_EQ(KeptOldPathOf(row.target, row.currentVersion), row.keptOldPath);
    }
}

TEST(UpdatePaths, ReplaceExtensionAppendsToANameWithoutDot)
{
    // With no dot in the last name the extension is appended, while a dot in a folder is passed
    // over.
    EXPECT_EQ(ReplaceExtension("/a.b/c", ".x"), "/a.b/c.x");
    EXPECT_EQ(ReplaceExtension("/a.b/c.d.e", ".x"), "/a.b/c.d.x");
    EXPECT_EQ(ReplaceExtension("", ".x"), ".x");
}

}  // namespace
}  // namespace varolis
