/*
 * Tests VerifySignedFile and CheckNewFile. They read a file made of a payload followed by a
 * signature block and check its minisign signature against a trusted public key. They accept the
 * file only if the trusted comment names the expected program and version and the payload's own
 * file version matches them. Each case builds its file with the helpers below, writes it into a
 * scratch folder and compares the refusal code, the step recorded as Doing, and the subject path.
 * The fixture makes fresh libsodium keys, so the maker's key and the other key always differ.
 */
#include "update/Signature.h"

#include "platform/RegularFile.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/VersionedPayload.h"
#include "update/Minisign.h"
#include "update/NewFileCheck.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace varolis {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A secret key and its public half that carry the same key id, so a signature made with the secret
// half names the public half.
struct KeyPair {
    MinisignSecretKey secret;
    MinisignPublicKey pub;
};

// sodium_init is called on every use; the EXPECT only requires that it does not fail. The key id
// is random, and it is copied to the secret half so that both halves agree.
KeyPair MakeKey()
{
    EXPECT_GE(sodium_init(), 0);
    KeyPair key;
    crypto_sign_keypair(key.pub.key.data(), key.secret.key.data());
    randombytes_buf(key.pub.keyId.data(), key.pub.keyId.size());
    key.secret.keyId = key.pub.keyId;
    return key;
}

// Takes the payload by value, so the caller's bytes stay as they were and a new vector with the
// block at its end is returned.
Bytes Append(Bytes payload, std::string_view block)
{
    payload.insert(payload.end(), block.begin(), block.end());
    return payload;
}

// A signed file is the payload followed by the formatted signature text wrapped by SignatureBlock.
Bytes WithSignature(const Bytes& payload, const MinisignSignature& signature)
{
    return Append(payload, SignatureBlock(FormatMinisignSignature(signature)));
}

// Signs the prehash of the payload rather than the payload itself; the legacy case below signs the
// whole payload instead and expects a refusal.
MinisignSignature Sign(const Bytes& payload, const KeyPair& key, std::string_view comment)
{
    return SignMinisignPrehash(key.secret, MinisignPrehash(payload), comment, "signature from the test");
}

class SignatureTest : public ::testing::Test {
protected:
    const test::ScratchFolder scratch{"signature"};
    const std::filesystem::path folder = scratch.path();
    const KeyPair maker = MakeKey();
    const KeyPair other = MakeKey();
    const Bytes payload = test::VersionedPayload("1.0.0.3");
    const std::string comment = UpdateTrustedComment(1766000000, "Varolis", "1.0.0.3");
};

TEST_F(SignatureTest, AcceptsOnlyTheMakersFileForThisProgramAndVersion)
{
    // The trusted key may be given either as the bare base64 key or as the full text of a .pub
    // file with its comment line, and both forms must be accepted.
    const std::string makerKey = MinisignPublicKeyBase64(maker.pub);
    const std::string makerPubFile = "untrusted comment: minisign public key\n" + makerKey + "\n";
    const Bytes good = WithSignature(payload, Sign(payload, maker, comment));

    struct Case {
        const char* what;
        std::function<Bytes()> file;
        std::string trustedKey;
        // An empty optional means the file must be accepted.
        std::optional<SignatureRefusal> refusal;  // none: accepted
    };
    // Each file is built by a lambda only when its case runs, so cases can start from good or from
    // fixture members and change just one thing.
    const std::vector<Case> cases = {
        {"good file", [&] { return good; }, makerKey, {}},
        {"good file, key given as .pub text", [&] { return good; }, makerPubFile, {}},
        {"tampered payload",
         [&] {
             Bytes file = good;
             // Flipping one bit of the signed bytes must make the signature check fail.
             file[100] ^= 1;
             return file;
         },
         makerKey, SignatureRefusal::BadSignature},
        {"file version differs from the offer",
         [&] {
             const Bytes older = test::VersionedPayload("1.0.0.2");
             return WithSignature(older, Sign(older, maker, comment));
         },
         makerKey, SignatureRefusal::FileVersionDiffers},
        {"file without version information",
         [&] {
             // Bytes with no version block at all are refused with the same code as a differing
             // version, not with a separate code.
             const Bytes plain(1000, 'x');
             return WithSignature(plain, Sign(plain, maker, comment));
         },
         makerKey, SignatureRefusal::FileVersionDiffers},
        {"tampered trusted comment",
         [&] {
             // Signs one trusted comment and then puts another in its place. The global signature
             // covers the signature together with the comment, so the swap is detected.
             MinisignSignature signature = Sign(payload, maker, UpdateTrustedComment(1, "Varolis", "1.0.0.2"));
             signature.trustedComment = comment;
             return WithSignature(payload, signature);
         },
         makerKey, SignatureRefusal::BadTrustedComment},
        {"signed with another key", [&] { return WithSignature(payload, Sign(payload, other, comment)); }, makerKey,
         SignatureRefusal::UntrustedKey},
        {"another key under the maker's key id",
         [&] {
             // Copying the maker's key id gets past the key id match and leaves only the signature
             // check, so the expected code is BadSignature rather than UntrustedKey.
             KeyPair forger = other;
             forger.secret.keyId = maker.pub.keyId;
             return WithSignature(payload, Sign(payload, forger, comment));
         },
         makerKey, SignatureRefusal::BadSignature},
        {"signed for another program",
         [&] { return WithSignature(payload, Sign(payload, maker, UpdateTrustedComment(1, "Other", "1.0.0.3"))); },
         makerKey, SignatureRefusal::OtherProgram},
        {"program name is compared whole",
         [&] { return WithSignature(payload, Sign(payload, maker, UpdateTrustedComment(1, "Varolis2", "1.0.0.3"))); },
         makerKey, SignatureRefusal::OtherProgram},
        {"signed for an older version",
         [&] { return WithSignature(payload, Sign(payload, maker, UpdateTrustedComment(1, "Varolis", "1.0.0.2"))); },
         makerKey, SignatureRefusal::OtherVersion},
        {"version is compared whole",
         [&] { return WithSignature(payload, Sign(payload, maker, UpdateTrustedComment(1, "Varolis", "1.0.0.30"))); },
         makerKey, SignatureRefusal::OtherVersion},
        {"comment without fields",
         [&] { return WithSignature(payload, Sign(payload, maker, "timestamp:1766000000\tfile:Varolis")); }, makerKey,
         SignatureRefusal::OtherProgram},
        {"program named twice",
         [&] { return WithSignature(payload, Sign(payload, maker, comment + "\tprogram:Other")); }, makerKey,
         SignatureRefusal::BadTrustedComment},
        {"legacy Ed signature of the whole payload",
         [&] {
             MinisignSignature signature = Sign(payload, maker, comment);
             signature.algorithm = {'E', 'd'};
             crypto_sign_detached(signature.signature.data(), nullptr, payload.data(), payload.size(),
                                  maker.secret.key.data());
             Bytes signedPart(signature.signature.begin(), signature.signature.end());
             signedPart.insert(signedPart.end(), comment.begin(), comment.end());
             crypto_sign_detached(signature.globalSignature.data(), nullptr, signedPart.data(), signedPart.size(),
                                  maker.secret.key.data());
             return WithSignature(payload, signature);
         },
         makerKey, SignatureRefusal::LegacySignature},
        {"no signature", [&] { return payload; }, makerKey, SignatureRefusal::NoSignature},
        {"empty file", [&] { return Bytes(); }, makerKey, SignatureRefusal::NoSignature},
        {"truncated trailer", [&] { return Bytes(good.begin(), good.end() - 5); }, makerKey,
         SignatureRefusal::NoSignature},
        {"length beyond the file",
         [&] { return Append(Bytes(10, 'x'), std::string("\x40\0\0\0\0\0\0\0", 8) + "VAROLSIG"); }, makerKey,
         SignatureRefusal::DamagedSignature},
        {"length above the cap",
         [&] {
             // The filler is larger than MaxSignatureTextSize, so this case is meant to be refused
             // by the cap and not by the length reaching past the start of the file.
             return Append(Bytes(MaxSignatureTextSize + 2, 'x'), std::string("\x01\x10\0\0\0\0\0\0", 8) + "VAROLSIG");
         },
         makerKey, SignatureRefusal::DamagedSignature},
        {"huge length", [&] { return Append(payload, std::string(8, '\xFF') + "VAROLSIG"); }, makerKey,
         SignatureRefusal::DamagedSignature},
        {"signature text cut short",
         [&] {
             const std::string text = FormatMinisignSignature(Sign(payload, maker, comment));
             // The block is well formed around half of a real signature text, so the trailer is
             // found but the text inside cannot be read as a signature.
             return Append(payload, SignatureBlock(text.substr(0, text.size() / 2)));
         },
         makerKey, SignatureRefusal::DamagedSignature},
        {"empty trusted key", [&] { return good; }, "", SignatureRefusal::NoTrustedKey},
        {"blank trusted key", [&] { return good; }, " \n", SignatureRefusal::NoTrustedKey},
        {"malformed trusted key", [&] { return good; }, "RWQ-not-a-key", SignatureRefusal::BadTrustedKey},
    };
    // Every case writes to the same path, replacing the previous file, and every refusal must
    // carry that path as its subject and Check as its step.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path path = folder / "Varolis.new";
        test::WriteBytes(path, c.file());
        const SignatureResult result = VerifySignedFile(path, c.trustedKey, "Varolis", "1.0.0.3");
        // ASSERT rather than EXPECT, so that fault() is never read from an accepted result.
        ASSERT_EQ(result.ok(), !c.refusal.has_value());
        if (c.refusal) {
            EXPECT_EQ(result.fault().doing, Doing::Check);
            // SystemWords is streamed only to explain a mismatch.
            EXPECT_EQ(result.fault().code, *c.refusal) << result.fault().SystemWords();
            EXPECT_EQ(result.fault().subject, path.string());
        }
    }
}

// A path that cannot be opened as a file fails before any signature work. The fault then records
// Doing::Open and the error from opening, which for a folder is FileRefusal::IsFolder rather than
// a SignatureRefusal.
TEST_F(SignatureTest, WhatIsNoReadableFileIsRefused)
{
    const std::pair<std::filesystem::path, std::error_code> cases[] = {
        {folder / "absent", std::make_error_code(std::errc::no_such_file_or_directory)},
        {folder, make_error_code(FileRefusal::IsFolder)}};
    for (const auto& [path, why] : cases) {
        const SignatureResult result = VerifySignedFile(path, MinisignPublicKeyBase64(maker.pub), "Varolis", "1.0.0.3");
        ASSERT_FALSE(result) << path;
        EXPECT_EQ(result.fault().doing, Doing::Open) << path;
        EXPECT_EQ(result.fault().code, why) << path;
    }
}

// The new file is checked where it lies: only a plain file is taken, it is
// made the owner's alone before its signature is checked, and a refusal of the
// signature check comes through with its reason.
TEST_F(SignatureTest, NewFileCheckTakesOnlyAPlainFileItCanProtect)
{
#ifdef _WIN32
    GTEST_SKIP() << "it makes files with POSIX modes and symbolic links, which Windows does not have for a user";
#endif
    // The GTEST_SKIP above returns from the test body, so on Windows none of the POSIX setup below
    // runs.
    const std::string makerKey = MinisignPublicKeyBase64(maker.pub);
    const fs::path good = folder / "Varolis.new";
    test::WriteBytes(good, WithSignature(payload, Sign(payload, maker, comment)));
    // Starts the good file with every permission, so the check at the end shows that CheckNewFile
    // cut it down to owner read and write.
    fs::permissions(good, fs::perms::all);
    const fs::path otherVersion = folder / "Other.new";
    test::WriteBytes(otherVersion, WithSignature(payload, Sign(payload, maker, comment)));
    // The link points at a file that would pass, yet it must be refused as NotPlainFile, so the
    // link is not followed.
    fs::create_symlink(good, folder / "link.new");
    // Each entry SpecialFiles lists is added below as a case that must be refused as NotPlainFile.
    const test::SpecialFiles special(folder);

    struct Case {
        std::string what;
        fs::path file;
        std::string_view version;
        std::error_code code;  // none: accepted
    };
    std::vector<Case> cases = {
        {"signed plain file", good, "1.0.0.3", {}},
        {"signed for another version", otherVersion, "1.0.0.4", SignatureRefusal::OtherVersion},
        {"link to a signed file", folder / "link.new", "1.0.0.3", SignatureRefusal::NotPlainFile},
        {"missing file", folder / "absent", "1.0.0.3", SignatureRefusal::NotPlainFile},
    };
    for (const test::SpecialFile& entry : special.All()) {
        cases.push_back({entry.kind, entry.path, "1.0.0.3", SignatureRefusal::NotPlainFile});
    }
    // A file whose mode nobody may change, root included.
    if (fs::is_regular_file("/proc/self/status")) {
        // The expected code is the one from changing the mode, not a signature refusal, which
        // shows that the file is protected before its signature is read.
        cases.push_back({"file that cannot be protected", "/proc/self/status", "1.0.0.3",
                         std::make_error_code(std::errc::operation_not_permitted)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SignatureResult result = CheckNewFile(c.file, makerKey, "Varolis", c.version);
        // A set error code means the case expects a refusal; an empty one means it expects
        // acceptance.
        ASSERT_EQ(result.ok(), !c.code);
        if (c.code) {
            EXPECT_EQ(result.fault().code, c.code) << result.fault().SystemWords();
        }
    }
    // The accepted file must end with only owner read and write, down from every permission.
    EXPECT_EQ(fs::status(good).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace varolis
