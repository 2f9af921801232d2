/*
 * Builds a version block from the inside out. Node assembles one node with a zeroed six-byte
 * header, appends the name, the value and the already-built children, then fills the header once
 * its own size is known. Children arrive as optional byte vectors, so a string or table that
 * overflows its length word makes every enclosing node fail, up to WriteVersionBlock's result.
 * WriteVersionBlock nests strings in tables, tables in StringFileInfo and Translation in
 * VarFileInfo, and makes the fixed file information the root's value. TranslationBytes and
 * ParseVersionNumbers prepare fields of VersionBlockContents for it.
 */
#include "tools/VersionBlockWriter.h"

#include "platform/BinaryFile.h"
#include "platform/Utf16.h"

#include <charconv>

namespace varolis {

namespace {

// Values of a node's type word; Node stores only its low byte and leaves the high byte zero.
constexpr std::uint16_t BinaryType = 0;
constexpr std::uint16_t TextType = 1;
// The length and value-length words are 16 bits wide, so a node or value longer than this cannot
// be described.
constexpr std::size_t MaxNodeLength = 0xFFFF;

// Fixed file information words; the resource script writer spells out the same values in its
// FILEFLAGSMASK, FILEOS and FILETYPE lines.
constexpr std::uint32_t FixedSignature = 0xFEEF04BD;
constexpr std::uint32_t FixedStructureVersion = 0x00010000;
constexpr std::uint32_t FileFlagsMask = 0x3F;
constexpr std::uint32_t FileOsWindows32 = 0x00040004;
constexpr std::uint32_t FileTypeApplication = 1;

void PutWord(std::vector<std::uint8_t>& bytes, std::uint16_t value)
{
    // Writes at the vector's current end, so each call appends two bytes.
    PutUnsigned(bytes, bytes.size(), value, 2);
}

void PutDword(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    PutUnsigned(bytes, bytes.size(), value, 4);
}

// Names and texts are stored one 16-bit word per UTF-16 unit, without a terminator; callers add
// the NUL where the layout needs one.
void PutText(std::vector<std::uint8_t>& bytes, std::u16string_view text)
{
    for (const char16_t unit : text) {
        PutWord(bytes, unit);
    }
}

void PadTo4(std::vector<std::uint8_t>& bytes)
{
    // Rounds the size up to a multiple of four with zero bytes: size 6 becomes 8, and size 8 stays
    // 8.
    bytes.resize((bytes.size() + 3) & ~std::size_t{3}, 0);
}

// One node: header, NUL-terminated name, value and children, each part at a
// 32-bit boundary of the node (nodes themselves start at one). `valueLength`
// is the stored value length word: characters for text, bytes otherwise.
// nullopt when the node is longer than its length word holds.
std::optional<std::vector<std::uint8_t>> Node(std::u16string_view key, std::uint16_t type,
                                              const std::vector<std::uint8_t>& value, std::size_t valueLength,
                                              const std::vector<std::optional<std::vector<std::uint8_t>>>& children)
{
    // Placeholder for the length, value-length and type words, which can only be filled once the
    // whole node is built.
    std::vector<std::uint8_t> node(6, 0);
    PutText(node, key);
    PutWord(node, 0);
    // Without a value, no padding is added here; the first child's own padding then follows the
    // name directly.
    if (!value.empty()) {
        PadTo4(node);
        node.insert(node.end(), value.begin(), value.end());
    }
    for (const auto& child : children) {
        // A child that already failed makes this node fail too, so an overflow anywhere fails the
        // whole block.
        if (!child) {
            return std::nullopt;
        }
        PadTo4(node);
        node.insert(node.end(), child->begin(), child->end());
    }
    // Checked after the children are appended, because a parent's length includes all of them; no
    // padding follows the last child, so it is not counted.
    if (node.size() > MaxNodeLength || valueLength > MaxNodeLength) {
        return std::nullopt;
    }
    PutUnsigned(node, 0, node.size(), 2);
    PutUnsigned(node, 2, valueLength, 2);
    node[4] = static_cast<std::uint8_t>(type);
    return node;
}

std::vector<std::uint8_t> FixedFileInfo(const VersionNumbers& file, const VersionNumbers& product)
{
    std::vector<std::uint8_t> bytes;
    PutDword(bytes, FixedSignature);
    PutDword(bytes, FixedStructureVersion);
    for (const VersionNumbers* numbers : {&file, &product}) {
        PutDword(bytes, (std::uint32_t{(*numbers)[0]} << 16) | (*numbers)[1]);
        PutDword(bytes, (std::uint32_t{(*numbers)[2]} << 16) | (*numbers)[3]);
    }
    // Flags mask, flags, OS, type and subtype, then two zero dwords, matching the header lines the
    // resource script writer emits.
    for (const std::uint32_t word : {FileFlagsMask, 0U, FileOsWindows32, FileTypeApplication, 0U, 0U, 0U}) {
        PutDword(bytes, word);
    }
    return bytes;
}

std::optional<std::vector<std::uint8_t>> StringNode(const VersionBlockContents::String& string)
{
    std::u16string value = Utf16FromUtf8(string.value);
    // The NUL is part of the stored text and of its length: a terminated "Varolis" stores 8 units,
    // 16 bytes, with a value length of 8.
    if (string.terminated) {
        value += u'\0';
    }
    std::vector<std::uint8_t> bytes;
    PutText(bytes, value);
    return Node(Utf16FromUtf8(string.key), TextType, bytes, value.size(), {});
}

}  // namespace

std::vector<std::uint8_t> TranslationBytes(const std::vector<std::pair<std::uint16_t, std::uint16_t>>& pairs)
{
    std::vector<std::uint8_t> bytes;
    // Each pair takes four bytes, language word first, e.g. {0x040C, 0x04E4} gives two words.
    for (const auto& [language, codePage] : pairs) {
        PutWord(bytes, language);
        PutWord(bytes, codePage);
    }
    return bytes;
}

VersionNumbers ParseVersionNumbers(std::string_view text)
{
    VersionNumbers numbers{};
    // At most four numbers are read; "1.2.3.4.5" stops after the 4 and ignores the rest.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), numbers[i]);
        if (error != std::errc{}) {
            numbers[i] = 0;
            break;
        }
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        if (text.empty() || text.front() != '.') {
            break;
        }
        text.remove_prefix(1);
    }
    return numbers;
}

std::optional<std::vector<std::uint8_t>> WriteVersionBlock(const VersionBlockContents& contents)
{
    std::vector<std::optional<std::vector<std::uint8_t>>> tables;
    for (const auto& table : contents.stringTables) {
        std::vector<std::optional<std::vector<std::uint8_t>>> strings;
        for (const auto& string : table.strings) {
            strings.push_back(StringNode(string));
        }
        tables.push_back(Node(Utf16FromUtf8(table.name), TextType, {}, 0, strings));
    }
    std::vector<std::optional<std::vector<std::uint8_t>>> children;
    // With no string tables the block has no StringFileInfo node at all, not an empty one.
    if (!tables.empty()) {
        children.push_back(Node(u"StringFileInfo", TextType, {}, 0, tables));
    }
    if (contents.translation) {
        const auto& translation = *contents.translation;
        children.push_back(Node(u"VarFileInfo", TextType, {}, 0,
                                {Node(u"Translation", BinaryType, translation, translation.size(), {})}));
    }
    // Without a file version the root has an empty value, a value length of 0 and no padding
    // before its first child.
    const std::vector<std::uint8_t> fixed = contents.fileVersion
                                                ? FixedFileInfo(*contents.fileVersion, contents.productVersion)
                                                : std::vector<std::uint8_t>{};
    return Node(u"VS_VERSION_INFO", BinaryType, fixed, fixed.size(), children);
}

}  // namespace varolis
