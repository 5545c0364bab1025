/*
 * Draws what the paint pass adds once the cells are done: the frame around the cell being edited
 * and, when a picture or end colour is set, the background outside the cells. The sizing lines
 * draw XOR-inverted dotted lines on the host's grid canvas, even outside a paint. Each line saves
 * and restores the pen, the background mode and the background colour.
 */
#include "grid/model/frame/TPaintOverlay.h"

#include "grid/settings/TBackGround.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>

namespace skelda::grid {

void TPaintOverlay::AfterCells(plat::TCanvas& Canvas)
{
    if (FHost.Editing())
        DrawEditingFrame(Canvas);
    TBackGround& Back = FHost.BackGround();
    // Either a picture or an end colour lets the outside background run;
    // PaintBackgroundOutsideCells itself still skips a gradient that has no end colour.
    if (!Back.Bitmap().GetEmpty() || Back.GetColorTo() != plat::clNone)
        FBackground.PaintBackgroundOutsideCells(Canvas);
}

void TPaintOverlay::DrawEditingFrame(plat::TCanvas& Canvas)
{
    const plat::TGridOptions Options = FHost.Options();
    // A line width below 1 or neither line option counts as no lines. The frame then takes the
    // grid's colour, and otherwise the line colour.
    const bool NoLines = FHost.GridLineWidth() < 1 ||
                         (!Options.Contains(plat::goVertLine) && !Options.Contains(plat::goHorzLine));
    const plat::TRect R = FHost.CellRect(FHost.CurrentCol(), FHost.CurrentRow());
    Canvas.Pen().SetColor(NoLines ? FHost.GridColor() : FHost.GridLineColor());
    // Only the frame: the editor covers the cell itself.
    Canvas.Polyline({{R.Left, R.Top}, {R.Right - 1, R.Top}, {R.Right - 1, R.Bottom - 1}, {R.Left, R.Bottom - 1},
                     {R.Left, R.Top}});
    Canvas.Pen().SetColor(plat::clBlack);
}

void TSizingLines::DrawColSizingLine(int X)
{
    const TShownRow LastRow(FHost.RowCount() - 1);
    // Whichever is larger, the control's height or the last row's bottom, so the line reaches past
    // the shown cells.
    const int Bottom = std::max(FHost.ControlHeight(), FHost.CellRect(FHost.LeftCol(), LastRow).Bottom);
    DrawInverted({X, 0}, {X, Bottom});
}

void TSizingLines::DrawRowSizingLine(int Y)
{
    const TShownCol LastCol(FHost.ColCount() - 1);
    const int Right = std::max(FHost.ControlWidth(), FHost.CellRect(LastCol, FHost.TopRow()).Right);
    DrawInverted({0, Y}, {Right, Y});
}

void TSizingLines::DrawInverted(plat::TPoint From, plat::TPoint To)
{
    plat::TCanvas& Canvas = FHost.GridCanvas();
    // The pen, background mode and colour are saved because the dotted XOR line changes all three.
    // The gaps of a dotted pen are filled with the background colour.
    plat::TPen Saved;
    Saved.Assign(Canvas.Pen());
    const int SavedBkMode = Canvas.GetBkMode();
    const plat::TColor SavedBkColor = Canvas.GetBkColor();
    Canvas.Pen().SetColor(plat::clBlack);
    Canvas.Pen().SetStyle(plat::psDot);
    Canvas.Pen().SetMode(plat::pmXor);
    Canvas.Pen().SetWidth(1);
    // Black leaves what it is XORed with as it was: the line shows through its gaps, drawn in
    // white, which inverts.
    Canvas.SetBkMode(plat::OPAQUE);
    Canvas.SetBkColor(plat::clWhite);
    Canvas.MoveTo(From.X, From.Y);
    Canvas.LineTo(To.X, To.Y);
    Canvas.SetBkMode(SavedBkMode);
    Canvas.SetBkColor(SavedBkColor);
    Canvas.Pen().Assign(Saved);
}

}  // namespace skelda::grid
