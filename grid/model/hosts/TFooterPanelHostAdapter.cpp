/*
 * Answers the floating footer panel's questions from the grid. It covers sizes, line options,
 * colours, text and painting of the footer row, which is the grid's last row by count, and passes
 * hints and clicks to the owner's events. Shown columns from the panel are mapped to real columns
 * wherever stored cell data is read, and passed as given where the grid's call takes a shown
 * index. Owner code that could end the grid runs through FireAlive, so a click sequence stops as
 * soon as the grid is gone.
 */
#include "grid/model/hosts/TFooterPanelHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TFont.h"

namespace skelda::grid {

// With a RowCount of 10 the footer row is 9; an empty grid gives -1, which ColumnText's range
// check turns away.
TShownRow TFooterPanelHostAdapter::FooterRow() const { return TShownRow(RowCount() - 1); }

// The state's floating-footer object is dereferenced without a check, so it must exist whenever
// the panel asks.
const TFloatingFooter& TFooterPanelHostAdapter::FloatingFooter() const { return *FState.FloatingFooter; }
// The shown index goes to GetColWidths unchanged, as TGridAnswers' ColWidth does with its display
// column.
int TFooterPanelHostAdapter::ColWidth(TShownCol ACol) const { return FGrid.GetColWidths(ACol.Index()); }

// The panel lays out shown columns, so a block counts the columns it shows in, as the grid draws
// it: a hidden column inside it takes no place, and with its base's column hidden it starts at its
// first shown one.
int TFooterPanelHostAdapter::FooterCellSpan(TShownCol ACol) const
{
    const TShownRow Row = FooterRow();
    const plat::TGridRect Block = ShownBlock(ACol, Row);
    // Only the block's top-left shown cell gets a span; every other column inside a block answers
    // 0. Example: a block over shown columns 2 to 4 at the footer row gives 3 for column 2 and 0
    // for columns 3 and 4, and an unmerged cell has Left equal to Right, so it gives 1.
    if (Block.Left != ACol.Index() || Block.Top != Row.Index())
        return 0;
    return Block.Right - Block.Left + 1;
}

TFooterLines TFooterPanelHostAdapter::FooterLines() const
{
    const plat::TGridOptions Options = FGrid.GetOptions();
    const TGridLook Look = FGrid.GetLook();
    TFooterLines Lines;
    Lines.GridLineColor = FGrid.GetGridLineColor();
    Lines.FixedVertLine = Options.Contains(plat::goFixedVertLine);
    Lines.FixedHorzLine = Options.Contains(plat::goFixedHorzLine);
    Lines.ScrolledEdgesInLineColor = Look == glVista;
    // Cells shift right only when fixed horizontal lines are on, the grid is not flat and the look
    // is one of the four named. A flat grid, or any other look, leaves them in place.
    Lines.CellsShiftRight = Lines.FixedHorzLine && !FGrid.GetFlat() &&
                            (Look == glSoft || Look == glZOR || Look == glXP || Look == glVista);
    return Lines;
}

plat::TColor TFooterPanelHostAdapter::GridColor() const { return FGrid.GetColor(); }
bool TFooterPanelHostAdapter::RightToLeft() const { return FGrid.UseRightToLeftAlignment(); }
bool TFooterPanelHostAdapter::IsDesigning() const { return FGrid.ComponentState().Contains(plat::csDesigning); }

// The cell's own colour wins. Failing that, OnGetCellColor gets a fresh brush preset to clNone
// together with a throwaway font and the gdFixed draw state, row before column. clNone comes back
// when neither sets a colour, and also when no handler exists.
plat::TColor TFooterPanelHostAdapter::FooterCellColor(TShownCol ACol)
{
    const int Row = FooterRow().Index();
    // Colours are stored at real columns, so the shown column is mapped before the lookup.
    const int RealCol = ToReal(ACol).Index();
    const plat::TColor Own = FGrid.GetCellColor(RealCol, Row);
    if (Own != plat::clNone)
        return Own;
    if (!FGrid.OnGetCellColor)
        return plat::clNone;
    plat::TBrush Brush;
    plat::TFont Font;
    Brush.SetColor(plat::clNone);
    FGrid.OnGetCellColor(&FGrid, Row, RealCol, plat::TGridDrawState{plat::gdFixed}, Brush, Font);
    return Brush.GetColor();
}

bool TFooterPanelHostAdapter::FooterPaint(plat::TObject* Panel, TShownCol ACol, plat::TCanvas& Canvas,
                                          const plat::TRect& Rect)
{
    // Returns false when no OnFooterPaint handler is set and true once the handler has run; the
    // handler gets the panel as sender and the shown column.
    if (!FGrid.OnFooterPaint)
        return false;
    FGrid.OnFooterPaint(Panel, ACol.Index(), Canvas, Rect);
    return true;
}

// The panel lays the cells out mirrored already; their content reads left to right.
void TFooterPanelHostAdapter::DrawCellContent(plat::TCanvas& Canvas, TShownCol ACol, TShownRow ARow,
                                              const plat::TRect& Rect, plat::TGridDrawState State)
{
    // The flag is set only for this one call. The catch clears it before rethrowing, so an
    // exception in DrawCellContent cannot leave it set.
    FState.FooterLeftToRight = true;
    try {
        FGrid.DrawCellContent(Canvas, ACol.Index(), ARow.Index(), Rect, State);
    } catch (...) {
        FState.FooterLeftToRight = false;
        throw;
    }
    FState.FooterLeftToRight = false;
}

std::string TFooterPanelHostAdapter::ColumnText(TRealCol ACol, TShownRow ARow)
{
    // A column or row out of range, including the -1 footer row of an empty grid, yields an empty
    // string instead of reaching GetCellText. The column is bounded by TotalColCount because ACol
    // is a real column.
    if (ACol.Index() < 0 || ACol.Index() >= TotalColCount() || ARow.Index() < 0 || ARow.Index() >= RowCount())
        return {};
    return FGrid.GetCellText(ACol.Index(), ARow.Index());
}

void TFooterPanelHostAdapter::DrawHtml(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect)
{
    DrawGridHtml(Canvas, Text, Rect, FGrid.PrintHtmlRoles());
}

void TFooterPanelHostAdapter::FooterHint(TShownCol ACol, std::string& Hint)
{
    // Hint keeps whatever text it came in with when no OnGridHint handler is set.
    if (FGrid.OnGridHint)
        FGrid.OnGridHint(&FGrid, FooterRow().Index(), ACol.Index(), Hint);
}

void TFooterPanelHostAdapter::FooterClick(std::optional<TShownCol> ACol)
{
    // OnClick runs first, and if the grid does not outlive it, OnClickCell is skipped. An empty
    // ACol fires OnClick alone. OnClickCell is the last step and is called without an alive check.
    if (FGrid.OnClick && !FGrid.FireAlive([this] { FGrid.OnClick(&FGrid); }))
        return;
    if (ACol && FGrid.OnClickCell)
        FGrid.OnClickCell(&FGrid, FooterRow().Index(), ACol->Index());
}

void TFooterPanelHostAdapter::FooterWindowCreated() { FGrid.FooterWindowCreated(); }

}  // namespace skelda::grid
