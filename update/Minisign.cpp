/*
 * Reads and writes minisign keys and signatures, and makes and checks their Ed25519 signatures
 * through libsodium. Parsing goes through TakeLine and Base64Decode and accepts a text only when
 * each decoded part has its exact byte size; CopyBytes then splits the bytes into the fixed
 * arrays, and formatting rebuilds the same layout. Signing and verifying work on a 64-byte BLAKE2b
 * hash from MinisignHasher. The global signature covers the signature bytes followed by the
 * trusted comment. Base64, hasher setup, signing and verifying first run EnsureSodium, which
 * throws when libsodium cannot start.
 */
#include "update/Minisign.h"

#include "platform/Blanks.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace varolis {

namespace {

constexpr std::string_view UntrustedPrefix = "untrusted comment: ";
constexpr std::string_view TrustedPrefix = "trusted comment: ";
constexpr std::string_view KeyAlgorithm = "Ed";  // Ed25519 keys, whatever the signature form

void EnsureSodium()
{
    // The static is set once, on the first call. sodium_init returns 1 when libsodium is already
    // initialised, so only a negative result is a failure. A failure makes every later call throw
    // as well.
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw std::runtime_error("libsodium could not be initialised");
    }
}

// Splits off the first line (without its LF and a CR before it).
std::string_view TakeLine(std::string_view& text)
{
    // Without an LF the whole rest is the line and text is left empty. So "a\r\nb" gives "a" and
    // leaves "b", and a line that is missing comes out empty.
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

template <std::size_t N>
void CopyBytes(std::array<std::uint8_t, N>& to, const std::vector<std::uint8_t>& from, std::size_t offset)
{
    // There is no bounds check here: each caller has already checked that `from` holds offset + N
    // bytes.
    std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(offset), N, to.begin());
}

// Builds the bytes the global signature covers: the 64 signature bytes followed by the trusted
// comment's text, without its prefix.
std::vector<std::uint8_t> Concat(std::span<const std::uint8_t> a, std::string_view b)
{
    std::vector<std::uint8_t> bytes(a.size() + b.size());
    std::copy(a.begin(), a.end(), bytes.begin());
    std::copy(b.begin(), b.end(), bytes.begin() + static_cast<std::ptrdiff_t>(a.size()));
    return bytes;
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes)
{
    EnsureSodium();
    // The encoded length counts a terminating NUL, which the resize below drops; 3 bytes give a
    // 4-character text.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text)
{
    EnsureSodium();
    // Leaves room for 3 bytes per 4 characters plus slack; "QQ==" gets a 6-byte buffer and decodes
    // to 1 byte.
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    // No characters are ignored (nullptr), so a space or a line end stops decoding early, and the
    // end check then refuses the text.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

std::optional<MinisignPublicKey> ParseMinisignPublicKey(std::string_view text)
{
    text = Trim(text);
    // Handles the .pub form: the comment line is dropped, and everything after it, trimmed, must
    // be the base64 key alone.
    if (text.starts_with("untrusted comment:")) {
        TakeLine(text);
        text = Trim(text);
    }
    const std::optional<std::vector<std::uint8_t>> bytes = Base64Decode(text);
    MinisignPublicKey key;
    // The key must decode to exactly 42 bytes: the 2 algorithm bytes, the 8-byte key id and the
    // 32-byte key.
    if (!bytes || bytes->size() != 2 + key.keyId.size() + key.key.size() ||
        std::string_view(reinterpret_cast<const char*>(bytes->data()), 2) != KeyAlgorithm) {
        return std::nullopt;
    }
    CopyBytes(key.keyId, *bytes, 2);
    CopyBytes(key.key, *bytes, 2 + key.keyId.size());
    return key;
}

std::string MinisignPublicKeyBase64(const MinisignPublicKey& key)
{
    // Writes the same 42-byte layout that ParseMinisignPublicKey reads.
    std::vector<std::uint8_t> bytes(KeyAlgorithm.begin(), KeyAlgorithm.end());
    bytes.insert(bytes.end(), key.keyId.begin(), key.keyId.end());
    bytes.insert(bytes.end(), key.key.begin(), key.key.end());
    return Base64Encode(bytes);
}

std::optional<MinisignSignature> ParseMinisignSignature(std::string_view text)
{
    MinisignSignature signature;
    // Lines are taken in order whatever they hold and are checked only afterwards. A short text
    // yields empty lines, which fail the prefix or size checks.
    const std::string_view untrusted = TakeLine(text);
    const std::optional<std::vector<std::uint8_t>> signatureBytes = Base64Decode(TakeLine(text));
    const std::string_view trusted = TakeLine(text);
    const std::optional<std::vector<std::uint8_t>> globalBytes = Base64Decode(TakeLine(text));
    // The signature line must decode to 2 + 8 + 64 = 74 bytes, and the global line to 64. The
    // algorithm bytes are copied as they come; checking them is left to the caller.
    constexpr std::size_t signatureSize = 2 + sizeof(signature.keyId) + sizeof(signature.signature);
    if (!untrusted.starts_with(UntrustedPrefix) || !trusted.starts_with(TrustedPrefix) || !signatureBytes ||
        signatureBytes->size() != signatureSize || !globalBytes ||
        globalBytes->size() != signature.globalSignature.size() || !Trim(text).empty()) {
        return std::nullopt;
    }
    CopyBytes(signature.algorithm, *signatureBytes, 0);
    CopyBytes(signature.keyId, *signatureBytes, 2);
    CopyBytes(signature.signature, *signatureBytes, 2 + signature.keyId.size());
    CopyBytes(signature.globalSignature, *globalBytes, 0);
    signature.untrustedComment = untrusted.substr(UntrustedPrefix.size());
    signature.trustedComment = trusted.substr(TrustedPrefix.size());
    return signature;
}

std::string FormatMinisignSignature(const MinisignSignature& signature)
{
    std::vector<std::uint8_t> bytes(signature.algorithm.begin(), signature.algorithm.end());
    bytes.insert(bytes.end(), signature.keyId.begin(), signature.keyId.end());
    bytes.insert(bytes.end(), signature.signature.begin(), signature.signature.end());
    std::string text;
    // Uses LF line ends. The result parses back with ParseMinisignSignature when both comments are
    // single lines.
    text.append(UntrustedPrefix).append(signature.untrustedComment).append("\n");
    text.append(Base64Encode(bytes)).append("\n");
    text.append(TrustedPrefix).append(signature.trustedComment).append("\n");
    text.append(Base64Encode(signature.globalSignature)).append("\n");
    return text;
}

MinisignHasher::MinisignHasher()
{
    EnsureSodium();
    // Uses no key; the 64-byte output length makes it BLAKE2b-512.
    crypto_generichash_init(&state_, nullptr, 0, std::tuple_size_v<MinisignHash>);
}

void MinisignHasher::Update(std::span<const std::uint8_t> bytes)
{
    crypto_generichash_update(&state_, bytes.data(), bytes.size());
}

MinisignHash MinisignHasher::Final()
{
    MinisignHash hash{};
    crypto_generichash_final(&state_, hash.data(), hash.size());
    return hash;
}

MinisignHash MinisignPrehash(std::span<const std::uint8_t> bytes)
{
    MinisignHasher hasher;
    hasher.Update(bytes);
    return hasher.Final();
}

bool VerifyMinisignSignature(const MinisignSignature& signature, const MinisignPublicKey& key, const MinisignHash& hash)
{
    EnsureSodium();
    // Verifies the 64-byte hash, not the file itself; the algorithm bytes are not looked at here.
    return crypto_sign_verify_detached(signature.signature.data(), hash.data(), hash.size(), key.key.data()) == 0;
}

bool VerifyMinisignGlobalSignature(const MinisignSignature& signature, const MinisignPublicKey& key)
{
    EnsureSodium();
    // A trusted comment that was changed fails this check even when the main signature passes.
    const std::vector<std::uint8_t> signed_ = Concat(signature.signature, signature.trustedComment);
    return crypto_sign_verify_detached(signature.globalSignature.data(), signed_.data(), signed_.size(),
                                       key.key.data()) == 0;
}

MinisignSignature SignMinisignPrehash(const MinisignSecretKey& secretKey, const MinisignHash& hash,
                                      std::string_view trustedComment, std::string_view untrustedComment)
{
    EnsureSodium();
    MinisignSignature signature;
    std::copy(MinisignPrehashed.begin(), MinisignPrehashed.end(), signature.algorithm.begin());
    signature.keyId = secretKey.keyId;
    signature.trustedComment = trustedComment;
    signature.untrustedComment = untrustedComment;
    // The main signature comes first because the global signature below signs its bytes.
    crypto_sign_detached(signature.signature.data(), nullptr, hash.data(), hash.size(), secretKey.key.data());
    const std::vector<std::uint8_t> signed_ = Concat(signature.signature, signature.trustedComment);
    crypto_sign_detached(signature.globalSignature.data(), nullptr, signed_.data(), signed_.size(),
                         secretKey.key.data());
    return signature;
}

}  // namespace varolis
