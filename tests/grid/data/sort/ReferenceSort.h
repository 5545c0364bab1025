#pragma once

// The quick-sort passes written as plainly as they read: recursive, the pivot row
// copied into the scratch row, every comparison read cell by cell (TSortComparer) and every
// exchange a whole-row exchange of the fake grid's store. Slow on purpose; the sort's own passes
// must leave the same order with the same Compares and Swaps.

#include "FakeSortGrid.h"
#include "grid/data/sort/TSortComparer.h"
#include "grid/data/sort/TSortCounters.h"

namespace skelda::grid::testing {

class TReferenceSort {
public:
    explicit TReferenceSort(TFakeSortGrid& AGrid) : G(AGrid) {}

    // QSort or QSortIndexed of the normal rows, the scratch rows opened around the pass. Sort
    // columns outside the grid are ignored: with none inside, nothing is sorted.
    void Sort(bool Indexed)
    {
        const TRealCol Col(G.Settings.GetColumn());
        const int Cols = G.TotalColCount();
        bool AnyInGrid = !Indexed && Col.Index() >= 0 && Col.Index() < Cols;
        for (int I = 0; Indexed && I < G.Indexes.Count(); ++I)
            AnyInGrid = AnyInGrid || G.Indexes.GetSortColumn(I) < Cols;
        if (!AnyInGrid)
            return;
        G.OpenScratchRows(3);
        const TShownRow Left(G.FixedRows());
        const TShownRow Right(G.RowCount() - 4 - G.FixedFooters());
        if (Left < Right) {
            if (Indexed)
                QuickSortRangeIndexed(Left, Right);
            else
                QuickSortRange(Col, Left, Right);
        }
        G.CloseScratchRows(3);
    }

    TSortCounters Counters;

private:
    // The middle scratch row.
    TShownRow PivotRow() const { return TShownRow(G.RowCount() - 2); }

    void CopyPivot(TShownRow M, TShownRow P)
    {
        for (TRealCol C(0); C.Index() < G.TotalColCount(); ++C) {
            const bool Shown = G.OnDisplay && G.Settings.GetSortOnVirtualCells();
            G.SetRawText(C, P, Shown ? G.CellText(C, M) : G.RawText(C, M));
            G.SetRawObject(C, P, G.RawObject(C, M));
        }
    }

    void Swap(TShownRow I, TShownRow J)
    {
        ++Counters.Swaps;
        G.ExchangeStoredRows(I, J);
    }

    void QuickSortRange(TRealCol ACol, TShownRow Left, TShownRow Right)
    {
        Counters.SortDir = G.Settings.GetDirection() == sdDescending ? -1 : 1;
        const TShownRow P = PivotRow();
        CopyPivot(TShownRow((Left.Index() + Right.Index()) / 2), P);
        TShownRow I = Left;
        TShownRow J = Right;
        do {
            while (Comparer.CompareRows(ACol, P, I) == Counters.SortDir && I < Right)
                I = I + 1;
            while (Comparer.CompareRows(ACol, J, P) == Counters.SortDir && J > Left)
                J = J - 1;
            if (I <= J) {
                if (I != J && Comparer.CompareRows(ACol, I, J) != 0)
                    Swap(I, J);
                I = I + 1;
                J = J - 1;
            }
        } while (I <= J);
        if (Left < J)
            QuickSortRange(ACol, Left, J);
        if (I < Right)
            QuickSortRange(ACol, I, Right);
    }

    void QuickSortRangeIndexed(TShownRow Left, TShownRow Right)
    {
        Counters.SortDir = G.Settings.GetDirection() == sdDescending ? -1 : 1;
        const TShownRow P = PivotRow();
        CopyPivot(TShownRow((Left.Index() + Right.Index()) / 2), P);
        TShownRow I = Left;
        TShownRow J = Right;
        do {
            while (Comparer.CompareRowsIndexed(0, P, I) == 1 && I < Right)
                I = I + 1;
            while (Comparer.CompareRowsIndexed(0, J, P) == 1 && J > Left)
                J = J - 1;
            if (I <= J) {
                if (I != J)
                    Swap(I, J);
                I = I + 1;
                J = J - 1;
            }
        } while (I <= J);
        if (Left < J)
            QuickSortRangeIndexed(Left, J);
        if (I < Right)
            QuickSortRangeIndexed(I, Right);
    }

    TFakeSortGrid& G;
    TSortComparer Comparer{G, Counters};
};

}  // namespace skelda::grid::testing
