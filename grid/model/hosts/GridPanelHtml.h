#pragma once

// Mini-HTML the grid draws outside its cells, on the footer panel and on a header drag button:
// in the grid's pictures, images and link colour, as a printed cell draws it, with no hover and
// no held link.

#include "platform/core/Types.h"

#include <string>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

class TVezEzuzorEvad;

void DrawGridPanelHtml(TVezEzuzorEvad& AGrid, plat::TCanvas& ACanvas, const std::string& AText, const plat::TRect& ARect);

}  // namespace skelda::grid
