// Blank space as the two kinds of text the update reads it: minisign's key and
// signature texts (space, TAB, CR, LF only) and manifest element text (every
// character up to and including the space).
#include "platform/Blanks.h"

#include "update/Minisign.h"
#include "update/TagTree.h"

#include <gtest/gtest.h>

#include <string>

namespace varolis {
namespace {

using namespace std::string_literals;

TEST(Blanks, EachByteBelongsToTheSetsItsRangeNames)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        SCOPED_TRACE(byte);
        EXPECT_EQ(IsBlank(c), byte == 0x20 || byte == 0x09 || byte == 0x0D || byte == 0x0A);
        EXPECT_EQ(IsBlankOrBelowSpace(c), byte <= 0x20);
        EXPECT_EQ(IsControl(c), byte < 0x20 || byte == 0x7F);
    }
}

// The manifest scanner trims NUL, VT, FF, ESC and the like with the blanks,
// and keeps DEL and non-ASCII bytes.
TEST(Blanks, ManifestTextIsTrimmedOfEverythingUpToTheSpace)
{
    const struct {
        std::string element;
        std::string node;
    } rows[] = {
        {std::string("<V>\t\r\n 1.0 \r\n</V>"), "V=1.0"}, {"<V>\x0B\x0C\x1B 1.0\x01\0</V>"s, "V=1.0"},
        {"<V>\1771.0\177</V>", "V=\1771.0\177"},          {"<V>\302\2401.0</V>", "V=\302\2401.0"},
        {std::string("<V>\x01\x1F </V>"), "V"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.node);
        TagTree tree;
        ParseTags(row.element, tree);
        ASSERT_NE(tree.First(), nullptr);
        EXPECT_EQ(tree.First()->Text(), row.node);
    }
}

// Key and signature texts allow only space, TAB, CR and LF around their lines.
TEST(Blanks, KeyAndSignatureTextsAllowOnlyLineBlanksAround)
{
    MinisignPublicKey key;
    key.keyId.fill(7);
    key.key.fill(9);
    const std::string line = MinisignPublicKeyBase64(key);
    MinisignSignature signature;
    signature.algorithm = {'E', 'D'};
    signature.untrustedComment = "u";
    signature.trustedComment = "t";
    const std::string text = FormatMinisignSignature(signature);

    const struct {
        const char* what;
        std::string around;
        bool accepted;
    } rows[] = {
        {"line blanks", " \t\r\n", true}, {"nothing", "", true}, {"vertical tab", "\x0B", false},
        {"form feed", "\x0C", false},     {"NUL", "\0"s, false}, {"no-break space", "\xC2\xA0", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto parsed = ParseMinisignPublicKey(row.around + line + row.around);
        EXPECT_EQ(parsed.has_value(), row.accepted);
        if (parsed) {
            EXPECT_EQ(parsed->keyId, key.keyId);
        }
        EXPECT_EQ(ParseMinisignSignature(text + row.around).has_value(), row.accepted);
    }
}

}  // namespace
}  // namespace varolis
