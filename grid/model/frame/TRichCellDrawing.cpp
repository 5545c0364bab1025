/*
 * Draws a cell's rich text, read from the cell's display text, into the cell inset by XYOffset
 * scaled to the canvas's resolution. IsSelectedCell decides whether to swap the font colour for
 * SelectionTextColor during the draw. The canvas's own font colour is restored afterwards.
 */
#include "grid/model/frame/TRichCellDrawing.h"

#include "foundation/drawing/RtfCellDrawing.h"
#include "foundation/text/TRtfReader.h"
#include "platform/core/MulDiv.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TFont.h"

namespace skelda::grid {

using namespace foundation;

namespace {

// XYOffset is given in pixels of a 96 dpi screen.
constexpr int ScreenPixelsPerInch = 96;

}  // namespace

bool TRichCellDrawing::RowPicked(TShownRow ARow) const
{
    // Persistent flags are kept by real row, so the shown row is translated first.
    return FHost.RowSelectPersistent() ? FHost.RowSelected(FHost.ToReal(ARow)) : FHost.RowSelected(ARow);
}

bool TRichCellDrawing::IsSelectedCell(TShownCol ACol, TShownRow ARow) const
{
    if (FHost.DisjunctRowSelect() && RowPicked(ARow))
        return true;
    if (FHost.DisjunctColSelect() && FHost.ColSelected(ACol))
        return true;
    // Under disjunct row selection a row that is not picked is never selected, even inside the
    // selection rectangle.
    if (FHost.DisjunctRowSelect())
        return false;
    if (!FHost.Selection().Contains(ACol.Index(), ARow.Index()))
        return false;
    const bool Current = ACol == FHost.CurrentCol() && ARow == FHost.CurrentRow();
    // Only the focused grid's current cell, without goDrawFocusSelected, drops out of the
    // selection.
    return !(Current && FHost.HasFocus() && !FHost.Options().Contains(plat::goDrawFocusSelected));
}

void TRichCellDrawing::DrawRichCell(TShownCol ACol, TShownRow ARow, const plat::TRect& Rect, plat::TCanvas& Canvas)
{
    if (FHost.IsDesigning())
        return;
    const TRtfText Text = TRtfReader::Read(FHost.DisplayCellText(ACol, ARow));
    const int PixelsPerInch = Canvas.Backend().PixelsPerInch();
    const plat::TPoint Offset = FHost.XYOffset();
    // At 192 dpi an offset of 2 becomes 2 * 192 / 96 = 4 pixels.
    const int InsetX = plat::MulDiv(Offset.X, PixelsPerInch, ScreenPixelsPerInch);
    const int InsetY = plat::MulDiv(Offset.Y, PixelsPerInch, ScreenPixelsPerInch);
    const plat::TRect Inner = plat::Rect(Rect.Left + InsetX, Rect.Top + InsetY, Rect.Right - InsetX, Rect.Bottom - InsetY);
    // Kept so the canvas's font colour can be put back after a recoloured draw.
    const plat::TColor Own = Canvas.Font().GetColor();
    const plat::TColor Selected = FHost.SelectionTextColor();
    const bool Recolour = Selected != plat::clNone && !FHost.SelectionRTFKeep() && IsSelectedCell(ACol, ARow);
    if (Recolour)
        Canvas.Font().SetColor(Selected);
    DrawRtfText(Canvas, Text, Inner);
    if (Recolour)
        Canvas.Font().SetColor(Own);
}

}  // namespace skelda::grid
