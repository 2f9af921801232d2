// varolis-release: the maker's release tool. Signs a built program for the
// Internet update, checks a signed file, writes the update manifest and
// describes a file from its version resource.
//   varolis-release sign --secret-key KEY --program NAME --version VERSION [--follow-link] INPUT OUTPUT
//   varolis-release verify --public-key KEY --program NAME --version VERSION FILE
//   varolis-release manifest --program NAME --version VERSION --url URL --date TEXT [--follow-link] MANIFEST
//   varolis-release info FILE   (ten version strings, outcome, size and date)
//   varolis-release --help
// Exit status 0 on success; 1 with a one-line reason on standard error when a
// command fails; 2 with the usage text for an unknown or missing command. No
// part of a secret key or password is ever printed. OUTPUT and MANIFEST are
// written only as regular files: a device, named pipe, socket or folder there
// is refused, and so is a symbolic link unless --follow-link says to write to
// the file it leads to.
#include "fileinfo/FileAttributes.h"
#include "fileinfo/VersionInfo.h"
#include "platform/BinaryFile.h"
#include "platform/Blanks.h"
#include "platform/FileSync.h"
#include "platform/RegularFile.h"
#include "tools/release/ManifestFile.h"
#include "tools/release/PasswordPrompt.h"
#include "tools/release/SecretKeyFile.h"
#include "update/Minisign.h"
#include "update/Signature.h"
#include "update/TagTree.h"

#include <sodium.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace varolis {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t MaxKeyFileSize = 4096;
constexpr std::uint64_t MaxManifestSize = std::uint64_t{1} << 20;
// The largest executable the update downloads.
constexpr std::uint64_t MaxProgramSize = std::uint64_t{256} << 20;

// A failure that ends the command with its one-line reason.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Arguments {
    std::map<std::string, std::string, std::less<>> options;
    std::set<std::string, std::less<>> flags;  // options without a value
    std::vector<std::string> files;

    bool Flag(std::string_view name) const { return flags.contains(name); }

    const std::string& Option(std::string_view name) const
    {
        const auto found = options.find(name);
        if (found == options.end()) {
            throw Failure(std::string(name) + " is required");
        }
        return found->second;
    }
};

Arguments ParseArguments(int argc, char** argv, const std::set<std::string_view>& known, std::size_t fileCount,
                         const std::set<std::string_view>& knownFlags = {})
{
    Arguments arguments;
    for (int i = 2; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (knownFlags.contains(word)) {
            arguments.flags.emplace(word);
        } else if (word.starts_with("--")) {
            if (!known.contains(word)) {
                throw Failure("unknown option " + std::string(word));
            }
            if (i + 1 >= argc) {
                throw Failure("missing value after " + std::string(word));
            }
            arguments.options[std::string(word)] = argv[++i];
        } else {
            arguments.files.emplace_back(word);
        }
    }
    if (arguments.files.size() != fileCount) {
        throw Failure("expected " + std::to_string(fileCount) + " file argument(s), got " +
                      std::to_string(arguments.files.size()));
    }
    return arguments;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path, std::uint64_t limit, std::string_view what)
{
    Result<std::vector<std::uint8_t>> file = ReadWholeFile(path, limit);
    if (!file) {
        throw Failure(std::string(what) + " " + path.string() + ": " + file.fault().SystemWords());
    }
    return std::move(file).value();
}

std::string ReadText(const fs::path& path, std::uint64_t limit, std::string_view what)
{
    const std::vector<std::uint8_t> bytes = ReadBytes(path, limit, what);
    return {bytes.begin(), bytes.end()};
}

// "is a named pipe": what an entry that is no regular file is.
std::string KindText(fs::file_type type)
{
    switch (type) {
    case fs::file_type::directory:
        return "is a folder";
    case fs::file_type::fifo:
        return "is a named pipe";
    case fs::file_type::socket:
        return "is a socket";
    case fs::file_type::block:
    case fs::file_type::character:
        return "is a device";
    case fs::file_type::symlink:
        return "is a symbolic link";
    default:
        return "is not a regular file";
    }
}

// The kind of the entry at `path` itself, links not followed; not_found
// when there is none.
fs::file_type EntryType(const fs::path& path)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error && status.type() != fs::file_type::not_found) {
        throw Failure("cannot examine " + path.string() + ": " + error.message());
    }
    return status.type();
}

// Where an output named `path` is written. Writing puts a new regular file in
// place of the entry, so only a regular file or no entry at all is replaced:
// a device, named pipe, socket or folder stays as it is and the command
// fails, and so does a symbolic link, unless `followLink` asks for the file
// it leads to (through any further links) to be written instead.
fs::path OutputPath(const fs::path& path, bool followLink)
{
    // As many links as the system follows in one path.
    constexpr int MaxLinks = 40;
    fs::path target = path;
    for (int links = 0;; ++links) {
        const fs::file_type type = EntryType(target);
        if (type == fs::file_type::not_found || type == fs::file_type::regular) {
            return target;
        }
        if (type != fs::file_type::symlink) {
            const std::string through = target == path ? "" : " (where the link " + path.string() + " leads)";
            throw Failure(target.string() + through + " " + KindText(type) +
                          ", not a regular file: nothing was written");
        }
        if (!followLink) {
            throw Failure(path.string() + " is a symbolic link: nothing was written (--follow-link writes to the "
                                          "file it leads to)");
        }
        if (links == MaxLinks) {
            throw Failure(path.string() + ": too many levels of symbolic links");
        }
        std::error_code error;
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            throw Failure("cannot read the link " + target.string() + ": " + error.message());
        }
        target = target.parent_path() / next;  // an absolute `next` replaces the whole path
    }
}

// Writes the file aside, syncs it and renames it into place, so neither a
// failure nor a power cut leaves half a file under the name.
void WriteReplacing(const fs::path& path, std::string_view first, std::string_view second,
                    std::optional<fs::perms> permissions)
{
    const Result<> written = WriteAside(path, [&](const fs::path& partial) -> Result<> {
        {
            std::ofstream file(partial, std::ios::binary | std::ios::trunc);
            file.write(first.data(), static_cast<std::streamsize>(first.size()));
            file.write(second.data(), static_cast<std::streamsize>(second.size()));
            if (!file.flush()) {
                return ErrnoFault(Doing::Write, partial);
            }
        }
        std::error_code error;
        if (permissions) {
            fs::permissions(partial, *permissions, error);
        }
        if (error) {
            return varolis::Fault{Doing::SetPermissions, FaultPath(partial), error};
        }
        return Done{};
    });
    if (!written) {
        throw Failure("cannot write " + path.string() + ": " + written.fault().SystemWords());
    }
}

// Why a signature check failed: the refusal, or why the file could not be read.
std::string CheckText(const varolis::Fault& fault)
{
    return fault.doing == Doing::Check ? fault.SystemWords() : "cannot read file: " + fault.SystemWords();
}

std::string KeyIdText(const MinisignKeyId& id)
{
    const std::uint64_t value = UnsignedAt(id, 0, id.size());
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIX64, value);
    return text;
}

// Program names and versions go into the tab-separated trusted comment, a
// single line.
void CheckCommentField(std::string_view what, std::string_view value)
{
    const bool bad = value.empty() || std::any_of(value.begin(), value.end(), IsControl);
    if (bad) {
        throw Failure(std::string(what) + " is empty or holds a control character");
    }
}

// Wipes the key when the command ends, however it ends.
struct SecretKeyHolder {
    MinisignSecretKey key{};
    ~SecretKeyHolder() { sodium_memzero(key.key.data(), key.key.size()); }
};

int Sign(const Arguments& arguments)
{
    const std::string& program = arguments.Option("--program");
    const std::string& version = arguments.Option("--version");
    CheckCommentField("--program", program);
    CheckCommentField("--version", version);
    const fs::path input = arguments.files[0];
    const fs::path output = OutputPath(arguments.files[1], arguments.Flag("--follow-link"));

    const std::vector<std::uint8_t> payload = ReadBytes(input, MaxProgramSize, "program");
    if (HasSignatureTrailer(payload)) {
        throw Failure(input.string() + " is already signed");
    }
    const std::optional<std::string> fileVersion = ReadFileVersion(input);
    if (!fileVersion) {
        throw Failure(input.string() + " has no FileVersion in its version resource");
    }
    if (*fileVersion != version) {
        throw Failure(input.string() + " has FileVersion " + *fileVersion + ", not " + version);
    }

    SecretKeyHolder secret;
    {
        std::string keyText = ReadText(arguments.Option("--secret-key"), MaxKeyFileSize, "secret key");
        SecretKeyLoad load = ParseMinisignSecretKey(keyText, [] { return ReadPassword("Password: "); });
        sodium_memzero(keyText.data(), keyText.size());
        if (!load.key) {
            throw Failure(load.error);
        }
        secret.key = *load.key;
        sodium_memzero(load.key->key.data(), load.key->key.size());
    }
    const std::string keyId = KeyIdText(secret.key.keyId);
    const MinisignSignature signature =
        SignMinisignPrehash(secret.key, MinisignPrehash(payload),
                            UpdateTrustedComment(static_cast<std::int64_t>(std::time(nullptr)), program, version),
                            "signature from varolis-release secret key " + keyId);
    const std::string publicKey = MinisignPublicKeyBase64(PublicKeyOf(secret.key));

    std::error_code error;
    const fs::perms permissions = fs::status(input, error).permissions();
    WriteReplacing(output, std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()),
                   SignatureBlock(FormatMinisignSignature(signature)),
                   error ? std::nullopt : std::optional<fs::perms>(permissions));
    const SignatureResult check = VerifySignedFile(output, publicKey, program, version);
    if (!check) {
        throw Failure("the signed file does not verify: " + CheckText(check.fault()));
    }
    std::printf("%s: signed for %s %s with key %s (public key %s)\n", output.string().c_str(), program.c_str(),
                version.c_str(), keyId.c_str(), publicKey.c_str());
    return 0;
}

int Verify(const Arguments& arguments)
{
    const std::string& key = arguments.Option("--public-key");
    std::error_code error;
    const std::string keyText = fs::is_regular_file(key, error) ? ReadText(key, MaxKeyFileSize, "public key") : key;
    const std::string& program = arguments.Option("--program");
    const std::string& version = arguments.Option("--version");
    const SignatureResult result = VerifySignedFile(arguments.files[0], keyText, program, version);
    if (!result) {
        throw Failure(arguments.files[0] + " refused: " + CheckText(result.fault()));
    }
    std::printf("%s: good signature for %s %s\n", arguments.files[0].c_str(), program.c_str(), version.c_str());
    return 0;
}

int Manifest(const Arguments& arguments)
{
    const fs::path path = arguments.files[0];
    const ManifestEntry entry{arguments.Option("--program"), arguments.Option("--version"), arguments.Option("--url"),
                              arguments.Option("--date")};
    std::error_code error;
    std::optional<std::string> existing;
    if (fs::exists(path, error)) {
        existing = ReadText(path, MaxManifestSize, "manifest");
    }
    // Read through a link, as the update reads it; written through one only when asked.
    const fs::path target = OutputPath(path, arguments.Flag("--follow-link"));
    const ManifestEdit edit = SetManifestEntry(existing, entry);
    if (!edit.text) {
        throw Failure(edit.error);
    }
    // Read back as the update dialog reads it.
    TagTree tree;
    ParseTags(*edit.text, tree);
    const ProgramOffer offer = LookupProgram(tree, entry.program);
    if (!offer.found || offer.version != entry.version || offer.fileName != entry.fileName ||
        offer.dateTime != entry.dateTime) {
        throw Failure("the manifest would not read back as written; it is left unchanged");
    }
    std::optional<fs::perms> permissions;
    if (existing) {
        permissions = fs::status(target, error).permissions();
    }
    WriteReplacing(target, *edit.text, {}, error ? std::nullopt : permissions);
    std::printf("%s: %s %s at %s (%s)\n", path.string().c_str(), entry.program.c_str(), entry.version.c_str(),
                entry.fileName.c_str(), entry.dateTime.c_str());
    return 0;
}

const char* OutcomeName(VersionReadOutcome outcome)
{
    switch (outcome) {
    case VersionReadOutcome::FileMissing:
        return "FileMissing";
    case VersionReadOutcome::NoVersionInfo:
        return "NoVersionInfo";
    case VersionReadOutcome::NoTranslation:
        return "NoTranslation";
    case VersionReadOutcome::StringsRead:
        return "StringsRead";
    }
    return "?";
}

int Info(const Arguments& arguments)
{
    const fs::path path = arguments.files[0];
    const std::int64_t size = FileSizeOf(path);
    if (size < 0) {
        throw Failure("cannot find " + path.string());
    }
    // A pipe, device or folder has no version information to show, and its
    // size and date say nothing about a build: refused as the readers refuse it.
    if (const Result<RegularFile> opening = RegularFile::Open(path); !opening) {
        throw Failure(path.string() + " " + opening.fault().SystemWords());
    }
    const std::vector<std::string> keys = VersionKeyList();
    const VersionStrings strings = ReadVersionStrings(path, keys);
    const LocaleFormat locale;
    std::printf("File: %s\nOutcome: %s\n", path.string().c_str(), OutcomeName(strings.outcome));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::optional<std::string>& value = strings.values[i];
        std::printf("%s: %s\n", keys[i].c_str(), value ? value->c_str() : "(none)");
    }
    std::printf("Size: %" PRId64 " bytes (%s)\nDate: %s\n", size,
                FormatByteSize(static_cast<double>(size), FileSizeUnits, locale).c_str(),
                DateTimeText(FileDateOf(path), locale).c_str());
    return 0;
}

constexpr char UsageText[] =
    "usage:\n"
    "  varolis-release sign --secret-key KEY --program NAME --version VERSION [--follow-link] INPUT OUTPUT\n"
    "  varolis-release verify --public-key KEY --program NAME --version VERSION FILE\n"
    "  varolis-release manifest --program NAME --version VERSION --url URL --date TEXT [--follow-link] MANIFEST\n"
    "  varolis-release info FILE\n"
    "  varolis-release --help\n"
    "OUTPUT and MANIFEST are written as regular files only: a device, named pipe,\n"
    "socket or folder there is refused, and so is a symbolic link unless\n"
    "--follow-link writes to the file it leads to.\n";

int Usage()
{
    std::fputs(UsageText, stderr);
    return 2;
}

int Run(int argc, char** argv)
{
    if (argc < 2) {
        return Usage();
    }
    const std::string_view command = argv[1];
    if (command == "--help") {
        std::fputs(UsageText, stdout);
        return 0;
    }
    if (command == "sign") {
        return Sign(ParseArguments(argc, argv, {"--secret-key", "--program", "--version"}, 2, {"--follow-link"}));
    }
    if (command == "verify") {
        return Verify(ParseArguments(argc, argv, {"--public-key", "--program", "--version"}, 1));
    }
    if (command == "manifest") {
        return Manifest(
            ParseArguments(argc, argv, {"--program", "--version", "--url", "--date"}, 1, {"--follow-link"}));
    }
    if (command == "info") {
        return Info(ParseArguments(argc, argv, {}, 1));
    }
    return Usage();
}

}  // namespace
}  // namespace varolis

int main(int argc, char** argv)
{
    try {
        return varolis::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "varolis-release: %s\n", error.what());
        return 1;
    }
}
