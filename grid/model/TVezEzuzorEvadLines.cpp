// The line operations under the structure part: rows and columns open, close and change places
// with their cells, records and sizes, and every list the grid keeps per row or column follows.
// The grid's own structure operations forward to TGridStructure (grid/model/structure).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/cells/TCellProperties.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/support/OnExit.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/grouping/TRowGrouping.h"
#include "grid/model/hosts/LineIndexLists.h"
#include "grid/model/outline/TOutline.h"
#include "grid/model/structure/TGridStructure.h"
#include "grid/settings/TSyncGrid.h"
#include "grid/support/TControlItem.h"
#include "grid/support/TControlList.h"
#include "grid/model/hidden/TParkedRows.h"
#include "platform/core/ScopedRestore.h"
#include "platform/grids/EInvalidGridOperation.h"
#include "platform/grids/TGridCellStore.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <numeric>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace skelda::grid {

void TVezEzuzorEvad::RemoveRowsEx(int ADisplRow, int RCount) { FStructure->Lines.RemoveRowsEx(TShownRow(ADisplRow), RCount); }
void TVezEzuzorEvad::RemoveRows(int ADisplRow, int RCount) { FStructure->Lines.RemoveRows(TShownRow(ADisplRow), RCount); }
void TVezEzuzorEvad::InsertRows(int ADisplRow, int RCount, bool UpdateCellControls)
{
    FStructure->Lines.InsertRows(TShownRow(ADisplRow), RCount, UpdateCellControls);
}
void TVezEzuzorEvad::RemoveCols(int ARealCol, int CCount)
{
    WithNodeColumnInView([&] { FStructure->Lines.RemoveCols(TRealCol(ARealCol), CCount); });
}
void TVezEzuzorEvad::InsertCols(int ARealCol, int CCount) { FStructure->Lines.InsertCols(TRealCol(ARealCol), CCount); }
void TVezEzuzorEvad::DeleteRows(int ADisplRow, int RCount) { FStructure->Lines.DeleteRows(TShownRow(ADisplRow), RCount); }
void TVezEzuzorEvad::AddRow() { FStructure->Lines.AddRow(); }
void TVezEzuzorEvad::AddColumn() { FStructure->Lines.AddColumn(); }
void TVezEzuzorEvad::RemoveDuplicates(int ADisplCol, bool DoCase)
{
    FStructure->Bulk.RemoveDuplicates(TShownCol(ADisplCol), DoCase);
}
void TVezEzuzorEvad::RemoveSelectedRows() { FStructure->Bulk.RemoveSelectedRows(); }
void TVezEzuzorEvad::RemoveUnSelectedRows() { FStructure->Bulk.RemoveUnSelectedRows(); }
void TVezEzuzorEvad::RemoveSelectedCols()
{
    WithNodeColumnInView([&] { FStructure->Bulk.RemoveSelectedCols(); });
}
void TVezEzuzorEvad::RemoveUnSelectedCols()
{
    WithNodeColumnInView([&] { FStructure->Bulk.RemoveUnSelectedCols(); });
}
// The block operations' columns are real, or shown while SaveHiddenCells: the clearing maps them.
void TVezEzuzorEvad::ClearRect(int ACol1, int ADisplRow1, int ACol2, int ADisplRow2)
{
    FStructure->Clearing.ClearRect(ACol1, ADisplRow1, ACol2, ADisplRow2);
}
void TVezEzuzorEvad::ClearRows(int ADisplRow, int RCount) { FStructure->Clearing.ClearRows(TShownRow(ADisplRow), RCount); }
void TVezEzuzorEvad::ClearCols(int ACol, int CCount) { FStructure->Clearing.ClearCols(ACol, CCount); }
void TVezEzuzorEvad::ClearNormalRows(int ADisplRow, int RCount)
{
    FStructure->Clearing.ClearNormalRows(TShownRow(ADisplRow), RCount);
}
void TVezEzuzorEvad::ClearNormalCols(int ACol, int CCount) { FStructure->Clearing.ClearNormalCols(ACol, CCount); }
void TVezEzuzorEvad::ClearNormalCells() { FStructure->Clearing.ClearNormalCells(); }
void TVezEzuzorEvad::ClearSelection() { FStructure->Clearing.ClearSelection(); }
void TVezEzuzorEvad::Clear() { FStructure->Clearing.Clear(); }
void TVezEzuzorEvad::ClearAll() { FStructure->Clearing.ClearAll(); }
void TVezEzuzorEvad::TrimRect(int ACol1, int ADisplRow1, int ACol2, int ADisplRow2)
{
    FStructure->Clearing.TrimRect(ACol1, ADisplRow1, ACol2, ADisplRow2);
}
void TVezEzuzorEvad::TrimColumn(int ACol) { FStructure->Clearing.TrimColumn(ACol); }
void TVezEzuzorEvad::TrimRow(int ADisplRow) { FStructure->Clearing.TrimRow(TShownRow(ADisplRow)); }
void TVezEzuzorEvad::TrimAll() { FStructure->Clearing.TrimAll(); }
void TVezEzuzorEvad::ColorRect(int ARealCol1, int ADisplRow1, int ARealCol2, int ADisplRow2, plat::TColor AColor)
{
    FStructure->Clearing.ColorRect(TRealCol(ARealCol1), TShownRow(ADisplRow1), TRealCol(ARealCol2),
                                   TShownRow(ADisplRow2), AColor);
}
bool TVezEzuzorEvad::IsWideCell(int ARealCol, int ADisplRow)
{
    return FStructure->Clearing.IsWideCell(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::IsCell(const std::string& SubStr, int& ARealCol, int& ADisplRow) const
{
    return FStructure->Clearing.IsCell(SubStr, ARealCol, ADisplRow);
}
void TVezEzuzorEvad::MergeColumnCells(int ARealCol, bool MainMerge)
{
    FStructure->Merging.MergeColumnCells(TRealCol(ARealCol), MainMerge);
}
void TVezEzuzorEvad::MergeRowCells(int ADisplRow, bool MainMerge)
{
    FStructure->Merging.MergeRowCells(TShownRow(ADisplRow), MainMerge);
}
void TVezEzuzorEvad::SplitColumnCells(int ARealCol) { FStructure->Merging.SplitColumnCells(TRealCol(ARealCol)); }
void TVezEzuzorEvad::SplitRowCells(int ADisplRow) { FStructure->Merging.SplitRowCells(TShownRow(ADisplRow)); }
void TVezEzuzorEvad::SplitAllCells() { FStructure->Merging.SplitAllCells(); }
void TVezEzuzorEvad::MergeCols(int ARealCol1, int ARealCol2, const std::string& Separator)
{
    WithNodeColumnInView([&] { FStructure->Merging.MergeCols(TRealCol(ARealCol1), TRealCol(ARealCol2), Separator); });
}
void TVezEzuzorEvad::MoveColumn(int ADisplFrom, int ADisplTo)
{
    WithNodeColumnInView([&] { FStructure->Moves.MoveColumn(TShownCol(ADisplFrom), TShownCol(ADisplTo)); });
}
void TVezEzuzorEvad::MoveRow(int ADisplFrom, int ADisplTo)
{
    FStructure->Moves.MoveRow(TShownRow(ADisplFrom), TShownRow(ADisplTo));
}
void TVezEzuzorEvad::SwapColumns(int ARealCol1, int ARealCol2)
{
    WithNodeColumnInView([&] { FStructure->Moves.SwapColumns(TRealCol(ARealCol1), TRealCol(ARealCol2)); });
}
void TVezEzuzorEvad::SwapRows(int ADisplRow1, int ADisplRow2)
{
    FStructure->Moves.SwapRows(TShownRow(ADisplRow1), TShownRow(ADisplRow2));
}
void TVezEzuzorEvad::SetColumnOrder()
{
    WithNodeColumnInView([&] { FStructure->Order.SetColumnOrder(); });
}
void TVezEzuzorEvad::ResetColumnOrder()
{
    WithNodeColumnInView([&] { FStructure->Order.ResetColumnOrder(); });
}
int TVezEzuzorEvad::ColumnPosition(int ARealCol) const { return FStructure->Order.ColumnPosition(ARealCol); }
int TVezEzuzorEvad::ColumnAtPosition(int ARealPosition) { return FStructure->Order.ColumnAtPosition(ARealPosition); }
int TVezEzuzorEvad::ColumnByHeader(const std::string& AValue) const { return FStructure->Order.ColumnByHeader(AValue); }
// The library's moved hooks name the lines as they show.
void TVezEzuzorEvad::ColumnMoved(int ADisplFrom, int ADisplTo)
{
    WithNodeColumnInView([&] { FStructure->Moves.ColumnMoved(TShownCol(ADisplFrom), TShownCol(ADisplTo)); });
}
void TVezEzuzorEvad::RowMoved(int ADisplFrom, int ADisplTo)
{
    // The row-moved handler may free the grid.
    if (FireAlive([&] { FStructure->Moves.RowMoved(TShownRow(ADisplFrom), TShownRow(ADisplTo)); }))
        SortOrderChanged();
}
bool TVezEzuzorEvad::EndRowDrag(int /*ADisplFrom*/, int ADisplTo)
{
    return FStructure->Moves.CanMoveRowTo(TShownRow(ADisplTo));
}

namespace {

// Cell controls keep real rows and real columns; Where gives a line's new place, none for a line
// that went.
template <class TLine, typename Where>
void MoveCellControls(TControlList& Controls, Where NewLine)
{
    constexpr bool Rows = std::is_same_v<TLine, TRealRow>;
    for (int I = Controls.Count() - 1; I >= 0; --I) {
        TControlItem& Item = Controls.GetItem(I);
        const std::optional<TLine> Now = NewLine(TLine(Rows ? Item.GetY() : Item.GetX()));
        if (!Now)
            Controls.RemoveControl(I);
        else if (Rows)
            Item.SetY(Now->Index());
        else
            Item.SetX(Now->Index());
    }
}

// A record repaints the cell it names: the shown rows' records in the columns name them.
void RecordsNameTheirColumns(const TVezEzuzorEvad& AGrid, std::initializer_list<TRealCol> ACols)
{
    for (int R = 0; R < AGrid.GetRowCount(); ++R)
        for (const TRealCol Col : ACols)
            if (TCellProperties* Record = AGrid.FindCellProperties(Col.Index(), R))
                Record->SetOwnerCol(Col.Index());
}

// ACount lines from AFirst on.
template <class TLine>
std::vector<TLine> LinesFrom(TLine AFirst, int ACount)
{
    std::vector<TLine> Lines;
    Lines.reserve(static_cast<std::size_t>(ACount));
    for (TLine Line = AFirst; Line < AFirst + ACount; ++Line)
        Lines.push_back(Line);
    return Lines;
}

}  // namespace

void TVezEzuzorEvad::InsertRowLines(TShownRow ARow, int ACount, bool AMoveControls)
{
    SortOrderChanged();
    FHidden->RowsComing();
    const plat::TScopedRestore Shifting(FState->RowsShifting, true);
    // Controls keep real rows: the new rows open at the real place of the row shown at ARow.
    const TRealRow RealRow = FHidden->ToReal(ARow);
    // Blocks below the rows move with them one row at a time; without blocks the rows open at once.
    if (GetMergeCount() > 0)
        InsertRowsOneByOne(ARow, ACount);
    else
        InsertRowsInOnePass(ARow, ACount);
    FSelection->RowsInserted(ARow, ACount);
    FRowMarks->RowsInserted(ARow.Index(), ACount);
    // The outline's index of node rows counts them anew: a removal and as many rows inserted leave
    // the row count it knew, with the nodes elsewhere.
    FOutline->Nodes.Index().Invalidate();
    if (AMoveControls)
        MoveCellControls<TRealRow>(*FState->ControlList,
                                   [=](TRealRow R) { return std::optional(IndexAfterInsert(R, RealRow, ACount)); });
}

// New lines come in at the end, where the store may still hold cells of an earlier, larger
// grid, and are moved into place.
void TVezEzuzorEvad::InsertRowsOneByOne(TShownRow ARow, int ACount)
{
    const int OldCount = GetRowCount();
    plat::TStringGrid::SetRowCount(OldCount + ACount);
    const int Cols = std::max(TotalColCount(), CellStore().ColExtent());
    FreeCellProperties(0, OldCount, INT_MAX, OldCount + ACount - 1);
    for (int R = OldCount; R < OldCount + ACount; ++R) {
        for (int C = 0; C < Cols; ++C)
            SetRawCell(C, R, "");
        if (ARow.Index() < OldCount)
            plat::TCustomGrid::MoveRow(R, (ARow + (R - OldCount)).Index());
    }
}

// The store may still hold cells of an earlier, larger grid past the count: those of the rows
// the count grows over go, as they would under rows coming in at the end, and the rows past
// them keep their places. Then the empty rows open with the default height, and the rows from
// ARow on move down once, with their heights, the current cell and the anchor.
void TVezEzuzorEvad::InsertRowsInOnePass(TShownRow ARow, int ACount)
{
    const int OldCount = GetRowCount();
    const int StaleEnd = std::min(OldCount + ACount, CellStore().RowExtent());
    if (StaleEnd > OldCount) {
        FreeCellProperties(0, OldCount, INT_MAX, StaleEnd - 1);
        std::vector<int> Stale(static_cast<std::size_t>(StaleEnd - OldCount));
        std::iota(Stale.begin(), Stale.end(), OldCount);
        CellStore().RemoveRows(Stale);
    }
    std::vector<int> Opened(static_cast<std::size_t>(ACount));
    std::iota(Opened.begin(), Opened.end(), ARow.Index());
    // The view keeps its top row index, as it does when blocks make the rows come in one by one.
    PutRows(Opened, std::vector<plat::TGridRow>(Opened.size()), std::vector<int>(Opened.size(), -1),
            true);
}

void TVezEzuzorEvad::RemoveRowLines(const std::vector<TShownRow>& ASortedRows, bool AFreeRecords)
{
    SortOrderChanged();
    const bool WasShifting = std::exchange(FState->RowsShifting, true);
    TOnExit Shifted([&] { FState->RowsShifting = WasShifting; });
    std::vector<TRealRow> RealRows;
    RealRows.reserve(ASortedRows.size());
    for (const TShownRow Row : ASortedRows)
        RealRows.push_back(FHidden->ToReal(Row));
    const int Cols = std::max(TotalColCount(), CellStore().ColExtent());
    for (const TShownRow Row : ASortedRows) {
        // A block cannot keep a line it does not hold.
        SplitBlocksInRow(Row);
        if (AFreeRecords)
            FreeCellProperties(0, Row.Index(), INT_MAX, Row.Index());
        else
            for (int C = 0; C < Cols; ++C)
                SetRawObject(C, Row.Index(), nullptr);
    }
    // Blocks below the rows move with them one row at a time; without blocks the rows go at once.
    // The view may scroll up as they go, which the owner hears of: a grid freed then is left.
    bool Alive = true;
    if (GetMergeCount() > 0 || ASortedRows.size() == 1) {
        for (auto It = ASortedRows.rbegin(); Alive && It != ASortedRows.rend(); ++It)
            Alive = FireAlive([&] { DeleteRow(It->Index()); });
    } else {
        Alive = FireAlive([&] { RemoveRowsInOnePass(ASortedRows); });
    }
    if (!Alive) {
        Shifted.Dismiss();
        return;
    }
    FState->MaxRowCount = std::max(FState->MaxRowCount - static_cast<int>(ASortedRows.size()), GetRowCount());
    // The flags, selected cells and marks of closed rows go with them.
    FSelection->RowsRemoved(ASortedRows);
    FRowMarks->TakeRows(IndexesOf<TShownRowSpace>(ASortedRows));
    FOutline->Nodes.Index().Invalidate();
    MoveCellControls<TRealRow>(*FState->ControlList,
                               [&](TRealRow R) { return LineAfterRemoval<TRealRowSpace>(R, RealRows); });
    FHidden->RowsLeft();
}

// The records are gone already. Own row heights are rare: they are carried only when a row
// from the first removed one on has one.
void TVezEzuzorEvad::RemoveRowsInOnePass(std::span<const TShownRow> ASortedShownRows)
{
    // The library's rows and its store take plain indexes.
    const std::vector<int> ASortedRows = IndexesOf(ASortedShownRows);
    const int OldCount = GetRowCount();
    const int First = ASortedRows.front();
    std::vector<int> Heights;
    bool OwnHeights = false;
    // A removed row's own height counts too: the row that moves up into its place must not
    // keep it. The removed rows are walked beside the others, with no search per row.
    std::size_t Removed = 0;
    for (int R = First; R < OldCount; ++R) {
        const int HeightPx = GetRowHeights(R);
        OwnHeights = OwnHeights || HeightPx != GetDefaultRowHeight();
        while (Removed < ASortedRows.size() && ASortedRows[Removed] < R)
            ++Removed;
        if (Removed == ASortedRows.size() || ASortedRows[Removed] != R)
            Heights.push_back(HeightPx);
    }
    CellStore().RemoveRows(ASortedRows);
    const int NewCount = OldCount - static_cast<int>(ASortedRows.size());
    // The library keeps one row at least: it comes back empty. The view may scroll up as the
    // rows go, which the owner hears of.
    if (!FireAlive([&] { plat::TStringGrid::SetRowCount(std::max(NewCount, 1)); }))
        return;
    if (NewCount < 1) {
        FreeCellProperties(0, 0, INT_MAX, 0);
        ClearRowData(0);
    }
    if (OwnHeights)
        for (std::size_t I = 0; I < Heights.size(); ++I)
            if (!FireAlive([&] { SetRowHeights(First + static_cast<int>(I), Heights[I]); }))
                return;
}

void TVezEzuzorEvad::OpenRowsInOnePass(std::span<const TShownRow> AFinalRows)
{
    if (AFinalRows.empty())
        return;
    SortOrderChanged();
    // The real place of each new row is that of the row it opens before, taken while the rows
    // are still where they were.
    std::vector<TRealRow> RealAt;
    RealAt.reserve(AFinalRows.size());
    for (std::size_t I = 0; I < AFinalRows.size(); ++I)
        RealAt.push_back(FHidden->ToReal(AFinalRows[I] - static_cast<int>(I)));
    TParkedRows Blank(std::vector<plat::TGridRow>(AFinalRows.size()), std::vector<int>(AFinalRows.size(), -1));
    PutRowsBack({AFinalRows.begin(), AFinalRows.end()}, std::move(Blank));
    // Last first: a hidden row moves down once for each new row at or above its place.
    for (auto It = RealAt.rbegin(); It != RealAt.rend(); ++It)
        FHidden->RowsInserted(*It, 1);
    if (FState->ControlList->Count() > 0)
        MoveCellControls<TRealRow>(*FState->ControlList, [&](TRealRow R) {
            return std::optional(R + static_cast<int>(std::upper_bound(RealAt.begin(), RealAt.end(), R) - RealAt.begin()));
        });
}

// The columns open at the end of the real columns, where the store may still hold cells of an
// earlier, wider grid, and are moved into place: on the display from its end to where real
// column ACol shows, in the store from the end of the real columns to ACol.
void TVezEzuzorEvad::InsertColLines(TRealCol ACol, int ACount)
{
    const plat::TScopedRestore Shifting(FState->RowsShifting, true);
    const int OldDisplCount = GetColCount();
    const TRealCol OldRealEnd(TotalColCount());
    const TShownCol ShownAt = FHidden->ToShown(ACol);
    plat::TStringGrid::SetColCount(OldDisplCount + ACount);
    ClearStaleColumns(OldRealEnd, ACount);
    // While lines shift, the library's move is the display's alone; the cells move after it, and
    // then the library's moved event is told of the real columns.
    if (ACol < OldRealEnd)
        for (int I = 0; I < ACount; ++I) {
            plat::TCustomGrid::MoveColumn(OldDisplCount + I, (ShownAt + I).Index());
            KeepOutlineOnRows(ACol + I == TRealCol(0), [&] { MoveColumnCells(OldRealEnd + I, ACol + I); });
            plat::TDrawGrid::ColumnMoved((OldRealEnd + I).Index(), (ACol + I).Index());
        }
    FSelection->ColsInserted(ACol, ACount);
    FGrouping->Columns.ColsInserted(ACol, ACount);
    FGrouping->SubGroups.ColumnsRenumbered([=](TRealCol C) { return std::optional(IndexAfterInsert(C, ACol, ACount)); });
    MoveCellControls<TRealCol>(*FState->ControlList,
                               [=](TRealCol C) { return std::optional(IndexAfterInsert(C, ACol, ACount)); });
}

// The class library's part of a column move: the cells and records. Its moved event is held back
// for the caller, to be told once the move is whole.
void TVezEzuzorEvad::MoveColumnCells(TRealCol AFrom, TRealCol ATo)
{
    const plat::TScopedRestore HeldBack(OnColumnMoved, plat::TMovedEvent{});
    TBaseGrid::ColumnMoved(AFrom.Index(), ATo.Index());
}

// The store may keep cells past the real columns; where it keeps none, the new columns are
// blank already and a walk over every row to clear them would find nothing.
void TVezEzuzorEvad::ClearStaleColumns(TRealCol AFirst, int ACount)
{
    if (CellStore().ColExtent() <= AFirst.Index())
        return;
    FreeCellProperties(AFirst.Index(), 0, (AFirst + (ACount - 1)).Index(), INT_MAX);
    const int Rows = std::max(GetRowCount(), CellStore().RowExtent());
    for (TRealCol C = AFirst; C < AFirst + ACount; ++C)
        for (int R = 0; R < Rows; ++R)
            SetRawCell(C.Index(), R, "");
}

void TVezEzuzorEvad::RemoveColLines(TRealCol ACol, int ACount)
{
    const std::vector<TRealCol> RemovedCols = LinesFrom(ACol, ACount);
    FGrouping->SubGroups.BeforeColumnsRemoved(RemovedCols);
    const plat::TScopedRestore Shifting(FState->RowsShifting, true);
    // The last first: the columns before it keep the display places the hidden lines give them.
    for (auto It = RemovedCols.rbegin(); It != RemovedCols.rend(); ++It)
        KeepOutlineOnRows(*It == TRealCol(0), [&] { RemoveColLine(*It); });
    FSelection->ColsRemoved(RemovedCols);
    FGrouping->Columns.ColsRemoved(RemovedCols);
    FGrouping->SubGroups.ColumnsRenumbered(
        [&](TRealCol C) { return LineAfterRemoval<TRealColSpace>(C, RemovedCols); });
    MoveCellControls<TRealCol>(*FState->ControlList,
                               [&](TRealCol C) { return LineAfterRemoval<TRealColSpace>(C, RemovedCols); });
}

// A hidden column leaves the store only. The library keeps its only display column: when the
// last shown column goes, that display column shows an empty one past the cells.
void TVezEzuzorEvad::RemoveColLine(TRealCol ACol)
{
    const bool Shown = !FHidden->IsHidden(ACol);
    const TShownCol ShownAt = FHidden->ToShown(ACol);
    DeleteColumnCells(ACol.Index());
    if (Shown)
        plat::TCustomGrid::DeleteColumn(ShownAt.Index());
}

// Whole rows change places as a sort exchanges them: a block lying in one of them goes along,
// as a move carries the block lying in the moved row, and the rows' levels with them.
void TVezEzuzorEvad::ExchangeRowLines(TShownRow ARow1, TShownRow ARow2)
{
    for (const TShownRow Row : {ARow1, ARow2})
        plat::CheckGridIndex(Row.Index(), GetRowCount());
    SortOrderChanged();
    ExchangeSortRows(ARow1, ARow2);
    FSelection->RowsExchanged(ARow1, ARow2);
    FRowMarks->ExchangeRows(ARow1.Index(), ARow2.Index());
    FOutline->Nodes.Index().Invalidate();
}

// The parked rows keep a cell of every real column too, and exchange theirs as well; column 0's
// cells leave their rows, and an outline stays with the rows. A block lying in one of the columns
// goes along, in the parked rows too.
void TVezEzuzorEvad::ExchangeColLines(TRealCol ACol1, TRealCol ACol2)
{
    for (const TRealCol Col : {ACol1, ACol2})
        plat::CheckGridIndex(Col.Index(), TotalColCount());
    const bool ZeroMoves = ACol1 == TRealCol(0) || ACol2 == TRealCol(0);
    KeepOutlineOnRows(ZeroMoves, [&] {
        // Without an outline a row's level goes with column 0's cells, as a record would.
        if (ZeroMoves)
            MoveLevelsIntoRecords();
        ExchangeColumns(ACol1.Index(), ACol2.Index());
        FHidden->ColumnsExchanged(ACol1, ACol2);
    });
    if (GetHasCellProps())
        RecordsNameTheirColumns(*this, {ACol1, ACol2});
    // The picks map the real columns to shown ones while the hidden columns are as they were.
    FSelection->ColsExchanged(ACol1, ACol2);
    FGrouping->Columns.ColsExchanged(ACol1, ACol2);
    FGrouping->SubGroups.ColumnsRenumbered([=](TRealCol C) {
        return std::optional(C == ACol1 ? ACol2 : C == ACol2 ? ACol1 : C);
    });
}

// The node column holds the glyphs, the user's way back to a contracted node's rows: column work
// that leaves a hidden column at 0 expands every node, as hiding column 0 does.
void TVezEzuzorEvad::WithNodeColumnInView(const std::function<void()>& AWork)
{
    if (!FireAlive(AWork))
        return;
    if (FOutline->Nodes.HasNodes() && IsHiddenColumn(0))
        (void)FOutline->Folding.ExpandEvery();
}

void TVezEzuzorEvad::KeepOutlineOnRows(bool AZeroMoves, const std::function<void()>& AMove)
{
    if (!AZeroMoves || !FOutline->Nodes.HasNodes()) {
        AMove();
        return;
    }
    FOutline->NodeColumn.TakeOut();
    TOnExit PutBack([&] { FOutline->NodeColumn.PutBack(); });
    AMove();
}

bool TVezEzuzorEvad::NodeColumnGivesWayTo(TRealCol ANext)
{
    return !FOutline->Nodes.HasNodes() || FOutline->NodeColumn.GiveWayTo(ANext);
}

bool TVezEzuzorEvad::HoldsAnyRecord()
{
    // A row's level stands in for a record; hidden rows keep theirs while they are parked.
    if (!CellStore().LevelRows().empty() || FHidden->Rows().HoldsAnyRecord())
        return true;
    const int Cols = std::max(TotalColCount(), CellStore().ColExtent());
    const int Rows = std::max(GetRowCount(), CellStore().RowExtent());
    for (int R = 0; R < Rows; ++R)
        for (int C = 0; C < Cols; ++C)
            if (FindCellProperties(C, R))
                return true;
    return false;
}

TLineMoves* TVezEzuzorEvad::SyncedMoves(bool AColumns)
{
    const TSyncGrid& Sync = *FState->SyncGrid;
    auto* Other = dynamic_cast<TVezEzuzorEvad*>(Sync.GetGrid());
    const bool Follows = AColumns ? Sync.GetMoveColumn() : Sync.GetMoveRow();
    return Other && Other != this && Follows ? &Other->FStructure->Moves : nullptr;
}

}  // namespace skelda::grid
