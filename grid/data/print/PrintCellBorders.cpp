/*
 * Border lines for printed cells. PrintBorderSet turns the settings' pattern into each cell's
 * lines, and DrawPrintCellBorders strokes one cell with the canvas's current pen.
 * DrawPrintClosingLines adds the page's frame and edges after its rows, taking x positions from
 * the run's column indents.
 */
#include "grid/data/print/PrintCellBorders.h"

#include "grid/data/print/TPrintRun.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>

namespace skelda::grid {

namespace {

void Line(plat::TCanvas& Canvas, int X1, int Y1, int X2, int Y2)
{
    Canvas.MoveTo(X1, Y1);
    Canvas.LineTo(X2, Y2);
}

// The x of shown column Index, clamped into the indent list: a negative Index reads the first
// entry, one past the end reads the last, and an empty list gives 0.
int IndentAt(const TPrintRun& Run, int Index)
{
    if (Run.Indents.empty())
        return 0;
    const std::size_t At = static_cast<std::size_t>(std::max(Index, 0));
    return Run.Indents[std::min(At, Run.Indents.size() - 1)];
}

}  // namespace

TCellBorders PrintBorderSet(TPrintBorders Borders)
{
    switch (Borders) {
    case pbSingle:
    case pbDouble:
        return {cbTop, cbLeft, cbRight, cbBottom};
    case pbHorizontal:
    case pbAroundHorizontal:
        return {cbTop, cbBottom};
    case pbVertical:
    case pbAroundVertical:
        return {cbLeft, cbRight};
    default:
        return {};
    }
}

void DrawPrintCellBorders(plat::TCanvas& Canvas, const plat::TRect& R, TCellBorders Borders, bool FirstOfCall,
                          bool LastGridColumn)
{
    const int PenWidth = Canvas.Pen().GetWidth();
    if (Borders.Contains(cbLeft)) {
        // Later columns of a call move their left line out by the pen's width, for example Left
        // 400 with pen 3 draws at x 397.
        const int X = FirstOfCall ? R.Left : R.Left - PenWidth;
        Line(Canvas, X, R.Top, X, R.Bottom);
    }
    if (Borders.Contains(cbRight)) {
        const int X = LastGridColumn ? R.Right : R.Right - PenWidth;
        Line(Canvas, X, R.Top, X, R.Bottom);
    }
    if (Borders.Contains(cbTop))
        Line(Canvas, R.Left, R.Top, R.Right, R.Top);
    if (Borders.Contains(cbBottom))
        Line(Canvas, R.Left, R.Bottom, R.Right, R.Bottom);
}

void DrawPrintClosingLines(plat::TCanvas& Canvas, const TPrintRun& Run, const TPrintSettings& Settings,
                           int FixedCols, TShownCol FirstCol, TShownCol LastCol, int Y)
{
    const TPrintBorders Borders = Settings.GetBorders();
    const int Left = Run.RepeatCols ? IndentAt(Run, 0) : IndentAt(Run, FirstCol.Index());
    const int Right = IndentAt(Run, LastCol.Index() + 1);
    // y grows upward from the page origin, so Top lies the header block plus the title spacing
    // below it; Bottom is half the padding under Y.
    const int Top = -Run.HeaderBlock - Settings.GetTitleSpacing();
    const int Bottom = Y + Run.Pad / 2;
    if (Borders == pbAround || Borders == pbAroundVertical || Borders == pbAroundHorizontal)
        Canvas.Polyline({{Left, Top}, {Right, Top}, {Right, Bottom}, {Left, Bottom}, {Left, Top}});
    if (Borders == pbDouble || Borders == pbHorizontal || Borders == pbAroundHorizontal)
        Line(Canvas, Left, Bottom, Right, Bottom);
    // The fixed columns' lines are drawn only when the band repeats them; with FixedCols 2 they go
    // at indents 0 and 1.
    if ((Borders == pbDouble || Borders == pbVertical || Borders == pbAroundVertical) && Run.RepeatCols) {
        for (int Col = 0; Col < FixedCols; ++Col) {
            const int X = IndentAt(Run, Col);
            Line(Canvas, X, Top, X, Bottom);
        }
    }
}

}  // namespace skelda::grid
