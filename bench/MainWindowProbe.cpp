// Start-up probe of the program: main.cpp's start (application object, its
// names, Form1 shown), then the end at the window's first paint.
#include "app/Startup.h"
#include "app/Unit1.h"
#include "bench/FirstPaint.h"

#include <QApplication>

int main(int, char** argv)
{
    int programNameOnly = 1;
    QApplication application(programNameOnly, argv);
    varolis::SetUpApplication();
    varolis::TForm1 form1;
    varolis::bench::AfterFirstPaint(form1, [] { QApplication::quit(); });
    form1.show();
    const int result = QApplication::exec();
    varolis::bench::PrintSize(form1);
    return result;
}
