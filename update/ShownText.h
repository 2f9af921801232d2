// How a text that came from the update server is shown in a status line or a
// question: without the characters that would hide or reorder what the user
// reads, and no longer than a line can hold. Control characters (below the
// space, DEL and the C1 range) and invisible formatting characters (the
// bidirectional marks, embeddings, overrides and isolates, zero-width
// characters, line and paragraph separators, byte order marks, tags) are
// left out. The release tool refuses to write such characters into a
// manifest in the first place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varolis {

// Characters of a shown manifest value, at most.
inline constexpr std::size_t ShownTextLimit = 64;

// The UTF-8 text as shown: hidden characters left out, bytes that are not
// UTF-8 as U+FFFD, and a text of more than `limit` characters cut to its
// first limit - 1 followed by "…".
std::string ShownText(std::string_view utf8, std::size_t limit = ShownTextLimit);

// True when the text is UTF-8 and holds no character ShownText leaves out.
bool IsPlainShownText(std::string_view utf8);

}  // namespace varolis
