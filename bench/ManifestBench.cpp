// The update manifest reader on a large manifest: ParseTags of a generated
// 10 MiB manifest plus LookupProgram of its last program, against the floor
// of any tag scanner, one memchr pass that finds every '<' of the same bytes.
// The time the tree then takes to free is shown beside the ratio.
#include "bench/Measure.h"
#include "update/TagTree.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace varolis::bench {
namespace {

constexpr std::size_t ManifestBytes = 10u << 20;
constexpr int Pairs = 9;

std::string ProgramName(int index)
{
    return "Program" + std::to_string(index);
}

// Programs in the shape the maker's manifest has, lines ended by CR LF as the
// update dialog joins them, until the text reaches ManifestBytes.
std::string GenerateManifest(std::string& lastProgram)
{
    std::string text = "<?xml version=\"1.0\"?>\r\n<TERVANE>\r\n";
    for (int index = 1; text.size() < ManifestBytes; ++index) {
        lastProgram = ProgramName(index);
        text += "  <PROGRAM NAME=\"" + lastProgram +
                "\">\r\n"
                "    <VERSION>1.0.0." +
                std::to_string(index) +
                "</VERSION>\r\n"
                "    <FILENAME>http://www.tervane.example/" +
                lastProgram +
                ".exe</FILENAME>\r\n"
                "    <DATETIME>17/12/2026 10:00</DATETIME>\r\n"
                "  </PROGRAM>\r\n";
    }
    text += "</TERVANE>\r\n";
    return text;
}

std::size_t CountOpenings(const std::string& text)
{
    std::size_t count = 0;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while ((at = static_cast<const char*>(std::memchr(at, '<', static_cast<std::size_t>(end - at)))) != nullptr) {
        ++count;
        ++at;
    }
    return count;
}

}  // namespace
}  // namespace varolis::bench

int main()
{
    using namespace varolis::bench;
    std::string lastProgram;
    const std::string manifest = GenerateManifest(lastProgram);
    std::size_t openings = 0;
    bool found = true;
    std::vector<double> freeing;
    const auto pairs = RunPairs<double>(
        Pairs,
        [&] {
            // The timing covers the two calls; freeing the tree is timed apart.
            auto tree = std::make_unique<varolis::TagTree>();
            const double seconds = Seconds([&] {
                varolis::ParseTags(manifest, *tree);
                found = found && varolis::LookupProgram(*tree, lastProgram).found;
            });
            freeing.push_back(Seconds([&] { tree.reset(); }));
            return seconds;
        },
        [&] { return Seconds([&] { openings += CountOpenings(manifest); }); });
    if (!found || openings == 0) {
        std::fprintf(stderr, "manifest bench: %s not found\n", lastProgram.c_str());
        return 1;
    }
    PrintResult("manifest", MedianRatio(pairs),
                Format("%.1f ms", MedianOf(pairs, true) * 1e3) + " vs " +
                    Format("%.2f ms", MedianOf(pairs, false) * 1e3) + ", " +
                    Format("%.1f MiB", static_cast<double>(manifest.size()) / (1 << 20)) + "; freeing the tree " +
                    Format("%.1f ms", Median(freeing) * 1e3) + " more");
    return 0;
}
