#pragma once

#include "grid/data/sort/TSortCellReader.h"
#include "grid/data/sort/TSortCounters.h"
#include "grid/data/sort/TSortKey.h"
#include "grid/data/sort/TSortKeyColumn.h"
#include "platform/system/LocaleText.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace skelda::grid {

class TSortHost;

// The comparisons of one sort pass over the rows Left .. Right with every cell read once. The
// results and counts are those of TSortComparer as long as a column's format stays the same and
// a cell shows its stored text, which is why a sort takes this road only while no comparison
// event and no display hook is set; a column's format is asked once.
//
// The first column a pass compares (the sort column, or the first sort index in the grid) is
// read whole when the pass begins, into keys kept by position so that the loops' scans read them
// in order; they follow the rows through Exchange, and the scratch row's key is the pivot's copy.
// Other columns are reached only by ties: their cells are read one by one when a tie first
// reaches them, into keys kept by row, whatever its position, and only the parts a comparison
// needs; once an eighth of a column's cells was read so, the column is read whole like the first,
// and where its comparison is a total preorder its keys give way to their ranks.
// A pass by one column whose sort column ties often (told by a sample of its rows) reads the
// columns to its right whole before any row moves, as long as the sampled ties reach them, and
// folds those that rank into one group number per row: a tie between rows alike in all of them
// is one integer comparison, counted as the comparisons of each column it stands for.
// Memory: the parts one key needs per row for the first column, the same or a rank per row for
// each other column read whole, an index per row, a group number per row when columns are
// folded, and a key per cell read for each other column reached.
//
// With ARowsStay, the pass's exchanges move the keys only and the grid's rows stay where they
// were until the pass ends (TGridSort then puts each row at its place once, Origins telling
// which): cells are read from the rows' places when the pass began.
class TSortKeyCache {
public:
    TSortKeyCache(TSortHost& AHost, TSortCounters& ACounters, TShownRow ALeft, TShownRow ARight,
                  TShownRow AScratchRow, TRealCol AFirstCol, bool ARowsStay, bool AByColumn);
    ~TSortKeyCache();

    // As TSortComparer, for rows Left .. Right and the scratch row.
    int CompareRows(TRealCol ACol, TShownRow ARow1, TShownRow ARow2)
    {
        // Most comparisons end in the first column.
        if (ACol == FFirstCol && FFirstKeys && !SameRow(ARow1, ARow2)) {
            ++FCounters.Compares;
            const int Result = FFirstKeys->Compare(Slot(ARow1), Slot(ARow2), FDescending);
            if (Result != 0 || !FFull || ACol.Index() >= FColCount - 1)
                return Result;
            // Where ties are frequent, most of them end in the next column, read whole.
            if (FNextKeys) {
                ++FCounters.Compares;
                const int Next = FNextKeys->Compare(Slot(ARow1), Slot(ARow2), FDescending);
                if (Next != 0 || ACol.Index() + 1 >= FColCount - 1)
                    return Next;
                return CompareRowsFrom(ACol + 2, ARow1, ARow2);
            }
            return CompareRowsFrom(ACol + 1, ARow1, ARow2);
        }
        return CompareRowsFrom(ACol, ARow1, ARow2);
    }
    int CompareRowsIndexed(int Depth, TShownRow ARow1, TShownRow ARow2);
    // Whether the scans by ACol compare keys themselves, the first column's plain numbers or
    // ranks.
    bool ScansKeys(TRealCol ACol) const
    {
        return ACol == FFirstCol && FFirstKeys && (FFirstKeys->PlainNumbers() || FFirstKeys->PlainRanks());
    }
    // The quick sort's scans by ACol with the pivot APivot: from ARow up to ALast while
    // CompareRows(ACol, APivot, Row) is AAfter, or down to ALast while CompareRows(ACol, Row,
    // APivot) is; the row each stops at, with the comparisons those loops make, counted.
    TShownRow ScanUp(TRealCol ACol, TShownRow APivot, TShownRow ARow, TShownRow ALast, int AAfter)
    {
        return Scan(ACol, APivot, ARow, ALast, AAfter, 1);
    }
    TShownRow ScanDown(TRealCol ACol, TShownRow APivot, TShownRow ARow, TShownRow ALast, int AAfter)
    {
        return Scan(ACol, APivot, ARow, ALast, AAfter, -1);
    }
    // The scratch row now stands for ARow.
    void TakePivot(TShownRow ARow);
    // The two rows changed places.
    void Exchange(TShownRow ARow1, TShownRow ARow2)
    {
        const auto At1 = static_cast<std::size_t>(ARow1 - FLeft);
        const auto At2 = static_cast<std::size_t>(ARow2 - FLeft);
        std::swap(FOrigin[At1], FOrigin[At2]);
        // Only the pivot's place is followed: the lazily read cells are read from the rows the
        // comparisons name, so no write per exchange lands at a scattered place.
        if (FPivotAt == static_cast<int>(At1))
            FPivotAt = static_cast<int>(At2);
        else if (FPivotAt == static_cast<int>(At2))
            FPivotAt = static_cast<int>(At1);
        for (TSortKeyColumn* Keys : FWhole)
            Keys->Exchange(static_cast<int>(At1), static_cast<int>(At2));
        if (!FFolded.empty())
            std::swap(FFolded[At1], FFolded[At2]);
    }
    // The grid's rows stay in place while the keys move.
    bool RowsStay() const { return FRowsStay; }
    // Whether SortByKeys may run the pass by ACol: its rows stay and the scans read its keys.
    bool SortsByKeys(TRealCol ACol) const { return FRowsStay && ScansKeys(ACol); }
    // The whole pass by ACol, AAfter the result the loops read as "in order after": the same
    // order, comparisons, counts and exchanges as QuickSortRows with the pass's order.
    void SortByKeys(TRealCol ACol, int AAfter);
    // By position from Left, the position from Left each row held when the pass began.
    // Taken over once the pass ended.
    std::vector<int> TakeOrigins() { return std::move(FOrigin); }

private:
    // A key of a column reached by ties, with the text its parts are read from.
    struct TCellKey {
        TSortKey Key;
        std::string Source;
        unsigned Read = 0;
    };
    struct TColumn {
        bool Compared = false;
        TSortColumnFormat Format;
        std::optional<plat::TLocaleCollator> Collator;
        // The first column, and a column most rows come to tie in: read whole, by position.
        bool Whole = false;
        TSortKeyColumn Keys;
        // Other columns: the cells read, by the row's place when the pass began (a table, not a
        // slot per row: the few cells that rare ties read cost no column's worth of memory).
        // Their keys stay where they are while more are read.
        std::unordered_map<int, TCellKey> Cells;
    };

    TColumn& Column(TRealCol ACol);
    void Open(TColumn& Column, TRealCol ACol);
    void ReadWhole(TColumn& Column, TRealCol ACol);
    // The key of the cell whose row began the pass at slot AOrigin and stands at ARow now.
    TCellKey& CellKey(TColumn& Column, TRealCol ACol, int AOrigin, TShownRow ARow);
    void Need(TCellKey& Cell, const TColumn& Column, TRealCol ACol, TShownRow ARow, unsigned Parts);
    int CompareCells(TColumn& Column, TRealCol ACol, TShownRow ARow1, TShownRow ARow2, bool Descending);
    int CompareRowsFrom(TRealCol ACol, TShownRow ARow1, TShownRow ARow2);
    // Before any row moves: the columns right of the first that a sample's ties reach, read
    // whole, and the groups of rows alike in those that rank.
    void ReadTiedColumnsAhead();
    void FoldRanks(TRealCol AEnd);
    // The slot the row that stands at ARow now held when the pass began.
    int Origin(TShownRow ARow) const;
    // The grid row whose cells the row at ARow (or the scratch row's copy) has now.
    TShownRow GridRow(TShownRow ARow) const;
    TShownRow Scan(TRealCol ACol, TShownRow APivot, TShownRow ARow, TShownRow ALast, int AAfter, int AStep);
    // Scan, with the first column's keys by slot when they order its comparisons alone.
    template <typename TKey>
    TShownRow ScanKeys(const TKey* Keys, TRealCol ACol, TShownRow APivot, TShownRow ARow, TShownRow ALast,
                       int AAfter, int AStep);
    template <bool Ascending, typename TKey, typename TNext>
    class TKeyedOrder;
    // Next: the next column's keys, which break the first column's ties; void without.
    template <bool Ascending, typename TKey, typename TNext>
    void SortByKeys(const TKey* Keys, const TNext* Next, TRealCol ACol, int AAfter);
    template <bool Below, int AStep, typename TKey>
    TShownRow ScanPastKeys(const TKey* Keys, TRealCol ACol, TShownRow ARow, TShownRow ALast, int AAfter);
    template <typename TKey>
    TShownRow ScanTies(const TKey* Keys, TRealCol ACol, TShownRow ARow, TShownRow ALast, int AAfter, int AStep);
    template <typename TKey, typename TNext>
    TShownRow ScanPairs(const TKey* Keys, const TNext* Next, TRealCol ACol, TShownRow ARow, TShownRow ALast,
                        int AAfter, int AStep);
    template <typename TKey, typename TNext>
    [[nodiscard]] bool PassPairsTo(const TKey* Keys, const TNext* Next, TShownRow& ARow, TShownRow ALast, int AAfter,
                                   int AStep);
    template <typename TKey, typename TNext>
    TShownRow ScanPairTies(const TKey* Keys, const TNext* Next, TRealCol ACol, TShownRow ARow, TShownRow ALast,
                           int AAfter, int AStep);
    template <typename TKey, typename TNext>
    [[nodiscard]] bool DifferForSwap(const TKey* Keys, const TNext* Next, TRealCol ACol, TShownRow ARow1,
                                     TShownRow ARow2);
    // The first column's slot of a row.
    int Slot(TShownRow ARow) const { return ARow == FScratchRow ? static_cast<int>(FOrigin.size()) : ARow - FLeft; }
    // Where the row the scratch row copies stands now.
    TShownRow PivotRow() const { return FLeft + FPivotAt; }
    // The two rows hold the same row: one is the scratch row's copy of the other.
    bool SameRow(TShownRow ARow1, TShownRow ARow2) const
    {
        if (ARow1 == ARow2)
            return true;
        if (FPivotOrigin < 0)
            return false;
        return (ARow1 == FScratchRow && ARow2 == PivotRow()) || (ARow2 == FScratchRow && ARow1 == PivotRow());
    }

    TSortHost& FHost;
    TSortCounters& FCounters;
    TSortCellReader FReader;
    TShownRow FLeft;
    TShownRow FScratchRow;
    int FColCount;
    TRealCol FFirstCol;
    bool FFull;
    bool FIgnoreCase;
    bool FIgnoreBlanks;
    bool FBlanksLast;
    bool FDescending;
    bool FRowsStay;
    // The slot each position's row held when the pass began, and the row the scratch row copies:
    // by its slot when the pass began and by its slot now.
    std::vector<int> FOrigin;
    int FPivotOrigin = -1;
    int FPivotAt = -1;
    // 1 for each column not ignored, and how many such columns there are from each column on.
    std::vector<int> FCompared;
    std::vector<int> FComparedFrom;
    // By column, opened on first use; a column outside the grid is never compared.
    std::vector<std::unique_ptr<TColumn>> FColumns;
    TColumn FOutside;
    // The first column's keys, while it is compared, and every column read whole.
    const TSortKeyColumn* FFirstKeys = nullptr;
    std::vector<TSortKeyColumn*> FWhole;
    // The keys of the column after the first, once read whole and compared, unless folded.
    const TSortKeyColumn* FNextKeys = nullptr;
    // By position, with the pivot's copy last: the group of rows alike in every column right of
    // the first up to FFoldEnd; empty when no columns were folded.
    std::vector<std::uint32_t> FFolded;
    TRealCol FFoldEnd;
};

}  // namespace skelda::grid
