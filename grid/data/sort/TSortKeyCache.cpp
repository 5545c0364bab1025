#include "grid/data/sort/TSortKeyCache.h"

#include "grid/data/sort/QuickSortLoops.h"
#include "grid/data/sort/TSortCounters.h"
#include "grid/data/sort/TSortHost.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TSortIndexList.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <random>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace skelda::grid {

TSortKeyCache::TSortKeyCache(TSortHost& AHost, TSortCounters& ACounters, TShownRow ALeft, TShownRow ARight,
                             TShownRow AScratchRow, TRealCol AFirstCol, bool ARowsStay, bool AByColumn)
    : FHost(AHost)
    , FCounters(ACounters)
    // Where every cell shows its stored text, the stored text is read: the shown one asks for
    // the cell's object at every cell.
    , FReader(AHost, AHost.SortSettings().GetSortOnVirtualCells() && !AHost.DisplayTextIsStored())
    , FLeft(ALeft)
    , FScratchRow(AScratchRow)
    , FColCount(AHost.TotalColCount())
    , FFirstCol(AFirstCol)
    , FRowsStay(ARowsStay)
    , FOrigin(static_cast<std::size_t>(std::max(ARight - ALeft + 1, 0)))
    , FColumns(static_cast<std::size_t>(std::max(FColCount, 0)))
{
    const TSortSettings& Settings = FHost.SortSettings();
    FFull = Settings.GetFull();
    FIgnoreCase = Settings.GetIgnoreCase();
    FIgnoreBlanks = Settings.GetIgnoreBlanks();
    FBlanksLast = Settings.GetBlankPos() == blLast;
    FDescending = Settings.GetDirection() == sdDescending;
    std::iota(FOrigin.begin(), FOrigin.end(), 0);
    FCompared.resize(FColumns.size());
    for (TRealCol Col(0); Col.Index() < FColCount; ++Col)
        FCompared[static_cast<std::size_t>(Col.Index())] = FHost.IsIgnoredColumn(Col) ? 0 : 1;
    FComparedFrom.assign(FCompared.size() + 1, 0);
    for (std::size_t Col = FCompared.size(); Col-- > 0;)
        FComparedFrom[Col] = FComparedFrom[Col + 1] + FCompared[Col];
    if (const TColumn& First = Column(FFirstCol); First.Compared)
        FFirstKeys = &First.Keys;
    if (AByColumn && FFull && FFirstKeys && FFirstCol.Index() + 1 < FColCount)
        ReadTiedColumnsAhead();
}

// Read cell by cell once rows moved, a column costs a scattered lookup and an allocation per
// cell, and most of its cells when ties are frequent: then it is read whole, in the grid's order,
// before the first exchange. Pairs of a sample of rows tell: a column whose values repeat often
// ties a few of the sample's pairs (a thousand values about 130 of 512 rows' pairs), a column of
// distinct values none, and its neighbours are then read only as ties reach them.
void TSortKeyCache::ReadTiedColumnsAhead()
{
    constexpr std::size_t Sampled = 512;
    constexpr std::size_t FrequentTies = 4;
    const std::size_t Rows = FOrigin.size();
    std::vector<int> Slots;
    if (Rows <= Sampled) {
        Slots.resize(Rows);
        std::iota(Slots.begin(), Slots.end(), 0);
    } else {
        // Rows at random, the same every sort: rows at even steps can meet values that come
        // round with the same step, and never a tie among them.
        std::minstd_rand Random(Rows);
        std::uniform_int_distribution<int> Slot(0, static_cast<int>(Rows) - 1);
        for (std::size_t K = 0; K < Sampled; ++K)
            Slots.push_back(Slot(Random));
        std::sort(Slots.begin(), Slots.end());
        Slots.erase(std::unique(Slots.begin(), Slots.end()), Slots.end());
    }
    std::vector<std::pair<int, int>> Tied;
    for (std::size_t A = 0; A < Slots.size(); ++A)
        for (std::size_t B = A + 1; B < Slots.size(); ++B)
            if (FFirstKeys->Compare(Slots[A], Slots[B], FDescending) == 0)
                Tied.emplace_back(Slots[A], Slots[B]);
    // Rows that tie often are compared often: by rank, each comparison is one of integers and
    // each exchange moves one.
    if (Tied.size() >= FrequentTies)
        Column(FFirstCol).Keys.Rank();
    TRealCol FoldEnd = FFirstCol + 1;
    int Ranked = 0;
    for (TRealCol Col = FFirstCol + 1; Col.Index() < FColCount && Tied.size() >= FrequentTies; ++Col) {
        TColumn& C = Column(Col);
        if (!C.Compared)
            continue;
        ReadWhole(C, Col);
        std::erase_if(Tied, [&](const std::pair<int, int>& Pair) {
            return C.Keys.Compare(Pair.first, Pair.second, FDescending) != 0;
        });
        // Plain numbers compare as fast as ranks, and are ranked only to be folded with the
        // columns after them.
        if (!C.Keys.Ranked() && (Tied.size() < FrequentTies || !C.Keys.Rank()))
            break;
        FoldEnd = Col + 1;
        ++Ranked;
    }
    // One column's ranks are already one integer per row.
    if (Ranked > 1)
        FoldRanks(FoldEnd);
}

// Column by column, the rows' group so far and their rank in the column, numbered again: rows
// share a group exactly when they are alike in every column folded. Ties need no more than that:
// rows that differ find the first column they differ in by its own ranks, which counts the
// comparisons as they fall.
void TSortKeyCache::FoldRanks(TRealCol AEnd)
{
    const std::size_t Rows = FOrigin.size();
    std::vector<std::uint32_t> Groups(Rows + 1, 0);
    std::unordered_map<std::uint64_t, std::uint32_t> Numbers;
    for (TRealCol Col = FFirstCol + 1; Col < AEnd; ++Col) {
        const TColumn& C = Column(Col);
        if (!C.Compared)
            continue;
        Numbers.clear();
        for (std::size_t I = 0; I < Rows; ++I) {
            const std::uint64_t Pair =
                std::uint64_t{Groups[I]} << 32 | static_cast<std::uint32_t>(C.Keys.RankAt(static_cast<int>(I)));
            Groups[I] = Numbers.try_emplace(Pair, static_cast<std::uint32_t>(Numbers.size())).first->second;
        }
    }
    FFolded = std::move(Groups);
    FFoldEnd = AEnd;
    FNextKeys = nullptr;
}

TSortKeyCache::~TSortKeyCache() = default;

int TSortKeyCache::Origin(TShownRow ARow) const
{
    return ARow == FScratchRow ? FPivotOrigin : FOrigin[static_cast<std::size_t>(ARow - FLeft)];
}

TShownRow TSortKeyCache::GridRow(TShownRow ARow) const
{
    if (FRowsStay)
        return FLeft + Origin(ARow);
    return ARow == FScratchRow ? PivotRow() : ARow;
}

TSortKeyCache::TColumn& TSortKeyCache::Column(TRealCol ACol)
{
    if (ACol.Index() < 0 || ACol.Index() >= FColCount)
        return FOutside;
    std::unique_ptr<TColumn>& Slot = FColumns[static_cast<std::size_t>(ACol.Index())];
    if (!Slot) {
        Slot = std::make_unique<TColumn>();
        Open(*Slot, ACol);
    }
    return *Slot;
}

void TSortKeyCache::Open(TColumn& Column, TRealCol ACol)
{
    Column.Compared = FCompared[static_cast<std::size_t>(ACol.Index())] != 0;
    if (!Column.Compared)
        return;
    TSortColumnFormat& Format = Column.Format;
    Format.Style = FHost.SortSettings().GetAutoFormat() ? ssAutomatic : (FIgnoreCase ? ssAlphaNoCase : ssAlphabetic);
    FHost.CellFormat(ACol, Format.Style, Format.Prefix, Format.Suffix);
    if (Format.Style == ssAnsiAlphaCase || Format.Style == ssAnsiAlphaNoCase)
        Column.Collator.emplace(Format.Style == ssAnsiAlphaCase);
    if (ACol == FFirstCol)
        ReadWhole(Column, ACol);
}

// The rows as they stand now, each slot by its position; the pivot's slot from the row it
// copies, wherever that is.
void TSortKeyCache::ReadWhole(TColumn& Column, TRealCol ACol)
{
    const TSortColumnFormat& Format = Column.Format;
    // Once rows moved, they are read by their places when the pass began: reading them by
    // position would jump over the grid's memory at every row.
    std::vector<int> Order;
    if (FPivotOrigin >= 0) {
        Order.resize(FOrigin.size());
        for (std::size_t At = 0; At < FOrigin.size(); ++At)
            Order[static_cast<std::size_t>(FOrigin[At])] = static_cast<int>(At);
    }
    // Rows that stayed in the grid are read from their places when the pass began.
    Column.Keys.Read(FReader, Format, {Format.Style, FIgnoreCase, FIgnoreBlanks, FBlanksLast}, ACol, FLeft,
                     static_cast<int>(FOrigin.size()), Column.Collator ? &*Column.Collator : nullptr,
                     Order.empty() ? nullptr : &Order, FRowsStay && !Order.empty() ? &FOrigin : nullptr);
    // A column reached by ties is compared again and again between the same rows: ranked, each
    // comparison costs an integer comparison. The first column keeps its keys unless its ties
    // are frequent (ReadTiedColumnsAhead): a column of distinct values costs more to rank than
    // its comparisons save.
    if (ACol != FFirstCol && !Column.Keys.PlainNumbers())
        Column.Keys.Rank();
    if (FPivotOrigin >= 0)
        Column.Keys.CopyToPivot(FPivotAt);
    std::unordered_map<int, TCellKey>().swap(Column.Cells);
    Column.Whole = true;
    FWhole.push_back(&Column.Keys);
    if (ACol == FFirstCol + 1 && FFolded.empty())
        FNextKeys = &Column.Keys;
}

TSortKeyCache::TCellKey& TSortKeyCache::CellKey(TColumn& Column, TRealCol ACol, int AOrigin, TShownRow ARow)
{
    const auto [At, New] = Column.Cells.try_emplace(AOrigin);
    TCellKey& Cell = At->second;
    if (New) {
        Cell.Source = FReader.Text(ACol, ARow);
        Cell.Key.TextBlank = Cell.Source.empty();
    }
    return Cell;
}

// The parts of a cell reached by a tie are read as its comparisons come to need them, from the
// row wherever it is now.
void TSortKeyCache::Need(TCellKey& Cell, const TColumn& Column, TRealCol ACol, TShownRow Row, unsigned Parts)
{
    const unsigned Missing = Parts & ~Cell.Read;
    if (Missing == 0)
        return;
    unsigned Filled = 0;
    if (Missing & kpFacts)
        Filled = FReader.FillFacts(Cell.Key, Column.Format, ACol, Row, Cell.Source);
    if (const unsigned Rest = Missing & ~kpFacts & ~Filled)
        FReader.Fill(Cell.Key, Rest, Column.Format, FIgnoreCase, ACol, Row, Cell.Source,
                     Column.Collator ? &*Column.Collator : nullptr);
    Cell.Read |= Missing | Filled;
}

int TSortKeyCache::CompareCells(TColumn& Column, TRealCol ACol, TShownRow ARow1, TShownRow ARow2, bool Descending)
{
    ++FCounters.Compares;
    const TSortStyle Format = Column.Format.Style;
    // A column most rows tie in is read whole once an eighth of its cells was read one by one.
    if (!Column.Whole && Column.Cells.size() * 8 > FOrigin.size())
        ReadWhole(Column, ACol);
    if (Column.Whole)
        return Column.Keys.Ranked() ? Column.Keys.CompareRanked(Slot(ARow1), Slot(ARow2), Descending)
                                    : Column.Keys.Compare(Slot(ARow1), Slot(ARow2), Descending);
    // The cells are read from where the rows stand in the grid; the scratch row's from its
    // pivot's.
    const TShownRow Row1 = GridRow(ARow1);
    const TShownRow Row2 = GridRow(ARow2);
    TCellKey& A = CellKey(Column, ACol, Origin(ARow1), Row1);
    TCellKey& B = CellKey(Column, ACol, Origin(ARow2), Row2);
    if (Format == ssAutomatic || IsAlphaNumeric(Format)) {
        Need(A, Column, ACol, Row1, kpFacts);
        Need(B, Column, ACol, Row2, kpFacts);
    }
    const TSortKeyView ViewA(A.Key);
    const TSortKeyView ViewB(B.Key);
    const unsigned Parts = SortKeyPartsFor(ResolveSortStyle(Format, FIgnoreCase, ViewA, ViewB));
    Need(A, Column, ACol, Row1, Parts);
    Need(B, Column, ACol, Row2, Parts);
    return CompareSortKeys(Format, FIgnoreCase, ViewA, ViewB, FIgnoreBlanks, FBlanksLast, Descending);
}

// Every column ties between a row and the scratch row's copy of it, the blanks' rule included:
// such a comparison is counted column by column as the loops would make it, without reading
// columns that only this tie would reach (each pass compares every pivot with its own row).
int TSortKeyCache::CompareRowsFrom(TRealCol ACol, TShownRow ARow1, TShownRow ARow2)
{
    if (SameRow(ARow1, ARow2)) {
        if (ACol.Index() >= 0 && ACol.Index() < FColCount)
            FCounters.Compares += FFull ? FComparedFrom[static_cast<std::size_t>(ACol.Index())]
                                        : FCompared[static_cast<std::size_t>(ACol.Index())];
        return 0;
    }
    if (ACol == FFirstCol + 1 && !FFolded.empty() &&
        FFolded[static_cast<std::size_t>(Slot(ARow1))] == FFolded[static_cast<std::size_t>(Slot(ARow2))]) {
        // Rows alike in every folded column: counted as the comparisons of each.
        FCounters.Compares += FComparedFrom[static_cast<std::size_t>(ACol.Index())] -
                              FComparedFrom[static_cast<std::size_t>(FFoldEnd.Index())];
        if (FFoldEnd.Index() >= FColCount)
            return 0;
        ACol = FFoldEnd;
    }
    // Rows that differ in a folded column find it by the columns' own ranks, counted one by one.
    for (TRealCol Col = ACol;; ++Col) {
        TColumn& C = Column(Col);
        const int Result = C.Compared ? CompareCells(C, Col, ARow1, ARow2, FDescending) : 0;
        if (Result != 0 || !FFull || Col.Index() < 0 || Col.Index() >= FColCount - 1)
            return Result;
    }
}

int TSortKeyCache::CompareRowsIndexed(int Depth, TShownRow ARow1, TShownRow ARow2)
{
    const TSortIndexList& Indexes = FHost.SortIndexes();
    if (SameRow(ARow1, ARow2)) {
        for (int At = Depth; At < Indexes.Count(); ++At) {
            const TRealCol Col(Indexes.GetSortColumn(At));
            if (Col.Index() >= FColCount)
                continue;
            FCounters.Compares += FCompared[static_cast<std::size_t>(Col.Index())];
            if (!FFull)
                break;
        }
        return 0;
    }
    for (int At = Depth; At < Indexes.Count(); ++At) {
        const TRealCol Col(Indexes.GetSortColumn(At));
        if (Col.Index() >= FColCount)
            continue;
        const bool Descending = (static_cast<unsigned>(Indexes.GetValue(At)) & TSortIndexList::DescendingFlag) != 0;
        TColumn& C = Column(Col);
        const int Result = C.Compared ? CompareCells(C, Col, ARow1, ARow2, Descending) : 0;
        if (Result == 0 && FFull)
            continue;
        return Descending ? -Result : Result;
    }
    return 0;
}

void TSortKeyCache::TakePivot(TShownRow ARow)
{
    const auto At = static_cast<std::size_t>(ARow - FLeft);
    FPivotOrigin = FOrigin[At];
    FPivotAt = static_cast<int>(At);
    for (TSortKeyColumn* Keys : FWhole)
        Keys->CopyToPivot(static_cast<int>(At));
    if (!FFolded.empty())
        FFolded.back() = FFolded[At];
}

namespace {

// The first slot from ASlot by AStep, AEnd at the latest, whose key does not lie strictly on
// one side of the pivot's (below it when Below).
template <bool Below, typename TKey>
int PassKeys(const TKey* Numbers, TKey Pivot, int ASlot, int AEnd, int AStep)
{
    const auto Passes = [Pivot](TKey Value) { return static_cast<unsigned>(Below ? Value < Pivot : Value > Pivot); };
    // Four slots at a time without a branch for each: most runs end within four slots, so the
    // one branch per four is foreseen where a branch per slot is missed at the end of every run.
    while ((AEnd - ASlot) * AStep >= 4) {
        const unsigned Passed = Passes(Numbers[ASlot]) | Passes(Numbers[ASlot + AStep]) << 1 |
                                Passes(Numbers[ASlot + 2 * AStep]) << 2 | Passes(Numbers[ASlot + 3 * AStep]) << 3;
        const int Run = std::countr_one(Passed);
        if (Run < 4)
            return ASlot + Run * AStep;
        ASlot += 4 * AStep;
    }
    while (ASlot != AEnd && Passes(Numbers[ASlot]))
        ASlot += AStep;
    return ASlot;
}

// PassKeys by pairs: the first column's key, and on a tie the next column's, lie strictly on one
// side of the pivot's. Ties counts the rows passed that tie in the first column.
template <bool Below, typename TKey, typename TNext>
int PassPairs(const TKey* Keys, const TNext* Next, TKey Pivot, TNext PivotNext, int ASlot, int AEnd, int AStep,
              long long& Ties)
{
    for (; ASlot != AEnd; ASlot += AStep) {
        const TKey Key = Keys[ASlot];
        const bool Tie = Key == Pivot;
        const TNext After = Next[ASlot];
        const bool Passes = Below ? Key < Pivot || (Tie && After < PivotNext) : Key > Pivot || (Tie && After > PivotNext);
        if (!Passes)
            break;
        Ties += Tie;
    }
    return ASlot;
}

}  // namespace

// Where the first column's keys are plain numbers or ranks, a row whose key lies strictly on one
// side of the pivot's decides its comparison by that alone: such rows are compared here, the
// pivot's key held aside, and counted in one addition. A tie (which Full breaks on the next
// columns; the pivot's own row ties in every column) and the scan's last row take CompareRows.
TShownRow TSortKeyCache::Scan(TRealCol ACol, TShownRow APivot, TShownRow ARow, TShownRow ALast, int AAfter,
                              int AStep)
{
    if (ACol == FFirstCol && FFirstKeys && APivot == FScratchRow) {
        if (const double* Numbers = FFirstKeys->PlainNumbers())
            return ScanKeys(Numbers, ACol, APivot, ARow, ALast, AAfter, AStep);
        if (const int* Ranks = FFirstKeys->PlainRanks())
            return ScanKeys(Ranks, ACol, APivot, ARow, ALast, AAfter, AStep);
    }
    return ScanKeys(static_cast<const int*>(nullptr), ACol, APivot, ARow, ALast, AAfter, AStep);
}

template <typename TKey>
TShownRow TSortKeyCache::ScanKeys(const TKey* Keys, TRealCol ACol, TShownRow APivot, TShownRow ARow, TShownRow ALast,
                                  int AAfter, int AStep)
{
    const bool Up = AStep > 0;
    // Up, the pivot is compared with the row: it comes after (AAfter 1) a row whose key is
    // below its own. Down, the row is compared with the pivot.
    const bool Below = Up == (AAfter > 0);
    for (;;) {
        if (Keys) {
            // The pivot's own row holds the pivot's key, which ends the run as a tie.
            const TKey Pivot = Keys[Slot(FScratchRow)];
            const int End = ALast - FLeft;
            const int From = ARow - FLeft;
            int At = From;
            if (Up ? At < End : At > End)
                At = Below ? PassKeys<true>(Keys, Pivot, At, End, AStep) : PassKeys<false>(Keys, Pivot, At, End, AStep);
            FCounters.Compares += (At - From) * AStep;
            ARow = FLeft + At;
            if (At != End && (Below ? Keys[At] > Pivot : Keys[At] < Pivot)) {
                ++FCounters.Compares;
                return ARow;
            }
        }
        const int Result = Up ? CompareRows(ACol, APivot, ARow) : CompareRows(ACol, ARow, APivot);
        if (Result != AAfter || (Up ? ARow >= ALast : ARow <= ALast))
            return ARow;
        ARow += AStep;
    }
}

// QuickSortRows with TGridSort's pass order, its scans, exchanges and counts, run on the keys
// alone: a pass whose rows stay in place runs no code but this class's until it ends, so the
// direction stays as it was when the pass began and no exchange needs more than Exchange.
void TSortKeyCache::SortByKeys(TRealCol ACol, int AAfter)
{
    const auto ByDirection = [&](const auto* Keys, const auto* Next) {
        if (AAfter > 0)
            SortByKeys<true>(Keys, Next, ACol, AAfter);
        else
            SortByKeys<false>(Keys, Next, ACol, AAfter);
    };
    // Where ties are frequent the next column is read whole before the pass and breaks most of
    // them: its keys go along in the scans.
    const auto WithNext = [&](const auto* Keys) {
        if (FNextKeys && FFull) {
            if (const double* Numbers = FNextKeys->PlainNumbers())
                return ByDirection(Keys, Numbers);
            if (const int* Ranks = FNextKeys->PlainRanks())
                return ByDirection(Keys, Ranks);
        }
        ByDirection(Keys, static_cast<const void*>(nullptr));
    };
    if (const double* Numbers = FFirstKeys->PlainNumbers())
        WithNext(Numbers);
    else
        WithNext(FFirstKeys->PlainRanks());
}

// The order QuickSortRows reads in a keyed pass by the first column's keys, with the next
// column's (void without) breaking their ties: its scans and the check before an exchange
// compare the keys themselves; an exchange moves the keys alone.
template <bool Ascending, typename TKey, typename TNext>
class TSortKeyCache::TKeyedOrder {
public:
    TKeyedOrder(TSortKeyCache& ACache, const TKey* AKeys, const TNext* ANext, TRealCol ACol, int AAfter)
        : C(ACache), FKeys(AKeys), FNext(ANext), FCol(ACol), FAfter(AAfter)
    {
    }

    int BeginPartition() const { return FAfter; }
    TShownRow TakePivot(TShownRow ARow)
    {
        C.TakePivot(ARow);
        return C.FScratchRow;
    }
    int Compare(TShownRow A, TShownRow B) { return C.CompareRows(FCol, A, B); }
    // Scanning up, the pivot comes after the rows below it; down, the rows above it come after
    // the pivot.
    TShownRow ScanUp(TShownRow, TShownRow I, TShownRow R, int)
    {
        if constexpr (std::is_void_v<TNext>)
            return C.ScanPastKeys<Ascending, 1>(FKeys, FCol, I, R, FAfter);
        else
            return C.ScanPairs(FKeys, FNext, FCol, I, R, FAfter, 1);
    }
    TShownRow ScanDown(TShownRow, TShownRow J, TShownRow L, int)
    {
        if constexpr (std::is_void_v<TNext>)
            return C.ScanPastKeys<!Ascending, -1>(FKeys, FCol, J, L, FAfter);
        else
            return C.ScanPairs(FKeys, FNext, FCol, J, L, FAfter, -1);
    }
    bool MaySwap(TShownRow A, TShownRow B) { return C.DifferForSwap(FKeys, FNext, FCol, A, B); }
    void Swap(TShownRow A, TShownRow B)
    {
        ++C.FCounters.Swaps;
        C.Exchange(A, B);
    }

private:
    TSortKeyCache& C;
    const TKey* FKeys;
    const TNext* FNext;
    TRealCol FCol;
    int FAfter;
};

template <bool Ascending, typename TKey, typename TNext>
void TSortKeyCache::SortByKeys(const TKey* Keys, const TNext* Next, TRealCol ACol, int AAfter)
{
    TKeyedOrder<Ascending, TKey, TNext> Order(*this, Keys, Next, ACol, AAfter);
    QuickSortRows(Order, FLeft, FLeft + (static_cast<int>(FOrigin.size()) - 1));
}

// The scan from ARow by AStep to ALast: the rows whose key lies strictly on one side of the
// pivot's (below it when Below) inline, a tie or the last row by ScanTies.
template <bool Below, int AStep, typename TKey>
TShownRow TSortKeyCache::ScanPastKeys(const TKey* Keys, TRealCol ACol, TShownRow ARow, TShownRow ALast, int AAfter)
{
    const TKey Pivot = Keys[Slot(FScratchRow)];
    const int From = ARow - FLeft;
    const int End = ALast - FLeft;
    int At = From;
    if (AStep > 0 ? At < End : At > End)
        At = PassKeys<Below>(Keys, Pivot, At, End, AStep);
    FCounters.Compares += (At - From) * AStep;
    if (At != End && (Below ? Keys[At] > Pivot : Keys[At] < Pivot)) {
        ++FCounters.Compares;
        return FLeft + At;
    }
    return ScanTies(Keys, ACol, FLeft + At, ALast, AAfter, AStep);
}

// The scan from a row that ties with the pivot in the first column, or the last row.
template <typename TKey>
TShownRow TSortKeyCache::ScanTies(const TKey* Keys, TRealCol ACol, TShownRow ARow, TShownRow ALast, int AAfter,
                                  int AStep)
{
    // The next column's keys are read whole before the first exchange where ties are frequent,
    // or once ties read an eighth of its cells.
    if (FNextKeys && FFull) {
        if (const double* Numbers = FNextKeys->PlainNumbers())
            return ScanPairs(Keys, Numbers, ACol, ARow, ALast, AAfter, AStep);
        if (const int* Ranks = FNextKeys->PlainRanks())
            return ScanPairs(Keys, Ranks, ACol, ARow, ALast, AAfter, AStep);
    }
    return ScanKeys(Keys, ACol, FScratchRow, ARow, ALast, AAfter, AStep);
}

// ScanKeys where the next column, read whole, breaks the first column's ties: a row whose pair
// of keys lies strictly on one side of the pivot's is compared here, counted as CompareRows
// counts it (two comparisons for a tie in the first column). Rows alike in both, the pivot's
// own row among them, take CompareRows.
template <typename TKey, typename TNext>
[[gnu::always_inline]] inline TShownRow TSortKeyCache::ScanPairs(const TKey* Keys, const TNext* Next, TRealCol ACol,
                                                                 TShownRow ARow, TShownRow ALast, int AAfter, int AStep)
{
    // Most scans stop on keys after a row or two, tens of millions of times a sort: that road is
    // inlined into the loops (forced: the compiler's own measure leaves a call and its prologue
    // per scan, a sixth of the loops' time), and rows alike in both keys go on out of line.
    if (PassPairsTo(Keys, Next, ARow, ALast, AAfter, AStep))
        return ARow;
    return ScanPairTies(Keys, Next, ACol, ARow, ALast, AAfter, AStep);
}

// From ARow, moved to where the keys stop the scan: true when they decide that it stops there,
// counted; false at the last row or at a row alike in both keys, not yet compared.
template <typename TKey, typename TNext>
[[gnu::always_inline]] inline bool TSortKeyCache::PassPairsTo(const TKey* Keys, const TNext* Next, TShownRow& ARow,
                                                              TShownRow ALast, int AAfter, int AStep)
{
    const bool Up = AStep > 0;
    const bool Below = Up == (AAfter > 0);
    const int PivotSlot = Slot(FScratchRow);
    const TKey Pivot = Keys[PivotSlot];
    const TNext PivotNext = Next[PivotSlot];
    const int End = ALast - FLeft;
    const int From = ARow - FLeft;
    int At = From;
    long long Ties = 0;
    if (Up ? At < End : At > End)
        At = Below ? PassPairs<true>(Keys, Next, Pivot, PivotNext, At, End, AStep, Ties)
                   : PassPairs<false>(Keys, Next, Pivot, PivotNext, At, End, AStep, Ties);
    FCounters.Compares += (At - From) * AStep + Ties;
    ARow = FLeft + At;
    if (At == End)
        return false;
    const TKey Key = Keys[At];
    if (Below ? Key > Pivot : Key < Pivot) {
        ++FCounters.Compares;
        return true;
    }
    if (Key == Pivot && (Below ? Next[At] > PivotNext : Next[At] < PivotNext)) {
        FCounters.Compares += 2;
        return true;
    }
    return false;
}

// ScanPairs on from a row alike in both keys or the last row, each such row by CompareRows.
template <typename TKey, typename TNext>
TShownRow TSortKeyCache::ScanPairTies(const TKey* Keys, const TNext* Next, TRealCol ACol, TShownRow ARow,
                                      TShownRow ALast, int AAfter, int AStep)
{
    const bool Up = AStep > 0;
    for (;;) {
        const int Result = Up ? CompareRows(ACol, FScratchRow, ARow) : CompareRows(ACol, ARow, FScratchRow);
        if (Result != AAfter || (Up ? ARow >= ALast : ARow <= ALast))
            return ARow;
        ARow += AStep;
        if (PassPairsTo(Keys, Next, ARow, ALast, AAfter, AStep))
            return ARow;
    }
}

// CompareRows(ACol, ARow1, ARow2) != 0 for two rows of the pass: keys apart decide it in one
// counted comparison, next keys apart after a tie in two, a tie in both goes on to the next
// columns.
template <typename TKey, typename TNext>
bool TSortKeyCache::DifferForSwap(const TKey* Keys, const TNext* Next, TRealCol ACol, TShownRow ARow1,
                                  TShownRow ARow2)
{
    const auto At1 = static_cast<std::size_t>(ARow1 - FLeft);
    const auto At2 = static_cast<std::size_t>(ARow2 - FLeft);
    if (CompareValues(Keys[At1], Keys[At2]) != 0) {
        ++FCounters.Compares;
        return true;
    }
    if constexpr (!std::is_void_v<TNext>)
        if (Keys[At1] == Keys[At2] && CompareValues(Next[At1], Next[At2]) != 0) {
            FCounters.Compares += 2;
            return true;
        }
    return CompareRows(ACol, ARow1, ARow2) != 0;
}

}  // namespace skelda::grid
