#include "app/Startup.h"

#include "InstallationSettings.h"
#include "app/Accessibility.h"
#include "app/ProgramIcon.h"

#include <QApplication>

namespace varolis {

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Varolis"));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(installation::ApplicationId));
    // The title-bar icon of every window that has none of its own (the About box).
    QApplication::setWindowIcon(ProgramIcon());
    InstallAccessibleInterfaces();
}

}  // namespace varolis
