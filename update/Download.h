// HTTP transfers of the update dialog: the manifest as lines, the new
// executable as a file. The body is read in 513-byte blocks on the GUI thread,
// pending events are handled before and after each block so the windows stay
// responsive, the dialog's Cancelled flag is tested before each block, and an
// optional status row shows the progress line "Download : 51% (0,5 Ko/0,98 Ko)".
#pragma once

#include "platform/LocaleFormat.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class QIODevice;
class QTreeWidgetItem;

namespace varolis {

// Raised for a Content-Length that is not a decimal 32-bit integer and for a
// target file that cannot be created; the message says what went wrong.
class DownloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Download {
public:
    // `cancelled` is the owner's flag; it must outlive the Download.
    explicit Download(const bool& cancelled);

    // True when the address was opened and the body received whole (also when
    // the transfer was then cancelled); false when it could not be opened or
    // the transfer failed. Bytes are written to `stream` at its position.
    bool DownloadToStream(const QString& url, QIODevice& stream, QTreeWidgetItem* progress);
    // Replaces `lines` with the body's lines, unless the result is false or
    // the transfer was cancelled; then `lines` keeps its content.
    bool DownloadToStrings(const QString& url, std::vector<std::string>& lines, QTreeWidgetItem* progress);
    // Writes the body to `path` (through a temporary file in the same folder),
    // unless the result is false or the transfer was cancelled.
    bool DownloadToFile(const QString& url, const QString& path, QTreeWidgetItem* progress);

    // Regional settings of the progress line (the desktop's by default).
    void SetLocale(LocaleFormat locale);
    // A transfer that receives nothing for this long fails (30 s by default).
    void SetStallTimeout(std::chrono::milliseconds timeout);
    // Largest body accepted; a larger one fails the transfer.
    void SetMaxBytes(std::int64_t maxBytes);

private:
    const bool& cancelled_;
    LocaleFormat locale_;
    std::chrono::milliseconds stallTimeout_{30000};
    std::int64_t maxBytes_ = 256LL * 1024 * 1024;
};

}  // namespace varolis
