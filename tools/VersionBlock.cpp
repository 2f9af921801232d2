// varolis-versionblock: writes the version information block that the build
// embeds in a program, from the settings given on its command line.
//   varolis-versionblock --output=FILE [--format=block|rc] [--file-version=V] [--product-version=V]
//       [--company=T] [--product-name=T] [--description=T] [--copyright=T]
//       [--comments=T] [--internal-name=T] [--original-filename=T] [--trademarks=T]
// The block is written as its bytes (--format=block, the default), or as the
// VERSIONINFO statement of a resource script for a Windows build (--format=rc).
// Each option is one argument, so that an empty text stays an argument.
// The string table is "040C04E4" (French, Windows-1252) and the translation
// table names that pair; texts are UTF-8 on the command line.
#include "fileinfo/VersionInfo.h"
#include "tools/VersionBlockWriter.h"
#include "tools/VersionResourceScript.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace {

// The option of each version key, in the order of varolis::VersionKeys.
constexpr std::array<std::string_view, varolis::VersionKeys.size()> KeyOptions = {
    "--company",   "--product-name", "--description",   "--product-version",   "--file-version",
    "--copyright", "--comments",     "--internal-name", "--original-filename", "--trademarks",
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
    for (std::size_t i = 0; i < KeyOptions.size(); ++i) {
        const auto given = options.find(KeyOptions[i]);
        table.strings.push_back(
            {std::string(varolis::VersionKeys[i]), given == options.end() ? std::string() : given->second, true});
    }
    for (const auto& given : options) {
        const std::string& option = given.first;
        const bool known = option == "--output" || option == "--format" ||
                           std::find(KeyOptions.begin(), KeyOptions.end(), option) != KeyOptions.end();
        if (!known) {
            return Fail("unknown option " + option);
        }
    }
    contents.fileVersion = varolis::ParseVersionNumbers(options["--file-version"]);
    contents.productVersion = varolis::ParseVersionNumbers(options["--product-version"]);
    contents.stringTables.push_back(table);
    contents.translation = varolis::TranslationBytes({{0x040C, 0x04E4}});
    std::string bytes;
    const std::string format = options.contains("--format") ? options["--format"] : "block";
    if (format == "block") {
        const auto block = varolis::WriteVersionBlock(contents);
        if (!block) {
            return Fail("the texts are too long for a version block");
        }
        bytes.assign(block->begin(), block->end());
    } else if (format == "rc") {
        const auto script = varolis::WriteVersionResourceScript(contents);
        if (!script) {
            return Fail("a text holds a control character a resource script cannot carry");
        }
        bytes = *script;
    } else {
        return Fail("unknown format " + format + " (block or rc)");
    }
    std::ofstream file(output->second, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) {
        return Fail("cannot write " + output->second);
    }
    return 0;
}
