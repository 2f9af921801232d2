// libFuzzer target: the authenticity check of a downloaded file, with a fixed
// trusted key. The first input byte picks how the rest is used:
//   0: the rest is the whole file, as downloaded;
//   1: the rest is a payload, signed here with the trusted key, so the check
//      runs on to the version resource reader;
//   2: like 1, then one byte of the signature text and trailer is changed.
// The check must give a reason for every refusal and accept only files signed
// here, changed at most in what the signature does not cover: the untrusted
// comment and the end of the last line.
#include "update/Minisign.h"
#include "update/Signature.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace {

struct FixedKey {
    varolis::MinisignSecretKey secret;
    std::string publicKey;

    FixedKey()
    {
        std::array<std::uint8_t, 32> seed{};
        seed.fill(7);
        std::array<std::uint8_t, 32> publicBytes{};
        crypto_sign_seed_keypair(publicBytes.data(), secret.key.data(), seed.data());
        secret.keyId = {1, 2, 3, 4, 5, 6, 7, 8};
        varolis::MinisignPublicKey key;
        key.keyId = secret.keyId;
        key.key = publicBytes;
        publicKey = varolis::MinisignPublicKeyBase64(key);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FixedKey key;
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("varolis-fuzz-signature-" + std::to_string(::getpid()));
    if (size == 0) {
        return 0;
    }
    const std::uint8_t mode = data[0] % 3;
    std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
    bool unsignedPartChanged = false;
    if (mode != 0) {
        const std::span<const std::uint8_t> payload(data + 1, size - 1);
        const std::string comment = varolis::UpdateTrustedComment(1766000000, "Varolis", "1.0.0.3");
        const std::string text = varolis::FormatMinisignSignature(
            varolis::SignMinisignPrehash(key.secret, varolis::MinisignPrehash(payload), comment, "fuzz"));
        file += varolis::SignatureBlock(text);
        if (mode == 2) {
            const std::size_t offset = data[size - 1] % (file.size() - payload.size());
            file[payload.size() + offset] = static_cast<char>(file[payload.size() + offset] ^ ((data[0] >> 2) | 1));
            unsignedPartChanged = offset < text.find('\n') || offset == text.size() - 1;
        }
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << file;
    const varolis::SignatureResult result = varolis::VerifySignedFile(path, key.publicKey, "Varolis", "1.0.0.3");
    if ((!result && !result.fault().code) || (result && mode == 0) || (result && mode == 2 && !unsignedPartChanged)) {
        std::abort();
    }
    return 0;
}
