#include "app/Startup.h"

#include "InstallationSettings.h"

#include <QApplication>

namespace varolis {

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Varolis"));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(installation::ApplicationId));
}

}  // namespace varolis
