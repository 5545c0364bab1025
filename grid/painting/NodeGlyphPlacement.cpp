/*
 * Computes, from the node settings and a TNodeGlyphSpot, the rectangles that NodeGlyphs paints and
 * that a click is tested against. GlyphFromNearEdge lays the glyph out as if the cell started at x
 * 0 and read left to right. InCell then moves that rectangle into the real cell, or mirrors it
 * from the cell's right edge, so both callers get the same place.
 */
#include "grid/painting/NodeGlyphPlacement.h"

#include "grid/settings/TCellNode.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/TBitmap.h"

#include <algorithm>

namespace skelda::grid {

namespace {

constexpr int GlyphColumnBackPx = 4;
constexpr int BoxInsetPx = 4;
constexpr int BoxSidePx = 8;
constexpr int LeafSidePx = 12;
constexpr int XPSidePx = 10;

// Own glyphs count only when both pictures are set; with one of them missing the node falls back
// to the plain box below.
bool HasOwnGlyphs(const TCellNode& Node)
{
    return Node.GetNodeType() == cnGlyph && !Node.ExpandGlyph().GetEmpty() && !Node.ContractGlyph().GetEmpty();
}

// The glyph's rectangle left to right, from a cell at x 0.
plat::TRect GlyphFromNearEdge(const TCellNode& Node, const TNodeGlyphSpot& Spot)
{
    // Level 2 with NodeIndent 12 puts the column at 24 - 6 - 4 = 14, so a leaf starts at 14 and a
    // flat box at 18.
    const int Column = Spot.Level * Node.GetNodeIndent() - Node.GetNodeIndent() / 2 - GlyphColumnBackPx;
    const int HeightPx = Spot.Cell.Height();
    const auto Centred = [&](int Inset, int WidthPx, int GlyphHeightPx, int CentredHeightPx) {
        return plat::Bounds(Column + Inset, (HeightPx - CentredHeightPx) / 2, WidthPx, GlyphHeightPx);
    };
    switch (Node.GetNodeType()) {
    case cnLeaf:
        return Centred(0, LeafSidePx, LeafSidePx, LeafSidePx);
    case cnXP:
        return Centred(BoxInsetPx, XPSidePx, XPSidePx, XPSidePx);
    case cnFlat:
        // The frame is one pixel larger than the box to the right and bottom.
        return plat::Bounds(Column + BoxInsetPx, std::max(0, HeightPx - BoxSidePx) / 2, BoxSidePx + 1,
                            BoxSidePx + 1);
    case cnGlyph:
        if (HasOwnGlyphs(Node)) {
            const plat::TBitmap& Glyph = Spot.Contracted ? Node.ContractGlyph() : Node.ExpandGlyph();
            // Both states are centred by the contract glyph's height, so the glyph's top stays put
            // when it switches between expand and contract.
            return Centred(0, Glyph.GetWidth(), Glyph.GetHeight(), Node.ContractGlyph().GetHeight());
        }
        [[fallthrough]];
    case cn3D:
        break;
    }
    // The boxes clamp their top at 0, so a row lower than the box puts the box at the cell's top.
    return plat::Bounds(Column + BoxInsetPx, std::max(0, HeightPx - BoxSidePx) / 2, BoxSidePx, BoxSidePx);
}

// A rectangle measured from a cell at x 0, top 0, placed in the cell by the reading direction.
plat::TRect InCell(const plat::TRect& R, const TNodeGlyphSpot& Spot)
{
    const plat::TRect& Cell = Spot.Cell;
    if (!Spot.RightToLeft)
        return plat::MovedRect(R, Cell.Left, Cell.Top);
    // Right to left with Left 100, Right 200 and R from 14 to 22, the glyph runs from 178 to 186.
    return {Cell.Right - R.Right, Cell.Top + R.Top, Cell.Right - R.Left, Cell.Top + R.Bottom};
}

}  // namespace

plat::TRect NodeGlyphColumn(const TCellNode& Node, const TNodeGlyphSpot& Spot)
{
    const int Column = Spot.Level * Node.GetNodeIndent() - Node.GetNodeIndent() / 2 - GlyphColumnBackPx;
    return InCell({Column, 0, Spot.Cell.Width(), Spot.Cell.Height()}, Spot);
}

plat::TRect NodeGlyphRect(const TCellNode& Node, const TNodeGlyphSpot& Spot)
{
    return InCell(GlyphFromNearEdge(Node, Spot), Spot);
}

int NodeIndentWidth(const TCellNode& Node, int ALevel)
{
    // Level 2 with indent 12 gives 28 pixels.
    return ALevel * Node.GetNodeIndent() + BoxInsetPx;
}

}  // namespace skelda::grid
