#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <utility>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>  // after windows.h, which it needs
#endif

namespace varolis {
namespace {

ShellOpenHandler& InstalledHandler()
{
    static ShellOpenHandler handler;
    return handler;
}

#ifdef _WIN32
// The shell's own "open": an address in the default browser, a document in
// its application, a program started in its own folder.
bool DesktopOpen(const QString& target)
{
    const QFileInfo file(target);
    const bool program = file.isFile() && file.isExecutable();
    const QString folder = program ? QDir::toNativeSeparators(file.absolutePath()) : QString();
    // A file by its path; anything else as an address ("www.tervane.example" -> http://...).
    const QString item =
        file.exists() ? QDir::toNativeSeparators(file.absoluteFilePath()) : QUrl::fromUserInput(target).toString();
    // ShellExecuteW tells success by a value above 32.
    const HINSTANCE result =
        ::ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(item.utf16()), nullptr,
                        program ? reinterpret_cast<const wchar_t*>(folder.utf16()) : nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}
#else
bool DesktopOpen(const QString& target)
{
    const QFileInfo file(target);
    if (file.isFile() && file.isExecutable()) {
        return QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath());
    }
    return QDesktopServices::openUrl(QUrl::fromUserInput(target));
}
#endif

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
