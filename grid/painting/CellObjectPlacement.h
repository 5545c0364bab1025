#pragma once

#include "grid/cells/CellPropertyTypes.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TCellType.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/core/Types.h"

namespace skelda::grid {

// Where a cell object of WidthPx x HeightPx stands in the object rectangle R, beside a text of
// TextWidthPx pixels (0 for none, the room the text stage measured) aligned by TextAlign. Left,
// right, centre and full place the object in R; before and after the text place it beside the
// text, never left of R. The vertical place works alike; under and above the text put the
// object at R's bottom and top. Pure geometry, so the painter and the hit tests agree.
struct TCellObjectPlacement {
    plat::TRect R;
    int WidthPx = 0;
    int HeightPx = 0;
    int TextWidthPx = 0;
    TCellHAlign HAlign = haLeft;
    TCellVAlign VAlign = vaTop;
    plat::TAlignment TextAlign = plat::taLeftJustify;
};

// The object's rectangle G. TextWidthPx grows by 2 first when there is a text.
plat::TRect PlaceCellObject(const TCellObjectPlacement& Place);

// The check kinds keep a vertical alignment of their own cell (TextVAlign) where it differs
// from the grid's: then it decides instead of the object's.
TCellVAlign CheckKindVAlign(TCellType Kind, TCellVAlign ObjectVAlign, TVAlignment TextVAlign,
                            TVAlignment GridVAlign);

bool IsCheckKind(TCellType Kind);

// Fixed sizes of the kinds that draw themselves at one size: the pie's square and a rating's
// stars, one star a pitch further than the last.
inline constexpr int PieSidePx = 20;
inline constexpr int StarSidePx = 16;
inline constexpr int StarPitchPx = 18;

// The width of a rating's row of Scale stars, 18 pixels a star; a scale past what a line can
// hold takes the widest line, a negative one none.
int RatingWidthPx(int Scale);

// The left edge of a check kind's box by the text's alignment: at R's left, at its right edge
// (the data, virtual and row check boxes, whose text is their state), just before a right-aligned
// or centred text for the others; never left of R.
int CheckBoxLeft(TCellType Kind, const plat::TRect& R, int WidthPx, int TextWidthPx, plat::TAlignment TextAlign);

}  // namespace skelda::grid
