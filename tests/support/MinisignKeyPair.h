// A minisign key pair without a password, in the files `minisign -G -W`
// writes, made in the test's own process with libsodium: the tests that sign
// builds need no minisign program, so they also run where there is none (the
// Windows build's tests, under Wine).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace varolis::test {

// Fields of a secret key line (158 bytes): algorithm "Ed", key derivation,
// checksum algorithm "B2", salt, scrypt limits, then the key id, the secret
// key and the checksum, which the key derivation encrypts together.
inline constexpr std::size_t MinisignSaltAt = 6, MinisignOpsLimitAt = 38, MinisignMemLimitAt = 46, MinisignKeyIdAt = 54,
                             MinisignSecretAt = 62, MinisignChecksumAt = 126, MinisignSecretLineSize = 158;

// Writes the checksum of a secret key line (BLAKE2b of its algorithm, key id
// and secret key) into the line.
void SealMinisignSecretLine(std::vector<std::uint8_t>& line);

void WriteMinisignKeyPair(const std::filesystem::path& publicKey, const std::filesystem::path& secretKey);

}  // namespace varolis::test
