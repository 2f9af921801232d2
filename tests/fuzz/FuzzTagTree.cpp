// libFuzzer target: the update manifest reader on any text. The tree must stay
// consistent (a pre-order walk meets every node once, parents agree) and the
// lookup must end, whatever the input.
#include "update/TagTree.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    varolis::TagTree tree;
    varolis::ParseTags(text, tree);

    std::size_t visited = 0;
    for (const varolis::TagNode* node = tree.First(); node != nullptr; node = tree.Next(node)) {
        ++visited;
        for (const varolis::TagNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
            if (child->Parent() != node) {
                std::abort();
            }
        }
    }
    if (visited != tree.Size()) {
        std::abort();
    }

    // The name is the first line of the input, so the fuzzer can aim at its own entries.
    const std::string_view name = text.substr(0, text.find('\n'));
    const varolis::ProgramOffer offer = varolis::LookupProgram(tree, name.size() <= 64 ? name : "Varolis");
    if (!offer.found && (!offer.version.empty() || !offer.fileName.empty() || !offer.dateTime.empty())) {
        std::abort();
    }
    return 0;
}
