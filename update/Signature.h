// The authenticity check of a downloaded executable. The maker appends a
// minisign signature of the file's payload to the file itself; the check
// passes only when it verifies against the trusted key, its trusted comment
// names this program and the offered version, and the file's own FileVersion
// is that version too (so a manifest that disagrees with its file cannot cause
// an endless update loop). The update dialog calls it before it puts a new
// file in place; the release tool signs and checks files with it.
//
// Signed file layout (all of it at the end of the payload, which is the
// executable exactly as built):
//
//   payload | signature text | length (8 bytes) | "VAROLSIG" (8 bytes)
//
// The signature text is minisign's four-line .minisig text (LF line ends):
// the untrusted comment, base64("ED" + key id + Ed25519 signature of the
// BLAKE2b-512 hash of the payload), the trusted comment, and base64 of the
// global signature over the signature and the trusted comment. The length is
// the byte count of that text as an unsigned little-endian 64-bit number; it
// is at most MaxSignatureTextSize. The trusted comment holds tab-separated
// name:value fields, for example
//   timestamp:1766000000<TAB>program:Varolis<TAB>version:1.0.0.3
// Saved beside the payload as a .minisig file, the text verifies with
// `minisign -Vm payload -x file.minisig -P key`.
#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace varolis {

inline constexpr std::string_view SignedFileMagic = "VAROLSIG";
inline constexpr std::size_t SignedFileTrailerSize = 16;  // length + magic
inline constexpr std::size_t MaxSignatureTextSize = 4096;

// Why a check refuses a file whose bytes it could read.
enum class SignatureRefusal {
    NoTrustedKey = 1,
    BadTrustedKey,
    NoSignature,
    DamagedSignature,
    LegacySignature,
    UntrustedKey,
    BadSignature,
    BadTrustedComment,
    OtherProgram,
    OtherVersion,
    FileVersionDiffers,
    NotPlainFile,  // the new file is a link, a folder or a device (update/NewFileCheck.h)
};

// The category of SignatureRefusal codes; its messages are the short English
// names the release tool prints ("untrusted key").
const std::error_category& SignatureRefusalCategory();
std::error_code make_error_code(SignatureRefusal refusal);

// Passes, or gives the fault: a SignatureRefusal (what: Doing::Check), or the
// fault met while the file was opened or read, as the reader gave it.
using SignatureResult = Result<>;

// Checks the signed file at `file`. `trustedSigner` is a minisign public key
// (base64 line or .pub text); empty refuses every file. `program` and
// `version` must equal the trusted comment's program and version fields, and
// `version` the file's own FileVersion. Reads the file in pieces, without
// holding it in memory.
SignatureResult VerifySignedFile(const std::filesystem::path& file, std::string_view trustedSigner,
                                 std::string_view program, std::string_view version);

// The trusted comment the release tool signs.
std::string UpdateTrustedComment(std::int64_t timestamp, std::string_view program, std::string_view version);

// What the release tool appends to a payload: the signature text and the trailer.
std::string SignatureBlock(std::string_view signatureText);

// True when the bytes end in a trailer (whatever it measures).
bool HasSignatureTrailer(std::span<const std::uint8_t> file);

}  // namespace varolis

template <>
struct std::is_error_code_enum<varolis::SignatureRefusal> : std::true_type {
};
