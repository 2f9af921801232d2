// varolis-versionblock: writes the version information block that the build
// embeds in a program, from the settings given on its command line.
//   varolis-versionblock --output=FILE [--file-version=V] [--product-version=V]
//       [--company=T] [--product-name=T] [--description=T] [--copyright=T]
//       [--comments=T] [--internal-name=T] [--original-filename=T] [--trademarks=T]
// Each option is one argument, so that an empty text stays an argument.
// The string table is "040C04E4" (French, Windows-1252) and the translation
// table names that pair; texts are UTF-8 on the command line.
#include "tools/VersionBlockWriter.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace {

// Options in the order of the keys in the string table.
constexpr std::pair<std::string_view, std::string_view> KeyOptions[] = {
    {"--company", "CompanyName"},
    {"--product-name", "ProductName"},
    {"--description", "FileDescription"},
    {"--product-version", "ProductVersion"},
    {"--file-version", "FileVersion"},
    {"--copyright", "LegalCopyright"},
    {"--comments", "Comments"},
    {"--internal-name", "InternalName"},
    {"--original-filename", "OriginalFilename"},
    {"--trademarks", "LegalTrademarks"},
};

int Fail(const std::string& reason)
{
    std::fprintf(stderr, "varolis-versionblock: %s\n", reason.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string, std::less<>> options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::size_t equals = argument.find('=');
        if (equals == std::string_view::npos) {
            return Fail("expected --option=value, not " + std::string(argument));
        }
        options[std::string(argument.substr(0, equals))] = argument.substr(equals + 1);
    }
    const auto output = options.find("--output");
    if (output == options.end()) {
        return Fail("--output=FILE is required");
    }
    varolis::VersionBlockContents contents;
    varolis::VersionBlockContents::StringTable table{"040C04E4", {}};
    for (const auto& [option, key] : KeyOptions) {
        const auto given = options.find(option);
        table.strings.push_back({std::string(key), given == options.end() ? std::string() : given->second, true});
    }
    for (const auto& given : options) {
        const std::string& option = given.first;
        const bool known = option == "--output" || std::any_of(std::begin(KeyOptions), std::end(KeyOptions),
                                                               [&](const auto& entry) { return entry.first == option; });
        if (!known) {
            return Fail("unknown option " + option);
        }
    }
    contents.fileVersion = varolis::ParseVersionNumbers(options["--file-version"]);
    contents.productVersion = varolis::ParseVersionNumbers(options["--product-version"]);
    contents.stringTables.push_back(table);
    contents.translation = varolis::TranslationBytes({{0x040C, 0x04E4}});
    const auto block = varolis::WriteVersionBlock(contents);
    if (!block) {
        return Fail("the texts are too long for a version block");
    }
    std::ofstream file(output->second, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(block->data()), static_cast<std::streamsize>(block->size()));
    if (!file.flush()) {
        return Fail("cannot write " + output->second);
    }
    return 0;
}
