#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <utility>

namespace varolis {
namespace {

ShellOpenHandler& InstalledHandler()
{
    static ShellOpenHandler handler;
    return handler;
}

bool DesktopOpen(const QString& target)
{
    const QFileInfo file(target);
    if (file.isFile() && file.isExecutable()) {
        return QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath());
    }
    return QDesktopServices::openUrl(QUrl::fromUserInput(target));
}

}  // namespace

bool ShellOpen(const QString& target)
{
    if (const ShellOpenHandler& handler = InstalledHandler()) {
        return handler(target);
    }
    return DesktopOpen(target);
}

ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler)
{
    return std::exchange(InstalledHandler(), std::move(handler));
}

}  // namespace varolis
