// A minisign key pair without a password, in the files `minisign -G -W`
// writes, made in the test's own process with libsodium: the tests that sign
// builds need no minisign program, so they also run where there is none (the
// Windows build's tests, under Wine).
#pragma once

#include <filesystem>

namespace varolis::test {

void WriteMinisignKeyPair(const std::filesystem::path& publicKey, const std::filesystem::path& secretKey);

}  // namespace varolis::test
