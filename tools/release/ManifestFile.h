// The release tool's writer of the update manifest (Update.xml): creates a
// manifest with one program entry, or sets one program's entry in an existing
// manifest, keeping every other byte of it. Elements are found the way the
// update dialog's tag scanner finds them, so the entry that is replaced is the
// one the dialog reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varolis {

struct ManifestEntry {
    std::string program, version, fileName, dateTime;
};

struct ManifestEdit {
    std::optional<std::string> text;  // the new manifest
    std::string error;                // one line, when text is nullopt
};

// A new manifest when `existing` is nullopt; otherwise `existing` with the
// first PROGRAM NAME="program" element after the TERVANE tag replaced, or a
// new one added just before TERVANE's closing tag. Values holding '<', '>',
// '"' or control characters are refused: the manifest format cannot carry them;
// so are values that are not UTF-8 or hold invisible formatting characters
// (direction marks and overrides, ...), which the update dialog would not show.
ManifestEdit SetManifestEntry(std::optional<std::string_view> existing, const ManifestEntry& entry);

}  // namespace varolis
