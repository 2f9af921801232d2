// Small executables built in memory for the tests of the version and icon
// readers: a PE32 or PE32+ image with a resource section or an import
// section, and an ELF file with named sections, in either class and byte order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varolis::test {

using Bytes = std::vector<std::uint8_t>;

struct PeResource {
    std::uint32_t type;
    std::uint32_t name;
    Bytes data;
};

struct ElfSection {
    std::string name;
    Bytes data;
    std::uint32_t type = 1;  // PROGBITS; 8 is NOBITS
};

// A PE image with a small code section and a resource section holding
// `resources` (each in language 040C), in the order of the resource directory.
Bytes MakePe(bool pe32Plus, const std::vector<PeResource>& resources);

// Where MakePe puts the resource section (its directories first) in the file.
constexpr std::size_t PeResourceSectionData = 0x400;

// The image base of MakePe's and MakePeImporting's images.
constexpr std::uint64_t PeImageBase = 0x400000;

// A DLL a program imports, and the table that names it: the import table, or
// the delay-load table with the name's RVA or (as old linkers wrote it) its
// address in the loaded image.
struct PeImport {
    enum class Table { Import, DelayRva, DelayAddress };
    std::string library;
    Table table = Table::Import;
};

// A PE image like MakePe's whose data section (at PeResourceSectionData in the
// file) holds the import table, then the delay-load table, each ending with an
// empty descriptor, then the names.
Bytes MakePeImporting(bool pe32Plus, const std::vector<PeImport>& imports);

Bytes MakeElf(bool is64, bool bigEndian, const std::vector<ElfSection>& sections);

struct IconImage {
    std::uint8_t size;   // width and height in pixels
    std::uint16_t name;  // resource name of the RT_ICON image
    Bytes bytes;
};

// A .ico file of the images.
Bytes MakeIcoFile(const std::vector<IconImage>& images);

// The RT_GROUP_ICON resource naming the images.
Bytes MakeGroupIcon(const std::vector<IconImage>& images);

}  // namespace varolis::test
