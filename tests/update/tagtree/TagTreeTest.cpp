/*
 * Tests the parser that turns a downloaded update manifest into a TagTree, and the lookups over
 * that tree. ParseTags reads the text once and makes a node for each opening tag. The node's text
 * is the tag's contents, or NAME=value when the element holds text, and closing tags climb back
 * up. LookupProgram finds the PROGRAM node with the given NAME and takes VERSION, FILENAME and
 * DATETIME from nodes after it; FindNodeByPrefix walks forward in document order; TagValue takes
 * the text after the first equals sign. The cases pin down the loose matching rules and show that
 * deep nesting and very large inputs are handled.
 */
#include "update/TagTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace varolis {
namespace {

// The example manifest, each line followed by CR LF as the update dialog joins it.
const std::string ExampleManifest = "<?xml version=\"1.0\"?>\r\n"
                                    "<TERVANE>\r\n"
                                    "  <PROGRAM NAME=\"Varolis\">\r\n"
                                    "    <VERSION>1.0.0.3</VERSION>\r\n"
                                    "    <FILENAME>http://www.tervane.example/Varolis.exe</FILENAME>\r\n"
                                    "    <DATETIME>17/12/2026 10:00</DATETIME>\r\n"
                                    "  </PROGRAM>\r\n"
                                    "</TERVANE>\r\n";

// Builds one PROGRAM element on a single line with no CR LF, the shape most cases use.
std::string Program(const std::string& name, const std::string& version, const std::string& file,
                    const std::string& date)
{
    return "<PROGRAM NAME=\"" + name + "\"><VERSION>" + version + "</VERSION><FILENAME>" + file +
           "</FILENAME><DATETIME>" + date + "</DATETIME></PROGRAM>";
}

std::string Manifest(const std::string& programs)
{
    return "<TERVANE>" + programs + "</TERVANE>";
}

// An element that is absent leaves its expected field empty, while an element with only blanks in
// it yields its own name.
struct LookupCase {
    const char* what;
    std::string manifest;
    std::string name;
    bool found;
    std::string version, fileName, dateTime;
};

// The match is plain text: only the exact prefix PROGRAM NAME="name" including its closing quote
// finds a program. So letter case, spacing, quote style and any attribute before NAME all make the
// lookup fail, while an attribute after NAME does not.
TEST(LookupProgram, FindsTheOfferOfTheNamedProgram)
{
    const std::string a = Program("A", "1.1", "http://h.example/A.exe", "d1");
    const std::string b = Program("B", "2.2", "http://h.example/B.exe", "d2");
    // Values lose blanks at both ends and any surrounding quotes but keep CR LF inside. Text
    // beside child elements is dropped, and a stray '>' ends a tag early. A closing tag shuts the
    // innermost open element whatever its name, and closing tags with nothing open are skipped.
    const std::vector<LookupCase> cases = {
        {"example", ExampleManifest, "Varolis", true, "1.0.0.3", "http://www.tervane.example/Varolis.exe",
         "17/12/2026 10:00"},
        {"the closing quote is part of the prefix", ExampleManifest, "Var", false, "", "", ""},
        {"names are case-sensitive", ExampleManifest, "varolis", false, "", "", ""},
        {"second of two programs", Manifest(a + b), "B", true, "2.2", "http://h.example/B.exe", "d2"},
        {"first of two programs", Manifest(a + b), "A", true, "1.1", "http://h.example/A.exe", "d1"},
        {"lower-case tag", "<TERVANE><program name=\"V\"><VERSION>1</VERSION></program></TERVANE>", "V", false, "", "",
         ""},
        {"two spaces before NAME", "<TERVANE><PROGRAM  NAME=\"V\"><VERSION>1</VERSION></PROGRAM></TERVANE>", "V", false,
         "", "", ""},
        {"spaces around =", "<TERVANE><PROGRAM NAME = \"V\"><VERSION>1</VERSION></PROGRAM></TERVANE>", "V", false, "",
         "", ""},
        {"single quotes", "<TERVANE><PROGRAM NAME='V'><VERSION>1</VERSION></PROGRAM></TERVANE>", "V", false, "", "",
         ""},
        {"attribute before NAME", "<TERVANE><PROGRAM LANG=\"fr\" NAME=\"V\"><VERSION>1</VERSION></PROGRAM></TERVANE>",
         "V", false, "", "", ""},
        {"attribute after NAME", "<TERVANE><PROGRAM NAME=\"V\" LANG=\"fr\"><VERSION>1</VERSION></PROGRAM></TERVANE>",
         "V", true, "1", "", ""},
        {"version over three lines keeps CR LF inside the value",
         "<TERVANE><PROGRAM NAME=\"V\"><VERSION>\r\n  2.0 \r\n</VERSION><DATETIME>\r\n 17 Dec\r\n 2026\r\n"
         "</DATETIME></PROGRAM></TERVANE>",
         "V", true, "2.0", "", "17 Dec\r\n 2026"},
        {"quotes dropped from a value",
         "<TERVANE><PROGRAM NAME=\"V\"><DATETIME>\"17 Dec 2026\"</DATETIME></PROGRAM></TERVANE>", "V", true, "", "",
         "17 Dec 2026"},
        {"empty elements keep their name",
         "<TERVANE><PROGRAM NAME=\"V\"><VERSION></VERSION><FILENAME> \t\r\n</FILENAME><DATETIME></DATETIME>"
         "</PROGRAM></TERVANE>",
         "V", true, "VERSION", "FILENAME", "DATETIME"},
        {"only the first = separates the value",
         "<TERVANE><PROGRAM NAME=\"V\"><FILENAME>http://h.example/get?a=b</FILENAME></PROGRAM></TERVANE>", "V", true,
         "", "http://h.example/get?a=b", ""},
        {"text around the children", "<TERVANE><PROGRAM NAME=\"V\">dropped<VERSION>3</VERSION>kept</PROGRAM></TERVANE>",
         "V", true, "3", "", ""},
        {"closing tag of another name closes the innermost element",
         "<TERVANE><PROGRAM NAME=\"V\"><VERSION>1.0</FILENAME><FILENAME>f</FILENAME></PROGRAM></TERVANE>", "V", true,
         "1.0", "f", ""},
        {"comment and <BR/> open nodes the elements nest under",
         "<TERVANE><PROGRAM NAME=\"V\"><!-- note --><BR/><VERSION>4</VERSION><FILENAME>f</FILENAME>"
         "<DATETIME>d</DATETIME></PROGRAM></TERVANE>",
         "V", true, "4", "f", "d"},
        {"childless TERVANE after the program",
         "<PROGRAM NAME=\"V\"><VERSION>5</VERSION><FILENAME>f</FILENAME></PROGRAM><TERVANE></TERVANE>", "V", true, "5",
         "f", ""},
        {"names that begin with the element names count",
         "<TERVANES><PROGRAM NAME=\"V\"><VERSIONS>6</VERSIONS><FILENAMES>f</FILENAMES></PROGRAM></TERVANES>", "V", true,
         "6", "f", ""},
        {"missing elements are taken from later programs",
         Manifest("<PROGRAM NAME=\"A\"><FILENAME>fa</FILENAME></PROGRAM>" + b), "A", true, "2.2",
         "http://h.example/B.exe", "d2"},
        {"missing date stays empty", Manifest("<PROGRAM NAME=\"A\"><VERSION>7</VERSION></PROGRAM>"), "A", true, "7", "",
         ""},
        {"HTML page without TERVANE", "<html><head><title>Not found</title></head><body>404</body></html>", "V", false,
         "", "", ""},
        {"empty text", "", "Varolis", false, "", "", ""},
        {"no closing '>' ends the scan", "<TERVANE><PROGRAM NAME=\"V\"><VERSION>8</VERSION", "V", true, "VERSION", "",
         ""},
        {"empty tags are skipped", "<><TERVANE><><PROGRAM NAME=\"V\"><><VERSION>9</VERSION></PROGRAM></TERVANE>", "V",
         true, "9", "", ""},
        {"a '>' in text drops the text before it",
         "<TERVANE><PROGRAM NAME=\"V\"><VERSION>1>2</VERSION></PROGRAM></TERVANE>", "V", true, "2", "", ""},
        {"a '>' in an attribute ends the tag",
         "<TERVANE><PROGRAM NAME=\"V\" X=\"a>b\"><VERSION>3</VERSION></PROGRAM></TERVANE>", "V", true, "3", "", ""},
        {"closing tags with nothing open are skipped",
         "</A></B>\r\n</C><TERVANE><PROGRAM NAME=\"V\"><VERSION>10</VERSION></PROGRAM></TERVANE></X></Y>", "V", true,
         "10", "", ""},
    };
    // Each case parses into a fresh tree, so no case sees nodes left by another.
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        TagTree tree;
        ParseTags(c.manifest, tree);
        const ProgramOffer offer = LookupProgram(tree, c.name);
        EXPECT_EQ(offer.found, c.found);
        EXPECT_EQ(offer.version, c.version);
        EXPECT_EQ(offer.fileName, c.fileName);
        EXPECT_EQ(offer.dateTime, c.dateTime);
    }
}

// Lists every node in First/Next order with its depth, found by climbing Parent links to the top,
// so tests can compare shape and text in one check.
std::vector<std::pair<int, std::string>> DepthsAndTexts(const TagTree& tree)
{
    std::vector<std::pair<int, std::string>> nodes;
    for (const TagNode* node = tree.First(); node != nullptr; node = tree.Next(node)) {
        int depth = 0;
        for (const TagNode* up = node->Parent(); up != nullptr; up = up->Parent()) {
            ++depth;
        }
        nodes.emplace_back(depth, node->Text());
    }
    return nodes;
}

// The XML declaration becomes a top-level node, the CR LF between tags leaves no nodes, and an
// element that holds text becomes a single NAME=value node.
TEST(ParseTags, ExampleGivesTheDocumentedNodes)
{
    TagTree tree;
    ParseTags(ExampleManifest, tree);
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "?xml version=\"1.0\"?"},
        {0, "TERVANE"},
        {1, "PROGRAM NAME=\"Varolis\""},
        {2, "VERSION=1.0.0.3"},
        {2, "FILENAME=http://www.tervane.example/Varolis.exe"},
        {2, "DATETIME=17/12/2026 10:00"},
    };
    EXPECT_EQ(DepthsAndTexts(tree), expected);
    ASSERT_NE(tree.First(), nullptr);
    EXPECT_EQ(tree.First()->FirstChild(), nullptr);  // a '?' tag has no children
    EXPECT_EQ(tree.First()->NextSibling()->Text(), "TERVANE");
}

// The downloaded lines are joined with CR LF after every line, so line breaks
// inside a value reach the tree as CR LF and blank lines change nothing.
TEST(ManifestText, EndsEveryLineWithCrLf)
{
    const struct {
        const char* what;
        std::vector<std::string> lines;
        std::string text;
    } rows[] = {
        {"no line", {}, ""},
        {"one empty line", {""}, "\r\n"},
        {"lines with a blank one", {"<A>", "", "</A>"}, "<A>\r\n\r\n</A>\r\n"},
        {"line ending in a blank", {"x ", "\ty"}, "x \r\n\ty\r\n"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ManifestText(row.lines), row.text) << row.what;
    }

    TagTree tree;
    const std::vector<std::string> lines = {"<VERSION>", "  1.0.0.3", "  beta  ", "</VERSION>"};
    ParseTags(ManifestText(lines), tree);
    ASSERT_NE(tree.First(), nullptr);
    EXPECT_EQ(tree.First()->Text(), "VERSION=1.0.0.3\r\n  beta");
}

TEST(ParseTags, GrowsUnderTheGivenNodeAndClimbsAboveIt)
{
    TagTree tree;
    TagNode* root = tree.Append(nullptr, "ROOT");
    // Parsing starts under root, so A nests inside it. The closing ROOT tag then climbs past the
    // start node, and B lands at the top level.
    ParseTags("<A>1</A></ROOT><B>", tree, root);
    const std::vector<std::pair<int, std::string>> expected = {{0, "ROOT"}, {1, "A=1"}, {0, "B"}};
    EXPECT_EQ(DepthsAndTexts(tree), expected);

    // Clear empties the tree, and the same tree can then be filled again and searched as usual.
    tree.Clear();
    EXPECT_EQ(tree.First(), nullptr);
    ParseTags(ExampleManifest, tree);
    EXPECT_TRUE(LookupProgram(tree, "Varolis").found);
}

TEST(FindNodeByPrefix, SearchesForwardPastTheStartSubtree)
{
    TagTree tree;
    // Two Q elements, one under P and one under R, so a forward search from the first can be told
    // apart from a search that starts at the top.
    ParseTags("<P><Q>1</Q></P><R><Q>2</Q></R>", tree);
    TagNode* q1 = FindNodeByPrefix("Q", tree);
    ASSERT_NE(q1, nullptr);
    EXPECT_EQ(q1->Text(), "Q=1");
    EXPECT_EQ(FindNodeByPrefix("Q", tree, q1), q1);  // at the start node itself
    // Searching for the fuller text Q=2 from q1 passes over q1 and the rest of P and finds the Q
    // under R.
    TagNode* q2 = FindNodeByPrefix("Q=2", tree, q1);
    ASSERT_NE(q2, nullptr);
    EXPECT_EQ(q2->Parent()->Text(), "R");
    EXPECT_EQ(FindNodeByPrefix("P", tree, q1), nullptr);  // never backwards
}

// A text without '=' yields itself without its quotes. That is why an empty element such as
// DATETIME reads as its own name.
TEST(TagValue, TakesTheTextAfterTheFirstEqualsWithoutQuotes)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"FILENAME=address?a=b", "address?a=b"},
        {"PROGRAM NAME=\"Varolis\"", "Varolis"},
        {"DATETIME", "DATETIME"},
        {"\"A\"", "A"},
        {"X=", ""},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(TagValue(text), value) << text;
    }
}

TEST(ParseTags, MillionNestedTagsNeedNoRecursion)
{
    // A million nested d elements, deep enough that parsing, walking or freeing the tree through
    // recursion would exhaust the stack.
    constexpr int depth = 1'000'000;
    std::string text = "<TERVANE>";
    // Each level takes 7 bytes for its opening and closing tag, so 8 bytes per level plus 200
    // covers the nesting, the wrapping tags and the program.
    text.reserve(depth * 8 + 200);
    for (int i = 0; i < depth; ++i) {
        text += "<d>";
    }
    text += Program("V", "2.0", "f", "d");
    for (int i = 0; i < depth; ++i) {
        text += "</d>";
    }
    text += "</TERVANE>";

    auto tree = std::make_unique<TagTree>();
    ParseTags(text, *tree);
    // One TERVANE, a million d nodes, then PROGRAM, VERSION, FILENAME and DATETIME: depth plus 5
    // nodes.
    EXPECT_EQ(tree->Size(), static_cast<std::size_t>(depth) + 5);
    const ProgramOffer offer = LookupProgram(*tree, "V");
    EXPECT_TRUE(offer.found);
    EXPECT_EQ(offer.version, "2.0");
    EXPECT_EQ(offer.dateTime, "d");
    const TagNode* version = FindNodeByPrefix("VERSION", *tree);
    ASSERT_NE(version, nullptr);
    int levels = 0;
    for (const TagNode* up = version->Parent(); up != nullptr; up = up->Parent()) {
        ++levels;
    }
    // VERSION sits under PROGRAM, the million d elements and TERVANE, so it has depth plus 2
    // ancestors.
    EXPECT_EQ(levels, depth + 2);
    EXPECT_EQ(FindNodeByPrefix("missing", *tree), nullptr);
    tree.reset();  // destroying the deep tree must not overflow the stack
}

TEST(ParseTags, TenMegabyteManifestsAreReadInOnePass)
{
    // A hundred thousand programs of more than a hundred bytes each make a manifest of over ten
    // megabytes.
    constexpr int programs = 100'000;
    std::string manyPrograms = "<TERVANE>\r\n";
    for (int i = 0; i < programs; ++i) {
        manyPrograms +=
            Program("P" + std::to_string(i), std::to_string(i), "http://h.example/P.exe", "17/12/2026 10:00") + "\r\n";
    }
    manyPrograms += "</TERVANE>\r\n";
    // Stray '>' and '<' everywhere: each pass must not search the whole rest again.
    const std::string strayClose = std::string(10'000'000, '>') + Manifest(Program("Last", "1", "f", "d"));
    // The single '>' closes one huge tag made of '<' characters, and the '<' after it are never
    // closed. No PROGRAM tag is ever read, so Last must not be found.
    const std::string strayOpen = std::string(5'000'000, '<') + ">" + std::string(5'000'000, '<');

    const std::vector<std::tuple<const char*, const std::string*, std::string, bool, std::string>> cases = {
        {"many programs", &manyPrograms, "P99999", true, "99999"},
        {"stray '>'", &strayClose, "Last", true, "1"},
        {"stray '<'", &strayOpen, "Last", false, ""},
    };
    for (const auto& [what, text, name, found, version] : cases) {
        SCOPED_TRACE(what);
        // Confirms that each input really reaches ten megabytes, so the case tests what its name
        // says.
        ASSERT_GE(text->size(), 10'000'000u);
        TagTree tree;
        ParseTags(*text, tree);
        const ProgramOffer offer = LookupProgram(tree, name);
        EXPECT_EQ(offer.found, found);
        EXPECT_EQ(offer.version, version);
    }
}

}  // namespace
}  // namespace varolis
