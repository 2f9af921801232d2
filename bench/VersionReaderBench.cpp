// The version reader on a large file: ReadVersionStrings with the About box's
// ten keys on a 200 MiB Windows executable whose resource section sits at the
// end of the file, against the same call on a 100 KiB one built alike. The
// large file is sparse (a hole between the code and the resources), so making
// it writes a few kilobytes only.
#include "bench/Measure.h"
#include "fileinfo/VersionInfo.h"
#include "platform/BinaryFile.h"
#include "tests/support/ExecutableFixtures.h"
#include "tools/VersionBlockWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace varolis::bench {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

constexpr int Pairs = 11;
constexpr int CallsPerRun = 200;

// A value for each of the ten keys, in the order of VersionKeys.
const std::array<std::string, varolis::VersionKeys.size()> TenValues = {
    "Tervane",          "Varolis",    "Colour codes",        "1.0",         "1.0.0.2",
    "(C) 2026 Tervane", "Four bands", "www.tervane.example", "Varolis.exe", "Varolis is a trademark"};

std::uint32_t Word(const Bytes& bytes, std::size_t offset, std::size_t width)
{
    return static_cast<std::uint32_t>(UnsignedAt(bytes, offset, width));
}

void PutWord(Bytes& bytes, std::size_t offset, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i) {
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Writes `pe` (as MakePe lays it out: headers, resource section, code) to
// `path` with the code right after the headers and the resource section
// moved to the end of a file of about `fileSize` bytes; the gap is a hole.
void WriteWithResourcesAtEnd(const fs::path& path, Bytes pe, std::uint64_t fileSize)
{
    const std::size_t coff = Word(pe, 0x3C, 4) + 4;
    const std::size_t sections = Word(pe, coff + 2, 2);
    const std::size_t table = coff + 20 + Word(pe, coff + 16, 2);
    Bytes resources;
    Bytes code;
    std::size_t resourceHeader = 0;
    for (std::size_t i = 0; i < sections; ++i) {
        const std::size_t header = table + 40 * i;
        const std::uint32_t size = Word(pe, header + 16, 4);
        const std::uint32_t offset = Word(pe, header + 20, 4);
        Bytes data(pe.begin() + offset, pe.begin() + offset + size);
        if (std::memcmp(&pe[header], ".rsrc", 5) == 0) {
            resources = std::move(data);
            resourceHeader = header;
        } else {
            code = std::move(data);
            PutWord(pe, header + 20, static_cast<std::uint32_t>(test::PeResourceSectionData));
        }
    }
    const std::uint64_t resourceOffset = (fileSize - resources.size()) & ~std::uint64_t{0x1FF};
    PutWord(pe, resourceHeader + 20, static_cast<std::uint32_t>(resourceOffset));
    const auto write = [](std::ofstream& out, const std::uint8_t* bytes, std::size_t count) {
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(count));
    };
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    write(out, pe.data(), test::PeResourceSectionData);
    write(out, code.data(), code.size());
    out.seekp(static_cast<std::streamoff>(resourceOffset));  // past the end: the gap stays a hole
    write(out, resources.data(), resources.size());
}

}  // namespace
}  // namespace varolis::bench

int main()
{
    using namespace varolis;
    using namespace varolis::bench;
    VersionBlockContents contents;
    contents.fileVersion = VersionNumbers{1, 0, 0, 2};
    VersionBlockContents::StringTable table{"040C04E4", {}};
    const std::vector<std::string> keys = VersionKeyList();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        table.strings.push_back({keys[i], TenValues[i]});
    }
    contents.stringTables = {table};
    contents.translation = TranslationBytes({{0x040C, 0x04E4}});
    const test::Bytes pe = test::MakePe(false, {{16, 1, WriteVersionBlock(contents).value()}});

    const fs::path folder = fs::temp_directory_path() / ("varolis-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path large = folder / "large.exe";
    const fs::path small = folder / "small.exe";
    WriteWithResourcesAtEnd(large, pe, std::uint64_t{200} << 20);
    WriteWithResourcesAtEnd(small, pe, std::uint64_t{100} << 10);

    bool read = true;
    const auto run = [&](const fs::path& path) {
        return Seconds([&] {
            for (int i = 0; i < CallsPerRun; ++i) {
                const VersionStrings strings = ReadVersionStrings(path, keys);
                read = read && strings.outcome == VersionReadOutcome::StringsRead &&
                       strings.values.back() == TenValues.back();
            }
        });
    };
    const auto pairs = RunPairs<double>(
        Pairs, [&] { return run(large); }, [&] { return run(small); });
    const std::uint64_t largeSize = fs::file_size(large);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (!read) {
        std::fprintf(stderr, "version reader bench: the strings were not read\n");
        return 1;
    }
    PrintResult("version", MedianRatio(pairs),
                Format("%.1f us", MedianOf(pairs, true) * 1e6 / CallsPerRun) + " vs " +
                    Format("%.1f us", MedianOf(pairs, false) * 1e6 / CallsPerRun) + " a call, " +
                    Format("%.0f MiB", static_cast<double>(largeSize) / (1 << 20)) + " file");
    return 0;
}
