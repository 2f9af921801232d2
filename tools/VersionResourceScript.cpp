/*
 * Writes the same VersionBlockContents as a VERSIONINFO resource script instead of bytes. The
 * header gives the two version numbers and fixed fields with the values the block writer uses,
 * then one BLOCK per string table holding quoted VALUE lines, then the Translation words. A
 * missing file version is written as 0,0,0,0, since the statement always carries FILEVERSION. Any
 * text that cannot be quoted, or a table name that is not eight hex digits, fails the whole
 * script.
 */
#include "tools/VersionResourceScript.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace varolis {

namespace {

std::string Numbers(const VersionNumbers& numbers)
{
    return std::to_string(numbers[0]) + "," + std::to_string(numbers[1]) + "," + std::to_string(numbers[2]) + "," +
           std::to_string(numbers[3]);
}

std::string Word(unsigned value)
{
    char text[8];
    // The mask keeps the text at "0x" plus four digits, seven characters and a NUL, within the
    // eight-byte buffer.
    std::snprintf(text, sizeof text, "0x%04X", value & 0xFFFFU);
    return text;
}

// A quoted string of the script: quotes doubled, backslashes and the three
// allowed control characters escaped; nullopt for any other control character.
std::optional<std::string> Quoted(const std::string& text, bool terminated)
{
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\"\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\t':
            quoted += "\\t";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        default:
            // Compared as unsigned, so bytes of UTF-8 sequences (0x80 and up) pass unchanged; only
            // C0 controls and DEL are refused.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                return std::nullopt;
            }
            quoted += c;
        }
    }
    if (terminated) {
        quoted += "\\0";  // stored with its NUL, counted in its length, as the block writer does
    }
    return quoted + "\"";
}

bool IsTableName(const std::string& name)
{
    // The cast keeps bytes above 0x7F from reaching isxdigit as negative values.
    return name.size() == 8 &&
           std::all_of(name.begin(), name.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::optional<std::string> WriteVersionResourceScript(const VersionBlockContents& contents)
{
    // Code page 65001 lets the UTF-8 texts pass through unchanged.
    std::string script = "#pragma code_page(65001)\n1 VERSIONINFO\n";
    const VersionNumbers file = contents.fileVersion.value_or(VersionNumbers{});
    script += "FILEVERSION " + Numbers(file) + "\nPRODUCTVERSION " + Numbers(contents.productVersion) + "\n";
    script += "FILEFLAGSMASK 0x3F\nFILEFLAGS 0x0\nFILEOS 0x40004\nFILETYPE 0x1\nFILESUBTYPE 0x0\nBEGIN\n";
    if (!contents.stringTables.empty()) {
        script += "    BLOCK \"StringFileInfo\"\n    BEGIN\n";
        for (const auto& table : contents.stringTables) {
            if (!IsTableName(table.name)) {
                return std::nullopt;
            }
            script += "        BLOCK \"" + table.name + "\"\n        BEGIN\n";
            for (const auto& string : table.strings) {
                // Keys are never written with a NUL; only values follow their terminated flag.
                const auto key = Quoted(string.key, false);
                const auto value = Quoted(string.value, string.terminated);
                if (!key || !value) {
                    return std::nullopt;
                }
                script += "            VALUE " + *key + ", " + *value + "\n";
            }
            script += "        END\n";
        }
        script += "    END\n";
    }
    if (contents.translation) {
        script += "    BLOCK \"VarFileInfo\"\n    BEGIN\n        VALUE \"Translation\"";
        const auto& bytes = *contents.translation;
        // Two bytes form one little-endian word: 0x0C, 0x04 gives 0x040C; an odd last byte is left
        // out.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            script += ", " + Word(bytes[i] | (unsigned{bytes[i + 1]} << 8));
        }
        script += "\n    END\n";
    }
    return script + "END\n";
}

}  // namespace varolis
