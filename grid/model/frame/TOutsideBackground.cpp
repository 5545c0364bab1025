/*
 * Paints the background picture or gradient where the client area has no cells.
 * PaintBackgroundOutsideCells takes the area above the footers and finds the strips right of the
 * last column and below the last row. It clips the canvas to those strips for the rest of the call
 * and then draws a gradient, the picture once, or tiles. DrawBackgroundPicture and
 * DrawBackgroundTiles read the picture afresh from the host's BackGround on each call.
 */
#include "grid/model/frame/TOutsideBackground.h"

#include "foundation/drawing/DropDownGradient.h"
#include "grid/settings/TBackGround.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TRegion.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

namespace {

// The number of colour steps the gradient is drawn in.
constexpr int GradientBands = 128;

bool IsGradient(TBackGroundDisplay Display)
{
    return Display == bdGradientHorz || Display == bdGradientVert;
}

// The canvas clipped to Region (in the canvas's own coordinates) inside whatever clipping it had,
// and given back its own clipping when the scope ends.
class TClipScope {
public:
    TClipScope(plat::TCanvas& Canvas, const plat::TRegion& Region)
        : FCanvas(Canvas), FSaved(Canvas.GetClipRgn())
    {
        const plat::TPoint Org = Canvas.GetViewportOrg();
        // Region is in logical coordinates, but clip regions are in device coordinates. With the
        // viewport origin at (10, 5), a region starting at (0, 0) moves to (10, 5).
        plat::TRegion Device = Region.Offset(Org.X, Org.Y);
        // Intersecting with the saved clip keeps the painting inside what the caller already
        // allowed.
        if (FSaved)
            Device = Device.Intersect(*FSaved);
        FCanvas.SelectClipRgn(&Device);
    }
    // Gives back the saved clip region, or removes clipping when the canvas had none.
    ~TClipScope() { FCanvas.SelectClipRgn(FSaved ? &*FSaved : nullptr); }
    TClipScope(const TClipScope&) = delete;
    TClipScope& operator=(const TClipScope&) = delete;

private:
    plat::TCanvas& FCanvas;
    std::optional<plat::TRegion> FSaved;
};

}  // namespace

plat::TRect TOutsideBackground::PaintArea() const
{
    plat::TRect Area = FHost.ClientRect();
    // Both heights are 0 while their footers are hidden, which leaves the whole client area.
    Area.Bottom -= FHost.SearchFooterHeight() + FHost.FloatingFooterHeight();
    return Area;
}

std::optional<plat::TRegion> TOutsideBackground::OutsideCells(const plat::TRect& Area) const
{
    const TShownCol LastCol(FHost.ColCount() - 1);
    const TShownRow LastRow(FHost.RowCount() - 1);
    // With 10 columns (LastCol 9), LeftCol 5 and 5 visible columns, 5 + 5 = 10 > 9, so the last
    // column is in view.
    const bool LastColVisible = FHost.LeftCol() + FHost.VisibleColCount() > LastCol;
    const bool LastRowVisible = FHost.TopRow() + FHost.VisibleRowCount() > LastRow;
    if (!LastColVisible && !LastRowVisible)
        return std::nullopt;
    plat::TRegion Outside;
    if (LastColVisible) {
        // The last column's right edge plus one grid line. The top row serves as the reference,
        // since a column's edges are the same in every row.
        const int RightPx = FHost.CellRect(LastCol, FHost.TopRow()).Right + FHost.GridLineWidth();
        if (RightPx < Area.Right)
            Outside = Outside.Union(plat::TRegion(plat::Rect(RightPx, Area.Top, Area.Right, Area.Bottom)));
    }
    if (LastRowVisible) {
        // Likewise, the bottom strip starts one grid line below the last row, spanning the whole
        // width.
        const int BottomPx = FHost.CellRect(FHost.LeftCol(), LastRow).Bottom + FHost.GridLineWidth();
        if (BottomPx < Area.Bottom)
            Outside = Outside.Union(plat::TRegion(plat::Rect(Area.Left, BottomPx, Area.Right, Area.Bottom)));
    }
    // Cells that reach or pass both edges add no strip, so there is nothing to paint.
    if (Outside.IsEmpty())
        return std::nullopt;
    return Outside;
}

void TOutsideBackground::PaintBackgroundOutsideCells(plat::TCanvas& Canvas)
{
    TBackGround& Back = FHost.BackGround();
    const bool Picture = !Back.Bitmap().GetEmpty();
    // A gradient display with no end colour paints nothing, even when there is a picture.
    if (IsGradient(Back.GetDisplay()) && Back.GetColorTo() == plat::clNone)
        return;
    const plat::TRect Area = PaintArea();
    const std::optional<plat::TRegion> Outside = OutsideCells(Area);
    if (!Outside)
        return;
    // The clip holds until the function returns, on every path below.
    const TClipScope Clip(Canvas, *Outside);
    if (!Picture) {
        // Without a picture only the gradient displays paint. The gradient spans all of Area and
        // shows only through the clipped strips.
        if (IsGradient(Back.GetDisplay()))
            DrawDropDownGradient(Canvas, Back.GetColor(), Back.GetColorTo(), Back.GetDisplay() == bdGradientHorz, Area,
                                 GradientBands);
        return;
    }
    // Every display other than tiling places the picture once.
    if (Back.GetDisplay() != bdTile) {
        DrawBackgroundPicture(Canvas, Area);
        return;
    }
    // bcFixed tiles nothing outside the cells.
    if (Back.GetCells() == bcFixed)
        return;
    plat::TPoint Start{Area.Left, Area.Top};
    // bcNormal starts the tiles at the top-left visible cell; any other setting starts them at
    // Area's corner. Either start is then shifted by XYOffset.
    if (Back.GetCells() == bcNormal) {
        const plat::TRect First = FHost.CellRect(FHost.LeftCol(), FHost.TopRow());
        Start = {First.Left, First.Top};
    }
    const plat::TPoint Offset = FHost.XYOffset();
    DrawBackgroundTiles(Canvas, plat::Rect(Start.X + Offset.X, Start.Y + Offset.Y, Area.Right, Area.Bottom));
}

void TOutsideBackground::DrawBackgroundPicture(plat::TCanvas& Canvas, const plat::TRect& R)
{
    TBackGround& Back = FHost.BackGround();
    plat::TBitmap& Picture = Back.Bitmap();
    if (Picture.GetEmpty())
        return;
    const plat::TRect Placed =
        plat::Rect(Back.GetLeft(), Back.GetTop(), Back.GetLeft() + Picture.GetWidth(), Back.GetTop() + Picture.GetHeight());
    // Shown is the overlap of the placed picture and R.
    const plat::TRect Shown = plat::Rect(std::max(Placed.Left, R.Left), std::max(Placed.Top, R.Top),
                                         std::min(Placed.Right, R.Right), std::min(Placed.Bottom, R.Bottom));
    // No overlap, nothing to copy.
    if (Shown.Right <= Shown.Left || Shown.Bottom <= Shown.Top)
        return;
    // The source is Shown in the picture's own coordinates. For a picture placed at left 20, a
    // Shown left of 50 reads from source x 30.
    Canvas.CopyRect(Shown, Picture.Canvas(),
                    plat::Rect(Shown.Left - Placed.Left, Shown.Top - Placed.Top, Shown.Right - Placed.Left,
                               Shown.Bottom - Placed.Top));
}

void TOutsideBackground::DrawBackgroundTiles(plat::TCanvas& Canvas, const plat::TRect& R)
{
    plat::TBitmap& Picture = FHost.BackGround().Bitmap();
    const int TileWidth = Picture.GetWidth();
    const int TileHeight = Picture.GetHeight();
    if (Picture.GetEmpty() || TileWidth <= 0 || TileHeight <= 0)
        return;
    plat::TCanvas& Source = Picture.Canvas();
    for (int Y = R.Top - 1; Y < R.Bottom; Y += TileHeight) {
        const int Height = std::min(TileHeight, R.Bottom - Y);
        // With R from 0 to 100 and tiles 32 wide, the tiles start at -1, 31, 63 and 95. The last
        // one is cut to min(32, 5) = 5 pixels.
        for (int X = R.Left - 1; X < R.Right; X += TileWidth) {
            const int Width = std::min(TileWidth, R.Right - X);
            Canvas.CopyRect(plat::Rect(X, Y, X + Width, Y + Height), Source, plat::Rect(0, 0, Width, Height));
        }
    }
}

}  // namespace skelda::grid
