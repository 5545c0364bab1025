/*
 * Translates between the grid's recorded column order and hidden columns and a plain vector form,
 * and applies that form to the grid. Reading falls back to the order 0, 1, ... when the record is
 * not a permutation. Applying first returns the grid to its first arrangement, then lets the
 * grid's own order reset place the columns using the inverted order, and finally hides columns.
 */
#include "grid/data/persistence/TColumnArrangement.h"

#include "grid/data/persistence/TPersistenceHost.h"
#include "grid/support/TIntList.h"

#include <cstddef>

namespace skelda::grid {

bool IsColumnPermutation(const std::vector<int>& Order, int Count)
{
    if (static_cast<int>(Order.size()) != Count)
        return false;
    // Seen catches repeats: with Count 3, the order {0,2,0} fails at its second 0.
    std::vector<bool> Seen(Order.size(), false);
    for (const int Entry : Order) {
        if (Entry < 0 || Entry >= Count || Seen[static_cast<std::size_t>(Entry)])
            return false;
        Seen[static_cast<std::size_t>(Entry)] = true;
    }
    return true;
}

int TColumnArrangement::Count() const
{
    return FHost.TotalColCount();
}

std::vector<int> TColumnArrangement::CurrentOrder() const
{
    const TIntList& Recorded = FHost.ColumnOrder();
    std::vector<int> Order;
    for (int P = 0; P < Recorded.Count(); ++P)
        Order.push_back(Recorded.GetValue(P));
    if (IsColumnPermutation(Order, Count()))
        return Order;
    Order.clear();
    for (int P = 0; P < Count(); ++P)
        Order.push_back(P);
    return Order;
}

std::vector<bool> TColumnArrangement::HiddenColumns() const
{
    std::vector<bool> Hidden;
    for (TRealCol C(0); C.Index() < Count(); ++C)
        Hidden.push_back(FHost.IsHidden(C));
    return Hidden;
}

void TColumnArrangement::RestoreFirstArrangement()
{
    std::vector<int> Recorded;
    const TIntList& Order = FHost.ColumnOrder();
    for (int P = 0; P < Order.Count(); ++P)
        Recorded.push_back(Order.GetValue(P));
    // A valid record lets the grid's reset put every column back. A stale record cannot do that,
    // so here only the hidden columns are shown again and the record is cleared, which makes the
    // columns as they stand the first arrangement.
    if (IsColumnPermutation(Recorded, Count())) {
        FHost.ResetColumnOrder();
        return;
    }
    FHost.UnHideColumnsAll();
    SetRecordedOrder({});
}

void TColumnArrangement::SetRecordedOrder(const std::vector<int>& Order)
{
    TIntList& Recorded = FHost.ColumnOrder();
    Recorded.Clear();
    for (const int Entry : Order)
        Recorded.Add(Entry);
}

void TColumnArrangement::Apply(const std::vector<int>& Order, const std::vector<bool>& Hidden)
{
    RestoreFirstArrangement();
    // With each column's target position as its recorded entry, the grid's own reset moves the
    // columns, which stand in their first arrangement, to where Order shows them.
    std::vector<int> Inverse(Order.size());
    // Example: Order {2,0,1} gives Inverse {1,2,0}, so column 0 goes to position 1, column 1 to
    // position 2 and column 2 to position 0.
    for (std::size_t P = 0; P < Order.size(); ++P)
        Inverse[static_cast<std::size_t>(Order[P])] = static_cast<int>(P);
    SetRecordedOrder(Inverse);
    FHost.ResetColumnOrder();
    // The reset leaves the record as 0, 1, ...; writing Order back makes the record describe the
    // new placement.
    SetRecordedOrder(Order);
    for (TRealCol C(static_cast<int>(Hidden.size()) - 1); C.Index() >= 0; --C)
        if (Hidden[static_cast<std::size_t>(C.Index())])
            FHost.HideColumn(C);
}

}  // namespace skelda::grid
