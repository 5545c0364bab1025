/*
 * Paints a node's expand/contract glyph in the rectangle that NodeGlyphRect gives, so the picture
 * and the click area agree. The node type picks a framed field with a box, a resource bitmap, the
 * settings' own bitmaps, or a box alone.
 */
#include "grid/painting/NodeGlyphs.h"

#include "foundation/drawing/TransparentBitmaps.h"
#include "grid/painting/NodeGlyphPlacement.h"
#include "grid/settings/TCellNode.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPen.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

namespace {

// Draws a raised frame: white along the left and top edges, the darker colour along the right and
// bottom.
void DrawFrame3D(plat::TCanvas& Canvas, const plat::TRect& R)
{
    const auto Line = [&Canvas](plat::TColor Color, int X1, int Y1, int X2, int Y2, int X3, int Y3) {
        Canvas.Pen().SetColor(Color);
        Canvas.MoveTo(X1, Y1);
        Canvas.LineTo(X2, Y2);
        Canvas.LineTo(X3, Y3);
    };
    Canvas.Pen().SetWidth(1);
    Line(plat::clWhite, R.Left, R.Bottom - 1, R.Left, R.Top, R.Right - 1, R.Top);
    // The bottom line ends at R.Left - 1 because LineTo leaves out its end point, so the pixel at
    // R.Left is still drawn.
    Line(0x808080, R.Right - 1, R.Top, R.Right - 1, R.Bottom - 1, R.Left - 1, R.Bottom - 1);
}

// The brush takes the node colour for every box kind; this is what leaves the canvas brush in that
// colour afterwards.
void DrawBox(plat::TCanvas& Canvas, const plat::TRect& Box, const TCellNode& Node, bool Contracted)
{
    Canvas.Brush().SetColor(Node.GetColor());
    // Any box kind other than flat is a filled box with an edge, raised while contracted and
    // sunken while expanded.
    if (Node.GetNodeType() != cnFlat) {
        plat::TRect Edge = Box;
        Canvas.FillRect(Edge);
        Canvas.DrawEdge(Edge, Contracted ? plat::BDR_RAISEDINNER : plat::BDR_SUNKENOUTER, plat::BF_RECT | plat::BF_SOFT);
        return;
    }
    const int Left = Box.Left;
    const int Top = Box.Top;
    Canvas.Pen().SetColor(Node.GetNodeColor());
    // The flat frame uses the node's line colour for its pen and is filled with the brush's node
    // colour.
    Canvas.Rectangle(Box);
    // In the 9-pixel flat box the minus runs on row 4 from x 2 up to, but not including, x 7. The
    // vertical stroke is added only while contracted and turns the minus into a plus.
    Canvas.MoveTo(Left + 2, Top + 4);
    Canvas.LineTo(Left + 7, Top + 4);
    if (Contracted) {
        Canvas.MoveTo(Left + 4, Top + 2);
        Canvas.LineTo(Left + 4, Top + 7);
    }
}

}  // namespace

void DrawNodeGlyph(plat::TCanvas& Canvas, const TNodeGlyphSpot& Spot, const TCellNode& Node,
                   plat::TColor Background)
{
    const plat::TRect Glyph = NodeGlyphRect(Node, Spot);
    const bool Contracted = Spot.Contracted;
    switch (Node.GetNodeType()) {
    // The whole glyph column is filled and framed first, and the box is then drawn over it.
    case cn3D: {
        const plat::TRect Column = NodeGlyphColumn(Node, Spot);
        Canvas.Brush().SetColor(Node.GetColor());
        Canvas.FillRect(Column);
        DrawFrame3D(Canvas, Column);
        DrawBox(Canvas, Glyph, Node, Contracted);
        return;
    }
    case cnLeaf:
        DrawResourceBitmapTransparent(Canvas, Background, Glyph, Contracted ? "VEELEAFCLOSE" : "VEELEAFOPEN");
        return;
    case cnXP:
        DrawResourceBitmapTransparent(Canvas, Background, Glyph, Contracted ? "XPNODEC" : "XPNODEO");
        return;
    case cnGlyph:
        // The same two-picture test as the placement code makes, so the bitmap is drawn only where
        // a picture-sized rectangle was computed.
        if (!Node.ExpandGlyph().GetEmpty() && !Node.ContractGlyph().GetEmpty()) {
            DrawBitmapTransparent(Canvas, Contracted ? Node.ContractGlyph() : Node.ExpandGlyph(), Background, Glyph);
            return;
        }
        DrawBox(Canvas, Glyph, Node, Contracted);
        return;
    default:
        DrawBox(Canvas, Glyph, Node, Contracted);
        return;
    }
}

}  // namespace skelda::grid
