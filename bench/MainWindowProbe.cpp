// Start-up probe of the program: main.cpp's start (application object, its
// names, Form1 shown), then the end at the window's first paint. Built twice:
// as the default program, and with the update built in (VAROLIS_UPDATE_BUILT_IN).
#include "app/Startup.h"
#include "app/Unit1.h"
#include "bench/FirstPaint.h"

#ifdef VAROLIS_UPDATE_BUILT_IN
#include "update/InternetUpdateDlg.h"
#endif

#include <QApplication>

int main(int, char** argv)
{
    int programNameOnly = 1;
    QApplication application(programNameOnly, argv);
    varolis::SetUpApplication();
#ifdef VAROLIS_UPDATE_BUILT_IN
    varolis::TForm1 form1(varolis::DesktopLocale(), nullptr, &varolis::ShowInternetUpdate);
#else
    varolis::TForm1 form1;
#endif
    varolis::bench::AfterFirstPaint(form1, [] { QApplication::quit(); });
    form1.show();
    const int result = QApplication::exec();
    varolis::bench::PrintLayout(form1);
    return result;
}
