/*
 * Saves and loads the shown columns' widths and the column order as numbered entries of a
 * TColumnStore. Widths are keyed by shown position as Col<p>, and the order by real position as
 * Pos<p>. Saving writes every entry and then flushes. Loading gathers every entry into a vector
 * and checks them all before it changes the grid; positions are applied through
 * TColumnArrangement.
 */
#include "grid/data/persistence/TColumnStoreEntries.h"

#include "grid/data/persistence/StoredValues.h"
#include "grid/data/persistence/TColumnArrangement.h"
#include "grid/data/persistence/TColumnStore.h"
#include "grid/data/persistence/TPersistenceHost.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace skelda::grid {

namespace {

std::string ColIdent(int Position)
{
    return "Col" + std::to_string(Position);
}

std::string PosIdent(int Position)
{
    return "Pos" + std::to_string(Position);
}

}  // namespace

void TColumnStoreEntries::SaveSizes(TColumnStore& Store) const
{
    for (TShownCol C(0); C.Index() < FHost.ColCount(); ++C)
        Store.WriteInteger(ColIdent(C.Index()), FHost.ColWidthPx(C));
    Store.Flush();
}

void TColumnStoreEntries::LoadSizes(TColumnStore& Store)
{
    std::vector<std::optional<int>> WidthsPx;
    for (int P = 0; P < FHost.ColCount(); ++P) {
        const std::optional<std::string> Text = Store.Read(ColIdent(P));
        if (!Text) {
            // A missing width keeps its slot as an empty value, so the later widths still line up
            // with their columns.
            WidthsPx.emplace_back();
            continue;
        }
        const std::optional<int> WidthPx = StoredInteger(*Text);
        // One bad width stops the whole load before any width is set.
        if (!WidthPx || *WidthPx < 0)
            return;
        WidthsPx.push_back(WidthPx);
    }
    for (TShownCol C(0); C.Index() < static_cast<int>(WidthsPx.size()); ++C) {
        const std::optional<int> WidthPx = WidthsPx[static_cast<std::size_t>(C.Index())];
        // Widths equal to the present ones are not set again.
        if (WidthPx && *WidthPx != FHost.ColWidthPx(C))
            FHost.SetColWidthPx(C, *WidthPx);
    }
}

void TColumnStoreEntries::SavePositions(TColumnStore& Store) const
{
    const std::vector<int> Order = TColumnArrangement(FHost).CurrentOrder();
    const int Count = static_cast<int>(Order.size());
    for (int P = 0; P < Count; ++P)
        Store.WriteInteger(PosIdent(P), Order[static_cast<std::size_t>(P)]);
    // Left over from more columns, they would make the store fit no grid.
    for (int P = Count; Store.Read(PosIdent(P)); ++P)
        Store.Delete(PosIdent(P));
    Store.Flush();
}

void TColumnStoreEntries::LoadPositions(TColumnStore& Store)
{
    TColumnArrangement Arrangement(FHost);
    const int Count = Arrangement.Count();
    std::vector<int> Order;
    for (int P = 0; P < Count; ++P) {
        const std::optional<std::string> Text = Store.Read(PosIdent(P));
        const std::optional<int> Entry = Text ? StoredInteger(*Text) : std::nullopt;
        if (!Entry)
            return;
        Order.push_back(*Entry);
    }
    // An entry at Count means the store was saved for more columns: with 3 columns, the presence
    // of Pos3 rejects the store.
    if (Store.Read(PosIdent(Count)) || !IsColumnPermutation(Order, Count))
        return;

    // The columns hidden now stay hidden wherever the stored order puts them.
    const std::vector<int> Present = Arrangement.CurrentOrder();
    const std::vector<bool> HiddenNow = Arrangement.HiddenColumns();
    std::vector<bool> HiddenColumn(static_cast<std::size_t>(Count), false);
    // HiddenNow is indexed by real position. Through Present it becomes a flag per column, which
    // Order then maps onto the new positions.
    for (std::size_t P = 0; P < Present.size(); ++P)
        HiddenColumn[static_cast<std::size_t>(Present[P])] = HiddenNow[P];
    std::vector<bool> Hidden;
    for (const int Column : Order)
        Hidden.push_back(HiddenColumn[static_cast<std::size_t>(Column)]);
    Arrangement.Apply(Order, Hidden);
}

}  // namespace skelda::grid
