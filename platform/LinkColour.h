// The colour of a link label: the layout's pure blue (#0000FF) on a light
// background, as specified; on a background that follows a dark desktop
// palette, where that blue can hardly be read, the palette's own link colour,
// or a light blue when the palette's link colour does not stand out either.
#pragma once

#include <QColor>
#include <QPalette>

namespace varolis {

// The contrast ratio of two colours (1 to 21), as the web's accessibility
// guidelines measure it.
double ContrastRatio(const QColor& one, const QColor& other);

// The link colour for a label drawn on `palette`'s window colour.
QColor LinkColourOn(const QPalette& palette);

}  // namespace varolis
