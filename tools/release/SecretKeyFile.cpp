/*
 * Loads a minisign secret key from the text of its file. The base64 second line is decoded into a
 * fixed-size buffer and its algorithm tags are checked. When the key is encrypted, the secret part
 * is xor-ed back with the scrypt output of a password. The key is accepted only if its BLAKE2b
 * checksum and the public half derived from its seed both agree. PublicKeyOf then copies that
 * public half out of a loaded key.
 */
#include "tools/release/SecretKeyFile.h"

#include "platform/BinaryFile.h"

#include <sodium.h>

#include <algorithm>

namespace varolis {

namespace {

// Layout of the decoded key line.
constexpr std::size_t AlgorithmAt = 0;
// With the 32-byte scrypt salt these offsets put the ops limit at 38, the mem limit at 46, the key
// id at 54, the secret key at 62 and the checksum at 126, for a 158-byte line.
constexpr std::size_t KdfAt = 2;
constexpr std::size_t ChecksumAlgorithmAt = 4;
constexpr std::size_t SaltAt = 6;
constexpr std::size_t SaltSize = crypto_pwhash_scryptsalsa208sha256_SALTBYTES;
constexpr std::size_t OpsLimitAt = SaltAt + SaltSize;
constexpr std::size_t MemLimitAt = OpsLimitAt + 8;
constexpr std::size_t KeyIdAt = MemLimitAt + 8;  // start of the part an encrypted key keeps xor-ed
constexpr std::size_t SecretAt = KeyIdAt + 8;
constexpr std::size_t ChecksumAt = SecretAt + 64;
constexpr std::size_t ChecksumSize = 32;
constexpr std::size_t KeyLineSize = ChecksumAt + ChecksumSize;

// scrypt limits beyond which a key file is refused rather than letting it
// take the machine's memory (minisign itself uses 1 GiB).
constexpr std::uint64_t MaxMemLimit = std::uint64_t{8} << 30;
constexpr std::uint64_t MaxOpsLimit = std::uint64_t{1} << 32;

// Wipes the buffer when it goes out of scope.
class Wiped {
public:
    explicit Wiped(std::vector<std::uint8_t>& bytes) : bytes_(bytes) { }
    Wiped(const Wiped&) = delete;
    Wiped& operator=(const Wiped&) = delete;
    // Zeroes the vector's current contents; the referenced vector must outlive this guard.
    ~Wiped() { sodium_memzero(bytes_.data(), bytes_.size()); }

private:
    std::vector<std::uint8_t>& bytes_;
};

bool Is(const std::vector<std::uint8_t>& bytes, std::size_t at, std::string_view text)
{
    // Requires at plus the text's length to lie within bytes; every caller passes the line after
    // its size has been checked.
    return std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

SecretKeyLoad Fail(std::string error)
{
    return {std::nullopt, std::move(error)};
}

// Undoes the password's xor on the key id, secret key and checksum.
std::optional<std::string> Decrypt(std::vector<std::uint8_t>& line, const PasswordSource& password)
{
    const std::uint64_t opsLimit = UnsignedAt(line, OpsLimitAt, 8);
    const std::uint64_t memLimit = UnsignedAt(line, MemLimitAt, 8);
    // Checked before asking for a password, so a key with oversized limits fails without a prompt.
    if (opsLimit > MaxOpsLimit || memLimit > MaxMemLimit) {
        return "the secret key asks for more scrypt work than allowed";
    }
    std::optional<std::string> text = password();
    if (!text) {
        return "no password given for the encrypted secret key";
    }
    // Covers the key id, secret key and checksum: 158 minus 54 gives 104 bytes.
    std::vector<std::uint8_t> stream(KeyLineSize - KeyIdAt);
    const Wiped wipeStream(stream);
    const int derived =
        crypto_pwhash_scryptsalsa208sha256(stream.data(), stream.size(), text->data(), text->size(),
                                           line.data() + SaltAt, opsLimit, static_cast<std::size_t>(memLimit));
    // The password is wiped whether or not the derivation succeeded.
    sodium_memzero(text->data(), text->size());
    if (derived != 0) {
        return "cannot derive the key from the password (out of memory?)";
    }
    for (std::size_t i = 0; i < stream.size(); ++i) {
        line[KeyIdAt + i] ^= stream[i];
    }
    return std::nullopt;
}

}  // namespace

SecretKeyLoad ParseMinisignSecretKey(std::string_view text, const PasswordSource& password)
{
    if (sodium_init() < 0) {
        return Fail("libsodium could not be initialised");
    }
    const std::size_t lineEnd = text.find('\n');
    if (!text.starts_with("untrusted comment:") || lineEnd == std::string_view::npos) {
        return Fail("not a minisign secret key file");
    }
    // The key is the second line; a CR before its LF is dropped.
    std::string_view keyText = text.substr(lineEnd + 1);
    keyText = keyText.substr(0, keyText.find('\n'));
    if (keyText.ends_with('\r')) {
        keyText.remove_suffix(1);
    }
    std::optional<std::vector<std::uint8_t>> decoded = Base64Decode(keyText);
    if (!decoded || decoded->size() != KeyLineSize) {
        // This buffer is not yet under a Wiped guard, so it is zeroed here by hand.
        if (decoded) {
            sodium_memzero(decoded->data(), decoded->size());
        }
        return Fail("not a minisign secret key file");
    }
    std::vector<std::uint8_t>& line = *decoded;
    const Wiped wipeLine(line);
    if (!Is(line, AlgorithmAt, "Ed") || !Is(line, ChecksumAlgorithmAt, "B2")) {
        return Fail("unsupported secret key algorithm");
    }
    const bool encrypted = Is(line, KdfAt, "Sc");
    // An unencrypted key carries two zero bytes as its KDF tag; any other tag is refused.
    if (!encrypted && !Is(line, KdfAt, std::string_view("\0\0", 2))) {
        return Fail("unsupported secret key encryption");
    }
    if (encrypted) {
        if (const std::optional<std::string> error = Decrypt(line, password)) {
            return Fail(*error);
        }
    }

    // The checksum covers the algorithm, key id and secret key; minisign
    // leaves it zero in keys it does not encrypt.
    std::array<std::uint8_t, ChecksumSize> checksum{};
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, checksum.size());
    // Hashes the 2-byte algorithm tag, then bytes 54 to 126: the key id and the secret key.
    crypto_generichash_update(&state, line.data() + AlgorithmAt, 2);
    crypto_generichash_update(&state, line.data() + KeyIdAt, ChecksumAt - KeyIdAt);
    crypto_generichash_final(&state, checksum.data(), checksum.size());
    const bool zeroChecksum = std::all_of(line.begin() + ChecksumAt, line.end(), [](std::uint8_t b) { return b == 0; });
    const bool checksumMatches = std::equal(checksum.begin(), checksum.end(), line.begin() + ChecksumAt);
    sodium_memzero(checksum.data(), checksum.size());
    // For an encrypted key, a mismatch means a wrong password. For an unencrypted key, an all-zero
    // checksum is accepted without a match; any other checksum must match.
    if (!checksumMatches && (encrypted || !zeroChecksum)) {
        return Fail(encrypted ? "wrong password for the secret key" : "the secret key is damaged");
    }

    MinisignSecretKey key;
    std::copy_n(line.begin() + KeyIdAt, key.keyId.size(), key.keyId.begin());
    std::copy_n(line.begin() + SecretAt, key.key.size(), key.key.begin());
    // The secret key's second half must be the public key of its seed.
    std::array<std::uint8_t, crypto_sign_PUBLICKEYBYTES> derivedPublic{};
    std::array<std::uint8_t, crypto_sign_SECRETKEYBYTES> derivedSecret{};
    // The first 32 bytes are the seed. The derived secret half is wiped at once, and only the
    // public half is compared with bytes 32 to 64.
    crypto_sign_seed_keypair(derivedPublic.data(), derivedSecret.data(), key.key.data());
    sodium_memzero(derivedSecret.data(), derivedSecret.size());
    if (!std::equal(derivedPublic.begin(), derivedPublic.end(), key.key.begin() + 32)) {
        sodium_memzero(key.key.data(), key.key.size());
        return Fail("the secret key is damaged");
    }
    return {key, {}};
}

MinisignPublicKey PublicKeyOf(const MinisignSecretKey& key)
{
    MinisignPublicKey publicKey;
    publicKey.keyId = key.keyId;
    // Copies the secret key from byte 32 to its end, the half ParseMinisignSecretKey checked
    // against the seed.
    std::copy(key.key.begin() + 32, key.key.end(), publicKey.key.begin());
    return publicKey;
}

}  // namespace varolis
