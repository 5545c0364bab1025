#include "platform/grids/TColumnSlots.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using plat::TColumnSlots;

std::vector<int> SlotsOf(const TColumnSlots& ASlots)
{
    std::vector<int> slots;
    for (int col = 0; col < ASlots.Count(); ++col)
        slots.push_back(ASlots.Slot(col));
    return slots;
}

// Column operations renumber slots and move no cell: a slot freed by a delete is the next one
// taken, so a column deleted and opened again at its place (grouping by a column and giving it
// back, also through a move from past the last column, as a grid opening a column does) leaves
// every column at its own index, and no cycle of them widens the rows. The slot each column lies
// at is what the store's rows are read by.
TEST(ColumnSlots, RenumberSlotsAndComeBackToEveryColumnAtItsOwnIndex)
{
    struct Case {
        const char* name;
        std::function<void(TColumnSlots&)> steps;
        std::vector<int> slots;
        bool identity;
        int width;
    };
    const Case cases[] = {
        {"untouched", [](TColumnSlots&) {}, {0, 1, 2, 3, 4}, true, 5},
        {"a column deleted", [](TColumnSlots& s) { s.Delete(2); }, {0, 1, 3, 4}, false, 5},
        {"the last column deleted", [](TColumnSlots& s) { s.Delete(4); }, {0, 1, 2, 3}, true, 4},
        {"deleted and opened again at its place", [](TColumnSlots& s) { s.Delete(2); s.Insert(2); },
         {0, 1, 2, 3, 4}, true, 5},
        {"deleted and moved in from past the last", [](TColumnSlots& s) { s.Delete(2); s.Move(4, 2); },
         {0, 1, 2, 3, 4}, true, 5},
        {"moved in from far past the last", [](TColumnSlots& s) { s.Delete(2); s.Move(7, 2); },
         {0, 1, 2, 3, 4, 5, 6, 7}, true, 8},
        {"deleted and opened elsewhere", [](TColumnSlots& s) { s.Delete(1); s.Insert(3); }, {0, 2, 3, 1, 4}, false, 5},
        {"opened without a free slot", [](TColumnSlots& s) { s.Insert(0); }, {5, 0, 1, 2, 3, 4}, false, 6},
        {"moved right", [](TColumnSlots& s) { s.Move(0, 3); }, {1, 2, 3, 0, 4}, false, 5},
        {"moved out past the last", [](TColumnSlots& s) { s.Move(1, 6); }, {0, 2, 3, 4, 5, 6, 1}, false, 7},
        {"moved and moved back", [](TColumnSlots& s) { s.Move(4, 0); s.Move(0, 4); }, {0, 1, 2, 3, 4}, true, 5},
        {"two deleted, the first freed taken last", [](TColumnSlots& s) { s.Delete(1); s.Delete(1); s.Insert(1); s.Insert(1); },
         {0, 1, 2, 3, 4}, true, 5},
        {"every column deleted", [](TColumnSlots& s) { for (int i = 0; i < 5; ++i) s.Delete(0); }, {}, true, 0},
        {"a cell written past the last while renumbered", [](TColumnSlots& s) { s.Delete(1); s.Reach(5); },
         {0, 2, 3, 4, 5, 6}, false, 7},
        {"ten group cycles", [](TColumnSlots& s) { for (int i = 0; i < 10; ++i) { s.Delete(2); s.Move(4, 2); } },
         {0, 1, 2, 3, 4}, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TColumnSlots slots;
        slots.Reach(4);
        c.steps(slots);
        EXPECT_EQ(SlotsOf(slots), c.slots);
        EXPECT_EQ(slots.Identity(), c.identity);
        EXPECT_EQ(slots.Width(), c.width);
        // A column past the last lies past every slot in use.
        EXPECT_GE(slots.Slot(slots.Count()), slots.Width());
    }
}

}  // namespace
