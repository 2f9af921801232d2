/*
 * Builds the download progress text. It caches the announced size's text and the last line, so
 * repeated calls with the same numbers reuse them.
 */
#include "update/ProgressLine.h"

#include "fileinfo/FileManager.h"

#include <cmath>
#include <utility>

namespace varolis {

ProgressLine::ProgressLine(LocaleFormat locale) : locale_(std::move(locale))
{
}

const std::string& ProgressLine::Text(std::int64_t received, std::int32_t announced)
{
    // announced_ starts empty, so the first call always formats. A new length also resets
    // received_, forcing the line to be rebuilt.
    if (announced != announced_) {
        announced_ = announced;
        announcedText_ = announced > 0 ? FormatByteSize(announced, TransferSizeUnits, locale_) : std::string();
        received_ = -1;
    }
    if (received == received_) {
        return line_;
    }
    received_ = received;
    const std::string receivedText = FormatByteSize(static_cast<double>(received), TransferSizeUnits, locale_);
    line_ = "Download : ";
    if (announced > 0) {
        // nearbyint rounds in the default mode: an exact half goes to the even neighbour.
        const double percent = std::nearbyint(static_cast<double>(received) * 100.0 / announced);
        line_ += std::to_string(static_cast<std::int64_t>(percent));
        line_ += "% (";
        line_ += receivedText;
        line_ += '/';
        line_ += announcedText_;
        line_ += ')';
    } else {
        line_ += receivedText;
    }
    return line_;
}

}  // namespace varolis
