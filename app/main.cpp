// The program's start: the application object, its title, the main window
// Form1, and the message loop until that window closes.
#include "app/Unit1.h"

#include <QApplication>

int main(int, char** argv)
{
    // The program takes no arguments: Qt sees the program name only.
    int programNameOnly = 1;
    QApplication application(programNameOnly, argv);
    QApplication::setApplicationName(QStringLiteral("Varolis"));
    QApplication::setApplicationDisplayName(QStringLiteral("Varolis"));
    varolis::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
