/*
 * Sizes edits that hold a button. A text height is measured as the height of "0" on a 1×1 bitmap
 * canvas in the font. The minimum edit height builds on that, and the button is placed along the
 * right edge.
 */
#include "grid/editing/controls/EditButtonLayout.h"

#include "platform/controls/core/TControl.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"

#include <algorithm>

namespace skelda::grid {

int TextHeightPx(const plat::TFont& Font)
{
    plat::TBitmap probe;
    probe.SetSize(1, 1);
    probe.Canvas().Font().Assign(Font);
    return probe.Canvas().TextHeight("0");
}

int SystemTextHeightPx()
{
    return TextHeightPx(plat::TFont());
}

int EditMinHeightPx(const plat::TFont& Font)
{
    const int h = TextHeightPx(Font);
    // Example: a font height of 16 with a system height of 13 gives 16 + 13 / 4 = 16 + 3 = 19,
    // using integer division.
    return h + std::min(SystemTextHeightPx(), h) / 4;
}

plat::TRect EditButtonBounds(int WidthPx, int HeightPx, int ButtonWidthPx, bool Ctl3D, bool Bordered)
{
    if (Ctl3D) {
        // Example: width 100, height 21, button 17, bordered gives left 78, top 0 and height 16.
        // Without 3-D it gives left 83, top 1 and height 18.
        const int a = Bordered ? 5 : 1;
        return plat::Bounds(WidthPx - ButtonWidthPx - a, 0, ButtonWidthPx, HeightPx - a);
    }
    return plat::Bounds(WidthPx - ButtonWidthPx, 1, ButtonWidthPx, HeightPx - 3);
}

bool PlaceEditButton(plat::TControl& Edit, plat::TControl& Button, int MinHeightPx, bool Ctl3D, bool Bordered)
{
    // The button is left in place on this pass; only the height is raised.
    if (Edit.GetHeight() < MinHeightPx) {
        Edit.SetHeight(MinHeightPx);
        return false;
    }
    Button.SetBoundsRect(EditButtonBounds(Edit.GetWidth(), Edit.GetHeight(), Button.GetWidth(), Ctl3D, Bordered));
    return true;
}

}  // namespace skelda::grid
