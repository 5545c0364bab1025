#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

#include <cstdint>
#include <optional>
#include <string>

namespace plat {
class TCanvas;
class TImageList;
}  // namespace plat

namespace skelda::foundation {
class THTMLPictureCache;
class TPictureContainer;
}  // namespace skelda::foundation

namespace skelda::grid {

class TGridHtmlLayoutCache;

// What the grid hands the mini-HTML renderer for one cell, by the grid's own names; the one
// place that turns them into the renderer's arguments.
struct TGridHtmlRoles {
    // The grid's BiDiMode: 0 left to right, 1 right to left, 2 without alignment, 3 reading only.
    std::uint8_t BiDiMode = 0;
    plat::HWND Window = 0;
    foundation::TPictureContainer* Container = nullptr;
    foundation::THTMLPictureCache* Cache = nullptr;
    const plat::TImageList* Images = nullptr;
    plat::TColor LinkColor = plat::clBlue;
    // The anchor under the mouse in this cell, -1 for none.
    int HoverAnchor = -1;
    plat::TPoint CellTopLeft;
    bool UnderlineOnHover = false;
    // The blink phase: blinking text shows in this phase.
    bool BlinkVisible = true;
    // Where the mouse holds a BUTTON form control of the cell down: the control under it is
    // drawn pushed. None while no control of the cell is held.
    std::optional<plat::TPoint> HeldAt;
    // Cut lines with an ellipsis instead of wrapping them.
    bool EnhTextSize = false;
    // The grid's kept layouts; without them every paint lays the text out anew.
    TGridHtmlLayoutCache* Layouts = nullptr;
    // Printer pixels per screen pixel: pictures and fixed sizes grow by it on paper.
    double PrintScale = 1.0;
};

// Draws a mini-HTML cell text in Rect; returns the width of the drawn text. What is drawn is the
// same with or without kept layouts.
int DrawGridHtml(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect, const TGridHtmlRoles& Roles);
// The width and height the text takes when laid out in Rect as DrawGridHtml lays it out; nothing
// is drawn.
plat::TSize MeasureGridHtml(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect,
                            const TGridHtmlRoles& Roles);

// Where a press finds a cell's mini-HTML: the cell less its XYOffset margin, left of an in-cell
// scroll bar ScrollBarPx wide and right of a check box CheckPx wide (0 for none).
plat::TRect GridHtmlHitRect(plat::TRect Cell, plat::TPoint XYOffset, int ScrollBarPx, int CheckPx);

// What lies under a point of a text laid out in Rect as DrawGridHtml lays it out: the link's
// target, its title and number (-1 for none). Nothing is drawn.
struct TGridHtmlHit {
    std::string Anchor;
    std::string Title;
    int LinkIndex = -1;
};
TGridHtmlHit LocateGridHtml(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect,
                            const TGridHtmlRoles& Roles, plat::TPoint Point);

}  // namespace skelda::grid
