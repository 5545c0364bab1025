#include "platform/grids/TGridRowList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <map>
#include <string>
#include <vector>

using namespace plat;

namespace {


}  // namespace

// The rows are shuffled as a sort leaves them, some hold a block with no cell left in it, and a
// few are so wide that their blocks lie far from the others: taking the rows in memory order hands
// over every row that holds a block once and whole, by rising address, and leaves the list empty.
TEST(GridRowList, HandsOverEveryRowWithCellsOnceInTheOrderTheyLieInMemory)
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

        std::map<const TGridCell*, int> blocks;
        for (const TGridRow& row : list.Rows())
            if (row.Cells().data())
                blocks[row.Cells().data()] = row.Count();

        const std::vector<TGridRow> ordered = list.TakeInMemoryOrder();
        EXPECT_EQ(list.Size(), 0U);
        ASSERT_EQ(ordered.size(), static_cast<std::size_t>(c.Rows));
        std::vector<const TGridCell*> addresses;
        std::map<const TGridCell*, int> taken;
        for (const TGridRow& row : ordered) {
            addresses.push_back(row.Cells().data());
            taken[row.Cells().data()] = row.Count();
        }
        EXPECT_TRUE(std::is_sorted(addresses.begin(), addresses.end(), std::less<>()));
        EXPECT_EQ(taken, blocks) << "a row handed over twice, left out or not whole";
        EXPECT_TRUE(list.TakeInMemoryOrder().empty());
    }
}
