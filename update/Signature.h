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

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace varolis {

inline constexpr std::string_view SignedFileMagic = "VAROLSIG";
inline constexpr std::size_t SignedFileTrailerSize = 16;  // length + magic
inline constexpr std::size_t MaxSignatureTextSize = 4096;

// The short reasons a check gives, for the status line.
namespace signature_reason {
inline constexpr std::string_view NoTrustedKey = "no trusted key";
inline constexpr std::string_view BadTrustedKey = "bad trusted key";
inline constexpr std::string_view CannotRead = "cannot read file";
inline constexpr std::string_view NoSignature = "no signature";
inline constexpr std::string_view DamagedSignature = "damaged signature";
inline constexpr std::string_view LegacySignature = "legacy signature";
inline constexpr std::string_view UntrustedKey = "untrusted key";
inline constexpr std::string_view BadSignature = "bad signature";
inline constexpr std::string_view BadTrustedComment = "bad trusted comment";
inline constexpr std::string_view OtherProgram = "signed for another program";
inline constexpr std::string_view OtherVersion = "signed for another version";
inline constexpr std::string_view FileVersionDiffers = "file version differs";
}  // namespace signature_reason

struct SignatureResult {
    bool ok = false;
    std::string reason;  // short, for the status line; empty when ok
};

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
