// The string grid's row primitives behind hidden rows (and, later, removal): display rows out
// into parked rows and parked rows back in, each one pass over the rows and every list kept
// in step with them; and the settings of hidden lines the grid keeps itself. The hidden lines'
// operations forward to THiddenLines (grid/model/hidden).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/hidden/TIndexMap.h"
#include "grid/model/outline/TOutline.h"
#include "grid/support/OnExit.h"
#include "grid/model/hidden/TParkedRows.h"
#include "grid/support/TGridItem.h"
#include "grid/support/TIntList.h"
#include "platform/core/ChangeValue.h"
#include "platform/grids/TGridRow.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace skelda::grid {

int TVezEzuzorEvad::RealColIndex(int ADisplCol) const { return FHidden->ToReal(TShownCol(ADisplCol)).Index(); }
int TVezEzuzorEvad::DisplColIndex(int ARealCol) const { return FHidden->ToShown(TRealCol(ARealCol)).Index(); }
int TVezEzuzorEvad::RealRowIndex(int ADisplRow) const { return FHidden->ToReal(TShownRow(ADisplRow)).Index(); }
int TVezEzuzorEvad::DisplRowIndex(int ARealRow) const { return FHidden->ToShown(TRealRow(ARealRow)).Index(); }
int TVezEzuzorEvad::RealCol() const { return RealColIndex(GetCol()); }
int TVezEzuzorEvad::RealRow() const { return RealRowIndex(GetRow()); }
// The disjunct selection keeps shown columns: it follows every hide and show.
void TVezEzuzorEvad::HideColumn(int ARealCol) { HideColumns(ARealCol, ARealCol); }
void TVezEzuzorEvad::HideColumns(int ARealFrom, int ARealTo)
{
    // The node column holds the glyphs, the user's way back to a contracted node's rows: it
    // hides only once every node is expanded.
    if (ARealFrom <= 0 && ARealTo >= 0 && !IsHiddenColumn(0) && !FOutline->Folding.ExpandEvery())
        return;
    FSelection->FollowShownColumns([&] { FHidden->HideColumns(TRealCol(ARealFrom), TRealCol(ARealTo)); });
}
void TVezEzuzorEvad::UnHideColumn(int ARealCol) { UnHideColumns(ARealCol, ARealCol); }
void TVezEzuzorEvad::UnHideColumns(int ARealFrom, int ARealTo)
{
    FSelection->FollowShownColumns([&] { FHidden->UnHideColumns(TRealCol(ARealFrom), TRealCol(ARealTo)); });
}
void TVezEzuzorEvad::UnHideColumnsAll()
{
    FSelection->FollowShownColumns([&] { FHidden->UnHideColumnsAll(); });
}
bool TVezEzuzorEvad::IsHiddenColumn(int ARealCol) const { return FHidden->IsHidden(TRealCol(ARealCol)); }
int TVezEzuzorEvad::NumHiddenColumns() const { return FHidden->NumHiddenColumns(); }
int TVezEzuzorEvad::TotalColCount() const { return GetColCount() + FHidden->NumHiddenColumns(); }
void TVezEzuzorEvad::HideRow(int ARealRow) { HideRows(ARealRow, ARealRow); }
void TVezEzuzorEvad::HideRows(int ARealFrom, int ARealTo)
{
    (void)FHidden->HideRows(TRealRow(ARealFrom), TRealRow(ARealTo));
}
void TVezEzuzorEvad::HideRowsEx(int ARealFrom, int ARealTo)
{
    (void)FHidden->HideRowsEx(TRealRow(ARealFrom), TRealRow(ARealTo));
}
void TVezEzuzorEvad::HideRowList(const TIntList& RowList) { (void)FHidden->HideRowList(RowList); }
void TVezEzuzorEvad::HideSelectedRows() { (void)FHidden->HideSelectedRows(); }
void TVezEzuzorEvad::HideUnSelectedRows() { (void)FHidden->HideUnSelectedRows(); }
void TVezEzuzorEvad::UnHideRow(int ARealRow) { UnHideRows(ARealRow, ARealRow); }
void TVezEzuzorEvad::UnHideRows(int ARealFrom, int ARealTo)
{
    (void)FHidden->UnHideRows(TRealRow(ARealFrom), TRealRow(ARealTo));
}
void TVezEzuzorEvad::UnHideRowsAll() { (void)FHidden->UnHideRowsAll(); }
void TVezEzuzorEvad::UnHideRowList() { (void)FHidden->UnHideRowList(); }
bool TVezEzuzorEvad::IsHiddenRow(int ARealRow) const { return FHidden->IsHidden(TRealRow(ARealRow)); }
bool TVezEzuzorEvad::IsHiddenRow(int ARealRow, TIntList*&) const { return IsHiddenRow(ARealRow); }
int TVezEzuzorEvad::NumHiddenRows() const { return FHidden->NumHiddenRows(); }
int TVezEzuzorEvad::TotalRowCount() const { return GetRowCount() + FHidden->NumHiddenRows(); }
int TVezEzuzorEvad::GetFilterLevel() const { return FHidden->FilterLevel(); }
plat::TStrings* TVezEzuzorEvad::GetHiddenRowStrings(int ARealRow) const
{
    return FHidden->GetHiddenRowStrings(TRealRow(ARealRow));
}
void TVezEzuzorEvad::ClearHiddenRows() { FHidden->ClearHiddenRows(); }
int TVezEzuzorEvad::FirstUnreachableHiddenRow()
{
    if (const std::optional<TRealRow> Row = FHidden->RowOfAPassGone())
        return Row->Index();
    if (const std::optional<TRealRow> Row = FOutline->Folding.FirstUncovered())
        return Row->Index();
    return -1;
}
void TVezEzuzorEvad::HideSelection() { FHidden->HideSelection(); }
void TVezEzuzorEvad::UnHideSelection() { FHidden->UnHideSelection(); }
bool TVezEzuzorEvad::SelectionHidden() const { return FHidden->SelectionParked(); }
std::vector<TRealRow> TVezEzuzorEvad::HiddenRealRows() const
{
    const std::vector<int>& Rows = FHidden->Rows().RealRows();
    std::vector<TRealRow> Result;
    Result.reserve(Rows.size());
    for (const int Row : Rows)
        Result.emplace_back(Row);
    return Result;
}

bool TVezEzuzorEvad::RecordMayGo(int ACol, int ADisplRow)
{
    return ACol != 0 || NodeCellGivesWay(FHidden->ToReal(TShownRow(ADisplRow)));
}

bool TVezEzuzorEvad::NodeCellGivesWay(TRealRow ARow)
{
    return !FOutline->Nodes.HasNodes() || FOutline->NodeColumn.GiveWay(ARow);
}

void TVezEzuzorEvad::MoveLevelsIntoRecords()
{
    TBaseGrid::MoveLevelsIntoRecords();
    for (const TRealRow Row : HiddenRealRows()) {
        TGridItem& Item = *FHidden->HiddenRowItem(Row);
        const int Level = Item.GetRowLevel();
        if (Level < 0)
            continue;
        plat::TStrings& Cells = *FHidden->GetHiddenRowStrings(Row);
        // As in a shown row, a record there already takes the level.
        if (auto* Held = dynamic_cast<TCellProperties*>(Cells.GetObjects(0))) {
            Held->SetNodeLevel(Level);
            Item.SetRowLevel(-1);
            continue;
        }
        // A parked cell has no look on the screen to take: the shown row at the real row's index
        // is another row. The record starts plain, as any record made in a parked row does.
        auto* Record = new TCellProperties(this, 0, Row.Index());
        Record->SetNodeLevel(Level);
        Cells.SetObjects(0, Record);
    }
}

namespace {

int CountBelow(std::span<const int> ASortedRows, int ARow)
{
    return static_cast<int>(std::lower_bound(ASortedRows.begin(), ASortedRows.end(), ARow) - ASortedRows.begin());
}

// The rows parked with the block come back with its base, and as neighbours: no row comes back
// between them, and none shows between them already. The rows' cells may be back in the grid
// already: only their numbers are read.
bool RowsOfBlockReturn(std::span<const int> AFinalRows, const TParkedRows& AParked, std::size_t ABase, int ARows)
{
    for (int J = 1; J < ARows; ++J) {
        const std::size_t K = ABase + static_cast<std::size_t>(J);
        if (K >= AFinalRows.size() || AFinalRows[K] != AFinalRows[ABase] + J || !AParked.ParkedAfter(K, ABase, J))
            return false;
    }
    return true;
}

}  // namespace

// A merged block never covers a line it does not hold: one holding rows that go and rows that
// stay is split; one wholly among the rows that go is parked with its base row, to be merged
// again when all its rows, and no other between them, come back together (hidden rows may lie
// between them meanwhile); one below moves up with its rows.
TParkedRows TVezEzuzorEvad::TakeRowsOut(const std::vector<TShownRow>& ASortedShownRows)
{
    if (ASortedShownRows.empty())
        return {};
    // The row lists and the library's store take plain indexes.
    std::vector<int> SortedRows;
    SortedRows.reserve(ASortedShownRows.size());
    for (const TShownRow Row : ASortedShownRows)
        SortedRows.push_back(Row.Index());
    const bool WasShifting = std::exchange(FState->RowsShifting, true);
    TOnExit Shifted([&] { FState->RowsShifting = WasShifting; });
    std::vector<std::pair<std::size_t, TParkedCells::TBlock>> ParkedBlocks;
    std::vector<plat::TGridRect> Moving;
    if (GetMergeCount() > 0)
        for (const plat::TGridRect& Block : MergedCells().Blocks()) {
            if (Block.Bottom < SortedRows.front())
                continue;
            const int Rows = Block.Bottom - Block.Top + 1;
            const int Going = CountBelow(SortedRows, Block.Bottom + 1) - CountBelow(SortedRows, Block.Top);
            if (Going == Rows)
                ParkedBlocks.push_back({static_cast<std::size_t>(CountBelow(SortedRows, Block.Top)),
                                        {Block.Left, Block.Right - Block.Left + 1, Rows}});
            else if (Going == 0)
                Moving.push_back(Block);
            SplitCells(Block.Left, Block.Top);
        }
    // Rows of the default height, as a million filtered rows mostly are, need no look each.
    std::vector<int> HeightsPx(SortedRows.size(), GetDefaultRowHeight());
    if (RowAxis().HasOwnSizes())
        std::transform(SortedRows.begin(), SortedRows.end(), HeightsPx.begin(),
                       [this](int Row) { return GetRowHeights(Row); });
    std::vector<int> Selected = FSelection->TakeRowFlags(ASortedShownRows);
    TRowMarks::TMarks Marks = FRowMarks->TakeRows(SortedRows);
    plat::TColumnSlots LaidAs;
    // The library grid keeps fewer fixed rows than rows: hiding every normal row would make the
    // last fixed row a normal one. The grid keeps them fixed until rows come back (GetFixedRows),
    // as FixedRowAlways keeps its header row.
    const int FixedBefore = plat::TStringGrid::GetFixedRows();
    TParkedRows Parked(TakeRows(SortedRows, LaidAs), std::move(HeightsPx),
                       {std::move(Selected), std::move(Marks.Modified), std::move(Marks.Disabled)});
    Parked.LaidAs = std::move(LaidAs);
    if (!FState->FixedRowAlways && plat::TStringGrid::GetFixedRows() < FixedBefore)
        FState->ClampedFixedRows = std::max(FState->ClampedFixedRows, FixedBefore);
    if (!ParkedBlocks.empty()) {
        Parked.NumberTogether();
        for (const auto& [At, Block] : ParkedBlocks)
            Parked.Blocks[At].push_back(Block);
    }
    for (const plat::TGridRect& Block : Moving)
        MergeCells(Block.Left, Block.Top - CountBelow(SortedRows, Block.Top), Block.Right - Block.Left + 1,
                   Block.Bottom - Block.Top + 1);
    FHidden->RowsLeft();
    // The owner's handler may free the grid on hearing of the change: nothing is left to restore.
    if (!FireAlive([&] { CellsChanged({0, SortedRows.front(), GetColCount() - 1, SortedRows.back()}); }))
        Shifted.Dismiss();
    return Parked;
}

void TVezEzuzorEvad::PutRowsBack(const std::vector<TShownRow>& AFinalShownRows, TParkedRows AParked)
{
    if (AFinalShownRows.empty())
        return;
    // The row lists and the library's store take plain indexes.
    std::vector<int> FinalRows;
    FinalRows.reserve(AFinalShownRows.size());
    for (const TShownRow Row : AFinalShownRows)
        FinalRows.push_back(Row.Index());
    FHidden->RowsComing();
    const bool WasShifting = std::exchange(FState->RowsShifting, true);
    TOnExit Shifted([&] { FState->RowsShifting = WasShifting; });
    // Blocks the arriving rows would cut are split; the others move down with their rows.
    std::vector<plat::TGridRect> Moving;
    if (GetMergeCount() > 0)
        for (const plat::TGridRect& Block : MergedCells().Blocks()) {
            const int Top = RealIndexOf(FinalRows, Block.Top);
            const int Bottom = RealIndexOf(FinalRows, Block.Bottom);
            if (Top == Block.Top && Bottom == Block.Bottom)
                continue;
            SplitCells(Block.Left, Block.Top);
            if (Bottom - Top == Block.Bottom - Block.Top)
                Moving.push_back({Block.Left, Top, Block.Right, Bottom});
        }
    FSelection->PutRowFlags(AFinalShownRows, AParked.Selected);
    FRowMarks->PutRows(FinalRows, {std::move(AParked.Modified), std::move(AParked.Disabled)});
    PutRows(FinalRows, std::move(AParked.Cells), AParked.HeightsPx, AParked.LaidAs);
    for (const plat::TGridRect& Block : Moving)
        MergeCells(Block.Left, Block.Top, Block.Right - Block.Left + 1, Block.Bottom - Block.Top + 1);
    for (std::size_t K = 0; K < AParked.Blocks.size(); ++K)
        for (const TParkedCells::TBlock& Block : AParked.Blocks[K])
            if (RowsOfBlockReturn(FinalRows, AParked, K, Block.Rows))
                MergeCells(Block.Col, FinalRows[K], Block.Cols, Block.Rows);
    if (!FireAlive([&] { CellsChanged({0, FinalRows.front(), GetColCount() - 1, FinalRows.back()}); }))
        Shifted.Dismiss();
}

bool TVezEzuzorEvad::IsIgnoredColumn(int ARealCol) const
{
    return FState->IgnoreColumns->HasValue(ARealCol);
}

bool TVezEzuzorEvad::GetUseEnabledRows() const
{
    return FState->UseEnabledRows;
}

void TVezEzuzorEvad::SetUseEnabledRows(bool Value)
{
    if (plat::ChangeValue(FState->UseEnabledRows, Value))
        Invalidate();
}

}  // namespace skelda::grid
