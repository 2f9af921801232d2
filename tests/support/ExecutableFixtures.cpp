/*
 * Builds small PE, ELF and icon images byte by byte for reader tests. PeWithData lays out three
 * parts in order: a 0x400-byte header area, then one data section at file offset 0x400 and RVA
 * ResourceRva, then a 0x200-byte code section. MakePe fills that data section with
 * ResourceSection's directory tree, and MakePeImporting fills it with import and delay-load
 * descriptors. MakeElf writes a header, then 8-aligned section contents, then the section table
 * with .shstrtab last. IconDirectory serves both the .ico file, whose entries give file offsets,
 * and the group resource, whose entries give resource names.
 */
#include "tests/support/ExecutableFixtures.h"

#include "platform/BinaryFile.h"

#include <algorithm>
#include <map>
#include <string>

namespace varolis::test {

namespace {

void Append(Bytes& bytes, const Bytes& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

void AlignTo(Bytes& bytes, std::size_t alignment)
{
    // Rounds the size up to a multiple of alignment and zero-fills; e.g. 0x13 with alignment 8
    // becomes 0x18, and an aligned size is left alone.
    bytes.resize((bytes.size() + alignment - 1) / alignment * alignment, 0);
}

// The data section always sits at ResourceRva, whatever it holds, so resource data and import
// names are addressed as ResourceRva plus their offset in the section.
constexpr std::uint32_t CodeRva = 0x1000;
constexpr std::uint32_t ResourceRva = 0x3000;
// When this high bit of a resource entry's offset is set, the offset leads to another directory;
// when it is clear, the offset leads to a data entry, as the language entries' offsets do.
constexpr std::uint32_t Subdirectory = 0x80000000U;

// Resource section: directories of types, names and languages, then the data
// entries, then the data. Offsets are from the section's start.
Bytes ResourceSection(const std::vector<PeResource>& resources)
{
    // std::map orders types and names by ascending id, which sorts the directory entries; a
    // repeated type and name keeps only the last data, yet every resource still reserves a data
    // entry below.
    std::map<std::uint32_t, std::map<std::uint32_t, const Bytes*>> tree;
    for (const auto& resource : resources) {
        tree[resource.type][resource.name] = &resource.data;
    }
    const auto directorySize = [](std::size_t entries) { return 16 + 8 * entries; };
    // Each directory is a 16-byte header plus 8 bytes per entry; e.g. one type with two names
    // gives 24 + 32 + 2 × 24 = 104, so data entries start at 104 and data at 104 + 16 × 2 = 136.
    std::size_t size = directorySize(tree.size());
    for (const auto& [type, names] : tree) {
        size += directorySize(names.size()) + names.size() * directorySize(1);
    }
    std::size_t dataEntries = size;
    std::size_t data = dataEntries + 16 * resources.size();

    Bytes section;
    // Writes the entry count into the directory's ID-entry count at offset 14, leaving the
    // named-entry count zero, and returns where its entries begin.
    const auto directory = [&](std::size_t offset, std::size_t count) {
        PutUnsigned(section, offset + 14, count, 2);
        return offset + 16;
    };
    std::size_t rootEntry = directory(0, tree.size());
    // Directories are laid out in the order the size was counted: each type's name directory, then
    // straight after it the language directories of its names.
    std::size_t at = directorySize(tree.size());
    for (const auto& [type, names] : tree) {
        PutUnsigned(section, rootEntry, type, 4);
        PutUnsigned(section, rootEntry + 4, Subdirectory | at, 4);
        rootEntry += 8;
        std::size_t nameEntry = directory(at, names.size());
        at += directorySize(names.size());
        for (const auto& [name, bytes] : names) {
            PutUnsigned(section, nameEntry, name, 4);
            PutUnsigned(section, nameEntry + 4, Subdirectory | at, 4);
            nameEntry += 8;
            const std::size_t languageEntry = directory(at, 1);
            at += directorySize(1);
            // Every resource gets language 0x040C, and its entry has no Subdirectory bit, so it
            // points at a data entry: the data's RVA, then its size.
            PutUnsigned(section, languageEntry, 0x040C, 4);
            PutUnsigned(section, languageEntry + 4, dataEntries, 4);
            PutUnsigned(section, dataEntries, ResourceRva + data, 4);
            PutUnsigned(section, dataEntries + 4, bytes->size(), 4);
            dataEntries += 16;
            section.resize(std::max(section.size(), data + bytes->size()), 0);
            std::copy(bytes->begin(), bytes->end(), section.begin() + static_cast<std::ptrdiff_t>(data));
            data = (data + bytes->size() + 7) / 8 * 8;
        }
    }
    // The 0x200 padding keeps the code section that PeWithData places after this one on a 0x200
    // file boundary.
    AlignTo(section, 0x200);
    return section;
}

}  // namespace

namespace {

// Where a data directory of the image points.
struct PeDirectory {
    std::uint32_t index;
    std::uint32_t rva;
    std::size_t size;
};

// A PE image with a small code section and the data section `name`, whose
// bytes lie first in the file at ResourceRva of the image.
Bytes PeWithData(bool pe32Plus, const char* name, const Bytes& section, const std::vector<PeDirectory>& directories)
{
    const std::size_t optionalSize = pe32Plus ? 240 : 224;
    Bytes file(0x400, 0);
    file[0] = 'M';
    file[1] = 'Z';
    // e_lfanew at 0x3C points to the PE signature at 0x40; the COFF header follows at 0x44 with
    // machine (x86-64 or i386), two sections and the optional header's size.
    PutUnsigned(file, 0x3C, 0x40, 4);
    PutUnsigned(file, 0x40, 0x00004550, 4);
    const std::size_t coff = 0x44;
    PutUnsigned(file, coff, pe32Plus ? 0x8664 : 0x014C, 2);
    PutUnsigned(file, coff + 2, 2, 2);
    PutUnsigned(file, coff + 16, optionalSize, 2);
    const std::size_t optional = coff + 20;
    PutUnsigned(file, optional, pe32Plus ? 0x20B : 0x10B, 2);
    // ImageBase lies at 28 in PE32, after BaseOfData, and at 24 in PE32+, where it is 8 bytes; the
    // data directories follow NumberOfRvaAndSizes (16) at 96 or 112.
    PutUnsigned(file, optional + (pe32Plus ? 24 : 28), PeImageBase, pe32Plus ? 8 : 4);
    const std::size_t directoryTable = optional + (pe32Plus ? 112 : 96);
    PutUnsigned(file, directoryTable - 4, 16, 4);
    for (const PeDirectory& directory : directories) {
        PutUnsigned(file, directoryTable + directory.index * 8, directory.rva, 4);
        PutUnsigned(file, directoryTable + directory.index * 8 + 4, directory.size, 4);
    }

    const Bytes code(0x200, 0xCC);
    // For PE32 the section headers start at 0x58 + 224 = 0x138, and the two of them end at 0x188,
    // inside the reserved 0x400 bytes.
    const std::size_t table = optional + optionalSize;
    const char* names[] = {".text", name};
    const std::uint32_t rvas[] = {CodeRva, ResourceRva};
    const std::size_t sizes[] = {code.size(), section.size()};
    const std::size_t offsets[] = {0x400 + section.size(), 0x400};  // the data first in the file, code after
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t header = table + 40 * i;
        for (std::size_t c = 0; names[i][c] != '\0'; ++c) {
            file[header + c] = static_cast<std::uint8_t>(names[i][c]);
        }
        // The virtual and raw sizes are both the section's length, then come its RVA and its file
        // offset; the names are copied without a terminator.
        PutUnsigned(file, header + 8, sizes[i], 4);
        PutUnsigned(file, header + 12, rvas[i], 4);
        PutUnsigned(file, header + 16, sizes[i], 4);
        PutUnsigned(file, header + 20, offsets[i], 4);
    }
    Append(file, section);
    Append(file, code);
    return file;
}

}  // namespace

Bytes MakePe(bool pe32Plus, const std::vector<PeResource>& resources)
{
    const Bytes section = ResourceSection(resources);
    return PeWithData(pe32Plus, ".rsrc", section, {{2, ResourceRva, section.size()}});
}

Bytes MakePeImporting(bool pe32Plus, const std::vector<PeImport>& imports)
{
    constexpr std::size_t ImportDescriptor = 20;
    constexpr std::size_t DelayDescriptor = 32;
    const auto direct = static_cast<std::size_t>(
        std::ranges::count(imports, PeImport::Table::Import, [](const PeImport& i) { return i.table; }));
    // E.g. two direct imports and one delayed: delayTable = 3 × 20 = 60 and delaySize = 2 × 32 =
    // 64, so the names begin at byte 124.
    const std::size_t delayTable = (direct + 1) * ImportDescriptor;
    const std::size_t delaySize = (imports.size() - direct + 1) * DelayDescriptor;
    Bytes section(delayTable + delaySize, 0);
    std::size_t nextImport = 0;
    std::size_t nextDelay = delayTable;
    for (const PeImport& import : imports) {
        // Each name's RVA is ResourceRva plus the section's size before that name is appended.
        const std::size_t nameRva = ResourceRva + section.size();
        section.insert(section.end(), import.library.begin(), import.library.end());
        section.push_back(0);
        if (import.table == PeImport::Table::Import) {
            PutUnsigned(section, nextImport + 12, nameRva, 4);
            nextImport += ImportDescriptor;
        } else {
            const bool rvaBased = import.table == PeImport::Table::DelayRva;
            // Attributes 1 marks an RVA-based name; with 0, DllName holds the address ImageBase +
            // RVA instead.
            PutUnsigned(section, nextDelay, rvaBased ? 1 : 0, 4);
            PutUnsigned(section, nextDelay + 4, rvaBased ? nameRva : PeImageBase + nameRva, 4);
            nextDelay += DelayDescriptor;
        }
    }
    AlignTo(section, 0x200);
    // Directory 1 (import) covers the direct descriptors and their terminator; directory 13 (delay
    // import) covers the rest of the tables.
    return PeWithData(
        pe32Plus, ".idata", section,
        {{1, ResourceRva, delayTable}, {13, static_cast<std::uint32_t>(ResourceRva + delayTable), delaySize}});
}

Bytes MakeElf(bool is64, bool bigEndian, const std::vector<ElfSection>& sections)
{
    const std::size_t headerSize = is64 ? 64 : 52;
    const std::size_t entrySize = is64 ? 64 : 40;
    Bytes file(headerSize, 0);
    file[0] = 0x7F;
    file[1] = 'E';
    file[2] = 'L';
    file[3] = 'F';
    file[4] = is64 ? 2 : 1;
    file[5] = bigEndian ? 2 : 1;
    file[6] = 1;
    const auto put = [&](Bytes& bytes, std::size_t offset, std::uint64_t value, std::size_t width) {
        PutUnsigned(bytes, offset, value, width, bigEndian);
    };
    put(file, 16, 2, 2);              // executable
    put(file, 18, is64 ? 62 : 3, 2);  // x86-64 / i386
    put(file, 20, 1, 4);

    std::vector<ElfSection> all = sections;
    // The name table is added as a type-3 (string table) section that lists its own name too; its
    // leading zero byte makes offset 0 the empty name of the null entry.
    all.push_back({".shstrtab", {}, 3});
    Bytes names(1, 0);
    std::vector<std::size_t> nameOffsets;
    for (const auto& section : all) {
        nameOffsets.push_back(names.size());
        names.insert(names.end(), section.name.begin(), section.name.end());
        names.push_back(0);
    }
    all.back().data = names;

    std::vector<std::size_t> dataOffsets;
    for (const auto& section : all) {
        AlignTo(file, 8);
        dataOffsets.push_back(file.size());
        // A type-8 (NOBITS) section gets an offset but no bytes in the file, yet its recorded size
        // is still its data's length.
        if (section.type != 8) {
            Append(file, section.data);
        }
    }
    AlignTo(file, 8);
    const std::size_t table = file.size();
    file.resize(table + entrySize * (all.size() + 1), 0);  // entry 0 is the null section
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::size_t entry = table + entrySize * (i + 1);
        put(file, entry, nameOffsets[i], 4);
        put(file, entry + 4, all[i].type, 4);
        put(file, entry + 8, all[i].type == 3 ? 0 : 2, is64 ? 8 : 4);  // allocated
        put(file, entry + (is64 ? 24 : 16), dataOffsets[i], is64 ? 8 : 4);
        put(file, entry + (is64 ? 32 : 20), all[i].data.size(), is64 ? 8 : 4);
    }
    // The section count includes the null entry, and .shstrtab's index equals all.size() because
    // it is last; e.g. one given section gives count 3 and index 2.
    put(file, is64 ? 40 : 32, table, is64 ? 8 : 4);
    put(file, is64 ? 52 : 40, headerSize, 2);
    put(file, is64 ? 58 : 46, entrySize, 2);
    put(file, is64 ? 60 : 48, all.size() + 1, 2);
    put(file, is64 ? 62 : 50, all.size(), 2);
    return file;
}

namespace {

// The icon directory and its entries; an entry ends with the image's offset in
// a .ico file (16 bytes) or with its resource name in a group (14 bytes).
Bytes IconDirectory(const std::vector<IconImage>& images, bool group)
{
    const std::size_t entrySize = group ? 14 : 16;
    Bytes bytes;
    PutUnsigned(bytes, 2, 1, 2);
    PutUnsigned(bytes, 4, images.size(), 2);
    // In a .ico file the images follow the directory in order, so with two images of 100 and 200
    // bytes they sit at 38 and 138; a group writes names instead.
    std::size_t offset = 6 + entrySize * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const std::size_t entry = 6 + entrySize * i;
        bytes.resize(entry + entrySize, 0);
        bytes[entry] = bytes[entry + 1] = images[i].size;
        PutUnsigned(bytes, entry + 4, 1, 2);
        PutUnsigned(bytes, entry + 6, 32, 2);
        PutUnsigned(bytes, entry + 8, images[i].bytes.size(), 4);
        PutUnsigned(bytes, entry + 12, group ? images[i].name : offset, group ? 2 : 4);
        offset += images[i].bytes.size();
    }
    return bytes;
}

}  // namespace

Bytes MakeIcoFile(const std::vector<IconImage>& images)
{
    Bytes file = IconDirectory(images, false);
    for (const auto& image : images) {
        Append(file, image.bytes);
    }
    return file;
}

Bytes MakeGroupIcon(const std::vector<IconImage>& images)
{
    return IconDirectory(images, true);
}

}  // namespace varolis::test
