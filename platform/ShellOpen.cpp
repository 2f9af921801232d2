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
Result<> DesktopOpen(const QString& target)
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
    if (reinterpret_cast<INT_PTR>(result) <= 32) {
        return LastWindowsFault(Doing::Start, target.toStdWString());
    }
    return Done{};
}
#else
Result<> DesktopOpen(const QString& target)
{
    const QFileInfo file(target);
    if (file.isFile() && file.isExecutable()) {
        QProcess process;
        process.setProgram(file.absoluteFilePath());
        process.setWorkingDirectory(file.absolutePath());
        if (!process.startDetached()) {
            return Fault{Doing::Start, target.toStdString(), {}, {}, process.errorString().toStdString()};
        }
        return Done{};
    }
    // The desktop says no more than whether an application took the address.
    if (!QDesktopServices::openUrl(QUrl::fromUserInput(target))) {
        return Fault{Doing::Start, target.toStdString(), {}};
    }
    return Done{};
}
#endif

}  // namespace

Result<> ShellOpen(const QString& target)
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
