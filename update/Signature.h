// The authenticity check of a downloaded executable: a minisign signature
// appended to the file must verify against the trusted key, name this program
// and the offered version in its trusted comment, and the file's own
// FileVersion must be that version too.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace varolis {

struct SignatureResult {
    bool ok = false;
    std::string reason;  // short, for the status line
};

SignatureResult VerifySignedFile(const std::filesystem::path& file, std::string_view trustedSigner,
                                 std::string_view program, std::string_view version);

}  // namespace varolis
