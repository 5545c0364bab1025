#pragma once

#include "platform/core/Types.h"

namespace plat {
class TControl;
class TFont;
}

namespace skelda::grid {

// Height of a line of text in Font, and in the system's own font.
int TextHeightPx(const plat::TFont& Font);
int SystemTextHeightPx();

// The smallest height an edit with a button inside shows its text in: the font's text height
// plus a quarter of the smaller of it and the system font's.
int EditMinHeightPx(const plat::TFont& Font);

// Where the button inside an edit's right edge goes, in the edit's client coordinates: full
// height less a margin with 3-D controls (more with a border), else one pixel in from the top.
plat::TRect EditButtonBounds(int WidthPx, int HeightPx, int ButtonWidthPx, bool Ctl3D, bool Bordered);

// An edit lower than MinHeightPx is raised to it and false comes back: the raise resizes the edit
// again, and that pass places the button. Else Button goes to the edit's right edge (as
// EditButtonBounds) and the edit may fit its text rectangle to it.
bool PlaceEditButton(plat::TControl& Edit, plat::TControl& Button, int MinHeightPx, bool Ctl3D, bool Bordered);

}  // namespace skelda::grid
