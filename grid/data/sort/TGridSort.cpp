#include "grid/data/sort/TGridSort.h"

#include "grid/data/sort/QuickSortLoops.h"
#include "grid/data/sort/TSortComparer.h"
#include "grid/data/sort/TSortFrame.h"
#include "grid/data/sort/TSortHost.h"
#include "grid/data/sort/TSortKeyCache.h"
#include "grid/support/TIntList.h"
#include "grid/support/TSortIndexList.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

namespace skelda::grid {

namespace {

void FollowExchange(TSortComparer&, int, int) {}
void FollowExchange(TSortKeyCache& Keys, int ARow1, int ARow2) { Keys.Exchange(ARow1, ARow2); }

// Ranges ascending and apart.
bool MeetsRows(const plat::TGridRect& Block, const std::vector<TGridSort::TRowRange>& Ranges)
{
    const auto Range = std::lower_bound(Ranges.begin(), Ranges.end(), Block.Top,
                                        [](const TGridSort::TRowRange& R, int ARow) { return R.Last < ARow; });
    return Range != Ranges.end() && Range->First <= Block.Bottom;
}

// The rows between the first and the last that an unsort moves.
std::vector<TGridSort::TRowRange> RowsOutOfPlace(const std::vector<int>& APlaces)
{
    const auto Moves = [&](std::size_t Row) { return APlaces[Row] != static_cast<int>(Row); };
    std::size_t First = 0;
    while (First < APlaces.size() && !Moves(First))
        ++First;
    if (First == APlaces.size())
        return {};
    std::size_t Last = APlaces.size() - 1;
    while (!Moves(Last))
        --Last;
    return {{static_cast<int>(First), static_cast<int>(Last)}};
}

// Whole rows carry a block that lies in one row, unless column 0 stays: its cells travel with the
// exchanges and are put back afterwards, leaving the rest of a block behind. One column's cells
// alone tear every block holding one of them.
bool TornByExchanges(const plat::TGridRect& Block, bool ASingleColumn, int AColumn, bool AFirstColumnStays)
{
    if (ASingleColumn)
        return Block.Left <= AColumn && AColumn <= Block.Right;
    return Block.Top != Block.Bottom || (AFirstColumnStays && Block.Left == 0);
}

}  // namespace

// What one pass answers the quick-sort loops: the comparisons of TCompare (cell by cell, or by
// keys) by one column, or by the sort index list when Col is negative.
template <typename TCompare>
class TPassOrder {
public:
    TPassOrder(TGridSort& ASort, TCompare& ACompare, int ACol, int AScratchRow)
        : FSort(ASort), FCompare(ACompare), FCol(ACol), FScratchRow(AScratchRow)
    {
    }

    int BeginPartition()
    {
        FSort.FCounters.SortDir = FSort.FHost.SortSettings().GetDirection() == sdDescending ? -1 : 1;
        return FCol >= 0 ? FSort.FCounters.SortDir : 1;
    }
    int TakePivot(int ARow)
    {
        if constexpr (std::is_same_v<TCompare, TSortKeyCache>)
            FCompare.TakePivot(ARow);
        else
            FSort.CopyToScratch(ARow, FScratchRow);
        return FScratchRow;
    }
    int Compare(int A, int B)
    {
        return FCol >= 0 ? FCompare.CompareRows(FCol, A, B) : FCompare.CompareRowsIndexed(0, A, B);
    }
    // A pass by keys scans a column of plain numbers without going through Compare per row;
    // other columns take the loops' own scans.
    int ScanUp(int Pivot, int I, int R, int After)
        requires std::is_same_v<TCompare, TSortKeyCache>
    {
        if (FCol >= 0 && FCompare.ScansNumbers(FCol))
            return FCompare.ScanUp(FCol, Pivot, I, R, After);
        while (Compare(Pivot, I) == After && I < R)
            ++I;
        return I;
    }
    int ScanDown(int Pivot, int J, int L, int After)
        requires std::is_same_v<TCompare, TSortKeyCache>
    {
        if (FCol >= 0 && FCompare.ScansNumbers(FCol))
            return FCompare.ScanDown(FCol, Pivot, J, L, After);
        while (Compare(J, Pivot) == After && J > L)
            --J;
        return J;
    }
    // The single-column pass leaves rows that compare equal where they are.
    bool MaySwap(int A, int B) { return FCol < 0 || Compare(A, B) != 0; }
    void Swap(int A, int B)
    {
        FSort.FHost.SortSwapRows(A, B);
        FollowExchange(FCompare, A, B);
    }

private:
    TGridSort& FSort;
    TCompare& FCompare;
    int FCol;
    int FScratchRow;
};

// Holds the swap plan for the time of a pass.
class TGridSort::TPlannedSwaps {
public:
    explicit TPlannedSwaps(TGridSort& ASort) : FSort(ASort) { FSort.FPlan = FSort.SwapPlan(); }
    ~TPlannedSwaps() { FSort.FPlan.reset(); }
    TPlannedSwaps(const TPlannedSwaps&) = delete;
    TPlannedSwaps& operator=(const TPlannedSwaps&) = delete;

private:
    TGridSort& FSort;
};

TGridSort::TSwapPlan TGridSort::SwapPlan() const
{
    const TSortSettings& Settings = FHost.SortSettings();
    return {&FHost.SortXRef(), Settings.GetSingleColumn(), Settings.GetColumn(),
            FHost.DisjunctRowSelect() && FHost.MoveRowOnSort(), FHost.ShowModifiedEnabled(), FHost.RowHeightsDiffer()};
}

bool TGridSort::InGrid(int ACol) const
{
    return ACol >= 0 && ACol < FHost.TotalColCount();
}

int TGridSort::FirstIndexInGrid() const
{
    const TSortIndexList& Indexes = FHost.SortIndexes();
    for (int I = 0; I < Indexes.Count(); ++I)
        if (InGrid(Indexes.GetSortColumn(I)))
            return Indexes.GetSortColumn(I);
    return -1;
}

bool TGridSort::AnyIndexInGrid() const
{
    return FirstIndexInGrid() >= 0;
}

// Two normal rows at least, fixed footers not counted: else no frame is opened, which would move
// a current cell parked beyond the rows of a grid without normal rows.
bool TGridSort::HasRowsToOrder() const
{
    return FHost.RowCount() - FHost.FixedFooters() - FHost.FixedRows() > 1;
}

void TGridSort::CheckRow(int ARow) const
{
    if (ARow < 0 || ARow >= FHost.RowCount())
        FHost.RaiseGridError("Invalid row accessed");
}

// Keys stand for the cells only while nothing but the stored texts decides a comparison, and
// they follow whole rows only.
bool TGridSort::ReadsKeysOnce() const
{
    const TSortSettings& Settings = FHost.SortSettings();
    return !FHost.HasCompareEvents() && !Settings.GetSingleColumn() &&
           (FHost.DisplayTextIsStored() || !Settings.GetSortOnVirtualCells());
}

void TGridSort::SortRange(int Col, int Left, int Right, int AScratchRow)
{
    if (Right <= Left)
        return;
    if (ReadsKeysOnce()) {
        const TPlannedSwaps Planned(*this);
        TSortKeyCache Keys(FHost, FCounters, Left, Right, AScratchRow, Col >= 0 ? Col : FirstIndexInGrid());
        SortRangeWith(Keys, Col, Left, Right, AScratchRow);
    } else {
        TSortComparer Cells(FHost, FCounters);
        SortRangeWith(Cells, Col, Left, Right, AScratchRow);
    }
}

template <typename TCompare>
void TGridSort::SortRangeWith(TCompare& Compare, int Col, int Left, int Right, int AScratchRow)
{
    TPassOrder<TCompare> Order(*this, Compare, Col, AScratchRow);
    QuickSortRows(Order, Left, Right);
}

// The pivot's copy: what the comparisons read of the row, its object slots shared, not owned.
void TGridSort::CopyToScratch(int ARow, int AScratchRow)
{
    const bool Shown = FHost.SortSettings().GetSortOnVirtualCells() && !FHost.DisplayTextIsStored();
    const int Cols = FHost.TotalColCount();
    for (int Col = 0; Col < Cols; ++Col) {
        const std::string Text = Shown ? FHost.CellText(Col, ARow) : FHost.RawText(Col, ARow);
        FHost.SetRawText(Col, AScratchRow, Text);
        FHost.SetRawObject(Col, AScratchRow, FHost.RawObject(Col, ARow));
    }
}

void TGridSort::SplitTornBlocks(const std::vector<TRowRange>& Ranges, bool AFirstColumnStays)
{
    if (Ranges.empty() || !FHost.HasMergedBlocks())
        return;
    const TSortSettings& Settings = FHost.SortSettings();
    for (const plat::TGridRect& Block : FHost.MergedBlocks())
        if (MeetsRows(Block, Ranges) &&
            TornByExchanges(Block, Settings.GetSingleColumn(), Settings.GetColumn(), AFirstColumnStays))
            FHost.SplitCells(Block.Left, Block.Top);
}

void TGridSort::InitSortXRef()
{
    TIntList& XRef = FHost.SortXRef();
    XRef.Clear();
    for (int Row = 0; Row < FHost.RowCount(); ++Row)
        XRef.Add(Row);
}

void TGridSort::QSort()
{
    const int Col = FHost.SortSettings().GetColumn();
    if (!InGrid(Col))
        return;
    if (FHost.RowCount() != FHost.SortXRef().Count())
        InitSortXRef();
    FHost.SortIndexes().Clear();
    if (!HasRowsToOrder())
        return;
    TSortFrame Frame(FHost, FCounters, TSortFrame::TKind::Plain);
    const int Last = Frame.RowCount() - 1 - FHost.FixedFooters();
    SplitTornBlocks({{FHost.FixedRows(), Last}}, Frame.FirstColumnStays());
    SortRange(Col, FHost.FixedRows(), Last, Frame.PivotRow());
    Frame.Finish();
}

void TGridSort::QSortIndexed()
{
    if (FHost.RowCount() != FHost.SortXRef().Count())
        InitSortXRef();
    if (FHost.SortIndexes().Count() == 0)
        FHost.RaiseGridError("No indexes specified for indexed sort");
    if (!AnyIndexInGrid() || !HasRowsToOrder())
        return;
    TSortFrame Frame(FHost, FCounters, TSortFrame::TKind::Indexed);
    const int Last = Frame.RowCount() - 1 - FHost.FixedFooters();
    SplitTornBlocks({{FHost.FixedRows(), Last}}, Frame.FirstColumnStays());
    SortRange(-1, FHost.FixedRows(), Last, Frame.PivotRow());
    Frame.Finish();
}

void TGridSort::QSortGroup()
{
    SortGroups(false);
}

void TGridSort::QSortGroupIndexed()
{
    SortGroups(true);
}

void TGridSort::SortGroups(bool Indexed)
{
    if (FHost.RowCount() != FHost.SortXRef().Count())
        InitSortXRef();
    if (Indexed && FHost.SortIndexes().Count() == 0)
        FHost.RaiseGridError("No indexes specified for indexed sort");
    const int Col = Indexed ? -1 : FHost.SortSettings().GetColumn();
    if ((Indexed ? !AnyIndexInGrid() : !InGrid(Col)) || !HasRowsToOrder())
        return;
    TSortFrame Frame(FHost, FCounters, TSortFrame::TKind::Groups);
    const int First = FHost.FixedRows();
    const int Last = Frame.RowCount() - 1 - FHost.FixedFooters();
    int Deepest = -1;
    for (int Row = First; Row <= Last; ++Row)
        if (FHost.IsNode(Row))
            Deepest = std::max(Deepest, FHost.NodeLevel(Row));
    std::vector<TRowRange> Groups;
    for (int Row = First; Row <= Last; ++Row) {
        if (!FHost.IsNode(Row) || FHost.NodeContracted(Row) || FHost.NodeLevel(Row) != Deepest)
            continue;
        const int Span = FHost.NodeSpan(Row);
        if (Span - 1 > 1)
            Groups.push_back({Row + 1, std::min(Row + Span - 1, Last)});
    }
    SplitTornBlocks(Groups, Frame.FirstColumnStays());
    for (const TRowRange& Group : Groups)
        SortRange(Col, Group.First, Group.Last, Frame.PivotRow());
    Frame.Finish();
}

void TGridSort::QUnSort()
{
    TIntList& XRef = FHost.SortXRef();
    const int Rows = FHost.RowCount();
    // Rows came or went since the cross-reference was made: it no longer says where they were.
    if (Rows != XRef.Count()) {
        InitSortXRef();
        return;
    }
    std::vector<int> Places(static_cast<std::size_t>(Rows));
    for (int Row = 0; Row < Rows; ++Row)
        Places[static_cast<std::size_t>(Row)] = XRef.GetValue(Row);
    TSortFrame Frame(FHost, FCounters, TSortFrame::TKind::Unsort);
    SplitTornBlocks(RowsOutOfPlace(Places), Frame.FirstColumnStays());
    const TPlannedSwaps Planned(*this);
    UnsortRows(Places, 0, Rows - 1, [this](int A, int B) { FHost.SortSwapRows(A, B); });
    Frame.Finish();
}

void TGridSort::BarePass(int Col, int Left, int Right)
{
    if (Right < Left)
        return;
    CheckRow(Left);
    CheckRow(Right);
    const int Rows = FHost.RowCount();
    SplitTornBlocks({{Left, Right}}, false);
    FHost.OpenScratchRows(TSortHost::ScratchRows);
    try {
        SortRange(Col, Left, Right, Rows + 1);
    } catch (...) {
        FHost.CloseScratchRows(TSortHost::ScratchRows);
        FHost.RowsReordered();
        throw;
    }
    FHost.CloseScratchRows(TSortHost::ScratchRows);
    FHost.RowsReordered();
}

void TGridSort::QuickSort(int Col, int Left, int Right)
{
    if (InGrid(Col))
        BarePass(Col, Left, Right);
}

void TGridSort::QuickSortIndexed(int Left, int Right)
{
    if (FHost.SortIndexes().Count() == 0)
        FHost.RaiseGridError("No indexes specified for indexed sort");
    if (AnyIndexInGrid())
        BarePass(-1, Left, Right);
}

bool TGridSort::SortLine(int Col, int ARow1, int ARow2)
{
    CheckRow(ARow1);
    CheckRow(ARow2);
    TSortComparer Cells(FHost, FCounters);
    for (int C = Col; InGrid(C); ++C) {
        const int Result = Cells.CompareCells(C, ARow1, ARow2, FHost.SortSettings().GetDirection());
        if (Result == FCounters.SortDir) {
            FHost.SortSwapRows(ARow1, ARow2);
            return true;
        }
        if (Result != 0)
            return false;
    }
    return false;
}

void TGridSort::Sort(int Column, TSortDirection Direction)
{
    TSortSettings& Settings = FHost.SortSettings();
    Settings.SetColumn(Column);
    Settings.SetDirection(Direction);
    FHost.QSort();
}

void TGridSort::SortByColumn(int Col)
{
    if (FHost.RowCount() <= 1)
        return;
    FHost.SortSettings().SetColumn(Col);
    FHost.QSort();
}

void TGridSort::SwapRows(int ARow1, int ARow2)
{
    const TSwapPlan Plan = FPlan ? *FPlan : SwapPlan();
    if (!FPlan) {
        CheckRow(ARow1);
        CheckRow(ARow2);
    }
    ++FCounters.Swaps;
    TIntList& XRef = *Plan.XRef;
    if (ARow1 < XRef.Count() && ARow2 < XRef.Count()) {
        const int Held = XRef.GetValue(ARow1);
        XRef.SetValue(ARow1, XRef.GetValue(ARow2));
        XRef.SetValue(ARow2, Held);
    }
    if (Plan.SingleColumn) {
        if (InGrid(Plan.Column))
            ExchangeColumnCells(Plan.Column, ARow1, ARow2);
        return;
    }
    FHost.ExchangeStoredRows(ARow1, ARow2);
    if (Plan.Heights) {
        const int Height1 = FHost.RowHeight(ARow1);
        const int Height2 = FHost.RowHeight(ARow2);
        if (Height1 != Height2) {
            FHost.SetRowHeight(ARow1, Height2);
            FHost.SetRowHeight(ARow2, Height1);
        }
    }
    if (Plan.Selection)
        FHost.ExchangeRowSelection(ARow1, ARow2);
    if (Plan.Modified)
        FHost.ExchangeRowModified(ARow1, ARow2);
    if (FCounters.SortRow == ARow1)
        FCounters.SortRow = ARow2;
    else if (FCounters.SortRow == ARow2)
        FCounters.SortRow = ARow1;
}

void TGridSort::ExchangeColumnCells(int ACol, int ARow1, int ARow2)
{
    if (FHost.HasMergedBlocks()) {
        FHost.SplitCells(ACol, ARow1);
        FHost.SplitCells(ACol, ARow2);
    }
    const std::string Text = FHost.RawText(ACol, ARow1);
    FHost.SetRawText(ACol, ARow1, FHost.RawText(ACol, ARow2));
    FHost.SetRawText(ACol, ARow2, Text);
    plat::TObject* Object = FHost.RawObject(ACol, ARow1);
    FHost.SetRawObject(ACol, ARow1, FHost.RawObject(ACol, ARow2));
    FHost.SetRawObject(ACol, ARow2, Object);
}

}  // namespace skelda::grid
