// The program's start: the command line (help, version, a missing display),
// then the application object, its title, the main window Form1 placed on the
// screen, and the message loop until that window closes.
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "app/WindowPlacement.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv)
{
    if (const auto status = varolis::HandleCommandLine({argv, static_cast<std::size_t>(argc)},
                                                       varolis::ProcessDisplayEnvironment(), std::cout, std::cerr)) {
        return *status;
    }
    // The program takes no arguments: Qt sees the program name only.
    int programNameOnly = 1;
    QApplication application(programNameOnly, argv);
    varolis::SetUpApplication();
    varolis::TForm1 form1;
    varolis::KeepOnScreen(form1);
    form1.show();
    return QApplication::exec();
}
