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
            while (Order.Compare(Pivot, I) == After && I < R)
                ++I;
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

// Puts the rows Left .. Right back in the order of their Values (distinct, one per row): a quick
// sort on the values that calls Swap(A, B) for each exchange and exchanges the values with it.
template <typename TSwap>
void UnsortRows(std::vector<int>& Values, int Left, int Right, TSwap Swap)
{
    std::vector<std::pair<int, int>> Pending{{Left, Right}};
    const auto Value = [&Values](int Row) { return Values[static_cast<std::size_t>(Row)]; };
    while (!Pending.empty()) {
        const auto [L, R] = Pending.back();
        Pending.pop_back();
        const int Pivot = Value((L + R) / 2);
        int I = L;
        int J = R;
        do {
            while (Value(I) < Pivot && I < R)
                ++I;
            while (Pivot < Value(J) && J > L)
                --J;
            if (I <= J) {
                if (I != J && Value(I) != Value(J)) {
                    Swap(I, J);
                    std::swap(Values[static_cast<std::size_t>(I)], Values[static_cast<std::size_t>(J)]);
                }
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

}  // namespace skelda::grid
