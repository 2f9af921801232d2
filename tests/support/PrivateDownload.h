// The update dialog's way of receiving the new program, for the transfer's
// tests and its benchmark: Download::DownloadToFile into a private file,
// through an unbuffered QFile on the file's descriptor, so that each block
// reaches the system at once and a failed write gives the system's reason.
#pragma once

class QString;

namespace varolis {

class Download;
class PrivateFile;

namespace test {

// The transfer's result; the file must be open. The bytes stay in the file,
// which stays open.
bool DownloadToPrivateFile(Download& download, const QString& url, const PrivateFile& file);

}  // namespace test
}  // namespace varolis
