/*
 * Takes the first icon out of a program file as the bytes of a .ico file. A file that opens as PE
 * has its first RT_GROUP_ICON directory read, and a .ico is rebuilt from it and the RT_ICON images
 * it names. Any other file is treated as ELF, whose icon section must already hold a .ico file. A
 * PE file without an icon is never tried as ELF.
 */
#include "platform/FileIcon.h"

#include "platform/BinaryFile.h"
#include "platform/ElfSections.h"
#include "platform/PeResources.h"

#include <algorithm>

namespace varolis {

namespace {

constexpr std::size_t IconDirSize = 6;       // reserved, type (1 = icon), count
constexpr std::size_t GroupEntrySize = 14;   // RT_GROUP_ICON entry: ends with the image's resource name
constexpr std::size_t FileEntrySize = 16;    // .ico entry: ends with the image's offset in the file
constexpr std::size_t SharedEntrySize = 12;  // width .. byte count, the same in both
constexpr std::uint64_t MaxIconFile = std::uint64_t{16} << 20;
constexpr std::uint64_t IconType = 1;
constexpr std::size_t MaxImages = 256;  // more than any icon carries; bounds the lookups of a hostile group

bool IsIconDirectory(const std::vector<std::uint8_t>& bytes, std::size_t entrySize)
{
    const std::uint64_t count = UnsignedAt(bytes, 4, 2);
    // Within checks that `count` entries after the 6-byte header fit in the bytes, so later entry
    // reads stay inside them.
    return bytes.size() >= IconDirSize && UnsignedAt(bytes, 0, 2) == 0 && UnsignedAt(bytes, 2, 2) == IconType &&
           count > 0 && Within(IconDirSize, count * entrySize, bytes.size());
}

// A .ico file from the first icon group and the icon images it names; images
// the file lacks are left out.
std::optional<std::vector<std::uint8_t>> IconFromPe(BinaryFile& file, const PeResources& resources)
{
    const auto groupRange = resources.Find(resource_type::GroupIcon, std::nullopt);
    const auto group = groupRange ? file.Read(groupRange->offset, groupRange->size) : std::nullopt;
    if (!group || !IsIconDirectory(*group, GroupEntrySize)) {
        return std::nullopt;
    }
    struct Image {
        std::size_t groupEntry;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Image> images;
    std::uint64_t imagesSize = 0;
    // Capping the count bounds the lookups, whatever count the group claims.
    const std::size_t count = std::min<std::size_t>(UnsignedAt(*group, 4, 2), MaxImages);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = IconDirSize + i * GroupEntrySize;
        // The last 2 bytes of a group entry hold the RT_ICON resource name of its image.
        const auto name = static_cast<std::uint32_t>(UnsignedAt(*group, at + SharedEntrySize, 2));
        const auto range = resources.Find(resource_type::Icon, name);
        // Empty images are skipped, as are images that would push the total past 16 MiB.
        if (!range || range->size == 0 || imagesSize + range->size > MaxIconFile) {
            continue;
        }
        if (auto bytes = file.Read(range->offset, range->size)) {
            imagesSize += bytes->size();
            images.push_back({at, std::move(*bytes)});
        }
    }
    if (images.empty()) {
        return std::nullopt;
    }
    // Zero-filled, so the reserved word stays 0. The header is sized for every kept image, so each
    // image's offset is known as it is appended.
    std::vector<std::uint8_t> icon(IconDirSize + images.size() * FileEntrySize);
    PutUnsigned(icon, 2, IconType, 2);
    PutUnsigned(icon, 4, images.size(), 2);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const std::size_t entry = IconDirSize + i * FileEntrySize;
        // Copies width, height, colour count, reserved, planes, bit count and the byte count. The
        // byte count is overwritten next with the size actually read.
        std::copy_n(group->begin() + static_cast<std::ptrdiff_t>(images[i].groupEntry), SharedEntrySize,
                    icon.begin() + static_cast<std::ptrdiff_t>(entry));
        PutUnsigned(icon, entry + 8, images[i].bytes.size(), 4);
        // Before the insert, `icon.size()` is where this image will start. With two images the
        // header is 6 + 2 * 16 = 38 bytes, so the first image lies at 38 and the second at 38 plus
        // the first image's size.
        PutUnsigned(icon, entry + 12, icon.size(), 4);
        icon.insert(icon.end(), images[i].bytes.begin(), images[i].bytes.end());
    }
    return icon;
}

std::optional<std::vector<std::uint8_t>> IconFromElf(BinaryFile& file)
{
    const auto range = FindElfSection(file, section_name::Icon);
    // The read is bounded by MaxIconFile, whatever size the section header claims.
    auto icon = range ? file.Read(range->offset, range->size, MaxIconFile) : std::nullopt;
    if (!icon || !IsIconDirectory(*icon, FileEntrySize)) {
        return std::nullopt;
    }
    return icon;
}

std::optional<std::vector<std::uint8_t>> FirstIcon(BinaryFile& file)
{
    if (const auto resources = PeResources::Open(file)) {
        return IconFromPe(file, *resources);
    }
    return IconFromElf(file);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ExtractFirstIcon(std::span<const std::uint8_t> bytes)
{
    BinaryFile file(bytes);
    return FirstIcon(file);
}

std::optional<std::vector<std::uint8_t>> ExtractFirstIcon(const std::filesystem::path& path)
{
    const Result<RegularFile> opening = RegularFile::Open(path);
    if (!opening) {
        return std::nullopt;
    }
    BinaryFile file(*opening);
    return FirstIcon(file);
}

}  // namespace varolis
