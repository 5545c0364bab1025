#pragma once

// The roles of mini-HTML the grid draws outside its cells on the screen, on the footer panel and
// on a header drag button, as a printed cell draws it: in the grid's pictures, images and link
// colour, with no hover and no held link.

#include "grid/painting/GridMiniHtml.h"

namespace skelda::grid {

class TVezEzuzorEvad;

TGridHtmlRoles PrintedHtmlRoles(TVezEzuzorEvad& AGrid);

}  // namespace skelda::grid
