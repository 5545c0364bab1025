/*
 * Serves the filter with the grid's texts, row visibility, settings and handlers, forwarding each
 * question to FGrid or the shared FState from TGridLinesAnswers. Texts come either through the
 * grid's text calls or straight from the cell store when ShowsStoredTexts allows it, with
 * StoredCell finding a cell by row and then column and StoredTextInPlace and IsNodeOrSummary built
 * on it. CustomFilter, FilterProgress, FilterSelect and FilterCheck return true when no handler is
 * assigned and otherwise run the handler inside FGrid.FireAlive. The open filter list's column
 * lives in the mouse state as an int, with -1 for none.
 */
#include "grid/model/hosts/TFilterHostAdapter.h"

#include "grid/controls/TDropCheckList.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/cells/TCellProperties.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TGrouping.h"
#include "grid/support/TCellGraphic.h"
#include "platform/core/TStrings.h"
#include "platform/grids/TGridCellStore.h"

#include <typeinfo>

namespace skelda::grid {

void TFilterHostAdapter::SetFixedRows(int Value) { FGrid.SetFixedRows(Value); }
bool TFilterHostAdapter::FixedRowAlways() const { return FState.FixedRowAlways; }
void TFilterHostAdapter::SetFixedRowAlways(bool Value) { FGrid.SetFixedRowAlways(Value); }
bool TFilterHostAdapter::SetCurrentRow(TShownRow ARow)
{
    // Moving the row runs inside FireAlive, unlike FocusCell and SetTopRow below, which call the
    // grid directly.
    return FGrid.FireAlive([&] { FGrid.SetRow(ARow.Index()); });
}
void TFilterHostAdapter::FocusCell(TShownCol ACol, TShownRow ARow) { FGrid.FocusCell(ACol.Index(), ARow.Index()); }
void TFilterHostAdapter::SetTopRow(TShownRow ARow) { FGrid.SetTopRow(ARow.Index()); }
void TFilterHostAdapter::BeginUpdate() { FGrid.BeginUpdate(); }
void TFilterHostAdapter::EndUpdate() { FGrid.EndUpdate(); }
bool TFilterHostAdapter::FocusGrid()
{
    return FGrid.FireAlive([&] { FGrid.FocusIfPossible(); });
}

std::string TFilterHostAdapter::CellText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellText(ACol.Index(), ARow.Index());
}

const std::string& TFilterHostAdapter::RawText(TRealCol ACol, TShownRow ARow) const
{
    return FGrid.GetRawCell(ACol.Index(), ARow.Index());
}

std::string TFilterHostAdapter::CellPlainText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellPlainText(ACol.Index(), ARow.Index());
}

// The grid's ReadCellText is virtual: a descendant may give calculations a text of its own.
std::string TFilterHostAdapter::CalculatedCellText(TRealCol ACol, TShownRow ARow)
{
    std::string Value;
    // Value starts empty, so if the grid writes nothing the empty text is returned.
    FGrid.ReadCellText(ACol.Index(), ARow.Index(), Value);
    return Value;
}

// Answers whether the store's raw texts are what the grid shows for column ACol; the exact
// TVezEzuzorEvad type is required, so a descendant answers false. Example: plain grid, no display
// handlers, group counts shown: column 1 gives false, column 2 true.
bool TFilterHostAdapter::ShowsStoredTexts(TRealCol ACol) const
{
    // A descendant may give GetCellText or GetDisplText a text of its own.
    if (typeid(FGrid) != typeid(TVezEzuzorEvad))
        return false;
    if (FGrid.OnGetDisplText || FGrid.OnGetDisplWideText || FState.URLShowInText)
        return false;
    // Column 1 of a node row shows its group's count.
    return ACol.Index() != 1 || !FState.Grouping->GetShowGroupCount();
}

// The cell's text and record in one look; nullptr for a cell never written.
const plat::TGridCell* TFilterHostAdapter::StoredCell(TRealCol ACol, TShownRow ARow) const
{
    const plat::TGridCellStore& Store = FGrid.CellStore();
    const plat::TGridRow* Row = Store.FindRow(ARow.Index());
    return Row ? Store.FindCell(*Row, ACol.Index()) : nullptr;
}

const std::string* TFilterHostAdapter::StoredTextInPlace(TRealCol ACol, TShownRow ARow) const
{
    // Static, so the pointer handed out for an unwritten cell stays valid after return.
    static const std::string Empty;
    // A cell of a merged block, or with properties of its own, has a record, and the grid then
    // makes its text.
    const plat::TGridCell* Cell = StoredCell(ACol, ARow);
    if (!Cell)
        return &Empty;
    // A cell with a record answers nullptr, telling the caller to ask the grid for the text;
    // otherwise the pointer points into the store itself.
    return Cell->Object ? nullptr : &Cell->Text;
}

// Only records go into the grid's object slots.
void TFilterHostAdapter::StoredTexts(TRealCol ACol, TShownRow AFirst, std::span<const std::string*> ATexts,
                                     std::span<bool> AWithRecord) const
{
    FGrid.CellStore().ReadColumnTexts(ACol.Index(), AFirst.Index(), ATexts, AWithRecord);
}

std::uint64_t TFilterHostAdapter::CellChanges() const { return FGrid.CellStore().Changes(); }

// A descendant may redefine MatchFilter; the shown texts' hooks are ShowsStoredTexts'.
bool TFilterHostAdapter::QuietPass() const
{
    // True only for the exact grid type with neither OnCustomFilter nor OnFilterProgress assigned;
    // a descendant or either handler makes it false.
    return typeid(FGrid) == typeid(TVezEzuzorEvad) && !FGrid.OnCustomFilter && !FGrid.OnFilterProgress;
}

// Both live in the record of column 0: one look answers both. Only records go into the grid's
// object slots.
bool TFilterHostAdapter::IsNodeOrSummary(TShownRow ARow)
{
    // Rows outside 0 to RowCount()-1 answer false before any lookup. Example: with 10 rows, row 10
    // or -1 gives false.
    if (ARow.Index() < 0 || ARow.Index() >= RowCount())
        return false;
    const plat::TGridCell* Cell = StoredCell(TRealCol(0), ARow);
    // The static_cast relies on object slots holding records; dynamic_cast then checks the
    // graphic's real type, giving nullptr for other graphic kinds and so false.
    const auto* Record = Cell ? static_cast<const TCellProperties*>(Cell->Object) : nullptr;
    const auto* Graphic = Record ? dynamic_cast<const TCellGraphic*>(Record->GetGraphicObject()) : nullptr;
    return Graphic && (Graphic->GetCellType() == ctNode || Graphic->GetCellType() == ctSummary);
}
bool TFilterHostAdapter::MatchFilter(TShownRow ARow, bool& Accept)
{
    return FGrid.FireAlive([&] { Accept = FGrid.MatchFilter(ARow.Index()); });
}
bool TFilterHostAdapter::PrepareFilterItems(TRealCol ACol) { return FGrid.GetFilterItems(ACol.Index()); }
void TFilterHostAdapter::HideRow(TRealRow ARow) { FGrid.HideRow(ARow.Index()); }

// The rows go to the hidden lines as they are, without the public list a caller hands in.
bool TFilterHostAdapter::HideRowList(const std::vector<TShownRow>& ARows)
{
    // Shown rows become plain indices and the vector is moved into the hidden lines inside
    // FireAlive; the hidden lines' own result is dropped.
    std::vector<int> Rows;
    Rows.reserve(ARows.size());
    for (const TShownRow Row : ARows)
        Rows.push_back(Row.Index());
    return FGrid.FireAlive([&] { (void)FGrid.FHidden->HideRowList(std::move(Rows)); });
}

bool TFilterHostAdapter::UnHideRowList()
{
    return FGrid.FireAlive([&] { FGrid.UnHideRowList(); });
}
int TFilterHostAdapter::FilterLevel() const { return FGrid.GetFilterLevel(); }

std::vector<TRealRow> TFilterHostAdapter::HiddenRealRows() const
{
    return FGrid.HiddenRealRows();
}

std::string TFilterHostAdapter::GetAllCellText(TRealCol ACol, TRealRow ARow)
{
    return FGrid.GetAllCellText(ACol.Index(), ARow.Index());
}

void TFilterHostAdapter::UnHideSelection() { FGrid.UnHideSelection(); }
// -1 names every column.
void TFilterHostAdapter::CalcFooters() { FGrid.CalcFooter(-1); }
TFilter& TFilterHostAdapter::Filter() { return FGrid.Filter(); }

TFilterSettings TFilterHostAdapter::FilterSettings() const
{
    // Field order must match TFilterSettings; FilterDropDownColumns becomes a bool that is true
    // only for fdAll.
    return {FState.FilterNormalCellsOnly, FState.AutoFilterUpdate,      FState.FilterDropDownAuto,
            FState.FilterDropDownColumns == fdAll, FState.FilterDropDownClear, FState.FilterIncremental};
}

plat::TStringList& TFilterHostAdapter::FilterList() { return FGrid.FilterList(); }

// The mouse keeps the open list's column, -1 while none is open.
std::optional<TRealCol> TFilterHostAdapter::FilterColumn() const
{
    const int Col = FGrid.FMouse->FilterCol;
    return Col < 0 ? std::nullopt : std::optional<TRealCol>(TRealCol(Col));
}

void TFilterHostAdapter::SetFilterColumn(std::optional<TRealCol> ACol)
{
    // No column is written back as -1, so FilterColumn reads it as nullopt again.
    FGrid.FMouse->FilterCol = ACol ? ACol->Index() : -1;
}

bool TFilterHostAdapter::CustomFilter(TShownRow ARow, bool& AcceptRow)
{
    // Without a handler AcceptRow keeps the caller's value and the answer is true.
    return !FGrid.OnCustomFilter || FGrid.FireAlive([&] { FGrid.OnCustomFilter(&FGrid, ARow.Index(), AcceptRow); });
}

bool TFilterHostAdapter::FilterProgress(short Percent)
{
    return !FGrid.OnFilterProgress || FGrid.FireAlive([&] { FGrid.OnFilterProgress(&FGrid, Percent); });
}

bool TFilterHostAdapter::FilterDone()
{
    return FGrid.FireAlive([&] { FGrid.FilterDone(); });
}

void TFilterHostAdapter::GetColumnFilter(TRealCol ACol, plat::TStrings& AFilter)
{
    // Called directly, not through FireAlive; AFilter is left unchanged when no handler is
    // assigned.
    if (FGrid.OnGetColumnFilter)
        FGrid.OnGetColumnFilter(&FGrid, ACol.Index(), AFilter);
}

bool TFilterHostAdapter::HasColumnFilterEvent() const { return static_cast<bool>(FGrid.OnGetColumnFilter); }

bool TFilterHostAdapter::FilterSelect(TRealCol ACol, int AItemIndex, const std::string& FriendlyName,
                                      std::string& Condition)
{
    // Condition is left as the caller passed it when no handler is assigned; the same holds for
    // FilterCheck below.
    return !FGrid.OnFilterSelect || FGrid.FireAlive([&] {
        FGrid.OnFilterSelect(&FGrid, ACol.Index(), AItemIndex, FriendlyName, Condition);
    });
}

bool TFilterHostAdapter::FilterCheck(TRealCol ACol, int AItemIndex, const std::string& FriendlyName,
                                     std::string& Condition, TDropCheckList& CheckList)
{
    return !FGrid.OnFilterCheck || FGrid.FireAlive([&] {
        FGrid.OnFilterCheck(&FGrid, ACol.Index(), AItemIndex, FriendlyName, Condition, CheckList);
    });
}

TDropCheckList* TFilterHostAdapter::FilterCheckList() { return FState.DropCheckList; }

}  // namespace skelda::grid
