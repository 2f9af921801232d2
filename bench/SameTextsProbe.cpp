// The fair floor of the start-up probes: a plain window of the same size that
// shows the same texts as the measured window, each in a plain label at the
// same place with the same font (`bench_same_texts LAYOUT`, LAYOUT being what
// the measured probe printed, see PrintLayout), shown and ended at its first
// paint. What the measured window costs beyond this is its own.
#include "bench/FirstPaint.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        return 2;
    }
    std::ifstream layout(argv[1]);
    int width = 0;
    int height = 0;
    layout >> width >> height;
    int programNameOnly = 1;
    QApplication application(programNameOnly, argv);
    QWidget window;
    window.resize(width, height);
    std::string line;
    while (std::getline(layout, line)) {
        std::istringstream fields(line);
        std::string tag, family, text;
        int x = 0, y = 0, w = 0, h = 0, pixels = 0, bold = 0, alignment = 0;
        if (!(fields >> tag >> x >> y >> w >> h >> pixels >> bold >> alignment >> family >> text) || tag != "text") {
            continue;
        }
        auto* label =
            new QLabel(QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray::fromStdString(text))), &window);
        label->setGeometry(x, y, w, h);
        label->setAlignment(Qt::Alignment(alignment));
        QFont font(QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray::fromStdString(family))));
        font.setPixelSize(pixels);
        font.setBold(bold != 0);
        label->setFont(font);
    }
    varolis::bench::AfterFirstPaint(window, [] { QApplication::quit(); });
    window.show();
    const int result = QApplication::exec();
    varolis::bench::PrintLayout(window);
    return result;
}
