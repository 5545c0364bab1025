/*
 * Draws the grid's client area: each visible cell that meets the clip rectangle, the grid lines of
 * each such cell, the background beyond the last column and row, and finally the mouse tracker's
 * drawing on top. Paint works out the visible columns and rows once and passes each cell to
 * PaintCell. PaintCell chooses the draw state and colours, calls DrawCell for the content, and
 * then calls PaintLines for the line strips to the right of and below the cell. A right-to-left
 * grid is painted on a canvas mirrored for the whole paint, so the cell geometry here is always
 * worked out left to right. ScreenRect, CellRectShown and ViewX convert between these view
 * coordinates and the mirrored screen.
 */
#include "platform/grids/TCustomGrid.h"

#include "platform/core/RectOps.h"
#include "platform/grids/TGridMouseTracker.h"
#include "platform/grids/TInplaceEdit.h"

namespace plat {

namespace {

// The grid's orientation for the length of a paint, switched back however the paint ends.
class OrientationScope {
public:
    // Switches only for a right-to-left grid, and the destructor undoes only what the constructor
    // did, so an early return from Paint still leaves the canvas left to right.
    OrientationScope(TCustomGrid& AGrid, bool ARightToLeft) : FGrid(AGrid), FRightToLeft(ARightToLeft)
    {
        if (FRightToLeft)
            FGrid.ChangeGridOrientation(true);
    }
    ~OrientationScope()
    {
        if (FRightToLeft)
            FGrid.ChangeGridOrientation(false);
    }
    // Not copyable: a copy would switch the orientation back a second time when destroyed.
    OrientationScope(const OrientationScope&) = delete;
    OrientationScope& operator=(const OrientationScope&) = delete;

private:
    TCustomGrid& FGrid;
    bool FRightToLeft;
};

}  // namespace

void TCustomGrid::ChangeGridOrientation(bool RightToLeftOrientation)
{
    // The client width is the width the canvas mirrors across.
    Canvas().SetCanvasOrientation(RightToLeftOrientation ? coRightToLeft : coLeftToRight, GetClientRect().Width());
}

TRect TCustomGrid::ScreenRect(const TRect& ViewRect) const
{
    // An empty rectangle, such as that of a cell out of view, is returned unmirrored.
    if (!UseRightToLeftAlignment() || ViewRect.IsEmpty())
        return ViewRect;
    return MirroredRect(ViewRect, GetClientRect().Width());
}

TRect TCustomGrid::CellRectShown(const TRect& ViewRect) const
{
    // During a paint the canvas already mirrors, so the view rectangle is what gets drawn; outside
    // a paint the rectangle is mirrored by hand.
    return Canvas().GetCanvasOrientation() == coRightToLeft ? ViewRect : ScreenRect(ViewRect);
}

// Example: with a client width of 200, screen x 0 is view x 199 and screen x 199 is view x 0.
int TCustomGrid::ViewX(int ScreenX) const
{
    // Pixel x of the view shows at pixel width - 1 - x of the screen, and the other way round.
    return UseRightToLeftAlignment() ? GetClientRect().Width() - 1 - ScreenX : ScreenX;
}

void TCustomGrid::Paint()
{
    TCanvas& canvas = Canvas();
    const TRect client = GetClientRect();
    // A right-to-left grid paints its left-to-right picture on a mirrored canvas.
    const OrientationScope orientation(*this, UseRightToLeftAlignment());
    // When the clip and the client do not overlap nothing is drawn, and the orientation scope
    // above still restores the canvas on return.
    const TRect clip = IntersectedRect(canvas.GetClipRect(), client);
    if (clip.IsEmpty())
        return;
    const std::vector<VisibleLine> cols = VisibleLines(FCols, FTopLeft.X, client.Width());
    const std::vector<VisibleLine> rows = VisibleLines(FRows, FTopLeft.Y, client.Height());
    const bool active = IsActiveControl();
    const TGridRect selection = GetSelection();
    const int colLinePx = FCols.GetLineWidthPx();
    const int rowLinePx = FRows.GetLineWidthPx();
    for (const VisibleLine& row : rows) {
        // A row covers its size plus the line below it, so a row whose line alone reaches into the
        // clip is still painted; columns are tested the same way with the vertical line width.
        if (row.StartPx >= clip.Bottom || row.StartPx + row.SizePx + rowLinePx <= clip.Top)
            continue;
        for (const VisibleLine& col : cols)
            if (col.StartPx < clip.Right && col.StartPx + col.SizePx + colLinePx > clip.Left)
                PaintCell(col, row, active, selection);
    }
    // Where the last visible column ends, line included, capped at the client edge; with no
    // columns it is 0, so everything is filled. Example: in a client 300 wide, a last column
    // starting at 200 with width 49 and 1 px lines gives 250, and 250 to 300 is filled.
    const int rightPx = cols.empty() ? 0 : std::min(cols.back().StartPx + cols.back().SizePx + colLinePx, client.Right);
    const int bottomPx =
        rows.empty() ? 0 : std::min(rows.back().StartPx + rows.back().SizePx + rowLinePx, client.Bottom);
    canvas.Brush().SetColor(GetColor());
    canvas.Brush().SetStyle(bsSolid);
    // The right strip takes the full height and the bottom strip stops at rightPx, so their corner
    // is filled once.
    if (rightPx < client.Right)
        canvas.FillRect(Rect(rightPx, 0, client.Right, client.Bottom));
    if (bottomPx < client.Bottom)
        canvas.FillRect(Rect(0, bottomPx, rightPx, client.Bottom));
    // The tracker draws last, over the cells and the background.
    FTracker->Paint(canvas);
}

void TCustomGrid::PaintCell(const VisibleLine& Col, const VisibleLine& Row, bool Active, const TGridRect& Selection)
{
    TCanvas& canvas = Canvas();
    const TRect where = Rect(Col.StartPx, Row.StartPx, Col.StartPx + Col.SizePx, Row.StartPx + Row.SizePx);
    // A cell in a fixed row or column is fixed; fixed cells never take the focused or selected
    // state.
    const bool fixed = Col.Index < GetFixedCols() || Row.Index < GetFixedRows();
    TGridDrawState state;
    if (fixed) {
        state.Include(gdFixed);
    } else {
        if (Active && Col.Index == FCurrent.X && Row.Index == FCurrent.Y)
            state.Include(gdFocused);
        if (Selection.Contains(Col.Index, Row.Index))
            state.Include(gdSelected);
    }
    const TColor background = fixed ? FFixedColor : GetColor();
    // The editor covers the cell it edits.
    const bool covered = state.Contains(gdFocused) && FOptions.Contains(goEditing) && FEditorMode && FInplaceEdit &&
                         FInplaceEdit->GetVisible();
    // A covered cell gets no fill, content or focus rectangle, but its grid lines are still
    // painted below.
    if (!covered) {
        if (FDefaultDrawing) {
            canvas.Font().Assign(Font());
            TColor fill = background;
            // A selected cell is highlighted, except the focused one unless goDrawFocusSelected or
            // goRowSelect is set.
            if (state.Contains(gdSelected) && (!state.Contains(gdFocused) || FOptions.Contains(goDrawFocusSelected) ||
                                               FOptions.Contains(goRowSelect))) {
                fill = clHighlight;
                canvas.Font().SetColor(clHighlightText);
            }
            canvas.Brush().SetColor(fill);
            canvas.Brush().SetStyle(bsSolid);
            canvas.FillRect(where);
        }
        // DrawCell runs even with default drawing off, when no fill or font has been prepared for
        // it here.
        DrawCell(Col.Index, Row.Index, where, state);
        if (FDefaultDrawing && fixed) {
            const unsigned edges = (FOptions.Contains(goFixedVertLine) ? BF_LEFT | BF_RIGHT : 0u) |
                                   (FOptions.Contains(goFixedHorzLine) ? BF_TOP | BF_BOTTOM : 0u);
            TRect edge = where;
            // With neither fixed-line option set, no raised edge is drawn.
            if (edges != 0)
                canvas.DrawEdge(edge, BDR_RAISEDINNER, edges);
        }
        // No focus rectangle with row selection, nor when the editor is always shown on the
        // focused cell.
        if (FDefaultDrawing && state.Contains(gdFocused) && !FOptions.Contains(goRowSelect) &&
            !(FOptions.Contains(goEditing) && FOptions.Contains(goAlwaysShowEditor)))
            canvas.DrawFocusRect(where);
    }
    // Lines are painted for every cell, covered or not.
    PaintLines(Col, Row, fixed, background);
}

void TCustomGrid::PaintLines(const VisibleLine& Col, const VisibleLine& Row, bool Fixed, TColor Background)
{
    const int colLinePx = FCols.GetLineWidthPx();
    const int rowLinePx = FRows.GetLineWidthPx();
    // With both line widths 0 there are no strips to fill.
    if (colLinePx == 0 && rowLinePx == 0)
        return;
    TCanvas& canvas = Canvas();
    const TColor lineColor = Fixed ? clBlack : clSilver;
    const bool vertLine = FOptions.Contains(Fixed ? goFixedVertLine : goVertLine);
    const bool horzLine = FOptions.Contains(Fixed ? goFixedHorzLine : goHorzLine);
    const int rightPx = Col.StartPx + Col.SizePx;
    const int bottomPx = Row.StartPx + Row.SizePx;
    canvas.Brush().SetStyle(bsSolid);
    if (colLinePx > 0) {
        // A line switched off by the options is still filled, in the cell's background, so the
        // strip is never left unpainted.
        canvas.Brush().SetColor(vertLine ? lineColor : Background);
        // The vertical strip runs down past the cell through the row line, so it also fills the
        // crossing; the horizontal strip stops at the cell's right edge. Example: a 64 by 24 cell
        // at 0,0 with 1 px lines gets x 64..65, y 0..25 and x 0..64, y 24..25.
        canvas.FillRect(Rect(rightPx, Row.StartPx, rightPx + colLinePx, bottomPx + rowLinePx));
    }
    if (rowLinePx > 0) {
        canvas.Brush().SetColor(horzLine ? lineColor : Background);
        canvas.FillRect(Rect(Col.StartPx, bottomPx, rightPx, bottomPx + rowLinePx));
    }
}

}  // namespace plat
