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

// The secret key line: algorithm "Ed", key derivation (none), checksum
// algorithm "B2", salt, scrypt limits, key id, secret key, checksum.
constexpr std::size_t KeyIdAt = 54, SecretAt = 62, ChecksumAt = 126, SecretLineSize = 158;
constexpr std::size_t KeyIdSize = 8;

}  // namespace

void WriteMinisignKeyPair(const std::filesystem::path& publicKey, const std::filesystem::path& secretKey)
{
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium could not be initialised");
    }
    std::array<std::uint8_t, crypto_sign_PUBLICKEYBYTES> publicBytes{};
    std::vector<std::uint8_t> secretLine(SecretLineSize, 0);
    crypto_sign_keypair(publicBytes.data(), secretLine.data() + SecretAt);
    randombytes_buf(secretLine.data() + KeyIdAt, KeyIdSize);
    secretLine[0] = 'E';
    secretLine[1] = 'd';
    secretLine[4] = 'B';
    secretLine[5] = '2';
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, SecretLineSize - ChecksumAt);
    crypto_generichash_update(&state, secretLine.data(), 2);
    crypto_generichash_update(&state, secretLine.data() + KeyIdAt, ChecksumAt - KeyIdAt);
    crypto_generichash_final(&state, secretLine.data() + ChecksumAt, SecretLineSize - ChecksumAt);

    std::vector<std::uint8_t> publicLine{'E', 'd'};
    publicLine.insert(publicLine.end(), secretLine.begin() + KeyIdAt, secretLine.begin() + KeyIdAt + KeyIdSize);
    publicLine.insert(publicLine.end(), publicBytes.begin(), publicBytes.end());
    WriteText(publicKey, "untrusted comment: minisign public key\n" + Base64Encode(publicLine) + "\n");
    WriteText(secretKey, "untrusted comment: minisign secret key\n" + Base64Encode(secretLine) + "\n");
}

}  // namespace varolis::test
