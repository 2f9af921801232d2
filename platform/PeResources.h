// The resource directory of a Windows executable (PE32 or PE32+, any machine):
// finds a resource by type and name and gives where its data lies in the file.
// The version and icon readers use it for Windows programs.
#pragma once

#include "platform/BinaryFile.h"
#include "platform/PeImage.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace varolis {

namespace resource_type {
inline constexpr std::uint32_t Icon = 3;
inline constexpr std::uint32_t GroupIcon = 14;
inline constexpr std::uint32_t Version = 16;
inline constexpr std::uint32_t Manifest = 24;
}  // namespace resource_type

class PeResources {
public:
    // nullopt when the file is not a PE image or has no resource directory.
    static std::optional<PeResources> Open(BinaryFile& file);

    // The data of the resource of `type` whose integer name is `name`, or of the
    // type's first entry when `name` is nullopt, in its first language. The
    // range lies within the file.
    std::optional<FileRange> Find(std::uint32_t type, std::optional<std::uint32_t> name) const;

private:
    PeResources(PeImage image, std::uint32_t directoryRva);

    std::optional<std::vector<std::uint8_t>> ReadDirectoryBytes(std::uint64_t offset, std::uint64_t size) const;
    std::optional<std::uint32_t> EntryOf(std::uint32_t directoryOffset, std::optional<std::uint32_t> name) const;

    PeImage image_;
    std::uint32_t directoryRva_;
};

}  // namespace varolis
