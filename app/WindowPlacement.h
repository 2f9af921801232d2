// Keeps a top-level window on its screen: a window opens where it was laid out
// when the whole of it, frame included, fits the screen's available area (the
// screen less panels and docks); otherwise it is moved the least distance that
// makes it fit. Large scale factors and small screens are what push a window
// off its laid-out place.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace varolis {

// The top-left corner for a frame of the given geometry so that it lies on
// `available`: its own corner when it fits, else the nearest one that fits. A
// frame larger than the area along an axis starts at the area's start there,
// so its title bar stays within reach.
QPoint FittedPosition(const QRect& frame, const QRect& available);

// The top-left corner for a window of frame size `size` opened beside an
// `anchor` frame: to its right, else to its left, where the whole frame fits
// `available`; else the first fitted place (right, left, below the anchor's
// value line on either side, then the corners of the area) where neither window covers the
// other's value line, or where they cover the least of it. Each value line is
// given relative to the top-left corner of its window's frame.
QPoint BesidePosition(const QRect& anchor, const QRect& anchorValueLine, const QSize& size, const QRect& valueLine,
                      const QRect& available);

// Moves the window so that its frame fits the available area of its screen,
// now (before it is shown, with the frame it is known to have) and once more
// when the window manager has put its frame around it.
void KeepOnScreen(QWidget& window);

}  // namespace varolis
