/*
 * Outlines rounded rectangles, and the left, middle and right pieces of a row of adjoining faces,
 * with GDI+ pens. Every piece draws its top and bottom edges. The left and right pieces round
 * their outer corners with quarter arcs of diameter 2 * Radius. The left and middle pieces end
 * with a separator at X + W, and the middle and right pieces draw an inner left edge whose look
 * depends on Highlighted.
 */
#include "pager/glow/GlowOutlines.h"

#include "foundation/GPColors.h"
#include "foundation/TGPGraphics.h"
#include "foundation/TGPGraphicsPath.h"
#include "foundation/TGPPen.h"
#include "pager/glow/GlowColors.h"

namespace skelda::pager {

using namespace skelda::foundation;

namespace {

// Converts pixel coordinates to the float type that GDI+ lines and paths take.
REAL RealOf(int Value) { return static_cast<REAL>(Value); }

// The left edge of a middle or right piece: the neighbour's separator colour when highlighted,
// else a short faint line that keeps the two faces apart.
void DrawInnerLeftEdge(TGPGraphics& Graphics, plat::TColor Color, int X, int Y, int H, bool Highlighted)
{
    if (Highlighted) {
        // When highlighted, a full-height line in Color shaded by -5, as DrawSeparator draws.
        TGPPen pen(ColorToARGB(ShadeColor(Color, -5)));
        Graphics.DrawLine(&pen, RealOf(X), RealOf(Y), RealOf(X), RealOf(Y + H));
    } else {
        // Otherwise the line stops 2 pixels short at each end, in white shaded by -10: for Y = 0
        // and H = 20 it runs from 2 to 18.
        TGPPen pen(ColorToARGB(ShadeColor(plat::clWhite, -10)));
        Graphics.DrawLine(&pen, RealOf(X), RealOf(Y + 2), RealOf(X), RealOf(Y + H - 2));
    }
}

void DrawSeparator(TGPGraphics& Graphics, plat::TColor Color, int X, int Y, int H)
{
    TGPPen pen(ColorToARGB(ShadeColor(Color, -5)));
    Graphics.DrawLine(&pen, RealOf(X), RealOf(Y), RealOf(X), RealOf(Y + H));
}

}  // namespace

void AddRoundRectPath(TGPGraphicsPath& Path, int X, int Y, int W, int H, int Radius)
{
    // d is the diameter of each corner arc, so Radius 4 gives arcs in 8 by 8 boxes.
    const int d = 2 * Radius;
    // The path runs clockwise from the top edge. Each arc sweeps 90 degrees, starting at 270 for
    // the top-right corner, 0 for the bottom-right, 90 for the bottom-left and 180 for the
    // top-left.
    Path.AddLine(RealOf(X + Radius), RealOf(Y), RealOf(X + W - d), RealOf(Y));
    Path.AddArc(RealOf(X + W - d), RealOf(Y), RealOf(d), RealOf(d), 270, 90);
    Path.AddLine(RealOf(X + W), RealOf(Y + Radius), RealOf(X + W), RealOf(Y + H - d));
    Path.AddArc(RealOf(X + W - d), RealOf(Y + H - d), RealOf(d), RealOf(d), 0, 90);
    Path.AddLine(RealOf(X + W - d), RealOf(Y + H), RealOf(X + Radius), RealOf(Y + H));
    Path.AddArc(RealOf(X), RealOf(Y + H - d), RealOf(d), RealOf(d), 90, 90);
    Path.AddLine(RealOf(X), RealOf(Y + H - d), RealOf(X), RealOf(Y + Radius));
    Path.AddArc(RealOf(X), RealOf(Y), RealOf(d), RealOf(d), 180, 90);
    // Joins the last arc back to the start of the top line, so the outline has no open end.
    Path.CloseFigure();
}

void OutlineRoundRect(TGPGraphics& Graphics, plat::TColor Color, int X, int Y, int W, int H, int Radius)
{
    TGPPen pen(ColorToARGB(Color));
    // With Radius 0 a plain rectangle is drawn instead of a path of zero-size arcs.
    if (Radius == 0) {
        Graphics.DrawRectangle(&pen, RealOf(X), RealOf(Y), RealOf(W), RealOf(H));
        return;
    }
    TGPGraphicsPath path;
    AddRoundRectPath(path, X, Y, W, H, Radius);
    Graphics.DrawPath(&pen, &path);
}

void OutlineRoundRectDotted(TGPGraphics& Graphics, plat::TColor Color, int X, int Y, int W, int H, int Radius)
{
    TGPPen pen(ColorToARGB(Color));
    // Uses a dotted pen on the same path that AddRoundRectPath builds for the solid outline.
    pen.SetDashStyle(DashStyleDot);
    TGPGraphicsPath path;
    AddRoundRectPath(path, X, Y, W, H, Radius);
    Graphics.DrawPath(&pen, &path);
}

void OutlineLeftPiece(TGPGraphics& Graphics, plat::TColor Color, int X, int Y, int W, int H, int Radius)
{
    const int d = 2 * Radius;
    TGPGraphicsPath path;
    // The left piece's path is open. It starts at the bottom-right, runs round both left corners
    // and ends at the top-right, leaving the right side to the separator.
    path.AddLine(RealOf(X + W), RealOf(Y + H), RealOf(X + Radius), RealOf(Y + H));
    path.AddArc(RealOf(X), RealOf(Y + H - d), RealOf(d), RealOf(d), 90, 90);
    path.AddLine(RealOf(X), RealOf(Y + H - d), RealOf(X), RealOf(Y + Radius));
    path.AddArc(RealOf(X), RealOf(Y), RealOf(d), RealOf(d), 180, 90);
    path.AddLine(RealOf(X + Radius), RealOf(Y), RealOf(X + W), RealOf(Y));
    TGPPen pen(ColorToARGB(Color));
    Graphics.DrawPath(&pen, &path);
    // The right edge is drawn in Color shaded by -5 instead of Color itself.
    DrawSeparator(Graphics, Color, X + W, Y, H);
}

void OutlineMiddlePiece(TGPGraphics& Graphics, plat::TColor Color, int X, int Y, int W, int H, int /*Radius*/,
                        bool Highlighted)
{
    TGPPen pen(ColorToARGB(Color));
    // The top and bottom lines start at X - 1, one pixel into the piece to the left.
    Graphics.DrawLine(&pen, RealOf(X - 1), RealOf(Y + H), RealOf(X + W), RealOf(Y + H));
    Graphics.DrawLine(&pen, RealOf(X - 1), RealOf(Y), RealOf(X + W), RealOf(Y));
    DrawSeparator(Graphics, Color, X + W, Y, H);
    // Drawn last, so when highlighted it covers the pixels at X where the top and bottom lines
    // pass.
    DrawInnerLeftEdge(Graphics, Color, X, Y, H, Highlighted);
}

void OutlineRightPiece(TGPGraphics& Graphics, plat::TColor Color, int X, int Y, int W, int H, int Radius,
                       bool Highlighted)
{
    const int d = 2 * Radius;
    TGPGraphicsPath path;
    // Runs from the top-left across the top, round both right corners and back along the bottom to
    // X. The left side stays open for DrawInnerLeftEdge.
    path.AddLine(RealOf(X), RealOf(Y), RealOf(X + W - d), RealOf(Y));
    path.AddArc(RealOf(X + W - d), RealOf(Y), RealOf(d), RealOf(d), 270, 90);
    path.AddLine(RealOf(X + W), RealOf(Y + Radius), RealOf(X + W), RealOf(Y + H - d));
    path.AddArc(RealOf(X + W - d), RealOf(Y + H - d), RealOf(d), RealOf(d), 0, 90);
    path.AddLine(RealOf(X + W - d), RealOf(Y + H), RealOf(X), RealOf(Y + H));
    TGPPen pen(ColorToARGB(Color));
    Graphics.DrawPath(&pen, &path);
    DrawInnerLeftEdge(Graphics, Color, X, Y, H, Highlighted);
}

}  // namespace skelda::pager
