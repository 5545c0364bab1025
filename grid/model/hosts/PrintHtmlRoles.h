#pragma once

// What the printed cells and the printed page's header and footer draw a mini-HTML text with.

#include "grid/painting/GridMiniHtml.h"

namespace skelda::grid {

class TVezEzuzorEvad;

// The grid's reading order, window, pictures, images and link colour; no hover, blink or held
// link, which paper does not show.
TGridHtmlRoles PrintHtmlRoles(TVezEzuzorEvad& AGrid);

}  // namespace skelda::grid
