#include "platform/grids/TGridRowList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace plat;

namespace {

std::uintptr_t AddressOf(const TGridRow* ARow)
{
    return reinterpret_cast<std::uintptr_t>(ARow->Cells().data());
}

}  // namespace

// The rows are shuffled as a sort leaves them, some hold a block with no cell left in it, and a
// few are so wide that their blocks lie far from the others: the order asked for names every row
// that holds a block once, by rising address, and Clear frees them all (the sanitizers see it).
TEST(GridRowList, NamesEveryRowWithCellsOnceInTheOrderTheyLieInMemory)
{
    struct Case {
        const char* Name;
        int Rows;
        int WideEvery;
    };
    const Case cases[] = {{"one row", 1, 0}, {"rows of ten cells", 3000, 0}, {"some far wider rows", 3000, 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::mt19937 random(20240611);
        TGridRowList list;
        list.Resize(static_cast<std::size_t>(c.Rows) + 5);
        for (int row = 0; row < c.Rows; ++row) {
            const bool wide = c.WideEvery > 0 && row % c.WideEvery == 0;
            const int last = wide ? 20000 : 9;
            list[static_cast<std::size_t>(row)].Reach(last, 10).Text = std::string(row % 7 == 0 ? 40 : 3, 'x');
            if (row % 11 == 0)
                while (list[static_cast<std::size_t>(row)].Count() > 0)
                    list[static_cast<std::size_t>(row)].DeleteCell(0);
        }
        std::shuffle(list.Rows().begin(), list.Rows().end(), random);
        list.Open(list.Size() / 2, 3);

        const std::vector<TGridRow*> ordered = list.InMemoryOrder();
        ASSERT_EQ(ordered.size(), static_cast<std::size_t>(c.Rows));
        EXPECT_TRUE(std::is_sorted(ordered.begin(), ordered.end(),
                                   [](const TGridRow* a, const TGridRow* b) { return AddressOf(a) < AddressOf(b); }));
        const std::set<TGridRow*> named(ordered.begin(), ordered.end());
        EXPECT_EQ(named.size(), ordered.size()) << "a row named twice";
        for (TGridRow& row : list.Rows())
            EXPECT_EQ(named.count(&row), row.Cells().data() ? 1U : 0U);

        list.Clear();
        EXPECT_EQ(list.Size(), 0U);
        EXPECT_TRUE(list.InMemoryOrder().empty());
    }
}
