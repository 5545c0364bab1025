/*
 * Answers the markup loader's and saver's questions by forwarding each one to the grid or by
 * reading a flag from the grid's state object. Typed lines are turned into plain indexes with
 * Index() as they cross into the grid. Real columns and shown rows pass through as those indexes
 * without remapping. The hidden-row pair instead hands its TRealCol and TRealRow on as they are.
 * Errors raised by the markup code become ZOdeVuzeViriz exceptions, and progress reaches the
 * grid's OnFileProgress handler when one is set.
 */
#include "grid/model/hosts/TMarkupHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "grid/settings/THTMLSettings.h"
#include "platform/graphics/TImageList.h"

#include <utility>

namespace skelda::grid {

void TMarkupHostAdapter::SetColCount(int AShownCount) { FGrid.SetColCount(AShownCount); }
void TMarkupHostAdapter::SetRowCount(int Value) { FGrid.SetRowCount(Value); }
// The save range is wrapped in typed shown lines here, so the markup side never sees the grid's
// plain integers.
TShownCol TMarkupHostAdapter::SaveStartCol() const { return TShownCol(FGrid.GetSaveStartCol()); }
TShownCol TMarkupHostAdapter::SaveEndCol() const { return TShownCol(FGrid.GetSaveEndCol()); }
TShownRow TMarkupHostAdapter::SaveStartRow() const { return TShownRow(FGrid.GetSaveStartRow()); }
TShownRow TMarkupHostAdapter::SaveEndRow() const { return TShownRow(FGrid.GetSaveEndRow()); }
// The four save flags come from the state object directly; the grid offers no getter for them in
// this adapter.
bool TMarkupHostAdapter::SaveFixedCells() const { return FState.SaveFixedCells; }
bool TMarkupHostAdapter::SaveFixedCols() const { return FState.SaveFixedCols; }
bool TMarkupHostAdapter::SaveFixedRows() const { return FState.SaveFixedRows; }
bool TMarkupHostAdapter::SaveHiddenCells() const { return FState.SaveHiddenCells; }
bool TMarkupHostAdapter::QuoteEmptyCells() const { return FGrid.GetQuoteEmptyCells(); }
const THTMLSettings& TMarkupHostAdapter::HTMLSettings() const { return FGrid.HTMLSettings(); }
std::string TMarkupHostAdapter::XMLEncoding() const { return FGrid.GetXMLEncoding(); }
bool TMarkupHostAdapter::URLShow() const { return FGrid.GetURLShow(); }
bool TMarkupHostAdapter::URLFull() const { return FGrid.GetURLFull(); }

const std::string& TMarkupHostAdapter::RawText(TRealCol ACol, TShownRow ARow) const
{
    // The real column's index goes in as the grid's column argument with no shown-to-real step, so
    // the caller must already hold the real column.
    return FGrid.GetRawCell(ACol.Index(), ARow.Index());
}
void TMarkupHostAdapter::SetHiddenRowText(TRealCol ACol, TRealRow ARow, std::string Value)
{
    FGrid.SetHiddenRowText(ACol, ARow, std::move(Value));
}
const TCellGraphic* TMarkupHostAdapter::CellGraphic(TRealCol ACol, TShownRow ARow) const
{
    return FGrid.GetCellGraphic(ACol.Index(), ARow.Index());
}
plat::TImageList* TMarkupHostAdapter::GridImages(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetGridImages(ACol.Index(), ARow.Index());
}
// The look reads records at real columns: the column needs no remapping.
void TMarkupHostAdapter::VisualProperties(TRealCol ACol, TShownRow ARow, TCellVisualProperties& Visual,
                                          plat::TFont& AFont, plat::TBrush& ABrush, bool WithSelection, bool Print,
                                          plat::TGridDrawState& AState)
{
    FGrid.GetVisualProperties(ACol.Index(), ARow.Index(), Visual, AFont, ABrush, false, WithSelection, Print, AState);
}
plat::TColor TMarkupHostAdapter::GridColor() const { return FGrid.GetColor(); }
plat::TColor TMarkupHostAdapter::FixedColor() const { return FGrid.GetFixedColor(); }

void TMarkupHostAdapter::SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value)
{
    FGrid.SaveCell(ACol.Index(), ARow.Index(), Value);
}
std::string TMarkupHostAdapter::HiddenRowSaveText(TRealCol ACol, TRealRow ARow)
{
    return FGrid.HiddenRowSaveText(ACol, ARow);
}
void TMarkupHostAdapter::LoadCell(TRealCol ACol, TShownRow ARow, std::string Value)
{
    // Value is owned by this call and is not used afterwards, so it is handed on with std::move.
    FGrid.LoadCell(ACol.Index(), ARow.Index(), std::move(Value));
}
void TMarkupHostAdapter::ExportNotification(TGridExportState AState, int ARow)
{
    FGrid.ExportNotification(AState, ARow);
}
void TMarkupHostAdapter::ImportNotification(TGridImportState AState, int ARow)
{
    FGrid.ImportNotification(AState, ARow);
}
void TMarkupHostAdapter::FileProgress(short Percent)
{
    // The handler is optional; with none set, progress reports are dropped. The grid itself is
    // passed as the sender.
    if (FGrid.OnFileProgress)
        FGrid.OnFileProgress(&FGrid, Percent);
}
void TMarkupHostAdapter::CellsChanged(const plat::TRect& R) { FGrid.CellsChanged(R); }
// The markup side's request names no column, so the grid's single-column call is made with -1.
void TMarkupHostAdapter::CalcFooterColumns() { FGrid.CalcFooterColumn(-1); }
// Always throws, so control never comes back to the markup code after this call.
void TMarkupHostAdapter::RaiseGridError(const std::string& Message) { throw ZOdeVuzeViriz(Message); }

}  // namespace skelda::grid
