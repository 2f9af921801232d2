// The headers of a Windows executable or DLL (PE32 or PE32+, any machine):
// its image base, its data directories and where an address relative to the
// image lies in the file. The readers of resources and of imported libraries
// start from it; the file is not trusted, and every read is bounded.
#pragma once

#include "platform/BinaryFile.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace varolis {

namespace pe_directory {
inline constexpr std::uint32_t Import = 1;
inline constexpr std::uint32_t Resource = 2;
inline constexpr std::uint32_t DelayImport = 13;
}  // namespace pe_directory

// An area of the loaded image: its address relative to the image base, and its size.
struct ImageRange {
    std::uint32_t rva = 0;
    std::uint32_t size = 0;
};

class PeImage {
public:
    // nullopt when the file is not a PE image. The file must outlive the image.
    static std::optional<PeImage> Open(const BinaryFile& file);

    const BinaryFile& File() const { return *file_; }
    std::uint64_t ImageBase() const { return imageBase_; }

    // The data directory of that index; nullopt when the image has none there
    // or it is empty.
    std::optional<ImageRange> Directory(std::uint32_t index) const;

    // Where the `size` bytes at `rva` lie in the file; nullopt unless a
    // section holds all of them in the file.
    std::optional<std::uint64_t> FileOffsetOf(std::uint64_t rva, std::uint64_t size) const;

    // The `size` bytes at `rva`, read from the file.
    std::optional<std::vector<std::uint8_t>> ReadAt(std::uint64_t rva, std::uint64_t size) const;
    // The bytes from `rva` on, at most `most` of them: as many as the section
    // holding `rva` has in the file (for texts whose end is not known).
    std::optional<std::vector<std::uint8_t>> ReadUpTo(std::uint64_t rva, std::uint64_t most) const;

private:
    struct Section {
        std::uint32_t virtualAddress, virtualSize, rawSize, rawOffset;
    };

    // The part of the file from `rva` to the end of what `section` holds there.
    std::optional<FileRange> HeldBy(const Section& section, std::uint64_t rva) const;

    PeImage(const BinaryFile& file, std::uint64_t imageBase, std::vector<ImageRange> directories,
            std::vector<Section> sections);

    const BinaryFile* file_;
    std::uint64_t imageBase_;
    std::vector<ImageRange> directories_;
    std::vector<Section> sections_;
};

}  // namespace varolis
