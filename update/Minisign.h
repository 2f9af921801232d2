// The key and signature texts of minisign, the maker's signing tool: public
// keys (the one-line base64 form and the two-line .pub file), signatures (the
// four-line .minisig text) and the Ed25519 signature over the BLAKE2b-512
// prehash with its global signature over the trusted comment. The update's
// authenticity check and the release tool build on it.
#pragma once

#include <sodium.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varolis {

using MinisignKeyId = std::array<std::uint8_t, 8>;
using MinisignHash = std::array<std::uint8_t, 64>;  // BLAKE2b-512 of the signed bytes
using Ed25519Signature = std::array<std::uint8_t, 64>;

// Signature algorithms: "ED" signs the BLAKE2b-512 prehash; the legacy "Ed"
// signs the whole message and is refused for updates.
inline constexpr std::string_view MinisignPrehashed = "ED";
inline constexpr std::string_view MinisignLegacy = "Ed";

struct MinisignPublicKey {
    MinisignKeyId keyId{};
    std::array<std::uint8_t, 32> key{};
};

struct MinisignSecretKey {
    MinisignKeyId keyId{};
    std::array<std::uint8_t, 64> key{};  // Ed25519 seed followed by the public key
};

struct MinisignSignature {
    std::array<std::uint8_t, 2> algorithm{};
    MinisignKeyId keyId{};
    Ed25519Signature signature{};
    std::string untrustedComment;  // the text after "untrusted comment: "
    std::string trustedComment;    // the text after "trusted comment: "
    Ed25519Signature globalSignature{};
};

// The key from its base64 line, alone or as the second line after an
// "untrusted comment:" line; surrounding blank space is ignored.
std::optional<MinisignPublicKey> ParseMinisignPublicKey(std::string_view text);
std::string MinisignPublicKeyBase64(const MinisignPublicKey& key);

// The four lines of a signature text (LF or CR LF line ends); nullopt when a
// line is missing, malformed or followed by anything but blank lines.
std::optional<MinisignSignature> ParseMinisignSignature(std::string_view text);
std::string FormatMinisignSignature(const MinisignSignature& signature);

// BLAKE2b-512 computed piece by piece, for files too large to hold at once.
class MinisignHasher {
public:
    MinisignHasher();
    void Update(std::span<const std::uint8_t> bytes);
    MinisignHash Final();

private:
    crypto_generichash_state state_;
};

MinisignHash MinisignPrehash(std::span<const std::uint8_t> bytes);

// True when both signatures verify with the key (the key ids are not compared).
bool VerifyMinisignSignature(const MinisignSignature& signature, const MinisignPublicKey& key,
                             const MinisignHash& hash);
bool VerifyMinisignGlobalSignature(const MinisignSignature& signature, const MinisignPublicKey& key);

// An "ED" signature of the prehash, with the global signature over the
// signature and the trusted comment. Comments must be single lines.
MinisignSignature SignMinisignPrehash(const MinisignSecretKey& secretKey, const MinisignHash& hash,
                                      std::string_view trustedComment, std::string_view untrustedComment);

std::string Base64Encode(std::span<const std::uint8_t> bytes);
// nullopt unless the whole text is standard padded base64.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace varolis
