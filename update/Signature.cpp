/*
 * Checks that a downloaded executable carries a valid minisign signature for the expected program
 * and version, and builds the trailer that the signing side appends. A signed file is its payload,
 * then the signature text, then an 8-byte text length and SignedFileMagic. CheckSignature reads
 * the trailer and text through RegularFile and parses and verifies them against a chunked hash of
 * the payload. It then reads the trusted comment's fields, and VerifySignedFile adds the file's
 * own version. Each refusal is a Fault carrying a SignatureRefusal code in its own error category.
 */
#include "update/Signature.h"

#include "fileinfo/VersionInfo.h"
#include "platform/BinaryFile.h"
#include "platform/Blanks.h"
#include "platform/RegularFile.h"
#include "update/Minisign.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace varolis {

namespace {

// Hashing reads at most 64 KiB at a time, so a file of any size needs only one buffer of this
// size.
constexpr std::uint64_t HashChunk = 64 * 1024;

class SignatureRefusalCategoryType : public std::error_category {
public:
    const char* name() const noexcept override { return "signature"; }
    // Each SignatureRefusal has its own text; a code outside the enum is reported by its number.
    std::string message(int code) const override
    {
        switch (static_cast<SignatureRefusal>(code)) {
        case SignatureRefusal::NoTrustedKey:
            return "no trusted key";
        case SignatureRefusal::BadTrustedKey:
            return "bad trusted key";
        case SignatureRefusal::NoSignature:
            return "no signature";
        case SignatureRefusal::DamagedSignature:
            return "damaged signature";
        case SignatureRefusal::LegacySignature:
            return "legacy signature";
        case SignatureRefusal::UntrustedKey:
            return "untrusted key";
        case SignatureRefusal::BadSignature:
            return "bad signature";
        case SignatureRefusal::BadTrustedComment:
            return "bad trusted comment";
        case SignatureRefusal::OtherProgram:
            return "signed for another program";
        case SignatureRefusal::OtherVersion:
            return "signed for another version";
        case SignatureRefusal::FileVersionDiffers:
            return "file version differs";
        case SignatureRefusal::NotPlainFile:
            return "not a plain file";
        }
        return "signature refusal " + std::to_string(code);
    }
};

Result<MinisignHash> HashPayload(const RegularFile& source, std::uint64_t size)
{
    MinisignHasher hasher;
    // The buffer is never larger than the payload. An empty payload reads nothing and hashes the
    // empty input.
    std::vector<std::uint8_t> chunk(static_cast<std::size_t>(std::min(size, HashChunk)));
    for (std::uint64_t offset = 0; offset < size;) {
        const std::span<std::uint8_t> piece(chunk.data(), static_cast<std::size_t>(std::min(size - offset, HashChunk)));
        if (Result<> read = source.ReadAt(offset, piece); !read) {
            return read.fault();
        }
        hasher.Update(piece);
        offset += piece.size();
    }
    return hasher.Final();
}

// Records which of the two fields a trusted comment set, and whether either of them appeared
// twice.
struct CommentFields {
    std::optional<std::string_view> program, version;
    bool repeated = false;
};

// The program and version fields of a trusted comment; a field named twice
// makes the comment ambiguous.
CommentFields ReadCommentFields(std::string_view comment)
{
    CommentFields fields;
    while (true) {
        // Fields are split at tabs and named by the text before their first colon.
        // "timestamp:1\tprogram:x\tversion:2" gives program x and version 2; fields without a
        // colon or with other names are skipped.
        const std::size_t tab = comment.find('\t');
        const std::string_view field = comment.substr(0, tab);
        const std::size_t colon = field.find(':');
        if (colon != std::string_view::npos) {
            const std::string_view name = field.substr(0, colon);
            std::optional<std::string_view>* slot = name == "program"   ? &fields.program
                                                    : name == "version" ? &fields.version
                                                                        : nullptr;
            if (slot != nullptr) {
                // A second program or version field marks the comment as ambiguous. The later
                // value still overwrites the first, but the caller refuses the comment.
                fields.repeated = fields.repeated || slot->has_value();
                *slot = field.substr(colon + 1);
            }
        }
        if (tab == std::string_view::npos) {
            return fields;
        }
        comment.remove_prefix(tab + 1);
    }
}

// Every step of the check but the last (the file's own version): passes when
// the signature and the trusted comment are good, else gives the reason to refuse.
SignatureResult CheckSignature(const std::filesystem::path& file, std::string_view trustedSigner,
                               std::string_view program, std::string_view version)
{
    const auto Refuse = [&file](SignatureRefusal refusal) {
        return Fault{Doing::Check, FaultPath(file), make_error_code(refusal)};
    };
    // A blank key gets its own reason, kept apart from a key that is present but malformed.
    if (Trim(trustedSigner).empty()) {
        return Refuse(SignatureRefusal::NoTrustedKey);
    }
    const std::optional<MinisignPublicKey> key = ParseMinisignPublicKey(trustedSigner);
    if (!key) {
        return Refuse(SignatureRefusal::BadTrustedKey);
    }
    const Result<RegularFile> opening = RegularFile::Open(file);
    if (!opening) {
        return opening.fault();
    }
    const RegularFile& source = *opening;
    const std::uint64_t size = source.Size();
    std::array<std::uint8_t, SignedFileTrailerSize> trailer{};
    // A file shorter than the trailer cannot hold one.
    if (size < trailer.size()) {
        return Refuse(SignatureRefusal::NoSignature);
    }
    if (Result<> read = source.ReadAt(size - trailer.size(), trailer); !read) {
        return read;
    }
    // The magic sits right after the 8-byte length at the start of the trailer.
    if (!std::equal(SignedFileMagic.begin(), SignedFileMagic.end(), trailer.begin() + 8)) {
        return Refuse(SignatureRefusal::NoSignature);
    }
    const std::uint64_t textSize = UnsignedAt(trailer, 0, 8);
    // The text must be non-empty, no larger than MaxSignatureTextSize, and must fit before the
    // trailer. Size was already checked to be at least the trailer's size, so the subtraction
    // cannot wrap.
    if (textSize == 0 || textSize > MaxSignatureTextSize || textSize > size - trailer.size()) {
        return Refuse(SignatureRefusal::DamagedSignature);
    }
    // Everything before the signature text is the signed payload: the file size minus the trailer
    // and the text.
    const std::uint64_t payloadSize = size - trailer.size() - textSize;
    std::vector<std::uint8_t> text(static_cast<std::size_t>(textSize));
    if (Result<> read = source.ReadAt(payloadSize, text); !read) {
        return read;
    }
    const std::optional<MinisignSignature> signature =
        ParseMinisignSignature(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    if (!signature) {
        return Refuse(SignatureRefusal::DamagedSignature);
    }
    const std::string_view algorithm(reinterpret_cast<const char*>(signature->algorithm.data()), 2);
    // The legacy form signs the whole message rather than the hash this check computes, so it is
    // refused with its own reason.
    if (algorithm == MinisignLegacy) {
        return Refuse(SignatureRefusal::LegacySignature);
    }
    if (algorithm != MinisignPrehashed) {
        return Refuse(SignatureRefusal::DamagedSignature);
    }
    // Key ids are compared before hashing, so a file signed with another key is refused without
    // its payload being read.
    if (signature->keyId != key->keyId) {
        return Refuse(SignatureRefusal::UntrustedKey);
    }
    const Result<MinisignHash> hash = HashPayload(source, payloadSize);
    if (!hash) {
        return hash.fault();
    }
    // The main signature over the payload hash is checked first, then the global one over the
    // comment. The comment's fields are used only after both pass.
    if (!VerifyMinisignSignature(*signature, *key, *hash)) {
        return Refuse(SignatureRefusal::BadSignature);
    }
    if (!VerifyMinisignGlobalSignature(*signature, *key)) {
        return Refuse(SignatureRefusal::BadTrustedComment);
    }
    const CommentFields fields = ReadCommentFields(signature->trustedComment);
    if (fields.repeated) {
        return Refuse(SignatureRefusal::BadTrustedComment);
    }
    // The optional is compared with the expected text, so a comment without the field is refused
    // too.
    if (fields.program != program) {
        return Refuse(SignatureRefusal::OtherProgram);
    }
    if (fields.version != version) {
        return Refuse(SignatureRefusal::OtherVersion);
    }
    return Done{};
}

}  // namespace

SignatureResult VerifySignedFile(const std::filesystem::path& file, std::string_view trustedSigner,
                                 std::string_view program, std::string_view version)
{
    SignatureResult result = CheckSignature(file, trustedSigner, program, version);
    // The file's own version is read only after the signature has passed, and it must equal the
    // signed version.
    if (result && ReadFileVersion(file) != version) {
        return Fault{Doing::Check, FaultPath(file), make_error_code(SignatureRefusal::FileVersionDiffers)};
    }
    return result;
}

const std::error_category& SignatureRefusalCategory()
{
    // A single category object exists for the program's lifetime, so codes from make_error_code
    // share one category.
    static const SignatureRefusalCategoryType category;
    return category;
}

std::error_code make_error_code(SignatureRefusal refusal)
{
    return {static_cast<int>(refusal), SignatureRefusalCategory()};
}

// Example: timestamp 5, program "x" and version "1.2" give "timestamp:5\tprogram:x\tversion:1.2",
// the fields ReadCommentFields reads back.
std::string UpdateTrustedComment(std::int64_t timestamp, std::string_view program, std::string_view version)
{
    std::string comment = "timestamp:" + std::to_string(timestamp);
    comment.append("\tprogram:").append(program).append("\tversion:").append(version);
    return comment;
}

// Lays out the signature text, then its length in 8 bytes, then the magic: the layout
// CheckSignature reads from the end of the file.
std::string SignatureBlock(std::string_view signatureText)
{
    std::string block(signatureText);
    std::vector<std::uint8_t> length;
    PutUnsigned(length, 0, signatureText.size(), 8);
    block.append(length.begin(), length.end());
    block.append(SignedFileMagic);
    return block;
}

bool HasSignatureTrailer(std::span<const std::uint8_t> file)
{
    // Looks only at the magic; the length and the text are not checked.
    return file.size() >= SignedFileTrailerSize &&
           std::equal(SignedFileMagic.begin(), SignedFileMagic.end(), file.end() - SignedFileMagic.size());
}

}  // namespace varolis
