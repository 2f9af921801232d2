/*
 * Makes a password-free minisign key pair with libsodium. The secret line gets a fresh Ed25519
 * key, a random key id and the algorithm tags, and then its checksum is sealed in. The public line
 * is "Ed", then the same key id, then the public key. Each line is written Base64-encoded under
 * its untrusted comment line.
 */
#include "tests/support/MinisignKeyPair.h"

#include "tests/support/FileContents.h"
#include "update/Minisign.h"

#include <sodium.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace varolis::test {
namespace {

constexpr std::size_t KeyIdSize = 8;

}  // namespace

void SealMinisignSecretLine(std::vector<std::uint8_t>& line)
{
    crypto_generichash_state state;
    // The hash length is the checksum field's width: 158 − 126 = 32 bytes.
    crypto_generichash_init(&state, nullptr, 0, MinisignSecretLineSize - MinisignChecksumAt);
    // Only the first two bytes, the algorithm "Ed", are hashed here; the key-derivation and
    // checksum tags are skipped.
    crypto_generichash_update(&state, line.data(), 2);
    crypto_generichash_update(&state, line.data() + MinisignKeyIdAt, MinisignChecksumAt - MinisignKeyIdAt);
    crypto_generichash_final(&state, line.data() + MinisignChecksumAt, MinisignSecretLineSize - MinisignChecksumAt);
}

void WriteMinisignKeyPair(const std::filesystem::path& publicKey, const std::filesystem::path& secretKey)
{
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium could not be initialised");
    }
    std::array<std::uint8_t, crypto_sign_PUBLICKEYBYTES> publicBytes{};
    std::vector<std::uint8_t> secretLine(MinisignSecretLineSize, 0);
    crypto_sign_keypair(publicBytes.data(), secretLine.data() + MinisignSecretAt);
    randombytes_buf(secretLine.data() + MinisignKeyIdAt, KeyIdSize);
    secretLine[0] = 'E';
    secretLine[1] = 'd';
    secretLine[4] = 'B';
    secretLine[5] = '2';
    // Sealing must come after the key id and the secret key are written, since the checksum covers
    // both.
    SealMinisignSecretLine(secretLine);

    std::vector<std::uint8_t> publicLine{'E', 'd'};
    publicLine.insert(publicLine.end(), secretLine.begin() + MinisignKeyIdAt,
                      secretLine.begin() + MinisignKeyIdAt + KeyIdSize);
    publicLine.insert(publicLine.end(), publicBytes.begin(), publicBytes.end());
    WriteText(publicKey, "untrusted comment: minisign public key\n" + Base64Encode(publicLine) + "\n");
    WriteText(secretKey, "untrusted comment: minisign secret key\n" + Base64Encode(secretLine) + "\n");
}

}  // namespace varolis::test
