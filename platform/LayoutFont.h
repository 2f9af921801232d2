// The fonts of the window layouts. The layouts name Windows typefaces that this
// platform lacks; each is asked for by its own name first, then by the nearest
// installed faces (Liberation, DejaVu), at the layout's character height in
// pixels (Qt scales pixels on screens of other densities).
#pragma once

#include <QFont>

#include <string_view>

namespace varolis {

QFont LayoutFont(std::string_view face, int pixelHeight, bool bold = false);

}  // namespace varolis
