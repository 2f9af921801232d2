/*
 * Finds a file's version block, as a resource of a Windows executable or as an ELF section, reads
 * it, and answers path queries into the tree it holds. Each node starts with three two-byte words
 * (total length, value length, type) and a UTF-16 name ended by a zero unit; its value and its
 * children start on four-byte boundaries counted from the block's start. NodeAt parses one node
 * within its parent's bounds, ChildNamed walks a node's children in order, and QueryVersionValue
 * descends one path part at a time from the node at offset 0.
 */
#include "platform/VersionResource.h"

#include "platform/BinaryFile.h"
#include "platform/ElfSections.h"
#include "platform/PeResources.h"
#include "platform/Utf16.h"

#include <algorithm>

namespace varolis {

namespace {

constexpr std::uint64_t MaxBlockSize = 0xFFFF;
constexpr std::size_t NodeHeaderSize = 6;  // wLength, wValueLength, wType
constexpr std::uint64_t TextType = 1;

// PE resources are tried first, and a file that opens as PE but has no version resource gives
// nothing: the ELF section is not looked for. An empty range or one longer than MaxBlockSize
// counts as no block.
std::optional<FileRange> LocateBlock(BinaryFile& file)
{
    std::optional<FileRange> range;
    if (const auto resources = PeResources::Open(file)) {
        range = resources->Find(resource_type::Version, std::nullopt);
    } else {
        range = FindElfSection(file, section_name::Version);
    }
    if (!range || range->size == 0 || range->size > MaxBlockSize) {
        return std::nullopt;
    }
    return range;
}

std::optional<std::vector<std::uint8_t>> ReadBlock(BinaryFile& file, std::uint64_t limit)
{
    const auto range = LocateBlock(file);
    return range ? file.Read(range->offset, std::min(range->size, limit)) : std::nullopt;
}

// Rounds up to a multiple of four: 13 and 14 give 16, and 16 stays 16.
constexpr std::size_t AlignedTo4(std::size_t offset)
{
    return (offset + 3) & ~std::size_t{3};
}

// One node of the block: its header, its name, its value and its children, all
// in bytes from the start of the block; `end` is within the parent's bounds.
struct Node {
    std::size_t end;
    std::u16string key;
    std::size_t valueOffset, valueSize;
    std::uint32_t reportedLength;
    bool text;
    std::size_t childrenOffset;
};

// A String of a string table holds text whatever its type word says: some
// resource compilers write 0 there. `isString` says the node is one.
std::optional<Node> NodeAt(std::span<const std::uint8_t> block, std::size_t start, std::size_t limit,
                           bool isString = false)
{
    if (!Within(start, NodeHeaderSize, limit)) {
        return std::nullopt;
    }
    const std::size_t length = UnsignedAt(block, start, 2);
    // A length under the header size is refused; a length of 0 would make the end equal the start,
    // and ChildNamed would step onto the same node again.
    if (length < NodeHeaderSize || !Within(start, length, limit)) {
        return std::nullopt;
    }
    Node node{start + length, {}, 0, 0, 0, isString || UnsignedAt(block, start + 4, 2) == TextType, 0};
    std::size_t at = start + NodeHeaderSize;
    for (;; at += 2) {
        if (!Within(at, 2, node.end)) {
            return std::nullopt;
        }
        const auto unit = static_cast<char16_t>(UnsignedAt(block, at, 2));
        if (unit == 0) {
            break;
        }
        node.key += unit;
    }
    // The stored value length counts characters for text, bytes otherwise; a
    // value that runs past its node is cut at the node's end.
    node.valueOffset = std::min(AlignedTo4(at + 2), node.end);
    const std::size_t room = node.end - node.valueOffset;
    const std::size_t storedLength = UnsignedAt(block, start + 2, 2);
    // Text is cut to whole characters: a stored length of 5 with 7 bytes of room gives min(10, 6)
    // = 6 bytes, reported as 3.
    node.valueSize = std::min(node.text ? storedLength * 2 : storedLength, node.text ? room & ~std::size_t{1} : room);
    node.reportedLength = static_cast<std::uint32_t>(node.text ? node.valueSize / 2 : node.valueSize);
    node.childrenOffset = AlignedTo4(node.valueOffset + node.valueSize);
    return node;
}

// Only A to Z are folded, after conversion to UTF-8; the lengths must agree too, and non-ASCII
// letters match only exactly.
bool SameName(std::u16string_view stored, std::string_view wanted)
{
    const std::string storedText = Utf8FromUtf16(stored);
    return std::equal(storedText.begin(), storedText.end(), wanted.begin(), wanted.end(), [](char a, char b) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    });
}

std::optional<Node> ChildNamed(std::span<const std::uint8_t> block, const Node& parent, std::string_view name,
                               bool childrenAreStrings)
{
    for (std::size_t at = parent.childrenOffset; Within(at, NodeHeaderSize, parent.end);) {
        const auto child = NodeAt(block, at, parent.end, childrenAreStrings);
        if (!child) {
            // A malformed child ends the search, so the siblings after it are never reached.
            return std::nullopt;
        }
        if (SameName(child->key, name)) {
            return child;
        }
        at = AlignedTo4(child->end);
    }
    return std::nullopt;
}

}  // namespace

std::uint32_t VersionInfoSize(const std::filesystem::path& path)
{
    const Result<RegularFile> opening = RegularFile::Open(path);
    if (!opening) {
        return 0;
    }
    BinaryFile file(*opening);
    const auto range = LocateBlock(file);
    return range ? static_cast<std::uint32_t>(range->size) : 0;
}

std::optional<std::vector<std::uint8_t>> ReadVersionInfo(const std::filesystem::path& path, std::uint32_t size)
{
    const Result<RegularFile> opening = RegularFile::Open(path);
    if (!opening) {
        return std::nullopt;
    }
    BinaryFile file(*opening);
    return ReadBlock(file, size);
}

std::optional<std::vector<std::uint8_t>> ReadVersionBlock(std::span<const std::uint8_t> bytes)
{
    BinaryFile file(bytes);
    return ReadBlock(file, MaxBlockSize);
}

std::string VersionValue::Text() const
{
    // Two bytes per unit; an odd last byte is dropped, so 7 bytes give 3 units.
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(UnsignedAt(bytes, 2 * i, 2));
    }
    return Utf8FromUtf16(units);
}

std::optional<VersionValue> QueryVersionValue(std::span<const std::uint8_t> block, std::string_view path)
{
    auto node = NodeAt(block, 0, block.size());
    // The children of a table under StringFileInfo (two names deep) are Strings.
    bool underStringFileInfo = false;
    std::size_t depth = 0;
    while (node && !path.empty()) {
        const std::size_t separator = path.find('\\');
        const std::string_view part = path.substr(0, separator);
        path = separator == std::string_view::npos ? std::string_view{} : path.substr(separator + 1);
        // Empty parts are skipped, so a leading '\', doubled separators and the path "\" alone
        // leave the node where it was; "\" thus yields the root's own value.
        if (!part.empty()) {
            // For "\StringFileInfo\040C04E4\FileVersion", the first part sets the flag, the second
            // is looked up at depth 1 as an ordinary child, and the third, at depth 2, is read as
            // text whatever its type word says.
            node = ChildNamed(block, *node, part, underStringFileInfo && depth == 2);
            ++depth;
            if (depth == 1) {
                underStringFileInfo = SameName(u"StringFileInfo", part);
            }
        }
    }
    if (!node || node->valueSize == 0) {
        return std::nullopt;
    }
    const auto value = block.subspan(node->valueOffset, node->valueSize);
    return VersionValue{{value.begin(), value.end()}, node->reportedLength, node->text};
}

}  // namespace varolis
