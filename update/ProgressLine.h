// The progress line of a download as the update dialog shows it on its
// "Download" status line: "Download : 51% (0,5 Ko/0,98 Ko)", the percentage of
// the announced length rounded half to even and not clamped, then the received
// and the announced size as transfer size texts. Without an announced length
// (none, or 0 and less) the line shows the received size alone:
// "Download : 0,5 Ko". A line is made for every block of a transfer, so the
// announced size's text is made once per length and the last line is kept.
#pragma once

#include "platform/LocaleFormat.h"

#include <cstdint>
#include <optional>
#include <string>

namespace varolis {

class ProgressLine {
public:
    explicit ProgressLine(LocaleFormat locale);

    // The line for `received` bytes of `announced`.
    const std::string& Text(std::int64_t received, std::int32_t announced);

private:
    LocaleFormat locale_;
    std::optional<std::int32_t> announced_;  // of the sizes' texts below
    std::string announcedText_;
    std::int64_t received_ = -1;  // of the line last made
    std::string line_;
};

}  // namespace varolis
