// The floor of the start-up probes: a plain Qt window of the given size
// (`bench_bare_window WIDTH HEIGHT`), shown, ended at its first paint.
#include "bench/FirstPaint.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv)
{
    const int width = argc > 2 ? std::atoi(argv[1]) : 320;
    const int height = argc > 2 ? std::atoi(argv[2]) : 240;
    int programNameOnly = 1;
    QApplication application(programNameOnly, argv);
    QWidget window;
    window.resize(width, height);
    varolis::bench::AfterFirstPaint(window, [] { QApplication::quit(); });
    window.show();
    const int result = QApplication::exec();
    varolis::bench::PrintLayout(window);
    return result;
}
