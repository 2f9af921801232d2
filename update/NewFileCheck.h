// The check a downloaded executable passes before it is put in place: it must
// be a plain file (no link, pipe or folder) that only its owner can change,
// so the bytes whose signature is checked are the bytes that are renamed into
// place, and its signature must pass VerifySignedFile. The update dialog runs
// it after the download and again just before the swap.
#pragma once

#include "update/Signature.h"

#include <filesystem>
#include <string_view>

namespace varolis {

// Refuses anything but a regular file under `file` itself
// (SignatureRefusal::NotPlainFile), makes the file readable and writable by
// its owner only, then checks its signature.
SignatureResult CheckNewFile(const std::filesystem::path& file, std::string_view trustedSigner,
                             std::string_view program, std::string_view version);

}  // namespace varolis
