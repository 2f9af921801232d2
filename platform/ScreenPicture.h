// Pictures drawn for a screen's density: a picture file "name.png" may have a
// twice-as-large drawing "name@2x.png" beside it. On a screen with more than one
// device pixel per layout pixel the larger drawing is shown, at the same layout
// size, so that pictures stay sharp when the desktop scales the windows. Used
// for the bitmaps of the windows (the About box's banner and logo, the
// program's icon), which are PNG files and are read as such.
#pragma once

#include <QPixmap>
#include <QString>

namespace varolis {

// The PNG picture in `file`, read with Qt's built-in PNG reader alone; null
// when the file is missing or no PNG. Left to choose, Qt asks the installed
// image-format plugins whether they read a file, loading them and the
// libraries they need, which lengthens the start-up that reads the pictures
// of the windows. The ratio of an "@2x" drawing comes from its name.
QPixmap PngPicture(const QString& file);

// The picture of `file` for a device pixel ratio: the "@2x" drawing when the
// ratio is above 1 and that drawing exists (its pixmap says ratio 2, so it keeps
// the layout size), else `file` itself.
QPixmap PictureForScreen(const QString& file, qreal devicePixelRatio);

}  // namespace varolis
