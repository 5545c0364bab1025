#include "foundation/drawing/ShapeDrawing.h"

#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

namespace skelda::foundation {

namespace {

constexpr int kCornerPx = 10;

// The star's points at k x 36 degrees clockwise from the top, for each k of Ks: even ones on
// the box's edge, odd ones a third of the way out. Whole half sides, as for the centre, keep an
// odd box's star inside it.
std::vector<plat::TPoint> StarPoints(int CentreX, int CentreY, int WidthPx, int HeightPx, std::initializer_list<int> Ks)
{
    std::vector<plat::TPoint> points;
    for (const int k : Ks) {
        const double shrink = k % 2 == 0 ? 1.0 : 1.0 / 3;
        const double angle = k * 36 * std::numbers::pi / 180;
        points.push_back({CentreX + static_cast<int>(std::lround(std::sin(angle) * (WidthPx / 2) * shrink)),
                          CentreY - static_cast<int>(std::lround(std::cos(angle) * (HeightPx / 2) * shrink))});
    }
    return points;
}

// An arrow pointing along one axis from Tail to Tip, its head's base at HeadBase; AcrossFrom
// and AcrossPx give the box across it. The shaft is half the box wide, so that side is made
// even. Vertical arrows have x across; the others are the same figure turned.
std::vector<plat::TPoint> Arrow(int AcrossFrom, int AcrossPx, int Tip, int Tail, int HeadBase, bool Vertical)
{
    AcrossPx -= AcrossPx % 2;
    const int q = AcrossPx / 4;
    std::vector<plat::TPoint> points{{AcrossFrom, HeadBase},         {AcrossFrom + AcrossPx / 2, Tip},
                                     {AcrossFrom + AcrossPx, HeadBase}, {AcrossFrom + 3 * q, HeadBase},
                                     {AcrossFrom + 3 * q, Tail},      {AcrossFrom + q, Tail},
                                     {AcrossFrom + q, HeadBase}};
    if (!Vertical) {
        for (plat::TPoint& point : points)
            std::swap(point.X, point.Y);
    }
    return points;
}

}  // namespace

void DrawShape(plat::TCanvas& Canvas, int X, int Y, plat::TColor BorderColor, plat::TColor FillColor,
               TCellShape Shape, int HeightPx, int WidthPx)
{
    Canvas.Pen().SetStyle(plat::psSolid);
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetColor(BorderColor);
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(FillColor);
    int W = WidthPx;
    int H = HeightPx;
    if (Shape == csCircle || Shape == csSquare || Shape == csRoundSquare)
        W = H = std::min(W, H);
    const int cx = X + W / 2;
    const int cy = Y + H / 2;
    switch (Shape) {
    case csCircle:
    case csEllips:
        Canvas.Ellipse(X, Y, X + W, Y + H);
        break;
    case csTriangleLeft:
        Canvas.Polygon({{X + W, Y}, {X + W, Y + H}, {X, cy}});
        break;
    case csTriangleRight:
        Canvas.Polygon({{X, Y}, {X, Y + H}, {X + W, cy}});
        break;
    case csTriangleUp:
        Canvas.Polygon({{X, Y + H}, {X + W, Y + H}, {cx, Y}});
        break;
    case csTriangleDown:
        Canvas.Polygon({{X, Y}, {X + W, Y}, {cx, Y + H}});
        break;
    case csDiamond:
        Canvas.Polygon({{X, cy}, {cx, Y}, {X + W, cy}, {cx, Y + H}});
        break;
    case csLineVert:
        Canvas.Rectangle(cx, Y, cx + 1, Y + H);
        break;
    case csLineHorz:
        Canvas.Rectangle(X, cy, X + W, cy + 1);
        break;
    case csRoundRect:
    case csRoundSquare:
        Canvas.RoundRect(X, Y, X + W, Y + H, kCornerPx, kCornerPx);
        break;
    case csStar:
        Canvas.Polygon(StarPoints(cx, cy, W, H, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        break;
    case csHalfStar:
        Canvas.Polygon(StarPoints(cx, cy, W, H, {0, 5, 6, 7, 8, 9}));
        break;
    case csArrowUp:
        Canvas.Polygon(Arrow(X, W, Y, Y + H, cy, true));
        break;
    case csArrowDown:
        Canvas.Polygon(Arrow(X, W, Y + H, Y, cy, true));
        break;
    case csArrowLeft:
        Canvas.Polygon(Arrow(Y, H, X, X + W, cx, false));
        break;
    case csArrowRight:
        Canvas.Polygon(Arrow(Y, H, X + W, X, cx, false));
        break;
    default:  // csRectangle, csSquare, and an ordinal from a newer file
        Canvas.Rectangle(X + 1, Y + 1, X + W - 1, Y + H - 1);
        break;
    }
}

}  // namespace skelda::foundation
