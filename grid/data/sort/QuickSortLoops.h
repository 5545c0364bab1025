#pragma once

// The sort's quick-sort loops, on an explicit stack instead of recursion (the left part first,
// as the recursion takes it), so that no row count deepens the call stack.
// The loops fix the order of the rows, the comparisons made and the exchanges: rows that compare
// equal are never exchanged by the single-column pass, and the order is not stable.

#include "grid/support/GridLines.h"

#include <utility>
#include <vector>

namespace skelda::grid {

// Sorts the shown rows Left .. Right. TOrder answers:
//   int BeginPartition()                  once per range: the result the loops read as "in order
//                                         after";
//   TShownRow TakePivot(TShownRow ARow)   copies the row into the scratch row and returns that
//                                         row;
//   int Compare(TShownRow A, TShownRow B) rows of the range or the scratch row;
//   bool MaySwap(TShownRow A, TShownRow B) whether two rows the loops met must change places;
//   void Swap(TShownRow A, TShownRow B).
// An order may also make the scans itself, with the same comparisons and the same stops:
//   TShownRow ScanUp(TShownRow Pivot, TShownRow I, TShownRow R, int After)    the I where the
//                                                                             loop below on I
//                                                                             stops;
//   TShownRow ScanDown(TShownRow Pivot, TShownRow J, TShownRow L, int After)  the J where the
//                                                                             loop below on J
//                                                                             stops.
template <typename TOrder>
void QuickSortRows(TOrder& Order, TShownRow Left, TShownRow Right)
{
    std::vector<std::pair<TShownRow, TShownRow>> Pending{{Left, Right}};
    while (!Pending.empty()) {
        // Named lines, not structured bindings: the requires-expressions below name them, which
        // some compilers refuse for bindings.
        const TShownRow L = Pending.back().first;
        const TShownRow R = Pending.back().second;
        Pending.pop_back();
        const int After = Order.BeginPartition();
        const TShownRow Pivot = Order.TakePivot(L + (R - L) / 2);
        TShownRow I = L;
        TShownRow J = R;
        do {
            if constexpr (requires { Order.ScanUp(Pivot, I, R, After); })
                I = Order.ScanUp(Pivot, I, R, After);
            else
                while (Order.Compare(Pivot, I) == After && I < R)
                    ++I;
            if constexpr (requires { Order.ScanDown(Pivot, J, L, After); })
                J = Order.ScanDown(Pivot, J, L, After);
            else
                while (Order.Compare(J, Pivot) == After && J > L)
                    --J;
            if (I <= J) {
                if (I != J && Order.MaySwap(I, J))
                    Order.Swap(I, J);
                ++I;
                --J;
            }
        } while (I <= J);
        if (I < R)
            Pending.emplace_back(I, R);
        if (L < J)
            Pending.emplace_back(L, J);
    }
}

// Puts the shown rows Left .. Right back in the order of their Values (distinct, one per row,
// indexed by row): the same loops on the values, which calls Swap(A, B) for each exchange and
// exchanges the values with it.
template <typename TSwap>
void UnsortRows(std::vector<int>& Values, TShownRow Left, TShownRow Right, TSwap Swap)
{
    class TValueOrder {
    public:
        TValueOrder(std::vector<int>& AValues, TSwap& ASwap) : FValues(AValues), FSwap(ASwap) {}
        int BeginPartition() { return 1; }
        // The pivot is a value, not a row: it stands as row -1.
        TShownRow TakePivot(TShownRow ARow)
        {
            FPivot = Value(ARow);
            return TShownRow(-1);
        }
        int Compare(TShownRow A, TShownRow B) { return (Value(A) > Value(B)) - (Value(A) < Value(B)); }
        [[nodiscard]] bool MaySwap(TShownRow A, TShownRow B) { return Value(A) != Value(B); }
        void Swap(TShownRow A, TShownRow B)
        {
            FSwap(A, B);
            std::swap(FValues[static_cast<std::size_t>(A.Index())], FValues[static_cast<std::size_t>(B.Index())]);
        }

    private:
        int Value(TShownRow ARow) const
        {
            return ARow.Index() < 0 ? FPivot : FValues[static_cast<std::size_t>(ARow.Index())];
        }

        std::vector<int>& FValues;
        TSwap& FSwap;
        int FPivot = 0;
    };
    TValueOrder Order(Values, Swap);
    QuickSortRows(Order, Left, Right);
}

}  // namespace skelda::grid
