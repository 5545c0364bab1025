/*
 * Adds the grid's zoom step to a font's point size, never below 1 point; a zero step leaves the
 * font untouched.
 */
#include "grid/painting/ZoomedFont.h"

#include "platform/graphics/TFont.h"

#include <algorithm>

namespace skelda::grid {

int ZoomedFontSize(int SizePt, int ZoomFactor)
{
    return std::max(1, SizePt + ZoomFactor);
}

void ZoomFont(plat::TFont& Font, int ZoomFactor)
{
    if (ZoomFactor != 0)
        Font.SetSize(ZoomedFontSize(Font.GetSize(), ZoomFactor));
}

}  // namespace skelda::grid
