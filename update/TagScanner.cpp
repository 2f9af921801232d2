/*
 * Next pairs the next '<' and '>' from pos_, and Find locates each one while reusing that
 * delimiter's last find until the scan passes it.
 */
#include "update/TagScanner.h"

namespace varolis {

std::size_t TagScanner::Find(NextChar& next, std::size_t from) const
{
    // A kept npos stays valid, because no later position can hold the char.
    if (!next.searched || (next.found != std::string_view::npos && next.found < from)) {
        next.found = text_.find(next.c, from);
        next.searched = true;
    }
    return next.found;
}

std::optional<ScannedTag> TagScanner::Next()
{
    while (true) {
        const std::size_t open = Find(open_, pos_);
        const std::size_t close = Find(close_, pos_);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view before = text_.substr(pos_, open > pos_ ? open - pos_ : 0);
        pos_ = close + 1;
        // Empty tags ("<>", or a '>' before the '<') fall through; pos_ has already moved past
        // them.
        if (close >= open + 2) {
            return ScannedTag{open, pos_, text_.substr(open + 1, close - open - 1), before};
        }
    }
}

}  // namespace varolis
