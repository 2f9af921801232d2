// The program's start: the command line (help, version, a missing display),
// then the application object, its title, the main window Form1 placed on the
// screen, and the message loop until that window closes. A program built with
// the update (VAROLIS_CAN_UPDATE) hands the About box the update dialog;
// without it the program does not link the update at all.
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "app/WindowPlacement.h"

#ifdef VAROLIS_UPDATE_BUILT_IN
#include "update/InternetUpdateDlg.h"
#endif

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
#ifdef VAROLIS_UPDATE_BUILT_IN
    varolis::TForm1 form1(varolis::DesktopLocale(), nullptr, &varolis::ShowInternetUpdate);
#else
    varolis::TForm1 form1;
#endif
    varolis::KeepOnScreen(form1);
    form1.show();
    return QApplication::exec();
}
