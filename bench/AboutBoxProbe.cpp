// Start-up probe of the About box: a process that opens the About box on its
// own executable (which carries the program's version block and icon), as
// the main window's "About " link does, and ends at the box's first paint.
#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "bench/FirstPaint.h"

#include <QApplication>

int main(int, char** argv)
{
    int programNameOnly = 1;
    QApplication application(programNameOnly, argv);
    QApplication::setApplicationName(QStringLiteral("Varolis"));
    QWidget owner;  // the window that owns the component, as Form1 does
    auto* component = new varolis::TAPropos(&owner);
    component->SetFilename(QCoreApplication::applicationFilePath());
    varolis::bench::AfterFirstPaint(*varolis::About, [] { varolis::About->close(); });
    component->OpenDlg();
    varolis::bench::PrintLayout(*varolis::About);
    return 0;
}
