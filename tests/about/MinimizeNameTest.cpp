// Path shortening of the About box's path line, measured here with one unit
// per character so that widths can be read off the texts.
#include "platform/MinimizeName.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace varolis {
namespace {

int CharacterCount(std::string_view text)
{
    return static_cast<int>(text.size());
}

// Every text the shortener measures, in order: its steps.
std::vector<std::string> Steps(std::string_view path)
{
    std::vector<std::string> measured;
    MinimizeName(path, 0, [&measured](std::string_view text) {
        measured.emplace_back(text);
        return 1;
    });
    return measured;
}

TEST(MinimizeName, GoesThroughTheStepsInOrderDownToTheFileName)
{
    struct Row {
        std::string_view path;
        std::vector<std::string> steps;
    };
    const Row rows[] = {
        {R"(C:\a\b\c\name.exe)",
         {R"(C:\a\b\c\name.exe)", R"(C:\...\b\c\name.exe)", R"(C:\...\c\name.exe)", R"(C:\...\name.exe)",
          R"(...\name.exe)"}},
        {"/home/u/x/name", {"/home/u/x/name", "/.../u/x/name", "/.../x/name", "/.../name", ".../name"}},
        {"a/b/name", {"a/b/name", ".../b/name", ".../name"}},
        {R"(C:\name.exe)", {R"(C:\name.exe)", "C:name.exe"}},
        {"/name", {"/name"}},
        {R"(C:/a\b/name)", {R"(C:/a\b/name)", R"(C:/...\b/name)", "C:/.../name", ".../name"}},
        {"name.exe", {}},  // a bare file name is not even measured
    };
    for (const Row& row : rows) {
        // The last step is not measured again: after it nothing is left to drop.
        EXPECT_EQ(Steps(row.path), row.steps) << row.path;
    }
}

TEST(MinimizeName, StopsAtTheFirstStepThatFits)
{
    struct Row {
        std::string_view path;
        int maxWidth;
        std::string_view expected;
    };
    const Row rows[] = {
        {R"(C:\a\b\c\name.exe)", 17, R"(C:\a\b\c\name.exe)"},  // fits exactly: kept whole
        {R"(C:\a\b\c\name.exe)", 16, R"(C:\...\name.exe)"},    // the first two steps are wider
        {R"(C:\a\b\c\name.exe)", 15, R"(C:\...\name.exe)"},
        {R"(C:\a\b\c\name.exe)", 14, R"(...\name.exe)"},
        {R"(C:\a\b\c\name.exe)", 11, "name.exe"},
        {R"(C:\a\b\c\name.exe)", 1, "name.exe"},  // the file name is never cut
        {R"(C:\aaaaaaa\b\name.exe)", 19, R"(C:\...\b\name.exe)"},
        {"/usr/local/lib/varolis/varolis", 25, "/.../lib/varolis/varolis"},
        {"/usr/local/lib/varolis/varolis", 20, "/.../varolis/varolis"},
        {"/usr/local/lib/varolis/varolis", 0, "varolis"},
        {"", 0, ""},
        {"/", 0, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MinimizeName(row.path, row.maxWidth, CharacterCount), row.expected)
            << row.path << " in " << row.maxWidth;
    }
}

TEST(MinimizeName, EndsOnPathsMadeOfSeparatorsAndEllipses)
{
    const std::string_view paths[] = {
        R"(\\\\\\\\name)", R"(C:\...\...\...\name)", "//server/share/x/name", R"(.../...\name)", R"(C:\)", "C:"};
    for (std::string_view path : paths) {
        const std::string shortened = MinimizeName(path, 0, CharacterCount);
        const std::size_t nameStart = path.find_last_of("\\/");
        EXPECT_EQ(shortened, path.substr(nameStart == std::string_view::npos ? 0 : nameStart + 1)) << path;
    }
}

}  // namespace
}  // namespace varolis
