#include "grid/painting/NodeGlyphs.h"

#include "foundation/drawing/TransparentBitmaps.h"
#include "grid/settings/TCellNode.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPen.h"

#include <algorithm>

namespace skelda::grid {

namespace {

constexpr int LeafGlyphHeightPx = 12;
constexpr int XPGlyphHeightPx = 10;
constexpr int BoxSidePx = 8;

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
    Line(0x808080, R.Right - 1, R.Top, R.Right - 1, R.Bottom - 1, R.Left - 1, R.Bottom - 1);
}

void DrawBox(plat::TCanvas& Canvas, const plat::TRect& R, const TCellNode& Node, bool Contracted)
{
    Canvas.Brush().SetColor(Node.GetColor());
    const int Left = R.Left + 4;
    const int Top = R.Top + std::max(0, R.Height() - BoxSidePx) / 2;
    plat::TRect Box = plat::Bounds(Left, Top, BoxSidePx, BoxSidePx);
    if (Node.GetNodeType() != cnFlat) {
        Canvas.FillRect(Box);
        Canvas.DrawEdge(Box, Contracted ? plat::BDR_RAISEDINNER : plat::BDR_SUNKENOUTER, plat::BF_RECT | plat::BF_SOFT);
        return;
    }
    Canvas.Pen().SetColor(Node.GetNodeColor());
    Canvas.Rectangle(Left, Top, Left + BoxSidePx + 1, Top + BoxSidePx + 1);
    Canvas.MoveTo(Left + 2, Top + 4);
    Canvas.LineTo(Left + 7, Top + 4);
    if (Contracted) {
        Canvas.MoveTo(Left + 4, Top + 2);
        Canvas.LineTo(Left + 4, Top + 7);
    }
}

}  // namespace

void DrawNodeGlyph(plat::TCanvas& Canvas, plat::TRect R, const TCellNode& Node, bool Contracted,
                   plat::TColor Background)
{
    switch (Node.GetNodeType()) {
    case cn3D:
        Canvas.Brush().SetColor(Node.GetColor());
        Canvas.FillRect(R);
        DrawFrame3D(Canvas, R);
        DrawBox(Canvas, R, Node, Contracted);
        return;
    case cnLeaf:
        R = plat::MovedRect(R, 0, (R.Height() - LeafGlyphHeightPx) / 2);
        DrawResourceBitmapTransparent(Canvas, Background, R, Contracted ? "VEELEAFCLOSE" : "VEELEAFOPEN");
        return;
    case cnXP:
        R = plat::MovedRect(R, 4, (R.Height() - XPGlyphHeightPx) / 2);
        DrawResourceBitmapTransparent(Canvas, Background, R, Contracted ? "XPNODEC" : "XPNODEO");
        return;
    case cnGlyph:
        if (!Node.ExpandGlyph().GetEmpty() && !Node.ContractGlyph().GetEmpty()) {
            const plat::TBitmap& Glyph = Contracted ? Node.ContractGlyph() : Node.ExpandGlyph();
            R = plat::MovedRect(R, 0, (R.Height() - Node.ContractGlyph().GetHeight()) / 2);
            DrawBitmapTransparent(Canvas, Glyph, Background, R);
            return;
        }
        DrawBox(Canvas, R, Node, Contracted);
        return;
    default:
        DrawBox(Canvas, R, Node, Contracted);
        return;
    }
}

}  // namespace skelda::grid
