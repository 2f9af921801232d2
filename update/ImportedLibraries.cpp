/*
 * Reads the import and delay-import directories of a PE image, collects the DLL names they point
 * to, and reports which of them the program's folder and the system folder lack. AddNames walks
 * one descriptor table at a time, taking each name RVA from a lambda written for that table's
 * layout. LibraryNameAt reads and checks each name, and NameList keeps the first spelling of every
 * name while dropping later ones that differ only in case. Any descriptor or name that cannot be
 * read makes ImportedLibraries return nullopt, which MissingLibraries turns into an empty list.
 */
#include "update/ImportedLibraries.h"

#include "platform/PeImage.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <array>
#include <set>
#include <system_error>

namespace varolis {

namespace {

constexpr std::uint64_t ImportDescriptorSize = 20;  // ..., Name at 12, FirstThunk at 16
constexpr std::uint64_t DelayDescriptorSize = 32;   // Attributes at 0, DllNameRVA at 4
constexpr std::uint32_t DelayRvaBased = 1;

// The KnownDLLs of Windows 10 and 11, and ntdll.dll, which every process has.
constexpr std::array<std::string_view, 29> KnownLibraries{
    "advapi32.dll", "clbcatq.dll",  "combase.dll",  "comdlg32.dll", "coml2.dll",    "difxapi.dll",
    "gdi32.dll",    "gdiplus.dll",  "imagehlp.dll", "imm32.dll",    "kernel32.dll", "msctf.dll",
    "msvcrt.dll",   "normaliz.dll", "nsi.dll",      "ntdll.dll",    "ole32.dll",    "oleaut32.dll",
    "psapi.dll",    "rpcrt4.dll",   "sechost.dll",  "setupapi.dll", "shcore.dll",   "shell32.dll",
    "shlwapi.dll",  "user32.dll",   "wldap32.dll",  "ws2_32.dll",   "wow64.dll",
};

// Folds only ASCII A–Z, so other bytes compare as they are: "KERNEL32.DLL" becomes "kernel32.dll".
std::string Lowered(std::string_view name)
{
    std::string lowered(name);
    std::ranges::transform(lowered, lowered.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lowered;
}

bool IsFileNameCharacter(std::uint8_t c)
{
    constexpr std::string_view Refused = "\\/:*?\"<>|";
    // Space, control bytes, bytes from 0x7F up, path separators and wildcard characters all fail,
    // so a name holding any of them rejects the whole table.
    return c > 0x20 && c < 0x7F && Refused.find(static_cast<char>(c)) == std::string_view::npos;
}

// The null-terminated file name at `rva`; nullopt when it does not end within
// the longest name or holds anything but printable ASCII of a file name.
std::optional<std::string> LibraryNameAt(const PeImage& image, std::uint64_t rva)
{
    // The extra byte leaves room for the terminating zero after a name of the full 255 characters.
    const auto bytes = image.ReadUpTo(rva, LongestLibraryName + 1);
    if (!bytes) {
        return std::nullopt;
    }
    const auto end = std::ranges::find(*bytes, std::uint8_t{0});
    // Rejects a name with no zero within the bytes read, an empty name, and a name with a refused
    // byte.
    if (end == bytes->end() || end == bytes->begin() || !std::all_of(bytes->begin(), end, IsFileNameCharacter)) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), end);
}

class NameList {
public:
    void Add(std::string name)
    {
        // Insert reports false for a name already seen in any case, so "KERNEL32.dll" after
        // "kernel32.dll" is dropped and the first spelling stays.
        if (seen_.insert(Lowered(name)).second) {
            names_.push_back(std::move(name));
        }
    }
    std::vector<std::string> Names() && { return std::move(names_); }

private:
    std::vector<std::string> names_;
    std::set<std::string> seen_;
};

// Adds the names of one table of descriptors of `size` bytes, which ends at the
// first whose name is 0, after MostImportedLibraries names at the most;
// `nameOf` gives a descriptor's name RVA (nullopt: malformed). False when the
// table cannot be read.
template <typename NameOf>
bool AddNames(const PeImage& image, std::uint32_t directory, std::uint64_t size, NameOf nameOf, NameList& names)
{
    // The loop ends only through its returns. Entries 0 to 1023 may carry names, so a terminator
    // at index 1024 still succeeds, while a named entry there fails.
    for (std::uint64_t i = 0;; ++i) {
        const auto descriptor = image.ReadAt(std::uint64_t{directory} + i * size, size);
        // An unreadable descriptor gives nullopt, which fails below instead of ending the table.
        const std::optional<std::uint64_t> nameRva = descriptor ? nameOf(*descriptor) : std::nullopt;
        // A nullopt never equals 0, so only a descriptor that was read and names RVA 0 ends the
        // table.
        if (nameRva == std::uint64_t{0}) {
            return true;
        }
        std::optional<std::string> name =
            nameRva && i < MostImportedLibraries ? LibraryNameAt(image, *nameRva) : std::nullopt;
        if (!name) {
            return false;
        }
        names.Add(std::move(*name));
    }
}

}  // namespace

std::optional<std::vector<std::string>> ImportedLibraries(const BinaryFile& file)
{
    const std::optional<PeImage> image = PeImage::Open(file);
    if (!image) {
        return std::nullopt;
    }
    NameList names;
    // An image without this directory simply adds no names; that is not a fault.
    if (const auto imports = image->Directory(pe_directory::Import)) {
        const auto nameOf = [](std::span<const std::uint8_t> descriptor) -> std::optional<std::uint64_t> {
            return UnsignedAt(descriptor, 12, 4);
        };
        if (!AddNames(*image, imports->rva, ImportDescriptorSize, nameOf, names)) {
            return std::nullopt;
        }
    }
    if (const auto delayed = image->Directory(pe_directory::DelayImport)) {
        // Old linkers wrote addresses, not RVAs, into these descriptors.
        const std::uint64_t base = image->ImageBase();
        const auto nameOf = [base](std::span<const std::uint8_t> descriptor) -> std::optional<std::uint64_t> {
            const std::uint64_t name = UnsignedAt(descriptor, 4, 4);
            // A zero name passes as the terminator. A name with the RVA attribute bit set passes
            // unchanged.
            if (name == 0 || (UnsignedAt(descriptor, 0, 4) & DelayRvaBased) != 0) {
                return name;
            }
            // Otherwise the value is an address: with base 0x400000, 0x401200 gives RVA 0x1200,
            // and a value below the base is malformed.
            return name >= base ? std::optional<std::uint64_t>(name - base) : std::nullopt;
        };
        if (!AddNames(*image, delayed->rva, DelayDescriptorSize, nameOf, names)) {
            return std::nullopt;
        }
    }
    return std::move(names).Names();
}

bool IsAlwaysPresentLibrary(std::string_view name)
{
    const std::string lowered = Lowered(name);
    return lowered.starts_with("api-ms-win-") || lowered.starts_with("ext-ms-") ||
           std::ranges::find(KnownLibraries, lowered) != KnownLibraries.end();
}

std::vector<std::string> MissingLibraries(const std::filesystem::path& program, const std::filesystem::path& folder,
                                          const std::optional<std::filesystem::path>& systemFolder)
{
    const Result<RegularFile> opening = RegularFile::Open(program);
    if (!opening) {
        // A program that cannot be opened reports nothing missing, the same as a non-PE file.
        return {};
    }
    const BinaryFile file(*opening);
    const std::optional<std::vector<std::string>> imports = ImportedLibraries(file);
    if (!imports) {
        return {};
    }
    // The folder's names, without case as Windows compares them.
    std::set<std::string> held;
    std::error_code error;
    // Listing stops at the first error; an unreadable folder leaves the set empty, so every import
    // found neither here nor in the system folder is reported.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::u8string name = entry->path().filename().u8string();
        held.insert(Lowered(std::string(name.begin(), name.end())));
    }
    std::vector<std::string> missing;
    for (const std::string& name : *imports) {
        std::error_code ignored;
        if (!IsAlwaysPresentLibrary(name) && !held.contains(Lowered(name)) &&
            !(systemFolder && std::filesystem::is_regular_file(*systemFolder / name, ignored))) {
            missing.push_back(name);
        }
    }
    return missing;
}

}  // namespace varolis
