#include "platform/grids/BatchLines.h"
#include "platform/grids/TGridRowList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <map>
#include <string>
#include <vector>

using namespace plat;

namespace {

// The list beside a plain vector of the rows' names (a row's level names it; the vector holds
// the level + 1, so that 0, what the batch functions pad it with, is an empty row),
// driven by one seeded sequence of the operations the cell store makes. Every third row named
// also holds a cell, so that closing, parking and freeing rows with cells is exercised too.
class RowListAndModel {
public:
    explicit RowListAndModel(unsigned ASeed) : FRandom(ASeed) {}

    // One random operation on both; its name, for the failure message.
    std::string Step()
    {
        const std::size_t size = FModel.size();
        switch (Pick(12)) {
        case 0: {
            const std::size_t at = Pick(size + 1);
            const std::size_t count = Chance(4) ? Pick(40) + 1 : 1;
            FList.Open(at, count);
            FModel.insert(FModel.begin() + Diff(at), count, 0);
            for (std::size_t i = at; i < at + count; ++i)
                Name(i);
            return "Open(" + std::to_string(at) + ", " + std::to_string(count) + ")";
        }
        case 1: {
            if (size == 0)
                return "nothing";
            const std::size_t at = Pick(size);
            const std::size_t count = Chance(4) ? Pick(size - at) + 1 : 1;
            FList.Close(at, count);
            FModel.erase(FModel.begin() + Diff(at), FModel.begin() + Diff(at + count));
            return "Close(" + std::to_string(at) + ", " + std::to_string(count) + ")";
        }
        case 2: {
            // A row hidden and shown again at once, as a toggle does.
            if (size == 0)
                return "nothing";
            const int at = static_cast<int>(Pick(size));
            std::vector<TGridRow> taken = FList.Take(std::vector<int>{at});
            FList.Put(std::vector<int>{at}, std::move(taken));
            return "Take and Put(" + std::to_string(at) + ")";
        }
        case 3: {
            const std::vector<int> rows = SomeRows(size + 3);
            std::vector<TGridRow> taken = FList.Take(rows);
            std::vector<int> names = TakeLines(FModel, rows);
            for (std::size_t i = 0; i < taken.size(); ++i)
                if (taken[i].Level() + 1 != names[i])
                    return "Take handed over the wrong rows";
            FParked.insert(FParked.end(), std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
            FParkedNames.insert(FParkedNames.end(), names.begin(), names.end());
            return "Take of " + std::to_string(rows.size()) + " rows";
        }
        case 4: {
            const std::vector<int> rows = SomeRows(size + FParked.size());
            std::vector<int> at;
            for (std::size_t i = 0; i < rows.size() && i < FParked.size(); ++i)
                at.push_back(rows[i]);
            const auto first = FParked.end() - Diff(at.size());
            std::vector<TGridRow> values(std::make_move_iterator(first), std::make_move_iterator(FParked.end()));
            FParked.erase(first, FParked.end());
            const auto firstName = FParkedNames.end() - Diff(at.size());
            std::vector<int> names(firstName, FParkedNames.end());
            FParkedNames.erase(firstName, FParkedNames.end());
            FList.Put(at, std::move(values));
            PutLines(FModel, at, std::move(names));
            return "Put of " + std::to_string(at.size()) + " rows";
        }
        case 5: {
            std::vector<int> rows = SomeRows(size + 3);
            if (!rows.empty() && Chance(2))
                rows.push_back(rows.back());
            FList.Remove(rows);
            std::vector<int> kept;
            for (std::size_t row = 0; row < size; ++row)
                if (!std::binary_search(rows.begin(), rows.end(), static_cast<int>(row)))
                    kept.push_back(FModel[row]);
            FModel = std::move(kept);
            return "Remove of " + std::to_string(rows.size()) + " rows";
        }
        case 6: {
            if (size == 0)
                return "nothing";
            const int from = static_cast<int>(Pick(size));
            const int to = static_cast<int>(Pick(size));
            MoveLine(FList.Rows().begin(), from, to);
            MoveLine(FModel.begin(), from, to);
            return "Move(" + std::to_string(from) + ", " + std::to_string(to) + ")";
        }
        case 7: {
            if (size == 0)
                return "nothing";
            const std::size_t a = Pick(size);
            const std::size_t b = Pick(size);
            using std::swap;
            swap(FList[a], FList[b]);
            std::swap(FModel[a], FModel[b]);
            return "exchange";
        }
        case 8: {
            const std::size_t to = Chance(3) ? Pick(size + 1) : size + Pick(60);
            FList.Resize(to);
            FModel.resize(to, 0);
            for (std::size_t i = size; i < to; ++i)
                if (Chance(2))
                    Name(i);
            return "Resize(" + std::to_string(to) + ")";
        }
        case 9: {
            if (!Chance(8))
                return "nothing";
            if (Chance(2)) {
                FList.Clear();
                FModel.clear();
                return "Clear";
            }
            const std::vector<TGridRow> taken = FList.TakeInMemoryOrder();
            const auto withCells =
                std::count_if(FModel.begin(), FModel.end(), [](int name) { return HasCells(name - 1); });
            FModel.clear();
            return taken.size() == static_cast<std::size_t>(withCells) ? "TakeInMemoryOrder"
                                                                        : "TakeInMemoryOrder lost rows";
        }
        default: {
            // Rows opened one after another at a place, as pasted or inserted rows are.
            const std::size_t at = Pick(size + 1);
            for (std::size_t i = 0; i < 30; ++i) {
                FList.Open(at + i, 1);
                FModel.insert(FModel.begin() + Diff(at + i), 0);
                Name(at + i);
            }
            return "30 rows opened at " + std::to_string(at);
        }
        }
    }

    // The list's rows' names, for comparing with Model().
    std::vector<int> Names() const
    {
        std::vector<int> names;
        for (std::size_t i = 0; i < FList.Size(); ++i) {
            const TGridRow& row = FList[i];
            names.push_back(row.Level() + 1);
            if (HasCells(row.Level()) != (row.Count() == 1))
                names.back() = -2;
        }
        return names;
    }
    const std::vector<int>& Model() const { return FModel; }

    // ARows named rows, appended as a grid filled from the top down gets them.
    void Fill(std::size_t ARows)
    {
        for (std::size_t i = 0; i < ARows; ++i) {
            FList.Resize(FModel.size() + 1);
            FModel.push_back(0);
            Name(FModel.size() - 1);
        }
    }

private:
    static bool HasCells(int AName) { return AName >= 0 && AName % 3 == 0; }
    static std::ptrdiff_t Diff(std::size_t AValue) { return static_cast<std::ptrdiff_t>(AValue); }
    std::size_t Pick(std::size_t AEnd) { return std::uniform_int_distribution<std::size_t>(0, AEnd - 1)(FRandom); }
    bool Chance(std::size_t AOneIn) { return Pick(AOneIn) == 0; }

    void Name(std::size_t AIndex)
    {
        const int name = FNext++;
        FList[AIndex].SetLevel(name);
        if (HasCells(name))
            FList[AIndex].Reach(0, 1).Text = "r" + std::to_string(name);
        FModel[AIndex] = name + 1;
    }

    // A strictly ascending list below AEnd: a run of consecutive rows or rows scattered.
    std::vector<int> SomeRows(std::size_t AEnd)
    {
        std::vector<int> rows;
        if (AEnd == 0)
            return rows;
        const std::size_t first = Pick(AEnd);
        if (Chance(2)) {
            const std::size_t count = Pick(std::min<std::size_t>(AEnd - first, 8)) + 1;
            for (std::size_t i = 0; i < count; ++i)
                rows.push_back(static_cast<int>(first + i));
            return rows;
        }
        for (std::size_t row = first; row < AEnd; row += Pick(6) + 1)
            rows.push_back(static_cast<int>(row));
        return rows;
    }

    std::mt19937 FRandom;
    TGridRowList FList;
    std::vector<int> FModel;
    std::vector<TGridRow> FParked;
    std::vector<int> FParkedNames;
    int FNext = 0;
};

}  // namespace

// Seeded runs of opens, closes (one row and many), toggles, takes and puts of runs and of rows
// scattered, removals, moves, exchanges, resizes, clears and takes in memory order, from an
// empty list, one row, a few hundred and more than a million (where the free room is far from
// most edits): after every step the list holds the rows a plain vector holds, in the same
// order, each with its own cells.
TEST(GridRowList, KeepsTheRowsAPlainVectorKeepsThroughEveryOperation)
{
    struct Case {
        const char* Name;
        std::size_t StartRows;
        int Steps;
        unsigned Seed;
    };
    const Case cases[] = {{"from empty", 0, 3000, 11},
                          {"from one row", 1, 3000, 12},
                          {"from 300 rows", 300, 3000, 13},
                          {"from 2000 rows", 2000, 3000, 14},
                          {"from 1,100,000 rows", 1100000, 40, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RowListAndModel both(c.Seed);
        both.Fill(c.StartRows);
        std::string last = "start";
        for (int step = 0; step < c.Steps; ++step) {
            const std::string done = both.Step();
            ASSERT_EQ(both.Names(), both.Model())
                << "after " << done << " (step " << step << ", before it " << last << ")";
            last = done;
        }
    }
}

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

// Clearing frees every row wherever the rows' blocks lie: filled from the top, with a few rows
// exchanged, or shuffled as a sort leaves them; with long texts that own memory of their own,
// rows emptied of their cells, and the gap opened between rows. Cleared with a pass that sees
// each row's cells before they go, it hands over every row that holds cells once and whole. The
// list is then empty, without a gap, and takes rows again as a new one does (the sanitizer build
// sees any block left behind, or cells handed over once freed).
TEST(GridRowList, ClearsEveryRowHoweverTheirBlocksLieAndTakesRowsAgain)
{
    struct Case {
        const char* Name;
        int Exchanges;
        bool Shuffled;
    };
    const Case cases[] = {{"filled from the top", 0, false},
                          {"a few rows exchanged", 20, false},
                          {"shuffled as a sort leaves them", 0, true}};
    constexpr int rows = 5000;
    for (const Case& c : cases) {
        for (const bool handing : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (handing ? ", handing the cells over" : ""));
            std::mt19937 random(20240611);
            TGridRowList list;
            list.Resize(rows);
            for (int row = 0; row < rows; ++row) {
                TGridRow& line = list[static_cast<std::size_t>(row)];
                line.Reach(9, 10).Text = std::string(row % 5 == 0 ? 64 : 5, 'x');
                line.Find(0)->Text = std::to_string(row);
                if (row % 13 == 0)
                    while (line.Count() > 0)
                        line.DeleteCell(0);
            }
            for (int i = 0; i < c.Exchanges; ++i)
                std::swap(list[random() % rows], list[random() % rows]);
            if (c.Shuffled)
                std::shuffle(list.Rows().begin(), list.Rows().end(), random);
            list.Open(rows / 3, 7);
            list.Close(rows / 2, 3);

            std::multiset<std::string> held;
            for (const TGridRow& row : list.Rows())
                if (row.Count() > 0)
                    held.insert(row.Cells()[0].Text + "/" + std::to_string(row.Count()) + row.Cells()[9].Text);
            if (handing) {
                std::multiset<std::string> handed;
                list.Clear([&](std::span<const TGridCell> cells) {
                    handed.insert(cells[0].Text + "/" + std::to_string(cells.size()) + cells[9].Text);
                });
                EXPECT_EQ(handed, held) << "a row handed over twice, left out or not whole";
            } else {
                list.Clear();
            }
            EXPECT_EQ(list.Size(), 0U);
            EXPECT_TRUE(list.Rows().empty());
            list.Resize(3);
            list[2].Reach(1, 2).Text = "again";
            EXPECT_EQ(list.Size(), 3U);
            EXPECT_EQ(list[0].Count(), 0);
            EXPECT_EQ(list[2].Cells()[1].Text, "again");
        }
    }
}

// Take hands over one row for every index, in order, an index beyond the last row giving an
// empty row, and the rows left close up: runs and scattered indexes alike, within the rows and
// past them.
TEST(GridRowList, TakeHandsOverARowForEveryIndexThoseBeyondTheRowsEmpty)
{
    struct Case {
        const char* Name;
        std::vector<int> Rows;
    };
    const Case cases[] = {{"a run within the rows", {2, 3, 4}},
                          {"a run past the last row", {4, 5, 6, 7}},
                          {"scattered rows past the last row", {1, 3, 5, 8, 9}},
                          {"only rows past the last row", {6, 9}},
                          {"no rows", {}}};
    constexpr int RowCount = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGridRowList list;
        list.Resize(RowCount);
        for (int row = 0; row < RowCount; ++row) {
            list[static_cast<std::size_t>(row)].SetLevel(row);
            list[static_cast<std::size_t>(row)].Reach(0, 1).Text = std::to_string(row);
        }
        const std::vector<TGridRow> taken = list.Take(c.Rows);
        ASSERT_EQ(taken.size(), c.Rows.size());
        for (std::size_t i = 0; i < taken.size(); ++i) {
            const bool stored = c.Rows[i] < RowCount;
            EXPECT_EQ(taken[i].Level(), stored ? c.Rows[i] : -1) << "index " << i;
            EXPECT_EQ(taken[i].Count(), stored ? 1 : 0) << "index " << i;
        }
        std::vector<int> left;
        for (std::size_t row = 0; row < list.Size(); ++row)
            left.push_back(list[row].Level());
        std::vector<int> expected;
        for (int row = 0; row < RowCount; ++row)
            if (std::find(c.Rows.begin(), c.Rows.end(), row) == c.Rows.end())
                expected.push_back(row);
        EXPECT_EQ(left, expected);
    }
}
