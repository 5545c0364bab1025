#include "grid/data/sort/TGridSort.h"

#include "grid/data/sort/QuickSortLoops.h"
#include "grid/data/sort/TSortComparer.h"
#include "grid/data/sort/TSortFrame.h"
#include "grid/data/sort/TSortHost.h"
#include "grid/data/sort/TSortKeyCache.h"
#include "grid/support/TIntList.h"
#include "grid/support/TSortIndexList.h"
#include "platform/core/ScopedRestore.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <type_traits>
#include <utility>

namespace skelda::grid {

namespace {

void FollowExchange(TSortComparer&, TShownRow, TShownRow) {}
void FollowExchange(TSortKeyCache& Keys, TShownRow ARow1, TShownRow ARow2) { Keys.Exchange(ARow1, ARow2); }

// Ranges ascending and apart.
bool MeetsRows(const TStoredBlock& Block, const std::vector<TGridSort::TRowRange>& Ranges)
{
    const auto Range = std::lower_bound(Ranges.begin(), Ranges.end(), Block.Top,
                                        [](const TGridSort::TRowRange& R, TShownRow ARow) { return R.Last < ARow; });
    return Range != Ranges.end() && Range->First <= Block.Bottom;
}

// The rows between the first and the last that an unsort moves: APlaces holds, by row, the row
// it goes back to.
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
    return {{TShownRow(static_cast<int>(First)), TShownRow(static_cast<int>(Last))}};
}

// Whole rows carry a block that lies in one row, unless column 0 stays: its cells travel with the
// exchanges and are put back afterwards, leaving the rest of a block behind. One column's cells
// alone tear every block holding one of them.
bool TornByExchanges(const TStoredBlock& Block, bool ASingleColumn, TRealCol AColumn, bool AFirstColumnStays)
{
    if (ASingleColumn)
        return Block.Left <= AColumn && AColumn <= Block.Right;
    return Block.Top != Block.Bottom || (AFirstColumnStays && Block.Left == TRealCol(0));
}

}  // namespace

// What one pass answers the quick-sort loops: the comparisons of TCompare (cell by cell, or by
// keys) by one column, or by the sort index list without one.
template <typename TCompare>
class TPassOrder {
public:
    TPassOrder(TGridSort& ASort, TCompare& ACompare, std::optional<TRealCol> ACol, TShownRow AScratchRow)
        : FSort(ASort), FCompare(ACompare), FCol(ACol), FScratchRow(AScratchRow)
    {
    }

    int BeginPartition()
    {
        FSort.FCounters.SortDir = FSort.FHost.SortSettings().GetDirection() == sdDescending ? -1 : 1;
        return FCol ? FSort.FCounters.SortDir : 1;
    }
    TShownRow TakePivot(TShownRow ARow)
    {
        if constexpr (std::is_same_v<TCompare, TSortKeyCache>)
            FCompare.TakePivot(ARow);
        else
            FSort.CopyToScratch(ARow, FScratchRow);
        return FScratchRow;
    }
    int Compare(TShownRow A, TShownRow B)
    {
        return FCol ? FCompare.CompareRows(*FCol, A, B) : FCompare.CompareRowsIndexed(0, A, B);
    }
    // A pass by keys scans a column of plain numbers or ranks without going through Compare per
    // row;
    // other columns take the loops' own scans.
    TShownRow ScanUp(TShownRow Pivot, TShownRow I, TShownRow R, int After)
        requires std::is_same_v<TCompare, TSortKeyCache>
    {
        if (FCol && FCompare.ScansKeys(*FCol))
            return FCompare.ScanUp(*FCol, Pivot, I, R, After);
        while (Compare(Pivot, I) == After && I < R)
            ++I;
        return I;
    }
    TShownRow ScanDown(TShownRow Pivot, TShownRow J, TShownRow L, int After)
        requires std::is_same_v<TCompare, TSortKeyCache>
    {
        if (FCol && FCompare.ScansKeys(*FCol))
            return FCompare.ScanDown(*FCol, Pivot, J, L, After);
        while (Compare(J, Pivot) == After && J > L)
            --J;
        return J;
    }
    // The single-column pass leaves rows that compare equal where they are.
    bool MaySwap(TShownRow A, TShownRow B) { return !FCol || Compare(A, B) != 0; }
    void Swap(TShownRow A, TShownRow B)
    {
        if (RowsStay())
            ++FSort.FCounters.Swaps;
        else
            FSort.FHost.SortSwapRows(A, B);
        FollowExchange(FCompare, A, B);
    }

private:
    bool RowsStay() const
    {
        if constexpr (std::is_same_v<TCompare, TSortKeyCache>)
            return FCompare.RowsStay();
        return false;
    }

    TGridSort& FSort;
    TCompare& FCompare;
    std::optional<TRealCol> FCol;
    TShownRow FScratchRow;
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
    return {&FHost.SortXRef(), Settings.GetSingleColumn(), TRealCol(Settings.GetColumn()),
            FHost.DisjunctRowSelect() && FHost.MoveRowOnSort(), FHost.RowsMayCarryMarks(), FHost.RowHeightsDiffer()};
}

bool TGridSort::InGrid(TRealCol ACol) const
{
    return ACol.Index() >= 0 && ACol.Index() < FHost.TotalColCount();
}

std::optional<TRealCol> TGridSort::FirstIndexInGrid() const
{
    const TSortIndexList& Indexes = FHost.SortIndexes();
    for (int I = 0; I < Indexes.Count(); ++I)
        if (const TRealCol Col(Indexes.GetSortColumn(I)); InGrid(Col))
            return Col;
    return std::nullopt;
}

bool TGridSort::AnyIndexInGrid() const
{
    return FirstIndexInGrid().has_value();
}

// Two normal rows at least, fixed footers not counted: else no frame is opened, which would move
// a current cell parked beyond the rows of a grid without normal rows.
bool TGridSort::HasRowsToOrder() const
{
    return FHost.RowCount() - FHost.FixedFooters() - FHost.FixedRows() > 1;
}

void TGridSort::CheckRow(TShownRow ARow) const
{
    if (ARow.Index() < 0 || ARow.Index() >= FHost.RowCount())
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

void TGridSort::SortRange(std::optional<TRealCol> Col, TShownRow Left, TShownRow Right, TShownRow AScratchRow)
{
    if (Right <= Left)
        return;
    const plat::TScopedRestore Ordering(FOrdering, true);
    if (ReadsKeysOnce()) {
        const TPlannedSwaps Planned(*this);
        // A pass by the sort index list runs only while an index names a column of the grid.
        // Where no override of SortSwapRows watches the exchanges, they move the keys alone and
        // every row moves once at the end: a row exchange costs more than the whole pass's
        // arithmetic on the keys.
        // The cross-reference then follows by one gather, which needs an entry for every row and
        // no listener, who hears the two writes of each exchange.
        const TIntList& XRef = FHost.SortXRef();
        const bool RowsStay = FHost.SortSwapRowsIsOwn() && Right.Index() < XRef.Count() && !XRef.OnChange;
        std::vector<int> Origins;
        {
            TSortKeyCache Keys(FHost, FCounters, Left, Right, AScratchRow, Col ? *Col : FirstIndexInGrid().value(),
                               RowsStay, Col.has_value());
            SortRangeWith(Keys, Col, Left, Right, AScratchRow);
            Origins = Keys.TakeOrigins();
        }
        // The keys are gone before the rows move: placing them takes room for a row per row.
        if (RowsStay)
            PlaceRows(Left, Origins);
    } else {
        TSortComparer Cells(FHost, FCounters);
        SortRangeWith(Cells, Col, Left, Right, AScratchRow);
    }
}

template <typename TCompare>
void TGridSort::SortRangeWith(TCompare& Compare, std::optional<TRealCol> Col, TShownRow Left, TShownRow Right,
                              TShownRow AScratchRow)
{
    TPassOrder<TCompare> Order(*this, Compare, Col, AScratchRow);
    if constexpr (std::is_same_v<TCompare, TSortKeyCache>) {
        if (Col && Compare.SortsByKeys(*Col)) {
            Compare.SortByKeys(*Col, Order.BeginPartition());
            return;
        }
    }
    QuickSortRows(Order, Left, Right);
}

// The pivot's copy: what the comparisons read of the row, its object slots shared, not owned.
void TGridSort::CopyToScratch(TShownRow ARow, TShownRow AScratchRow)
{
    const bool Shown = FHost.SortSettings().GetSortOnVirtualCells() && !FHost.DisplayTextIsStored();
    const int Cols = FHost.TotalColCount();
    for (TRealCol Col(0); Col.Index() < Cols; ++Col) {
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
    for (const TStoredBlock& Block : FHost.MergedBlocks())
        if (MeetsRows(Block, Ranges) &&
            TornByExchanges(Block, Settings.GetSingleColumn(), TRealCol(Settings.GetColumn()), AFirstColumnStays))
            FHost.SplitCells(Block.Left, Block.Top);
}

void TGridSort::InitSortXRef()
{
    TIntList& XRef = FHost.SortXRef();
    XRef.Clear();
    for (int Row = 0; Row < FHost.RowCount(); ++Row)
        XRef.Add(Row);
    FHiddenAtXRef = FHost.HiddenRealRows();
}

// Rows hidden, or shown, since the cross-reference was made stand where other rows stood then;
// once the same rows are hidden again, every row is back at its place.
bool TGridSort::XRefFitsShownRows() const
{
    return FHost.SortXRef().Count() == FHost.RowCount() && FHost.HiddenRealRows() == FHiddenAtXRef;
}

void TGridSort::FitXRefToShownRows()
{
    if (!XRefFitsShownRows())
        InitSortXRef();
}

// The normal rows of the rows a frame opened over.
TGridSort::TRowRange TGridSort::NormalRows(const TSortFrame& AFrame) const
{
    return {TShownRow(FHost.FixedRows()), TShownRow(AFrame.RowCount() - 1 - FHost.FixedFooters())};
}

bool TGridSort::MovesNodeColumn() const
{
    const TSortSettings& Settings = FHost.SortSettings();
    const bool FirstStays = Settings.GetNormalCellsOnly() && FHost.FixedCols() > 0;
    const bool OtherColumnAlone = Settings.GetSingleColumn() && Settings.GetColumn() != 0;
    return !FirstStays && !OtherColumnAlone;
}

bool TGridSort::FreeRowsToOrder(TShownRow AFirst, TShownRow ALast)
{
    if (!MovesNodeColumn() || ALast <= AFirst)
        return true;
    return FHost.ExpandNodesOver(AFirst, ALast);
}

bool TGridSort::FreeNormalRows()
{
    if (!HasRowsToOrder())
        return true;
    if (!FreeRowsToOrder(TShownRow(FHost.FixedRows()), TShownRow(FHost.RowCount() - 1 - FHost.FixedFooters())))
        return false;
    FitXRefToShownRows();
    return true;
}

void TGridSort::QSort()
{
    const TRealCol Col(FHost.SortSettings().GetColumn());
    if (!InGrid(Col))
        return;
    FitXRefToShownRows();
    FHost.SortIndexes().Clear();
    if (!HasRowsToOrder() || !FreeNormalRows())
        return;
    TSortFrame Frame(FHost, FCounters, TSortFrame::TKind::Plain);
    const TRowRange Rows = NormalRows(Frame);
    SplitTornBlocks({Rows}, Frame.FirstColumnStays());
    SortRange(Col, Rows.First, Rows.Last, Frame.PivotRow());
    Frame.Finish();
}

void TGridSort::QSortIndexed()
{
    FitXRefToShownRows();
    if (FHost.SortIndexes().Count() == 0)
        FHost.RaiseGridError("No indexes specified for indexed sort");
    if (!AnyIndexInGrid() || !HasRowsToOrder() || !FreeNormalRows())
        return;
    TSortFrame Frame(FHost, FCounters, TSortFrame::TKind::Indexed);
    const TRowRange Rows = NormalRows(Frame);
    SplitTornBlocks({Rows}, Frame.FirstColumnStays());
    SortRange(std::nullopt, Rows.First, Rows.Last, Frame.PivotRow());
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
    FitXRefToShownRows();
    if (Indexed && FHost.SortIndexes().Count() == 0)
        FHost.RaiseGridError("No indexes specified for indexed sort");
    const std::optional<TRealCol> Col =
        Indexed ? std::nullopt : std::optional<TRealCol>(TRealCol(FHost.SortSettings().GetColumn()));
    if ((Col ? !InGrid(*Col) : !AnyIndexInGrid()) || !HasRowsToOrder())
        return;
    // Rows shown by a node expanded there may make other groups: they are looked for again.
    const TShownRow FirstNormal(FHost.FixedRows());
    for (int Shown = -1; Shown != FHost.RowCount();) {
        Shown = FHost.RowCount();
        std::vector<std::pair<TRealRow, TRealRow>> Reals;
        for (const TRowRange& Group : GroupsAmong({FirstNormal, TShownRow(Shown - 1 - FHost.FixedFooters())}))
            Reals.emplace_back(FHost.ToReal(Group.First), FHost.ToReal(Group.Last));
        for (const auto& [First, Last] : Reals)
            if (!FreeRowsToOrder(FHost.ToShown(First), FHost.ToShown(Last)))
                return;
    }
    FitXRefToShownRows();
    TSortFrame Frame(FHost, FCounters, TSortFrame::TKind::Groups);
    const std::vector<TRowRange> Groups = GroupsAmong(NormalRows(Frame));
    SplitTornBlocks(Groups, Frame.FirstColumnStays());
    for (const TRowRange& Group : Groups)
        SortRange(Col, Group.First, Group.Last, Frame.PivotRow());
    Frame.Finish();
}

std::vector<TGridSort::TRowRange> TGridSort::GroupsAmong(TRowRange ARows)
{
    const auto [First, Last] = ARows;
    int Deepest = -1;
    for (TShownRow Row = First; Row <= Last; ++Row)
        if (FHost.IsNode(Row))
            Deepest = std::max(Deepest, FHost.NodeLevel(Row));
    std::vector<TRowRange> Groups;
    for (TShownRow Row = First; Row <= Last; ++Row) {
        if (!FHost.IsNode(Row) || FHost.NodeContracted(Row) || FHost.NodeLevel(Row) != Deepest)
            continue;
        const int Span = FHost.NodeSpan(Row);
        if (Span - 1 > 1)
            Groups.push_back({Row + 1, std::min(Row + (Span - 1), Last)});
    }
    return Groups;
}

void TGridSort::QUnSort()
{
    TIntList& XRef = FHost.SortXRef();
    const int Rows = FHost.RowCount();
    // Rows came or went, or other rows are hidden, since the cross-reference was made: it no
    // longer says where they were.
    if (!XRefFitsShownRows()) {
        InitSortXRef();
        return;
    }
    std::vector<int> Places(static_cast<std::size_t>(Rows));
    for (int Row = 0; Row < Rows; ++Row)
        Places[static_cast<std::size_t>(Row)] = XRef.GetValue(Row);
    // Rows the outline hides may not stay behind their node, and a node expanded would change the
    // rows shown, of which the cross-reference then says nothing: with a contracted node among the
    // rows that would move, the cross-reference no longer fits either.
    const std::vector<TRowRange> OutOfPlace = RowsOutOfPlace(Places);
    if (!OutOfPlace.empty() && MovesNodeColumn() &&
        FHost.ContractedNodesOver(OutOfPlace.front().First, OutOfPlace.back().Last)) {
        InitSortXRef();
        return;
    }
    TSortFrame Frame(FHost, FCounters, TSortFrame::TKind::Unsort);
    SplitTornBlocks(OutOfPlace, Frame.FirstColumnStays());
    const TPlannedSwaps Planned(*this);
    const plat::TScopedRestore Ordering(FOrdering, true);
    UnsortRows(Places, TShownRow(0), TShownRow(Rows - 1),
               [this](TShownRow A, TShownRow B) { FHost.SortSwapRows(A, B); });
    Frame.Finish();
}

void TGridSort::BarePass(std::optional<TRealCol> Col, TShownRow Left, TShownRow Right)
{
    if (Right < Left)
        return;
    CheckRow(Left);
    CheckRow(Right);
    // The pass orders the rows named, and those a node expanded first shows between them.
    const TRealRow RealLeft = FHost.ToReal(Left);
    const TRealRow RealRight = FHost.ToReal(Right);
    if (!FreeRowsToOrder(Left, Right))
        return;
    Left = FHost.ToShown(RealLeft);
    Right = FHost.ToShown(RealRight);
    // The pivot's copy lies in the middle scratch row.
    const TShownRow PivotRow(FHost.RowCount() + 1);
    SplitTornBlocks({{Left, Right}}, false);
    FHost.OpenScratchRows(TSortHost::ScratchRows);
    try {
        SortRange(Col, Left, Right, PivotRow);
    } catch (...) {
        FHost.CloseScratchRows(TSortHost::ScratchRows);
        FHost.RowsReordered();
        throw;
    }
    FHost.CloseScratchRows(TSortHost::ScratchRows);
    FHost.RowsReordered();
}

void TGridSort::QuickSort(TRealCol Col, TShownRow Left, TShownRow Right)
{
    if (InGrid(Col))
        BarePass(Col, Left, Right);
}

void TGridSort::QuickSortIndexed(TShownRow Left, TShownRow Right)
{
    if (FHost.SortIndexes().Count() == 0)
        FHost.RaiseGridError("No indexes specified for indexed sort");
    if (AnyIndexInGrid())
        BarePass(std::nullopt, Left, Right);
}

bool TGridSort::SortLine(TRealCol Col, TShownRow ARow1, TShownRow ARow2)
{
    CheckRow(ARow1);
    CheckRow(ARow2);
    TSortComparer Cells(FHost, FCounters);
    for (TRealCol C = Col; InGrid(C); ++C) {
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

void TGridSort::Sort(TRealCol Column, TSortDirection Direction)
{
    TSortSettings& Settings = FHost.SortSettings();
    Settings.SetColumn(Column.Index());
    Settings.SetDirection(Direction);
    FHost.QSort();
}

void TGridSort::SortByColumn(TRealCol Col)
{
    if (FHost.RowCount() <= 1)
        return;
    FHost.SortSettings().SetColumn(Col.Index());
    FHost.QSort();
}

// The row that began the pass at Left + AOrigins[At] goes to Left + At, with its entry of the
// cross-reference and SortRow as the exchanges would have taken them; a row already at its place
// stays, so each row moves at most once.
void TGridSort::PlaceRows(TShownRow ALeft, const std::vector<int>& AOrigins)
{
    const std::size_t Count = AOrigins.size();
    TIntList& XRef = *FPlan->XRef;
    std::vector<int> Held(Count);
    for (std::size_t Place = 0; Place < Count; ++Place)
        Held[Place] = XRef.GetValue(ALeft.Index() + static_cast<int>(Place));
    for (std::size_t Place = 0; Place < Count; ++Place)
        if (const int Origin = AOrigins[Place]; Origin != static_cast<int>(Place))
            XRef.SetValue(ALeft.Index() + static_cast<int>(Place), Held[static_cast<std::size_t>(Origin)]);
    const int SortRowOrigin = FCounters.SortRow - ALeft;
    if (SortRowOrigin >= 0 && SortRowOrigin < static_cast<int>(Count))
        FCounters.SortRow =
            ALeft + static_cast<int>(std::find(AOrigins.begin(), AOrigins.end(), SortRowOrigin) - AOrigins.begin());
    // Where no height, flag or mark goes along, the stored rows follow their permutation in one
    // go; else each row moves by an exchange with what it carries.
    if (!FPlan->Heights && !FPlan->Selection && !FPlan->Marks && FHost.PlaceStoredRows(ALeft, AOrigins))
        return;
    // By origin, where the row stands now; by position, the origin of the row there.
    std::vector<int>& At = Held;
    std::vector<int> Holds(Count);
    std::iota(At.begin(), At.end(), 0);
    std::iota(Holds.begin(), Holds.end(), 0);
    for (std::size_t Place = 0; Place < Count; ++Place) {
        const int Wanted = AOrigins[Place];
        const int From = At[static_cast<std::size_t>(Wanted)];
        const int Here = static_cast<int>(Place);
        if (From == Here)
            continue;
        MoveRowContents(*FPlan, ALeft + Here, ALeft + From);
        const int Displaced = Holds[Place];
        Holds[static_cast<std::size_t>(From)] = Displaced;
        At[static_cast<std::size_t>(Displaced)] = From;
        Holds[Place] = Wanted;
        At[static_cast<std::size_t>(Wanted)] = Here;
    }
}

void TGridSort::SwapRows(TShownRow ARow1, TShownRow ARow2)
{
    const TSwapPlan Plan = FPlan ? *FPlan : SwapPlan();
    if (!FPlan) {
        CheckRow(ARow1);
        CheckRow(ARow2);
    }
    // An exchange asked for by itself, outside a pass, frees its two rows as a pass frees its
    // range before it starts.
    if (!FOrdering) {
        const TRealRow Real1 = FHost.ToReal(ARow1);
        const TRealRow Real2 = FHost.ToReal(ARow2);
        if (!FreeRowsToOrder(ARow1, ARow1) || !FreeRowsToOrder(ARow2, ARow2))
            return;
        ARow1 = FHost.ToShown(Real1);
        ARow2 = FHost.ToShown(Real2);
    }
    ++FCounters.Swaps;
    MoveRows(Plan, ARow1, ARow2);
}

void TGridSort::MoveRows(const TSwapPlan& Plan, TShownRow ARow1, TShownRow ARow2)
{
    TIntList& XRef = *Plan.XRef;
    if (ARow1.Index() < XRef.Count() && ARow2.Index() < XRef.Count()) {
        const int Held = XRef.GetValue(ARow1.Index());
        XRef.SetValue(ARow1.Index(), XRef.GetValue(ARow2.Index()));
        XRef.SetValue(ARow2.Index(), Held);
    }
    if (Plan.SingleColumn) {
        if (InGrid(Plan.Column))
            ExchangeColumnCells(Plan.Column, ARow1, ARow2);
        return;
    }
    MoveRowContents(Plan, ARow1, ARow2);
    if (FCounters.SortRow == ARow1)
        FCounters.SortRow = ARow2;
    else if (FCounters.SortRow == ARow2)
        FCounters.SortRow = ARow1;
}

void TGridSort::MoveRowContents(const TSwapPlan& Plan, TShownRow ARow1, TShownRow ARow2)
{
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
    if (Plan.Marks)
        FHost.ExchangeRowMarks(ARow1, ARow2);
}

void TGridSort::ExchangeColumnCells(TRealCol ACol, TShownRow ARow1, TShownRow ARow2)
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
