// libFuzzer target: the reader of the DLL names a program imports, on any
// bytes. Whatever the input, each name it gives is a file name of at most
// LongestLibraryName characters, given once, and no table gives more than
// MostImportedLibraries of them.
#include "update/ImportedLibraries.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>
#include <string>

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const varolis::BinaryFile file(std::span<const std::uint8_t>(data, size));
    const auto names = varolis::ImportedLibraries(file);
    if (!names) {
        return 0;
    }
    Require(names->size() <= 2 * varolis::MostImportedLibraries);
    std::set<std::string> seen;
    for (const std::string& name : *names) {
        Require(!name.empty() && name.size() <= varolis::LongestLibraryName);
        Require(name.find_first_of("\\/:") == std::string::npos);
        Require(seen.insert(name).second);
    }
    return 0;
}
