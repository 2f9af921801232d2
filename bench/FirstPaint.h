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

// The window's size as "width height" on standard output, for the runner,
// which sizes the bare window of the comparison alike.
void PrintSize(const QWidget& window);

}  // namespace varolis::bench
