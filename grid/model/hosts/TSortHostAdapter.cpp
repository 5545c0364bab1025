/*
 * Implements the sort host on the grid: most members forward to FGrid or FState, turning the typed
 * rows and columns into plain indices and, where the grid keys by real row (check states, outline
 * folding), converting shown rows with ToReal. A sort reads cell texts, types and formats through
 * it, moves rows either one pair at a time through the exchange members or all at once through
 * PlaceStoredRows, and keeps selection flags, row marks, row heights and the outline index in
 * step. Some answers are shortcuts for the plain grid class only, checked with typeid, so a
 * derived class takes the general path. Compare and row-change handlers are called only when
 * assigned.
 */
#include "grid/model/hosts/TSortHostAdapter.h"

#include "grid/model/TDisjunctSelection.h"
#include "grid/model/TRowMarks.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "grid/model/outline/TOutline.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "platform/grids/TGridCellStore.h"

#include <algorithm>
#include <typeinfo>

namespace skelda::grid {

void TSortHostAdapter::RepaintGrid() { FGrid.Invalidate(); }
void TSortHostAdapter::RepaintRow(TShownRow ARow) { FGrid.RepaintRow(ARow.Index()); }
TSortIndexList& TSortHostAdapter::SortIndexes() { return FGrid.SortIndexes(); }
// The grid's sorts are virtual: a descendant may sort its own way.
void TSortHostAdapter::QSort() { FGrid.QSort(); }
void TSortHostAdapter::QSortIndexed() { FGrid.QSortIndexed(); }

void TSortHostAdapter::OpenScratchRows(int ACount) { FGrid.OpenSortScratchRows(ACount); }
void TSortHostAdapter::CloseScratchRows(int ACount) { FGrid.CloseSortScratchRows(ACount); }
void TSortHostAdapter::SetCurrentRow(TShownRow ARow) { FGrid.SetRow(ARow.Index()); }
void TSortHostAdapter::SetTopRow(TShownRow ARow) { FGrid.SetTopRow(ARow.Index()); }
void TSortHostAdapter::BeginUpdate() { FGrid.BeginUpdate(); }
void TSortHostAdapter::EndUpdate() { FGrid.EndUpdate(); }

// Returns the grid's reference from GetRawCell; no copy is made here.
const std::string& TSortHostAdapter::RawText(TRealCol ACol, TShownRow ARow) const
{
    return FGrid.GetRawCell(ACol.Index(), ARow.Index());
}

void TSortHostAdapter::SetRawText(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    FGrid.SetRawCell(ACol.Index(), ARow.Index(), Value);
}

// Each row's cells lie in a block of their own: a pass reading one column row after row waits
// on every row unless the blocks are on their way while the rows before them are read.
void TSortHostAdapter::ExpectRawText(TRealCol ACol, TShownRow ARow)
{
    const plat::TGridCellStore& Store = FGrid.CellStore();
    // Rows outside 0 to RowExtent minus one, such as -1, return without touching the store.
    if (ARow.Index() < 0 || ARow.Index() >= Store.RowExtent())
        return;
    // A missing row, a negative column or a missing cell leaves nothing to prefetch;
    // __builtin_prefetch is only a hint to the processor and never changes what is read later.
    if (const plat::TGridRow* Row = Store.FindRow(ARow.Index()); Row && ACol.Index() >= 0)
        if (const plat::TGridCell* Cell = Store.FindCell(*Row, ACol.Index()))
            __builtin_prefetch(Cell);
}

void TSortHostAdapter::RawColumnTexts(TRealCol ACol, TShownRow AFirstRow,
                                      std::span<const std::string*> ATexts) const
{
    // Reads the column through the cell store in one call, filling ATexts from AFirstRow on,
    // instead of one GetRawCell per row.
    FGrid.CellStore().ReadColumnTexts(ACol.Index(), AFirstRow.Index(), ATexts);
}

plat::TObject* TSortHostAdapter::RawObject(TRealCol ACol, TShownRow ARow) const
{
    return FGrid.GetRawObject(ACol.Index(), ARow.Index());
}

void TSortHostAdapter::SetRawObject(TRealCol ACol, TShownRow ARow, plat::TObject* Value)
{
    FGrid.SetRawObject(ACol.Index(), ARow.Index(), Value);
}

void TSortHostAdapter::DetachFirstColumn() { FGrid.MoveLevelsIntoRecords(); }

std::string TSortHostAdapter::CellText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellText(ACol.Index(), ARow.Index());
}

std::string TSortHostAdapter::CellPlainText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellPlainText(ACol.Index(), ARow.Index());
}

// A sort asks every cell of the columns it reads: a cell's kind lies in its record, and a grid
// that never held one answers without a look per cell, unless a descendant answers itself or
// column 0 shows the rows' check boxes.
TCellType TSortHostAdapter::CellType(TRealCol ACol, TShownRow ARow)
{
    // When the column's cells are known untyped, the answer is ctEmpty without asking the grid.
    if (ColumnCellsUntyped(ACol))
        return ctEmpty;
    return FGrid.GetCellType(ACol.Index(), ARow.Index());
}

bool TSortHostAdapter::ColumnCellsUntyped(TRealCol ACol) const
{
    const bool RowCheckBoxes = ACol == TRealCol(0) && FState.MouseActions->GetHotmailRowSelect();
    // All three must hold: no cell properties, no row check boxes in column 0, and FGrid's dynamic
    // type exactly TVezEzuzorEvad. A class derived from it fails the typeid compare, so its
    // GetCellType is asked for every cell.
    return !FGrid.GetHasCellProps() && !RowCheckBoxes && typeid(FGrid) == typeid(TVezEzuzorEvad);
}

// Check states are kept by real row.
bool TSortHostAdapter::CellChecked(TRealCol ACol, TShownRow ARow)
{
    bool Checked = false;
    // Both the call's bool and Checked must be true; when the grid reports no check box state,
    // Checked stays false and the answer is false.
    return FGrid.GetCheckBoxState(ACol.Index(), ToReal(ARow).Index(), Checked) && Checked;
}

std::intptr_t TSortHostAdapter::CellImageKey(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellImageKey(ACol.Index(), ARow.Index());
}

bool TSortHostAdapter::DisplayTextIsStored() const { return FGrid.ShowsStoredTexts(); }
bool TSortHostAdapter::HasMergedBlocks() const { return FGrid.GetMergeCount() > 0; }

std::vector<TStoredBlock> TSortHostAdapter::MergedBlocks() const
{
    std::vector<TStoredBlock> Blocks;
    for (const plat::TGridRect& Block : FGrid.MergedCells().Blocks())
        Blocks.push_back({TRealCol(Block.Left), TShownRow(Block.Top), TRealCol(Block.Right), TShownRow(Block.Bottom)});
    return Blocks;
}

bool TSortHostAdapter::SplitCells(TRealCol ACol, TShownRow ARow)
{
    return FGrid.SplitCells(ACol.Index(), ARow.Index());
}

void TSortHostAdapter::ExchangeStoredRows(TShownRow ARow1, TShownRow ARow2)
{
    FGrid.ExchangeSortRows(ARow1, ARow2);
}

bool TSortHostAdapter::PlaceStoredRows(TShownRow ALeft, std::span<const int> AOrigins)
{
    // A block or a record names its rows, which an exchange tells it one by one.
    if (FGrid.GetMergeCount() != 0 || FGrid.GetHasCellProps())
        return false;
    // Reached only with no merged cells and no cell properties; the false above tells the caller
    // the store was left as it was.
    FGrid.CellStore().PermuteRows(ALeft.Index(), AOrigins);
    return true;
}

int TSortHostAdapter::RowHeight(TShownRow ARow) const { return FGrid.GetRowHeights(ARow.Index()); }
bool TSortHostAdapter::RowHeightsDiffer() const { return FGrid.RowAxis().HasOwnSizes(); }
void TSortHostAdapter::SetRowHeight(TShownRow ARow, int AHeight) { FGrid.SetRowHeights(ARow.Index(), AHeight); }

void TSortHostAdapter::ExchangeRowSelection(TShownRow ARow1, TShownRow ARow2)
{
    // Reaches the grid's FSelection and FRowMarks directly, swapping their per-row flags for the
    // two rows.
    FGrid.FSelection->ExchangeRowFlags(ARow1, ARow2);
}

void TSortHostAdapter::ExchangeRowMarks(TShownRow ARow1, TShownRow ARow2)
{
    FGrid.FRowMarks->ExchangeRows(ARow1.Index(), ARow2.Index());
}

TIntList& TSortHostAdapter::SortXRef() { return FGrid.SortXRef(); }
std::vector<TRealRow> TSortHostAdapter::HiddenRealRows() const { return FGrid.HiddenRealRows(); }
// Marks the outline's node index invalid; it is not rebuilt here.
void TSortHostAdapter::RowsReordered() { FGrid.FOutline->Nodes.Index().Invalidate(); }
bool TSortHostAdapter::ExpandNodesOver(TShownRow AFirst, TShownRow ALast)
{
    // Both ends are converted to real rows, as the folding is addressed by real row.
    return FGrid.FOutline->Folding.ExpandNodesOver(ToReal(AFirst), ToReal(ALast));
}
bool TSortHostAdapter::ContractedNodesOver(TShownRow AFirst, TShownRow ALast)
{
    return FGrid.FOutline->Folding.AnyContractedOver(ToReal(AFirst), ToReal(ALast));
}
TSortSettings& TSortHostAdapter::SortSettings() { return *FState.SortSettings; }
bool TSortHostAdapter::IsIgnoredColumn(TRealCol ACol) const { return FGrid.IsIgnoredColumn(ACol.Index()); }
bool TSortHostAdapter::DisjunctRowSelect() const { return FState.MouseActions->GetDisjunctRowSelect(); }
bool TSortHostAdapter::MoveRowOnSort() const { return FState.Navigation->GetMoveRowOnSort(); }
bool TSortHostAdapter::KeepScrollOnSort() const { return FState.Navigation->GetKeepScrollOnSort(); }
bool TSortHostAdapter::RowsMayCarryMarks() const { return FGrid.FRowMarks->AnyMarks(); }

bool TSortHostAdapter::IsNode(TShownRow ARow) { return FGrid.IsNode(ARow.Index()); }
// Negative levels are clamped to 0: a level of -1 reads as 0.
int TSortHostAdapter::NodeLevel(TShownRow ARow) { return std::max(FGrid.GetRowLevel(ARow.Index()), 0); }
int TSortHostAdapter::NodeSpan(TShownRow ARow) { return FGrid.GetNodeSpan(ARow.Index()); }
bool TSortHostAdapter::NodeContracted(TShownRow ARow) { return FGrid.GetNodeState(ARow.Index()); }

void TSortHostAdapter::CellFormat(TRealCol ACol, TSortStyle& AStyle, std::string& APrefix, std::string& ASuffix)
{
    FGrid.GetCellFormat(ACol.Index(), AStyle, APrefix, ASuffix);
}

bool TSortHostAdapter::HasCompareEvents() const
{
    // True if any one of the three handlers is assigned.
    return FGrid.OnGetFormat || FGrid.OnCustomCompare || FGrid.OnRawCompare;
}

void TSortHostAdapter::CustomCompare(const std::string& str1, const std::string& str2, int& Res)
{
    // Without a handler Res keeps the value the caller put in; RawCompare below behaves the same.
    if (FGrid.OnCustomCompare)
        FGrid.OnCustomCompare(&FGrid, str1, str2, Res);
}

void TSortHostAdapter::RawCompare(TRealCol ACol, TShownRow ARow1, TShownRow ARow2, int& Res)
{
    if (FGrid.OnRawCompare)
        FGrid.OnRawCompare(&FGrid, ACol.Index(), ARow1.Index(), ARow2.Index(), Res);
}

// The grid's exchange is virtual: every exchange of a sort goes through a descendant's.
// A class derived from the grid may override SortSwapRows and watch every exchange: only the
// grid itself is known not to.
bool TSortHostAdapter::SortSwapRowsIsOwn() const
{
    return typeid(FGrid) == typeid(TVezEzuzorEvad);
}

void TSortHostAdapter::SortSwapRows(TShownRow ARow1, TShownRow ARow2)
{
    FGrid.SortSwapRows(ARow1.Index(), ARow2.Index());
}

bool TSortHostAdapter::RowChangedEvent(TShownRow AOldRow, TShownRow ANewRow)
{
    // With no OnRowChanged handler the answer is true and FireAlive is not called; otherwise
    // FireAlive's bool is returned.
    return !FGrid.OnRowChanged ||
           FGrid.FireAlive([&] { FGrid.OnRowChanged(&FGrid, AOldRow.Index(), ANewRow.Index()); });
}

void TSortHostAdapter::RepaintFooterPanel() { FGrid.RepaintFooter(); }
void TSortHostAdapter::RepaintSearchPanel() { FGrid.RepaintSearchFooter(); }
// Throws ZOdeVuzeViriz with the message, so control never comes back, as [[noreturn]] in the
// declaration requires.
void TSortHostAdapter::RaiseGridError(const std::string& Message) { throw ZOdeVuzeViriz(Message); }

}  // namespace skelda::grid
