/*
 * Places a button's glyph and caption in one pass. It applies right-to-left reading, maps both
 * boxes onto an along and an across axis, settles margin and spacing, then places each part and
 * maps the result back to x and y.
 */
#include "grid/controls/GridButtonLayout.h"

namespace skelda::grid {

TButtonContentPlaces LayOutButtonContent(plat::TSize AreaSize, plat::TSize GlyphSize, plat::TSize CaptionSize,
                                         plat::TButtonLayout Layout, int Margin, int Spacing, bool RightToLeft)
{
    // Mirroring swaps only the two horizontal layouts; top and bottom stay as they are.
    if (RightToLeft && (Layout == plat::blGlyphLeft || Layout == plat::blGlyphRight))
        Layout = Layout == plat::blGlyphLeft ? plat::blGlyphRight : plat::blGlyphLeft;
    const bool across = Layout == plat::blGlyphLeft || Layout == plat::blGlyphRight;
    // Along: the axis glyph and caption follow each other on; the other one centres them.
    const int extent = across ? AreaSize.cx : AreaSize.cy;
    const int glyph = across ? GlyphSize.cx : GlyphSize.cy;
    const int caption = across ? CaptionSize.cx : CaptionSize.cy;
    const int side = across ? AreaSize.cy : AreaSize.cx;
    const int glyphSide = across ? GlyphSize.cy : GlyphSize.cx;
    const int captionSide = across ? CaptionSize.cy : CaptionSize.cx;

    if (CaptionSize.cx == 0 || GlyphSize.cx == 0)
        Spacing = 0;
    // Example: an area of 100 x 20, a glyph of 16 x 16 and a caption of 40 x 12, glyph left, both
    // -1. Margin and spacing are (100 - 16 - 40) / 3 = 14, so the glyph goes at (14, 2) and the
    // caption at (44, 4).
    if (Margin == -1) {
        if (Spacing == -1)
            Margin = Spacing = (extent - glyph - caption) / 3;
        else
            Margin = (extent - (glyph + Spacing + caption) + 1) / 2;
    } else if (Spacing == -1) {
        Spacing = (extent - Margin - glyph - caption) / 2;
    }

    const bool glyphFirst = Layout == plat::blGlyphLeft || Layout == plat::blGlyphTop;
    const int glyphAlong = glyphFirst ? Margin : extent - Margin - glyph;
    const int captionAlong = glyphFirst ? glyphAlong + glyph + Spacing : glyphAlong - Spacing - caption;
    const int glyphAcross = (side - glyphSide + 1) / 2;
    const int captionAcross = (side - captionSide + 1) / 2;
    if (across)
        return {{glyphAlong, glyphAcross}, {captionAlong, captionAcross}};
    return {{glyphAcross, glyphAlong}, {captionAcross, captionAlong}};
}

}  // namespace skelda::grid
