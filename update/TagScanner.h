// The tags of an update manifest one by one, as the tag scanner takes them:
// each tag runs from the first '<' to the first '>' of the rest of the text.
// A tag with no text ("<>", or a '>' that stands before the next '<') is
// skipped. ParseTags builds the tag tree from these tags; the release tool
// edits manifests with them, so both see the same elements.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace varolis {

struct ScannedTag {
    std::size_t open = 0;     // position of the '<'
    std::size_t end = 0;      // one past the '>'
    std::string_view text;    // between '<' and '>', never empty
    std::string_view before;  // from the end of the previous (or skipped) tag to the '<'
};

// Every byte of the text is searched at most once per delimiter, so a whole
// scan is linear in the text.
class TagScanner {
public:
    explicit TagScanner(std::string_view text) : text_(text) { }

    // The next tag; nullopt when the rest holds no '<' or no '>'.
    std::optional<ScannedTag> Next();

private:
    // Position of the first c at or after `from`, which only grows between
    // calls: the last find is kept until the scan passes it.
    struct NextChar {
        char c;
        bool searched = false;
        std::size_t found = std::string_view::npos;
    };
    std::size_t Find(NextChar& next, std::size_t from) const;

    std::string_view text_;
    std::size_t pos_ = 0;  // start of the rest of the text
    NextChar open_{'<'};
    NextChar close_{'>'};
};

}  // namespace varolis
