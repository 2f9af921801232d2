/*
 * Writes a download into an already open private file, through a QFile that borrows the file's
 * descriptor and leaves it open.
 */
#include "tests/support/PrivateDownload.h"

#include "platform/PrivateFile.h"
#include "update/Download.h"

#include <QFile>

namespace varolis::test {

bool DownloadToPrivateFile(Download& download, const QString& url, const PrivateFile& file)
{
    QFile stream;
    stream.open(file.Descriptor(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    return download.DownloadToFile(url, stream);
}

}  // namespace varolis::test
