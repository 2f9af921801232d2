/*
 * Checks that ShownText turns any bytes into text fit to show. It drops characters that hide or
 * reorder text, replaces bytes that are not valid UTF-8 with U+FFFD, and cuts a text longer than
 * the limit (64 by default) so that it ends in an ellipsis. IsPlainShownText is expected to be
 * false only when something had to be dropped or replaced; a text that is merely cut still counts
 * as plain.
 */
#include "update/ShownText.h"

#include <gtest/gtest.h>

#include <string>

namespace varolis {
namespace {

// One row: the input, what ShownText must return with its default limit, and what IsPlainShownText
// must say about that same input.
struct Case {
    const char* what;
    std::string text;
    std::string shown;
    bool plain;  // IsPlainShownText
};

TEST(ShownTextTest, LeavesOutWhatHidesOrReordersAndCutsLongTexts)
{
    // The ellipsis takes the last of the 64 places, so 65 sevens become 63 sevens and the
    // ellipsis, which is 64 characters in all.
    const std::string ellipsis = "\u2026";
    const Case cases[] = {
        {"plain text", "17/12/2026 02:00", "17/12/2026 02:00", true},
        {"accented letters", "17 d\u00e9cembre", "17 d\u00e9cembre", true},
        {"right-to-left text itself", "\u05e9\u05dc\u05d5\u05dd", "\u05e9\u05dc\u05d5\u05dd", true},
        {"empty", "", "", true},
        {"right-to-left override", "abc\u202edef", "abcdef", false},
        {"embedding and pop", "\u202aab\u202c", "ab", false},
        {"isolates", "\u2066a\u2067b\u2068c\u2069", "abc", false},
        {"marks", "a\u200eb\u200fc\u061c", "abc", false},
        {"zero-width and byte order mark", "a\u200bb\u200dc\ufeff", "abc", false},
        {"line and paragraph separators", "a\u2028b\u2029c", "abc", false},
        {"C0 controls and DEL",
         std::string("a\tb\rc\nd\x1b"
                     "e\x7f"),
         "abcde", false},
        {"C1 control", "a\u0085b", "ab", false},
        {"soft hyphen", "a\u00adb", "ab", false},
        {"tag characters", "a\U000E0041b", "ab", false},
        {"not UTF-8",
         "a\xff"
         "b",
         "a\ufffd"
         "b",
         false},
        {"cut sequence at the end", "ab\xe2\x80", "ab\ufffd\ufffd", false},
        {"overlong form", "a\xc0\xafz", "a\ufffd\ufffdz", false},
        {"encoded surrogate", "a\xed\xa0\x80z", "a\ufffd\ufffd\ufffdz", false},
        {"64 characters stay whole", std::string(64, '7'), std::string(64, '7'), true},
        {"65 characters are cut", std::string(65, '7'), std::string(63, '7') + ellipsis, true},
        {"900 KB are cut", std::string(900 * 1024, '7'), std::string(63, '7') + ellipsis, true},
        {"hidden characters do not count", std::string(64, '7') + "\u202e\u202e", std::string(64, '7'), false},
    };
    for (const Case& c : cases) {
        // Names the row in any failure message, since every row runs inside the same test.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShownText(c.text), c.shown);
        EXPECT_EQ(IsPlainShownText(c.text), c.plain);
    }
}

TEST(ShownTextTest, TheLimitCountsCharactersNotBytes)
{
    std::string accented;
    for (int i = 0; i < 70; ++i) {
        accented += "\u00e9";
    }
    std::string expected;
    for (int i = 0; i < 9; ++i) {
        expected += "\u00e9";
    }
    // The 70 copies of é take 140 bytes but count as 70 characters. With a limit of 10, nine of
    // them are kept and the ellipsis is the tenth. With a limit of 70 the text stays whole.
    EXPECT_EQ(ShownText(accented, 10), expected + "\u2026");
    EXPECT_EQ(ShownText(accented, 70), accented);
}

}  // namespace
}  // namespace varolis
