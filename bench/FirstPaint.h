// The end point of the start-up probes: a window's first paint. The probes
// show a window and hand it here; once its first Paint event has been
// handled, the given step runs from the event loop (quit the application,
// close a dialog), so a probe's process measures start-up up to a drawn
// window and its end.
#pragma once

#include <functional>

class QWidget;

namespace varolis::bench {

void AfterFirstPaint(QWidget& window, std::function<void()> then);

// The window's size as "width height" on the first line of standard output,
// then a line for each widget in it that shows a text:
//     text X Y WIDTH HEIGHT PIXELS BOLD ALIGNMENT FAMILY TEXT
// (position in the window, font pixel size, 0 or 1, Qt::Alignment value,
// family and text percent-encoded). The runner sizes the bare window of the
// comparison alike and hands the texts to the same-texts window.
void PrintLayout(const QWidget& window);

}  // namespace varolis::bench
