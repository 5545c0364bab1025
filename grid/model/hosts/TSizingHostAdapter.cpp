/*
 * Implements the sizing host on top of the grid, mostly by forwarding each call to an FGrid getter
 * or setter and turning the typed shown or real columns and rows into plain indices with Index().
 * SizingSettings gathers grid properties and FState's setting objects into one TSizingSettings
 * value, so the sizing code reads them all in one call. CellExtent, EditingCell and
 * ShowEditorAtEnd combine several grid calls. UpdateColumnSize runs the grid's auto-size step
 * inside FireAlive and passes its bool on.
 */
#include "grid/model/hosts/TSizingHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TSizeWhileTyping.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TCellGraphic.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/TBrush.h"
#include "platform/grids/TInplaceEdit.h"
#include "platform/system/SystemMetrics.h"

namespace skelda::grid {

int TSizingHostAdapter::ColWidth(TShownCol ACol) const { return FGrid.GetColWidths(ACol.Index()); }
void TSizingHostAdapter::SetColWidth(TShownCol ACol, int AWidth) { FGrid.SetColWidths(ACol.Index(), AWidth); }
int TSizingHostAdapter::RowHeight(TShownRow ARow) const { return FGrid.GetRowHeights(ARow.Index()); }
void TSizingHostAdapter::SetRowHeight(TShownRow ARow, int AHeight) { FGrid.SetRowHeights(ARow.Index(), AHeight); }
int TSizingHostAdapter::DefaultRowHeight() const { return FGrid.GetDefaultRowHeight(); }
int TSizingHostAdapter::GridLineWidth() const { return FGrid.GetGridLineWidth(); }

TSizingSettings TSizingHostAdapter::SizingSettings() const
{
    // Built field by field from the grid and FState; a field not assigned below keeps its default,
    // as SortColumn does when the sort settings give a negative column such as -1.
    TSizingSettings S;
    S.XYOffset = FGrid.GetXYOffset();
    S.XYOffsetTopLeftOnly = FGrid.GetXYOffsetTopLeftOnly();
    S.SizeGrowOnly = FGrid.GetSizeGrowOnly();
    S.MinColWidth = FGrid.GetMinColWidth();
    S.MaxColWidth = FGrid.GetMaxColWidth();
    S.MinRowHeight = FGrid.GetMinRowHeight();
    S.MaxRowHeight = FGrid.GetMaxRowHeight();
    S.ColumnSizeRows = FState.ColumnSize->GetRows();
    S.ZoomFactor = FGrid.GetZoomFactor();
    S.WordWrap = FGrid.GetWordWrap();
    S.Multilinecells = FGrid.GetMultilinecells();
    S.EnableHTML = FGrid.GetEnableHTML();
    S.URLShow = FGrid.GetURLShow();
    S.URLFull = FGrid.GetURLFull();
    S.EnhTextSize = FGrid.GetEnhTextSize();
    S.URLColor = FGrid.GetURLColor();
    S.DropDownAlwaysVisible = FState.ControlLook->GetDropDownAlwaysVisible();
    S.FilterDropDownAuto = FState.FilterDropDownAuto;
    // The grid's plain filter drop-down row index is wrapped as a shown row.
    S.FilterDropDownRow = TShownRow(FGrid.GetFilterDropDownRow());
    // The sort column is a real column: a header click and the painter's glyph take it so.
    if (const int SortColumn = FState.SortSettings->GetColumn(); SortColumn >= 0)
        S.SortColumn = TRealCol(SortColumn);
    S.VertLines = FGrid.GetOptions().Contains(plat::goVertLine);
    S.FixedVertLines = FGrid.GetOptions().Contains(plat::goFixedVertLine);
    // True for ssVertical or ssBoth; ssHorizontal and any other style give false.
    S.VertScrollBars = FGrid.GetScrollBars() == plat::ssVertical || FGrid.GetScrollBars() == plat::ssBoth;
    // saBoth shows the vertical bar as well.
    S.VertScrollBarAlways = FGrid.GetScrollBarAlways() == saVert || FGrid.GetScrollBarAlways() == saBoth;
    S.SingleBorder = FGrid.GetBorderStyle() == plat::bsSingle;
    // Ctl3D is the inverse of the grid's Flat flag.
    S.Ctl3D = !FGrid.GetFlat();
    S.SizeWhileTypingHeight = FState.SizeWhileTyping->GetHeight();
    S.Designing = FGrid.ComponentState().Contains(plat::csDesigning);
    return S;
}

// A block is measured as it shows: over the shown columns of its real ones, from its first shown
// column when its base's is hidden.
plat::TSize TSizingHostAdapter::CellExtent(TShownCol ACol, TShownRow ARow) const
{
    // For a block over shown columns 2 to 4 in shown row 5, First is cell (2,5) and Last is (4,5),
    // so the width runs from column 2's left edge to column 4's right edge, taking in the lines
    // between; a single cell gives its own rectangle's size.
    const plat::TGridRect Block = ShownBlock(ACol, ARow);
    const plat::TRect First = FGrid.CalcCellRect(Block.Left, Block.Top);
    const plat::TRect Last = FGrid.CalcCellRect(Block.Right, Block.Bottom);
    return {Last.Right - First.Left, Last.Bottom - First.Top};
}

std::string TSizingHostAdapter::FormattedCellText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetFormattedCellText(ACol.Index(), ARow.Index());
}

std::string TSizingHostAdapter::SaveCellText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.SaveCellText(ACol.Index(), ARow.Index());
}

TCellType TSizingHostAdapter::CellType(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellType(ACol.Index(), ARow.Index());
}

const TCellGraphic* TSizingHostAdapter::CellGraphic(TRealCol ACol, TShownRow ARow) const
{
    // Null when the cell holds no graphic object or one of another type; dynamic_cast checks the
    // type at run time.
    return dynamic_cast<const TCellGraphic*>(FGrid.GetGraphicObject(ACol.Index(), ARow.Index()));
}

plat::TSize TSizingHostAdapter::CellGraphicSize(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellGraphicSize(ACol.Index(), ARow.Index());
}

bool TSizingHostAdapter::IsRotated(TRealCol ACol, TShownRow ARow, int& AAngle)
{
    return FGrid.IsRotated(ACol.Index(), ARow.Index(), AAngle);
}

int TSizingHostAdapter::MaxRowLines(TShownRow ARow) { return FGrid.GetMaxRowLines(ARow.Index()); }
bool TSizingHostAdapter::Editing() const { return FGrid.GetEditorMode(); }

bool TSizingHostAdapter::EditingCell(TRealCol ACol, TShownRow ARow) const
{
    // The current column is mapped to its real column before the compare, since ACol is real; the
    // row is compared as shown. When no editor is open the result is false without the other
    // checks.
    return Editing() && ToReal(CurrentCol()) == ACol && CurrentRow() == ARow;
}

plat::TCanvas& TSizingHostAdapter::MeasureCanvas() { return FGrid.Canvas(); }

void TSizingHostAdapter::CellFont(TShownCol ADisplCol, TRealCol ACol, TShownRow ARow, plat::TFont& AFont)
{
    // GetFontProperties fills a brush as well as the font; Brush is a throwaway local and only
    // AFont reaches the caller.
    plat::TBrush Brush;
    FGrid.GetFontProperties(ADisplCol.Index(), ACol.Index(), ARow.Index(), Brush, AFont, {});
}

TGridHtmlRoles TSizingHostAdapter::HtmlRoles(TShownCol ACol, TShownRow ARow) { return FGrid.HtmlRoles(ACol, ARow); }

bool TSizingHostAdapter::HasComboBox(TRealCol ACol, TShownRow ARow)
{
    return FGrid.HasComboBox(ACol.Index(), ARow.Index());
}

bool TSizingHostAdapter::FilterItems(TRealCol ACol) { return FGrid.HasFilterItems(ACol.Index()); }

bool TSizingHostAdapter::IsSortIndicatorCell(TRealCol ACol, TShownRow ARow)
{
    return FGrid.IsSortIndicatorCell(ACol.Index(), ARow.Index());
}

bool TSizingHostAdapter::IsIgnoredColumn(TRealCol ACol) const { return FGrid.IsIgnoredColumn(ACol.Index()); }

bool TSizingHostAdapter::UpdateColumnSize(TShownCol ACol, int& AWidth)
{
    // The lambda writes the new width into AWidth by reference; the bool FireAlive gives back is
    // returned as it is.
    return FGrid.FireAlive([&] { FGrid.UpdateAutoColumnSize(ACol.Index(), AWidth); });
}

void TSizingHostAdapter::ExportNotification(TGridExportState AState, int ARow)
{
    FGrid.ExportNotification(AState, ARow);
}

void TSizingHostAdapter::BeginUpdate() { FGrid.BeginUpdate(); }
void TSizingHostAdapter::EndUpdate() { FGrid.EndUpdate(); }
int TSizingHostAdapter::ControlWidth() const { return FGrid.GetWidth(); }
void TSizingHostAdapter::SetClientWidth(int AWidth) { FGrid.SetClientWidth(AWidth); }
void TSizingHostAdapter::SetClientHeight(int AHeight) { FGrid.SetClientHeight(AHeight); }
// Read from the system metrics, not from the grid, so it is the platform's standard bar width.
int TSizingHostAdapter::VerticalScrollBarWidth() const { return plat::GetSystemMetrics(plat::SM_CXVSCROLL); }
plat::TScrollStyle TSizingHostAdapter::ScrollBars() const { return FGrid.GetScrollBars(); }
void TSizingHostAdapter::SetScrollBars(plat::TScrollStyle Value) { FGrid.SetScrollBars(Value); }
void TSizingHostAdapter::UpdateScrollBarsAlways() { FGrid.UpdateScrollBarsAlways(false); }

void TSizingHostAdapter::ShowEditorAtEnd()
{
    // The editor is hidden and shown again, then, when one exists, its caret goes after the last
    // character. The length is counted in code points from the UTF-8 text, not in bytes: for "né",
    // three bytes, SelStart becomes 2.
    FGrid.HideEditor();
    FGrid.ShowEditor();
    if (plat::TInplaceEdit* Editor = FGrid.InplaceEditor())
        Editor->SetSelStart(static_cast<int>(plat::Utf8ToCodePoints(Editor->GetText()).size()));
}

}  // namespace skelda::grid
