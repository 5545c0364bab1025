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
        const int Col = G.Settings.GetColumn();
        bool AnyInGrid = !Indexed && Col >= 0 && Col < G.Cols;
        for (int I = 0; Indexed && I < G.Indexes.Count(); ++I)
            AnyInGrid = AnyInGrid || G.Indexes.GetSortColumn(I) < G.Cols;
        if (!AnyInGrid)
            return;
        G.OpenScratchRows(3);
        const int Left = G.FixedR;
        const int Right = G.Rows - 4 - G.Footers;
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
    void CopyPivot(int M, int P)
    {
        for (int C = 0; C < G.Cols; ++C) {
            const bool Shown = G.OnDisplay && G.Settings.GetSortOnVirtualCells();
            G.Store.SetText(C, P, Shown ? G.CellText(C, M) : G.Store.GetText(C, M));
            G.Store.SetObject(C, P, G.Store.GetObject(C, M));
        }
    }

    void Swap(int I, int J)
    {
        ++Counters.Swaps;
        G.Store.ExchangeRows(I, J);
    }

    void QuickSortRange(int ACol, int Left, int Right)
    {
        Counters.SortDir = G.Settings.GetDirection() == sdDescending ? -1 : 1;
        const int P = G.Rows - 2;
        CopyPivot((Left + Right) / 2, P);
        int I = Left;
        int J = Right;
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

    void QuickSortRangeIndexed(int Left, int Right)
    {
        Counters.SortDir = G.Settings.GetDirection() == sdDescending ? -1 : 1;
        const int P = G.Rows - 2;
        CopyPivot((Left + Right) / 2, P);
        int I = Left;
        int J = Right;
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
