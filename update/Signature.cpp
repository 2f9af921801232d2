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

constexpr std::uint64_t HashChunk = 64 * 1024;

SignatureResult Refuse(std::string_view reason)
{
    return {false, std::string(reason)};
}

std::optional<MinisignHash> HashPayload(const RegularFile& source, std::uint64_t size)
{
    MinisignHasher hasher;
    std::vector<std::uint8_t> chunk(static_cast<std::size_t>(std::min(size, HashChunk)));
    for (std::uint64_t offset = 0; offset < size;) {
        const std::span<std::uint8_t> piece(chunk.data(), static_cast<std::size_t>(std::min(size - offset, HashChunk)));
        if (!source.ReadAt(offset, piece)) {
            return std::nullopt;
        }
        hasher.Update(piece);
        offset += piece.size();
    }
    return hasher.Final();
}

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
        const std::size_t tab = comment.find('\t');
        const std::string_view field = comment.substr(0, tab);
        const std::size_t colon = field.find(':');
        if (colon != std::string_view::npos) {
            const std::string_view name = field.substr(0, colon);
            std::optional<std::string_view>* slot = name == "program"   ? &fields.program
                                                    : name == "version" ? &fields.version
                                                                        : nullptr;
            if (slot != nullptr) {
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
SignatureResult CheckSignature(const FileOpening& opening, std::string_view trustedSigner, std::string_view program,
                               std::string_view version)
{
    if (Trim(trustedSigner).empty()) {
        return Refuse(signature_reason::NoTrustedKey);
    }
    const std::optional<MinisignPublicKey> key = ParseMinisignPublicKey(trustedSigner);
    if (!key) {
        return Refuse(signature_reason::BadTrustedKey);
    }
    if (!opening.file) {
        return Refuse(std::string(signature_reason::CannotRead) + ": " + opening.reason);
    }
    const RegularFile& source = *opening.file;
    const std::uint64_t size = source.Size();
    std::array<std::uint8_t, SignedFileTrailerSize> trailer{};
    if (size < trailer.size()) {
        return Refuse(signature_reason::NoSignature);
    }
    if (!source.ReadAt(size - trailer.size(), trailer)) {
        return Refuse(signature_reason::CannotRead);
    }
    if (!std::equal(SignedFileMagic.begin(), SignedFileMagic.end(), trailer.begin() + 8)) {
        return Refuse(signature_reason::NoSignature);
    }
    const std::uint64_t textSize = UnsignedAt(trailer, 0, 8);
    if (textSize == 0 || textSize > MaxSignatureTextSize || textSize > size - trailer.size()) {
        return Refuse(signature_reason::DamagedSignature);
    }
    const std::uint64_t payloadSize = size - trailer.size() - textSize;
    std::vector<std::uint8_t> text(static_cast<std::size_t>(textSize));
    if (!source.ReadAt(payloadSize, text)) {
        return Refuse(signature_reason::CannotRead);
    }
    const std::optional<MinisignSignature> signature =
        ParseMinisignSignature(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    if (!signature) {
        return Refuse(signature_reason::DamagedSignature);
    }
    const std::string_view algorithm(reinterpret_cast<const char*>(signature->algorithm.data()), 2);
    if (algorithm == MinisignLegacy) {
        return Refuse(signature_reason::LegacySignature);
    }
    if (algorithm != MinisignPrehashed) {
        return Refuse(signature_reason::DamagedSignature);
    }
    if (signature->keyId != key->keyId) {
        return Refuse(signature_reason::UntrustedKey);
    }
    const std::optional<MinisignHash> hash = HashPayload(source, payloadSize);
    if (!hash) {
        return Refuse(signature_reason::CannotRead);
    }
    if (!VerifyMinisignSignature(*signature, *key, *hash)) {
        return Refuse(signature_reason::BadSignature);
    }
    if (!VerifyMinisignGlobalSignature(*signature, *key)) {
        return Refuse(signature_reason::BadTrustedComment);
    }
    const CommentFields fields = ReadCommentFields(signature->trustedComment);
    if (fields.repeated) {
        return Refuse(signature_reason::BadTrustedComment);
    }
    if (fields.program != program) {
        return Refuse(signature_reason::OtherProgram);
    }
    if (fields.version != version) {
        return Refuse(signature_reason::OtherVersion);
    }
    return {true, {}};
}

}  // namespace

SignatureResult VerifySignedFile(const std::filesystem::path& file, std::string_view trustedSigner,
                                 std::string_view program, std::string_view version)
{
    SignatureResult result = CheckSignature(RegularFile::Open(file), trustedSigner, program, version);
    if (result.ok && ReadFileVersion(file) != version) {
        result = Refuse(signature_reason::FileVersionDiffers);
    }
    return result;
}

std::string UpdateTrustedComment(std::int64_t timestamp, std::string_view program, std::string_view version)
{
    std::string comment = "timestamp:" + std::to_string(timestamp);
    comment.append("\tprogram:").append(program).append("\tversion:").append(version);
    return comment;
}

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
    return file.size() >= SignedFileTrailerSize &&
           std::equal(SignedFileMagic.begin(), SignedFileMagic.end(), file.end() - SignedFileMagic.size());
}

}  // namespace varolis
