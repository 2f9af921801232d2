#include "platform/BinaryFile.h"
#include "tests/support/FileContents.h"
#include "tests/support/MinisignKeyPair.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/VersionedPayload.h"
#include "update/Minisign.h"
#include "update/Signature.h"
#include "update/TagTree.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace varolis {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::ReadText;
using test::WriteBytes;
using test::WriteText;

// status stays -1 when the process did not exit normally, for example when a signal ended it.
struct Outcome {
    int status = -1;
    std::string out, err;
};

class ReleaseToolTest : public ::testing::Test {
protected:
    void SetUp() override { WriteBytes(folder / "Varolis", test::VersionedPayload("1.0.0.3")); }

    fs::path At(std::string_view name) const { return folder / name; }

    // Runs a shell command line in the test folder, standard input from `input`.
    Outcome Shell(const std::string& command, std::string_view input = {}) const
    {
        WriteText(At("stdin"), input);
        // The command runs from the folder so relative names such as maker.key resolve there; its
        // streams go to files there that each call overwrites, so an Outcome holds only its own
        // run.
        const std::string line = "cd '" + folder.string() + "' && " + command + " <stdin >stdout 2>stderr";
        const int raw = std::system(line.c_str());
        // WIFEXITED is false when a signal ended the shell; status is then -1, which any check for
        // status 0 rejects.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(At("stdout")), ReadText(At("stderr"))};
    }

    Outcome Tool(const std::string& arguments, std::string_view input = {}) const
    {
        // The tool's path is single-quoted so it stays one word; the arguments are passed
        // unquoted, so they go through shell word splitting and expansion, which some tests below
        // rely on.
        return Shell(std::string("'") + VAROLIS_RELEASE_TOOL + "' " + arguments, input);
    }

    // A key pair made by minisign itself, without a password.
    void MakeMinisignKey(const std::string& name) const
    {
        // An ASSERT inside a void helper only returns from the helper; the calling test goes on
        // and fails at its first use of the missing key.
        ASSERT_TRUE(fs::exists(VAROLIS_MINISIGN)) << "minisign is not installed";
        // -G makes a pair, -W leaves the secret key without a password, and -p and -s name the two
        // files, name.pub and name.key in the folder.
        const Outcome made = Shell(std::string(VAROLIS_MINISIGN) + " -G -W -p " + name + ".pub -s " + name + ".key");
        ASSERT_EQ(made.status, 0) << made.err;
    }

    std::string PublicKeyLine(const std::string& name) const
    {
        // A .pub file is a comment line followed by the base64 key line; dropping up to the first
        // newline and cutting at the next leaves the key line, so "c\nKEY\n" gives "KEY".
        std::string text = ReadText(At(name + ".pub"));
        text = text.substr(text.find('\n') + 1);
        return text.substr(0, text.find('\n'));
    }

    // Splits a signed file into the payload and its .minisig text.
    void Split(const fs::path& signedFile, const fs::path& payload, const fs::path& signature) const
    {
        const std::vector<std::uint8_t> bytes = ReadBytes(signedFile);
        ASSERT_TRUE(HasSignatureTrailer(bytes));
        // The last 16 bytes are the trailer; the 8 bytes at its start hold the length of the
        // signature text that sits just before it.
        const std::uint64_t length = UnsignedAt(bytes, bytes.size() - 16, 8);
        // Guards the iterator arithmetic below: a length larger than the file would place
        // textStart before the first byte.
        ASSERT_LE(length + 16, bytes.size());
        const auto textStart = bytes.end() - 16 - static_cast<std::ptrdiff_t>(length);
        // Everything before the signature text is the payload; the text itself, without the
        // trailer, is what minisign reads as a .minisig file.
        WriteBytes(payload, std::vector<std::uint8_t>(bytes.begin(), textStart));
        WriteBytes(signature, std::vector<std::uint8_t>(textStart, bytes.end() - 16));
    }

    const test::ScratchFolder scratch{"release"};
    const fs::path folder = scratch.path();
};

TEST_F(ReleaseToolTest, SignedFileVerifiesWithTheToolAndWithMinisign)
{
    MakeMinisignKey("maker");
    // other is the key that no verify case trusts; it only has to be a valid key that differs from
    // maker.
    MakeMinisignKey("other");
    const Outcome sign = Tool("sign --secret-key maker.key --program Varolis --version 1.0.0.3 Varolis Varolis.new");
    ASSERT_EQ(sign.status, 0) << sign.err;
    EXPECT_EQ(sign.err, "");

    const std::vector<std::uint8_t> payload = ReadBytes(At("Varolis"));
    const std::vector<std::uint8_t> signedFile = ReadBytes(At("Varolis.new"));
    ASSERT_GT(signedFile.size(), payload.size());
    // The signed file is the unchanged payload with the signature appended after it.
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), signedFile.begin()));

    struct Case {
        const char* what;
        std::string arguments;
        std::string reason;  // empty: accepted
    };
    // The bare base64 key line is accepted by verify in place of a file, and is what minisign
    // takes with -P below.
    const std::string makerLine = PublicKeyLine("maker");
    const std::vector<Case> cases = {
        {"key file", "--public-key maker.pub --program Varolis --version 1.0.0.3 Varolis.new", ""},
        {"key as base64", "--public-key " + makerLine + " --program Varolis --version 1.0.0.3 Varolis.new", ""},
        {"other key", "--public-key other.pub --program Varolis --version 1.0.0.3 Varolis.new", "untrusted key"},
        {"other program", "--public-key maker.pub --program Other --version 1.0.0.3 Varolis.new",
         "signed for another program"},
        {"other version", "--public-key maker.pub --program Varolis --version 1.0.0.4 Varolis.new",
         "signed for another version"},
        {"unsigned file", "--public-key maker.pub --program Varolis --version 1.0.0.3 Varolis", "no signature"},
        {"missing file", "--public-key maker.pub --program Varolis --version 1.0.0.3 Absent", "cannot read file"},
        {"missing option", "--public-key maker.pub --version 1.0.0.3 Varolis.new", "--program is required"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome verify = Tool("verify " + c.arguments);
        // An empty reason means the case must pass; any other case must fail, name its reason on
        // standard error and use exactly one line for it.
        EXPECT_EQ(verify.status == 0, c.reason.empty()) << verify.err;
        if (!c.reason.empty()) {
            EXPECT_NE(verify.err.find(c.reason), std::string::npos) << verify.err;
            EXPECT_EQ(std::count(verify.err.begin(), verify.err.end(), '\n'), 1) << verify.err;
        }
    }

    // Splitting shows that the appended text is an ordinary minisign signature, which minisign
    // checks over the bare payload with only the public key line.
    Split(At("Varolis.new"), At("payload"), At("payload.minisig"));
    const Outcome minisign = Shell(std::string(VAROLIS_MINISIGN) + " -Vm payload -x payload.minisig -P " + makerLine);
    EXPECT_EQ(minisign.status, 0) << minisign.out << minisign.err;
    // The program and version are bound into the signature's trusted comment, which minisign
    // prints on success; this binding is what lets verify refuse another program or version.
    EXPECT_NE(minisign.out.find("\tprogram:Varolis\tversion:1.0.0.3"), std::string::npos) << minisign.out;
}

TEST_F(ReleaseToolTest, SignRefusesWhatWouldNotPassTheCheck)
{
    MakeMinisignKey("maker");
    // A file shaped like a key file, a comment line and a base64 line, whose content is not a
    // minisign secret key.
    WriteText(At("bad.key"), "untrusted comment: not a key\nRWQAAA==\n");
    // Signed is a correctly signed payload, the input of the already-signed case.
    ASSERT_EQ(Tool("sign --secret-key maker.key --program Varolis --version 1.0.0.3 Varolis Signed").status, 0);
    struct Case {
        const char* what;
        std::string arguments;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"version differs from the file's own",
         "--secret-key maker.key --program Varolis --version 1.0.0.4 Varolis Out", "has FileVersion 1.0.0.3"},
        {"already signed", "--secret-key maker.key --program Varolis --version 1.0.0.3 Signed Out", "already signed"},
        {"not a key", "--secret-key bad.key --program Varolis --version 1.0.0.3 Varolis Out",
         "not a minisign secret key"},
        {"tab in the program name", "--secret-key maker.key --program $'Va\\trolis' --version 1.0.0.3 Varolis Out",
         "control character"},
        {"missing output", "--secret-key maker.key --program Varolis --version 1.0.0.3 Varolis", "file argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // bash -c is needed because std::system runs /bin/sh, and the $'...' quoting that puts a
        // real tab into the program name is a bash feature.
        const Outcome sign = Shell(std::string("bash -c \"'") + VAROLIS_RELEASE_TOOL + "' sign " + c.arguments + "\"");
        EXPECT_NE(sign.status, 0);
        EXPECT_NE(sign.err.find(c.reason), std::string::npos) << sign.err;
        // No refusal may leave an output file behind, whether partial or empty.
        EXPECT_FALSE(fs::exists(At("Out")));
    }
}

// Re-encrypts a minisign key without a password with `password`, in
// minisign's own format but with light scrypt limits, so the test runs fast.
void EncryptSecretKey(const fs::path& plain, const fs::path& encrypted, std::string_view password)
{
    // A secret key file is a comment line then one base64 line; only that line is decoded and
    // rewritten.
    const std::string text = ReadText(plain);
    const std::size_t lineStart = text.find('\n') + 1;
    std::vector<std::uint8_t> line =
        Base64Decode(text.substr(lineStart, text.find('\n', lineStart) - lineStart)).value();
    ASSERT_EQ(line.size(), test::MinisignSecretLineSize);
    // Bytes 2 and 3 of the decoded line name the key derivation; 'Sc' marks it as scrypt, the
    // derivation done below.
    line[2] = 'S';
    line[3] = 'c';
    // A fresh 32-byte random salt on each call, so two encryptions of one key under one password
    // differ.
    randombytes_buf(line.data() + test::MinisignSaltAt, 32);
    const std::uint64_t ops = crypto_pwhash_scryptsalsa208sha256_OPSLIMIT_INTERACTIVE;
    const std::uint64_t mem = crypto_pwhash_scryptsalsa208sha256_MEMLIMIT_INTERACTIVE;
    // Each limit is stored in 8 bytes, least significant first: a limit of 0x0102 becomes 02 01 00
    // 00 00 00 00 00.
    for (std::size_t i = 0; i < 8; ++i) {
        line[test::MinisignOpsLimitAt + i] = static_cast<std::uint8_t>(ops >> (8 * i));
        line[test::MinisignMemLimitAt + i] = static_cast<std::uint8_t>(mem >> (8 * i));
    }
    test::SealMinisignSecretLine(line);
    // One stream byte for each byte from the key id to the end of the line, so the id, the key and
    // all that follows them are covered.
    std::vector<std::uint8_t> stream(test::MinisignSecretLineSize - test::MinisignKeyIdAt);
    // The stream comes from the password and the salt just written, with the limits stored in the
    // line, so a reader using the stored values derives the same bytes.
    ASSERT_EQ(crypto_pwhash_scryptsalsa208sha256(stream.data(), stream.size(), password.data(), password.size(),
                                                 line.data() + test::MinisignSaltAt, ops, mem),
              0);
    // XOR with the stream encrypts; the same XOR with the stream of the right password restores
    // the plain bytes, while a wrong password yields other bytes.
    for (std::size_t i = 0; i < stream.size(); ++i) {
        line[test::MinisignKeyIdAt + i] ^= stream[i];
    }
    WriteText(encrypted, "untrusted comment: minisign encrypted secret key\n" + Base64Encode(line) + "\n");
}

TEST_F(ReleaseToolTest, EncryptedKeyAsksForItsPasswordAndNeverShowsSecrets)
{
    MakeMinisignKey("maker");
    EncryptSecretKey(At("maker.key"), At("locked.key"), "correct horse");
    // The first 40 characters of the encrypted key's base64 line, searched for below in every
    // output of the tool.
    const std::string lockedLine = ReadText(At("locked.key")).substr(ReadText(At("locked.key")).find('\n') + 1, 40);

    // minisign itself takes the key, so the format is its own.
    const Outcome minisign =
        Shell(std::string(VAROLIS_MINISIGN) + " -S -s locked.key -m Varolis -x check.minisig", "correct horse\n");
    EXPECT_EQ(minisign.status, 0) << minisign.out << minisign.err;

    const std::string sign = "sign --secret-key locked.key --program Varolis --version 1.0.0.3 Varolis Varolis.new";
    // The same command with a wrong password must fail with that reason and must not create the
    // output.
    const Outcome wrong = Tool(sign, "wrong horse\n");
    EXPECT_NE(wrong.status, 0);
    EXPECT_NE(wrong.err.find("wrong password"), std::string::npos) << wrong.err;
    EXPECT_FALSE(fs::exists(At("Varolis.new")));

    const Outcome right = Tool(sign, "correct horse\n");
    ASSERT_EQ(right.status, 0) << right.err;
    // The file signed with the decrypted key verifies against the original public key, so
    // decryption restored the exact key.
    EXPECT_EQ(Tool("verify --public-key maker.pub --program Varolis --version 1.0.0.3 Varolis.new").status, 0);
    // Neither the password nor any part of the encrypted key may show on either stream, in the
    // failing run or the passing one.
    for (const Outcome* run : {&wrong, &right}) {
        for (const std::string* output : {&run->out, &run->err}) {
            EXPECT_EQ(output->find("horse"), std::string::npos) << *output;
            EXPECT_EQ(output->find(lockedLine), std::string::npos) << *output;
        }
    }
}

TEST_F(ReleaseToolTest, ManifestEntriesAreWrittenAndReadBackByTheUpdateReader)
{
    // Parses the manifest afresh on each call, so each lookup sees the file as the tool last wrote
    // it.
    const auto lookup = [&](const std::string& name) {
        TagTree tree;
        ParseTags(ReadText(At("Update.xml")), tree);
        return LookupProgram(tree, name);
    };
    const auto manifest = [&](const std::string& program, const std::string& version, const std::string& url,
                              const std::string& date) {
        return Tool("manifest --program '" + program + "' --version '" + version + "' --url '" + url + "' --date '" +
                    date + "' Update.xml");
    };

    ASSERT_EQ(manifest("Varolis", "1.0.0.3", "http://h.example/Varolis", "17/12/2026").status, 0);
    ASSERT_EQ(manifest("Var", "2.0", "http://h.example/Var", "18/12/2026").status, 0);
    // A second entry for the same program: the offer expected below has this version, URL and
    // date, so the tool replaces the entry rather than adding one.
    ASSERT_EQ(manifest("Varolis", "1.0.0.4", "https://h.example/Varolis?v=4", "19/12/2026 10:00").status, 0);

    struct Case {
        std::string name, version, fileName, dateTime;
    };
    const Case cases[] = {
        {"Varolis", "1.0.0.4", "https://h.example/Varolis?v=4", "19/12/2026 10:00"},
        {"Var", "2.0", "http://h.example/Var", "18/12/2026"},
    };
    for (const Case& c : cases) {
        const ProgramOffer offer = lookup(c.name);
        EXPECT_TRUE(offer.found) << c.name;
        EXPECT_EQ(offer.version, c.version);
        EXPECT_EQ(offer.fileName, c.fileName);
        EXPECT_EQ(offer.dateTime, c.dateTime);
    }
    const std::string written = ReadText(At("Update.xml"));
    // The old version text is gone from the file altogether, so no stale entry is left beside the
    // new one.
    EXPECT_EQ(written.find("1.0.0.3"), std::string::npos) << written;

    // A hand-written manifest keeps everything but the entry it updates.
    const std::string other = "<PROGRAM NAME=\"Other\" LANG=\"fr\"><!-- kept --><VERSION>5</VERSION>"
                              "<FILENAME>http://h.example/O</FILENAME><DATETIME>d</DATETIME></PROGRAM>";
    // An XML declaration, CRLF line ends and an entry that holds only a version, to check that the
    // tool keeps the other entry byte for byte, comment and extra attribute included.
    WriteText(At("Update.xml"), "<?xml version=\"1.0\"?>\r\n<TERVANE>\r\n" + other +
                                    "\r\n<PROGRAM NAME=\"Varolis\"><VERSION>1</VERSION></PROGRAM>\r\n</TERVANE>\r\n");
    ASSERT_EQ(manifest("Varolis", "1.0.0.5", "http://h.example/V5", "20/12/2026").status, 0);
    EXPECT_NE(ReadText(At("Update.xml")).find(other), std::string::npos);
    EXPECT_EQ(lookup("Varolis").version, "1.0.0.5");
    EXPECT_EQ(lookup("Other").version, "5");

    // Each refusal below must leave the file exactly as it is now.
    const std::string before = ReadText(At("Update.xml"));
    struct Refusal {
        std::string program, version, url, date, reason;
    };
    // Each row spoils one field while the others stay valid; reason is a part of the message
    // expected on standard error.
    const Refusal refusals[] = {
        {"Varolis", "1.0<", "http://h.example/V", "d", "the version holds"},
        {"Varolis", "beta", "http://h.example/V", "d", "no digits"},
        {"Var\"olis", "1.0", "http://h.example/V", "d", "the program name holds"},
        {"Varolis", "1.0", "h.example/V", "d", "absolute"},
        {"Varolis", "1.0", "http://h.example/V", "", "the date is empty"},
    };
    for (const Refusal& r : refusals) {
        const Outcome run = manifest(r.program, r.version, r.url, r.date);
        EXPECT_NE(run.status, 0) << r.reason;
        EXPECT_NE(run.err.find(r.reason), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadText(At("Update.xml")), before);

    // A page with no root element the tool can update: the tool refuses instead of writing over
    // it.
    WriteText(At("Update.xml"), "<html><body>Not found</body></html>");
    const Outcome notManifest = manifest("Varolis", "1.0", "http://h.example/V", "d");
    EXPECT_NE(notManifest.status, 0);
    EXPECT_NE(notManifest.err.find("no TERVANE"), std::string::npos) << notManifest.err;
}

TEST_F(ReleaseToolTest, InfoDescribesAFileFromItsVersionResource)
{
    const Outcome info = Tool("info Varolis");
    ASSERT_EQ(info.status, 0) << info.err;
    // The size line is checked only up to the opening parenthesis; the text after it is not
    // compared.
    const std::string size = "Size: " + std::to_string(fs::file_size(At("Varolis"))) + " bytes (";
    for (const std::string& line :
         std::vector<std::string>{"Outcome: StringsRead\n", "CompanyName: Tervane\n", "ProductName: Varolis\n",
                                  "FileVersion: 1.0.0.3\n", "LegalTrademarks: (none)\n", size}) {
        EXPECT_NE(info.out.find(line), std::string::npos) << line << " in\n" << info.out;
    }
    // Only that a Date line exists is checked, not its value.
    EXPECT_NE(info.out.find("\nDate: "), std::string::npos) << info.out;

    WriteText(At("plain"), "no version here");
    // A file with no version resource is still described, its outcome naming the lack; the exit
    // status is not checked here.
    EXPECT_NE(Tool("info plain").out.find("Outcome: NoVersionInfo\n"), std::string::npos);
    const Outcome missing = Tool("info Absent");
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.err.find("cannot find"), std::string::npos) << missing.err;
}

// Text the update dialog would not show as it stands (characters that
// reorder or hide what the user reads, bytes that are not UTF-8) is refused
// in every field, and no manifest is written.
TEST_F(ReleaseToolTest, ManifestRefusesTextTheDialogWouldNotShowAsItStands)
{
    struct Case {
        const char* what;
        const char* bytes;  // as octal escapes of printf
    };
    const Case cases[] = {
        {"right-to-left override", "\\342\\200\\256"},
        {"right-to-left mark", "\\342\\200\\217"},
        {"first strong isolate", "\\342\\201\\250"},
        {"zero-width space", "\\342\\200\\213"},
        {"C1 control", "\\302\\205"},
        {"byte that is not UTF-8", "\\377"},
    };
    // Each of the six byte sequences is tried in each of the four fields, 24 runs, with the other
    // three fields kept valid.
    const char* fields[] = {"--program", "--version", "--url", "--date"};
    for (const Case& c : cases) {
        for (const char* field : fields) {
            SCOPED_TRACE(std::string(c.what) + " in " + field);
            std::map<std::string, std::string> values = {{"--program", "Varolis"},
                                                         {"--version", "1.0.0.3"},
                                                         {"--url", "http://h.example/V"},
                                                         {"--date", "17/12/2026"}};
            // The shell expands $(printf ...) inside the double quotes added below, so the raw
            // bytes reach the tool as part of one argument.
            values[field] += std::string("$(printf '") + c.bytes + "')";
            std::string command = "manifest";
            for (const auto& [name, value] : values) {
                command += " " + name + " \"" + value + "\"";
            }
            const Outcome outcome = Tool(command + " Update.xml");
            EXPECT_NE(outcome.status, 0);
            EXPECT_NE(outcome.err.find("invisible formatting character"), std::string::npos) << outcome.err;
            // The message is the same for every case, the byte that is not UTF-8 included, and no
            // manifest is created.
            EXPECT_FALSE(fs::exists(At("Update.xml")));
        }
    }
}

// Every file the tool reads is refused at once, with its kind, when it is a
// pipe, a socket, a device or a folder.
TEST_F(ReleaseToolTest, SpecialFilesAreRefusedWithTheirKind)
{
    MakeMinisignKey("maker");
    // SpecialFiles supplies entries made inside the folder, each with a path, a kind and the
    // reason text expected for it.
    const test::SpecialFiles special(folder);
    for (const test::SpecialFile& entry : special.All()) {
        SCOPED_TRACE(entry.kind);
        const std::string path = "'" + entry.path.string() + "'";
        // Five commands, each reading the special file in another role: file to verify, secret
        // key, payload to sign, manifest to update and file to describe.
        const std::string commands[] = {
            "verify --public-key maker.pub --program Varolis --version 1.0.0.3 " + path,
            "sign --secret-key " + path + " --program Varolis --version 1.0.0.3 Varolis Signed",
            "sign --secret-key maker.key --program Varolis --version 1.0.0.3 " + path + " Signed",
            "manifest --program Varolis --version 1.0.0.3 --url http://h.example/V --date d " + path,
            "info " + path,
        };
        for (const std::string& command : commands) {
            const Outcome outcome = Tool(command);
            EXPECT_NE(outcome.status, 0) << command;
            EXPECT_NE(outcome.err.find(entry.reason), std::string::npos) << command << ": " << outcome.err;
        }
    }
    // The sign runs name Signed as their output; none of them may have created it.
    EXPECT_FALSE(fs::exists(At("Signed")));
}

// The outputs are written as regular files only: a named pipe, a device or a
// symbolic link under the output's name stays as it was and the command
// fails with the reason; with --follow-link, a link is written through and
// stays a link.
TEST_F(ReleaseToolTest, OutputsAreWrittenOverRegularFilesOnly)
{
    MakeMinisignKey("maker");
    // Opening a named pipe for writing with no reader blocks, so besides the reason checked, a
    // refusal keeps the test from hanging.
    ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0600), 0);
    WriteText(At("published.xml"), "kept");
    // A relative link: link resolves to published.xml in the same folder.
    fs::create_symlink("published.xml", At("link"));
    const std::string sign = "sign --secret-key maker.key --program Varolis --version 1.0.0.3 ";
    const std::string manifest = "manifest --program Varolis --version 1.0.0.3 --url http://h.example/V --date d ";
    struct Row {
        const char* what;
        std::string arguments;
        fs::path output;
        std::string reason;
    };
    const Row rows[] = {
        {"sign to a named pipe", sign + "Varolis pipe", At("pipe"), "pipe is a named pipe, not a regular file"},
        {"sign to a symbolic link", sign + "Varolis link", At("link"), "link is a symbolic link"},
        {"sign to /dev/null", sign + "Varolis /dev/null", "/dev/null", "/dev/null is a device, not a regular file"},
        {"manifest in a named pipe", manifest + "pipe", At("pipe"), "is a named pipe"},
        {"manifest behind a symbolic link", manifest + "link", At("link"), "link is a symbolic link"},
        {"manifest in /dev/null", manifest + "/dev/null", "/dev/null", "is a device"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // symlink_status does not follow links, so before records the link, pipe or device itself,
        // not what it leads to.
        const fs::file_type before = fs::symlink_status(row.output).type();

        const Outcome outcome = Tool(row.arguments);

        EXPECT_NE(outcome.status, 0);
        EXPECT_NE(outcome.err.find(row.reason), std::string::npos) << outcome.err;
        // The refusal takes exactly one line on standard error.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
        EXPECT_EQ(fs::symlink_status(row.output).type(), before);
        // The file behind the link is never written through while --follow-link is absent.
        EXPECT_EQ(ReadText(At("published.xml")), "kept");
    }
    EXPECT_EQ(fs::read_symlink(At("link")), "published.xml");

    // Asked to, both write the file the link leads to, through a second
    // link, also when that file is not there yet.
    fs::create_symlink("link", At("link-to-link"));
    // Removing the target leaves link-to-link leading to link and link leading to a missing
    // published.xml, so the tool must create the file at the end of the chain.
    fs::remove(At("published.xml"));
    const Outcome written = Tool(manifest + "--follow-link link-to-link");
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_NE(ReadText(At("published.xml")).find("<VERSION>1.0.0.3</VERSION>"), std::string::npos);
    const Outcome signedThrough = Tool(sign + "--follow-link Varolis link");
    ASSERT_EQ(signedThrough.status, 0) << signedThrough.err;
    // sign then writes through the same link, replacing the manifest just written with the signed
    // payload.
    EXPECT_TRUE(HasSignatureTrailer(ReadBytes(At("published.xml"))));
    // Writing through replaced neither link with a regular file.
    EXPECT_EQ(fs::read_symlink(At("link")), "published.xml");
    EXPECT_EQ(fs::read_symlink(At("link-to-link")), "link");
    // The link leads to a named pipe: refused even when asked to follow it.
    fs::remove(At("link"));
    // link now leads to the pipe, so following it ends at a file that is not regular.
    fs::create_symlink("pipe", At("link"));
    const Outcome toPipe = Tool(sign + "--follow-link Varolis link");
    EXPECT_NE(toPipe.status, 0);
    EXPECT_NE(toPipe.err.find("is a named pipe, not a regular file"), std::string::npos) << toPipe.err;
    // The pipe is still a pipe: the tool neither replaced nor removed it.
    EXPECT_EQ(fs::symlink_status(At("pipe")).type(), fs::file_type::fifo);

    // The option is documented in the tool's help.
    const Outcome help = Tool("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--follow-link"), std::string::npos) << help.out;
}

}  // namespace
}  // namespace varolis
