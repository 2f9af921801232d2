// libFuzzer target: the readers of outside executables on any bytes. The input
// is read as a file (PE resources, ELF sections, version block, first icon) and
// as a version block itself; each query's value must lie within the block and
// an icon must hold at least its directory, whatever the input.
#include "platform/FileIcon.h"
#include "platform/VersionResource.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void QueryAll(std::span<const std::uint8_t> block)
{
    Require(!varolis::QueryVersionValue(block, "\\") ||
            varolis::QueryVersionValue(block, "\\")->bytes.size() <= block.size());
    const auto translation = varolis::QueryVersionValue(block, "\\VarFileInfo\\Translation");
    if (!translation || translation->bytes.size() < 4) {
        return;
    }
    const auto& pair = translation->bytes;
    char name[9];
    std::snprintf(name, sizeof name, "%02X%02X%02X%02X", pair[1], pair[0], pair[3], pair[2]);
    for (const char* key : {"CompanyName", "FileVersion", "LegalTrademarks"}) {
        const auto value = varolis::QueryVersionValue(block, std::string("\\StringFileInfo\\") + name + "\\" + key);
        if (value) {
            Require(value->bytes.size() <= block.size());
            Require(!value->text || value->length * 2 == value->bytes.size());
            (void)value->Text();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    QueryAll(bytes);

    if (const auto block = varolis::ReadVersionBlock(bytes)) {
        Require(block->size() <= size && block->size() <= 0xFFFF);
        QueryAll(*block);
    }
    if (const auto icon = varolis::ExtractFirstIcon(bytes)) {
        Require(icon->size() >= 6 + 16);
    }
    return 0;
}
