#pragma once

// The sort's quick-sort loops, on an explicit stack instead of recursion (the left part first,
// as the recursion takes it), so that no row count deepens the call stack.
// The loops fix the order of the rows, the comparisons made and the exchanges: rows that compare
// equal are never exchanged by the single-column pass, and the order is not stable.

#include <utility>
#include <vector>

namespace skelda::grid {

// Sorts the rows Left .. Right. TOrder answers:
//   int BeginPartition()      once per range: the result the loops read as "in order after";
//   int TakePivot(int ARow)   copies the row into the scratch row and returns that row;
//   int Compare(int A, int B) rows of the range or the scratch row;
//   bool MaySwap(int A, int B) whether two rows the loops met must change places;
//   void Swap(int A, int B).
// An order may also make the scans itself, with the same comparisons and the same stops:
//   int ScanUp(int Pivot, int I, int R, int After)    the I where the loop below on I stops;
//   int ScanDown(int Pivot, int J, int L, int After)  the J where the loop below on J stops.
template <typename TOrder>
void QuickSortRows(TOrder& Order, int Left, int Right)
{
    std::vector<std::pair<int, int>> Pending{{Left, Right}};
    while (!Pending.empty()) {
        const auto [L, R] = Pending.back();
        Pending.pop_back();
        const int After = Order.BeginPartition();
        const int Pivot = Order.TakePivot((L + R) / 2);
        int I = L;
        int J = R;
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

// Puts the rows Left .. Right back in the order of their Values (distinct, one per row): the
// same loops on the values, which calls Swap(A, B) for each exchange and exchanges the values
// with it.
template <typename TSwap>
void UnsortRows(std::vector<int>& Values, int Left, int Right, TSwap Swap)
{
    class TValueOrder {
    public:
        TValueOrder(std::vector<int>& AValues, TSwap& ASwap) : FValues(AValues), FSwap(ASwap) {}
        int BeginPartition() { return 1; }
        // The pivot is a value, not a row: it stands as row -1.
        int TakePivot(int ARow)
        {
            FPivot = Value(ARow);
            return -1;
        }
        int Compare(int A, int B) { return (Value(A) > Value(B)) - (Value(A) < Value(B)); }
        bool MaySwap(int A, int B) { return Value(A) != Value(B); }
        void Swap(int A, int B)
        {
            FSwap(A, B);
            std::swap(FValues[static_cast<std::size_t>(A)], FValues[static_cast<std::size_t>(B)]);
        }

    private:
        int Value(int ARow) const { return ARow < 0 ? FPivot : FValues[static_cast<std::size_t>(ARow)]; }

        std::vector<int>& FValues;
        TSwap& FSwap;
        int FPivot = 0;
    };
    TValueOrder Order(Values, Swap);
    QuickSortRows(Order, Left, Right);
}

}  // namespace skelda::grid
