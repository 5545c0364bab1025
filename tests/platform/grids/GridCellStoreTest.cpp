#include "platform/core/TObject.h"
#include "platform/grids/EInvalidGridOperation.h"
#include "platform/grids/GridLimits.h"
#include "platform/grids/TGridCellStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

using namespace plat;

// Rows a .. f at 0 .. 5, row 6 never written, row h at 7. Each labelled row holds its label in
// column 0, label + "3" in column 3 and its own object in column 3, so a row that came apart
// shows.
class GridCellStoreRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int row = 0; row < 8; ++row) {
            if (row == 6)
                continue;
            const std::string label(1, static_cast<char>('a' + row));
            store.SetText(0, row, label);
            store.SetText(3, row, label + "3");
            store.SetObject(3, row, &objects[row]);
        }
    }

    // The labels of rows 0 .. RowExtent() - 1, "" for an empty row.
    std::vector<std::string> Labels()
    {
        std::vector<std::string> labels;
        for (int row = 0; row < store.RowExtent(); ++row) {
            const std::string label = store.GetText(0, row);
            labels.push_back(label);
            const bool empty = label.empty();
            EXPECT_EQ(store.GetText(3, row), empty ? "" : label + "3") << "row " << row;
            EXPECT_EQ(store.GetObject(3, row), empty ? nullptr : &objects[label[0] - 'a']) << "row " << row;
            EXPECT_EQ(store.GetObject(0, row), nullptr) << "row " << row;
        }
        return labels;
    }

    TGridCellStore store;
    TObject objects[8];
};

TEST(GridCellStore, KeepsWhatIsWrittenAnywhereAndReadsTheRestAsEmpty)
{
    TGridCellStore store;
    TObject object;
    EXPECT_EQ(store.GetText(0, 0), "");
    EXPECT_EQ(store.GetObject(500, 900000), nullptr);

    // Clearing cells that were never written allocates nothing.
    store.SetText(7, 1000, "");
    store.AssignText(8, 1000, "");
    store.SetObject(7, 1000, nullptr);
    EXPECT_EQ(store.RowExtent(), 0);
    EXPECT_EQ(store.ColExtent(), 0);

    store.SetText(40, 1000, "far \xC3\xA9t\xC3\xA9");
    store.SetObject(2, 1000, &object);
    store.SetText(1, 3, "near");
    EXPECT_EQ(store.GetText(40, 1000), "far \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(store.GetObject(2, 1000), &object);
    EXPECT_EQ(store.GetText(2, 1000), "");
    EXPECT_EQ(store.GetObject(40, 1000), nullptr);
    EXPECT_EQ(store.GetText(1, 3), "near");
    EXPECT_EQ(store.GetText(40, 3), "");
    EXPECT_EQ(store.FindRow(500), nullptr);
    ASSERT_NE(store.FindRow(1000), nullptr);
    EXPECT_EQ(store.FindRow(1000)->Count(), 41);
    EXPECT_EQ(store.RowExtent(), 1001);
    EXPECT_EQ(store.ColExtent(), 41);

    // A text copied in replaces a longer or a shorter one, and an empty one empties the cell.
    store.AssignText(1, 3, "a text longer than a string's own room");
    EXPECT_EQ(store.GetText(1, 3), "a text longer than a string's own room");
    store.AssignText(1, 3, "ok");
    EXPECT_EQ(store.GetText(1, 3), "ok");
    store.AssignText(40, 1000, "");
    EXPECT_EQ(store.GetText(40, 1000), "");
    store.AssignText(0, 5, "new row");
    EXPECT_EQ(store.GetText(0, 5), "new row");
}

TEST_F(GridCellStoreRows, RowOperationsMoveWholeRowsIncludingThoseBeyondTheWrittenOnes)
{
    struct Case {
        const char* name;
        std::function<void(TGridCellStore&)> op;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"insert inside", [](TGridCellStore& s) { s.InsertRow(2); }, {"a", "b", "", "c", "d", "e", "f", "", "h"}},
        {"insert at the end", [](TGridCellStore& s) { s.InsertRow(8); }, {"a", "b", "c", "d", "e", "f", "", "h"}},
        {"delete inside", [](TGridCellStore& s) { s.DeleteRow(1); }, {"a", "c", "d", "e", "f", "", "h"}},
        {"delete beyond", [](TGridCellStore& s) { s.DeleteRow(20); }, {"a", "b", "c", "d", "e", "f", "", "h"}},
        {"move down", [](TGridCellStore& s) { s.MoveRow(1, 4); }, {"a", "c", "d", "e", "b", "f", "", "h"}},
        {"move up", [](TGridCellStore& s) { s.MoveRow(4, 1); }, {"a", "e", "b", "c", "d", "f", "", "h"}},
        {"move past the last row", [](TGridCellStore& s) { s.MoveRow(0, 9); },
         {"b", "c", "d", "e", "f", "", "h", "", "", "a"}},
        {"move an empty row in", [](TGridCellStore& s) { s.MoveRow(12, 0); },
         {"", "a", "b", "c", "d", "e", "f", "", "h"}},
        {"exchange", [](TGridCellStore& s) { s.ExchangeRows(5, 0); }, {"f", "b", "c", "d", "e", "a", "", "h"}},
        {"exchange with an empty row", [](TGridCellStore& s) { s.ExchangeRows(1, 9); },
         {"a", "", "c", "d", "e", "f", "", "h", "", "b"}},
        {"remove a list", [](TGridCellStore& s) { s.RemoveRows(std::vector<int>{4, 0, 4, 30, 6, 4}); },
         {"b", "c", "d", "f", "h"}},
        {"remove everything", [](TGridCellStore& s) { s.RemoveRows(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}); }, {}},
        {"remove nothing", [](TGridCellStore& s) { s.RemoveRows({}); }, {"a", "b", "c", "d", "e", "f", "", "h"}},
        {"remove by predicate",
         [](TGridCellStore& s) {
             EXPECT_EQ(s.RemoveRowsIf([](int row) { return row % 3 == 1; }), (std::vector<int>{1, 4, 7}));
         },
         {"a", "c", "d", "f", ""}},
        {"clear", [](TGridCellStore& s) { s.Clear(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.Clear();
        SetUp();
        c.op(store);
        EXPECT_EQ(Labels(), c.labels);
    }
}

TEST_F(GridCellStoreRows, TakenRowsComeBackWholeAtTheirFinalPlaces)
{
    struct Case {
        const char* name;
        std::vector<int> take;
        std::vector<std::string> left;
        // Where the taken rows are put back, and the labels then.
        std::vector<int> put;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"scattered, back where they were", {1, 4, 6}, {"a", "c", "d", "f", "h"}, {1, 4, 6},
         {"a", "b", "c", "d", "e", "f", "", "h"}},
        {"first and last, back elsewhere", {0, 7}, {"b", "c", "d", "e", "f", ""}, {3, 4},
         {"b", "c", "d", "a", "h", "e", "f", ""}},
        {"beyond the written rows", {2, 20}, {"a", "b", "d", "e", "f", "", "h"}, {0, 9},
         {"c", "a", "b", "d", "e", "f", "", "h", "", ""}},
        {"put past the end", {3}, {"a", "b", "c", "e", "f", "", "h"}, {10}, {"a", "b", "c", "e", "f", "", "h", "", "", "", "d"}},
        {"nothing", {}, {"a", "b", "c", "d", "e", "f", "", "h"}, {}, {"a", "b", "c", "d", "e", "f", "", "h"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.Clear();
        SetUp();
        std::vector<TGridRow> rows = store.TakeRows(c.take);
        ASSERT_EQ(rows.size(), c.take.size());
        EXPECT_EQ(Labels(), c.left);
        store.PutRows(c.put, std::move(rows));
        EXPECT_EQ(Labels(), c.after);
    }
}

// A row kept outside the store (a hidden row of the grid) may be written there, past the columns
// the store reaches meanwhile; back in the store, its cells count as the columns' and open
// columns move them as they move every other row's.
TEST(GridCellStore, ARowWrittenWhileOutBringsItsColumnsBack)
{
    TGridCellStore store;
    for (int col = 0; col < 4; ++col)
        store.SetText(col, 1, "r1c" + std::to_string(col));
    std::vector<TGridRow> rows = store.TakeRows(std::vector<int>{1});
    store.DeleteColumn(3);
    rows[0].Reach(3, 4).Text = "written while out";
    store.PutRows(std::vector<int>{1}, std::move(rows));
    EXPECT_EQ(store.ColExtent(), 4);
    store.InsertColumn(1);
    EXPECT_EQ(store.GetText(1, 1), "");
    EXPECT_EQ(store.GetText(4, 1), "written while out");
}

// Rows taken out with their cells where the store's column map put them come back with each
// cell under the column it had when the rows left, whatever the store's columns went through
// meanwhile; the rows that stayed follow the store's own column changes.
TEST(GridCellStore, RowsTakenAsLaidComeBackUnderTheirColumns)
{
    using Model = std::vector<std::vector<std::string>>;
    struct Case {
        const char* name;
        std::function<void(TGridCellStore&)> storeMeanwhile;
        std::function<void(Model&)> modelMeanwhile;
    };
    const auto eraseCol = [](Model& m, int col) {
        for (auto& row : m)
            row.erase(row.begin() + col);
    };
    const auto insertCol = [](Model& m, int col) {
        for (auto& row : m)
            row.insert(row.begin() + col, "");
    };
    const Case cases[] = {
        {"nothing", [](TGridCellStore&) {}, [](Model&) {}},
        {"a column deleted", [](TGridCellStore& s) { s.DeleteColumn(0); }, [&](Model& m) { eraseCol(m, 0); }},
        {"a column opened", [](TGridCellStore& s) { s.InsertColumn(2); }, [&](Model& m) { insertCol(m, 2); }},
        {"the deleted column opened again", [](TGridCellStore& s) { s.InsertColumn(1); },
         [&](Model& m) { insertCol(m, 1); }},
        {"a column moved", [](TGridCellStore& s) { s.MoveColumn(3, 0); },
         [](Model& m) {
             for (auto& row : m)
                 std::rotate(row.begin(), row.begin() + 3, row.begin() + 4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        constexpr int Cols = 5;
        TGridCellStore store;
        Model stayed;
        for (int row = 0; row < 4; ++row) {
            stayed.emplace_back();
            for (int col = 0; col < Cols; ++col) {
                store.SetText(col, row, std::to_string(col) + ":" + std::to_string(row));
                stayed.back().push_back(std::to_string(col) + ":" + std::to_string(row));
            }
        }
        // The map no longer puts each column at its own index.
        store.DeleteColumn(1);
        eraseCol(stayed, 1);
        Model left = {stayed[1], stayed[2]};
        stayed.erase(stayed.begin() + 1, stayed.begin() + 3);
        TColumnSlots laidAs;
        std::vector<TGridRow> rows = store.TakeRows(std::vector<int>{1, 2}, laidAs);
        c.storeMeanwhile(store);
        c.modelMeanwhile(stayed);
        store.PutRows(std::vector<int>{0, 3}, std::move(rows), laidAs);
        const Model expected = {left[0], stayed[0], stayed[1], left[1]};
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < Cols; ++col) {
                const auto& cells = expected[static_cast<std::size_t>(row)];
                EXPECT_EQ(store.GetText(col, row), col < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(col)] : "")
                    << "column " << col << ", row " << row;
            }
    }
}

// Each labelled row gets a level of its own (a 10, b 11, ...); whatever moves the rows, every row
// still holds its label's level and no other row holds one.
TEST_F(GridCellStoreRows, ALevelTravelsWithItsRow)
{
    const auto op = [](std::function<void(TGridCellStore&)> f) { return f; };
    const std::pair<const char*, std::function<void(TGridCellStore&)>> cases[] = {
        {"insert", op([](TGridCellStore& s) { s.InsertRow(2); })},
        {"delete", op([](TGridCellStore& s) { s.DeleteRow(1); })},
        {"move down", op([](TGridCellStore& s) { s.MoveRow(1, 4); })},
        {"move past the last row", op([](TGridCellStore& s) { s.MoveRow(0, 9); })},
        {"exchange", op([](TGridCellStore& s) { s.ExchangeRows(5, 0); })},
        {"exchange with an empty row", op([](TGridCellStore& s) { s.ExchangeRows(1, 9); })},
        {"remove a list", op([](TGridCellStore& s) { s.RemoveRows(std::vector<int>{4, 0, 6}); })},
        {"taken and put back elsewhere", op([](TGridCellStore& s) {
             s.PutRows(std::vector<int>{3, 4}, s.TakeRows(std::vector<int>{0, 7}));
         })},
        {"column operations", op([](TGridCellStore& s) {
             s.InsertColumn(0);
             s.MoveColumn(0, 2);
             s.DeleteColumn(1);
         })},
        {"text and objects beside column 0's slot", op([](TGridCellStore& s) {
             s.SetText(0, 2, "c");
             s.SetObject(1, 2, nullptr);
             s.SetObject(4, 3, s.GetObject(3, 3));
         })},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        store.Clear();
        SetUp();
        for (int row = 0; row < 8; ++row)
            if (row != 6)
                store.SetLevel(row, 10 + row);
        change(store);
        std::vector<int> levelRows;
        for (int row = 0; row < store.RowExtent(); ++row) {
            const std::string label = store.GetText(0, row);
            EXPECT_EQ(store.GetLevel(row), label.empty() ? -1 : 10 + label[0] - 'a') << "row " << row;
            if (!label.empty())
                levelRows.push_back(row);
        }
        EXPECT_EQ(store.LevelRows(), levelRows);
    }
}

// The level stands in for an object in column 0: an object there, or its slot emptied, drops it.
TEST(GridCellStore, ALevelGoesWhenColumnZerosSlotIsWritten)
{
    TObject object;
    const std::pair<const char*, std::function<void(TGridCellStore&)>> cases[] = {
        {"an object", [&](TGridCellStore& s) { s.SetObject(0, 2, &object); }},
        {"the slot emptied", [](TGridCellStore& s) { s.SetObject(0, 2, nullptr); }},
        {"the slot emptied again", [&](TGridCellStore& s) {
             s.SetObject(0, 2, &object);
             s.SetObject(0, 2, nullptr);
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        TGridCellStore store;
        store.SetLevel(2, 3);
        store.SetLevel(4, 0);
        change(store);
        EXPECT_EQ(store.GetLevel(2), -1);
        EXPECT_EQ(store.GetLevel(4), 0);
        EXPECT_EQ(store.LevelRows(), std::vector<int>{4});
    }
}

TEST(GridCellStore, ALevelMakesItsRowAndNoLevelMakesNothing)
{
    TGridCellStore store;
    store.SetLevel(5, -1);
    EXPECT_EQ(store.RowExtent(), 0);
    EXPECT_EQ(store.GetLevel(5), -1);
    store.SetLevel(5, 2);
    EXPECT_EQ(store.RowExtent(), 6);
    EXPECT_EQ(store.GetLevel(5), 2);
    EXPECT_EQ(store.GetText(0, 5), "");
    store.SetLevel(5, -1);
    EXPECT_EQ(store.GetLevel(5), -1);
    EXPECT_TRUE(store.LevelRows().empty());
    EXPECT_THROW(store.SetLevel(-1, 1), EInvalidGridOperation);
}

// A reader keeps what it worked out from the cells while the count stays: every change of a
// text, an object, a level or of where rows and columns lie moves it on, and reading does not.
TEST_F(GridCellStoreRows, EveryChangeMovesTheCountAndReadingLeavesIt)
{
    const std::pair<const char*, std::function<void(TGridCellStore&)>> changes[] = {
        {"SetText", [](TGridCellStore& s) { s.SetText(1, 2, "x"); }},
        {"AssignText", [](TGridCellStore& s) { s.AssignText(0, 2, "x"); }},
        {"SetObject", [this](TGridCellStore& s) { s.SetObject(1, 2, &objects[0]); }},
        {"SetLevel", [](TGridCellStore& s) { s.SetLevel(2, 1); }},
        {"InsertRow", [](TGridCellStore& s) { s.InsertRow(2); }},
        {"DeleteRow", [](TGridCellStore& s) { s.DeleteRow(2); }},
        {"MoveRow", [](TGridCellStore& s) { s.MoveRow(1, 4); }},
        {"ExchangeRows", [](TGridCellStore& s) { s.ExchangeRows(1, 4); }},
        {"RemoveRows", [](TGridCellStore& s) { s.RemoveRows(std::vector<int>{4, 1}); }},
        {"RemoveRowsIf", [](TGridCellStore& s) { s.RemoveRowsIf([](int row) { return row == 3; }); }},
        {"TakeRows", [](TGridCellStore& s) { s.TakeRows(std::vector<int>{2}); }},
        {"TakeRows as laid",
         [](TGridCellStore& s) {
             TColumnSlots laid;
             s.TakeRows(std::vector<int>{2}, laid);
         }},
        {"PutRows", [](TGridCellStore& s) { s.PutRows(std::vector<int>{2}, std::vector<TGridRow>(1)); }},
        {"PutRows as laid",
         [](TGridCellStore& s) { s.PutRows(std::vector<int>{2}, std::vector<TGridRow>(1), TColumnSlots()); }},
        {"InsertColumn", [](TGridCellStore& s) { s.InsertColumn(1); }},
        {"DeleteColumn", [](TGridCellStore& s) { s.DeleteColumn(0); }},
        {"DeleteColumn freeing", [](TGridCellStore& s) { s.DeleteColumn(3, [](TObject*) {}); }},
        {"MoveColumn", [](TGridCellStore& s) { s.MoveColumn(0, 3); }},
        {"EmptyColumn", [](TGridCellStore& s) { s.EmptyColumn(3, 8, [](int, const std::string&, TObject*) {}); }},
        {"PutColumnTexts",
         [](TGridCellStore& s) {
             const TGridCellStore::TTextRun runs[] = {{3, "x"}};
             s.PutColumnTexts(1, runs);
         }},
        {"Clear", [](TGridCellStore& s) { s.Clear(); }},
        {"Clear freeing", [](TGridCellStore& s) { s.Clear([](TObject*) {}); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        store.Clear();
        SetUp();
        const auto before = store.Changes();
        (void)store.GetText(0, 2);
        (void)store.GetObject(3, 2);
        (void)store.GetLevel(2);
        (void)store.FindRow(2);
        (void)store.LevelRows();
        (void)store.ObjectCells();
        EXPECT_EQ(store.Changes(), before);
        change(store);
        EXPECT_GT(store.Changes(), before);
    }
}

TEST_F(GridCellStoreRows, BatchRowsRefuseListsOutOfOrderBeforeChangingAnything)
{
    const std::vector<std::string> before = Labels();
    EXPECT_THROW(store.TakeRows(std::vector<int>{3, 1}), EInvalidGridOperation);
    EXPECT_THROW(store.TakeRows(std::vector<int>{2, 2}), EInvalidGridOperation);
    EXPECT_THROW(store.TakeRows(std::vector<int>{-1}), EInvalidGridOperation);
    std::vector<TGridRow> two(2);
    EXPECT_THROW(store.PutRows(std::vector<int>{1}, std::move(two)), EInvalidGridOperation);
    std::vector<TGridRow> one(1);
    EXPECT_THROW(store.PutRows(std::vector<int>{-1}, std::move(one)), EInvalidGridOperation);
    EXPECT_EQ(Labels(), before);
}

TEST(GridCellStore, PredicateSeesTheRowsAsTheyWereBeforeTheRemoval)
{
    TGridCellStore store;
    const std::vector<std::string> texts = {"a", "a", "a", "b", "b", "a"};
    for (int row = 0; row < static_cast<int>(texts.size()); ++row)
        store.SetText(0, row, texts[static_cast<std::size_t>(row)]);

    // Drops a row equal to the one above it, reading the neighbour through the store.
    const std::vector<int> removed =
        store.RemoveRowsIf([&](int row) { return row > 0 && store.GetText(0, row) == store.GetText(0, row - 1); });

    EXPECT_EQ(removed, (std::vector<int>{1, 2, 4}));
    ASSERT_EQ(store.RowExtent(), 3);
    EXPECT_EQ(store.GetText(0, 0), "a");
    EXPECT_EQ(store.GetText(0, 1), "b");
    EXPECT_EQ(store.GetText(0, 2), "a");
}

TEST(GridCellStore, ColumnOperationsShiftEveryRowAsFarAsItReaches)
{
    // Row 0 holds columns 0 .. 4 with an object at column 2, row 1 only columns 0 and 1, row 2
    // nothing, row 3 only column 5.
    TObject marker;
    const auto fill = [&](TGridCellStore& s) {
        for (int col = 0; col < 5; ++col)
            s.SetText(col, 0, std::to_string(col));
        s.SetObject(2, 0, &marker);
        s.SetText(0, 1, "x0");
        s.SetText(1, 1, "x1");
        s.SetText(5, 3, "z5");
    };
    // Each row's texts joined with '|', trailing empty cells left out.
    const auto rows = [&](const TGridCellStore& s) {
        std::vector<std::string> joined;
        for (int row = 0; row < 4; ++row) {
            std::string line;
            for (int col = 0; col < s.ColExtent() + 2; ++col) {
                line += s.GetText(col, row) + "|";
                EXPECT_EQ(s.GetObject(col, row) != nullptr, s.GetText(col, row) == "2") << col << "," << row;
            }
            joined.push_back(line.substr(0, line.find_last_not_of('|') + 1));
        }
        return joined;
    };
    struct Case {
        const char* name;
        std::function<void(TGridCellStore&)> op;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"insert", [](TGridCellStore& s) { s.InsertColumn(1); }, {"0||1|2|3|4", "x0||x1", "", "||||||z5"}},
        {"insert beyond", [](TGridCellStore& s) { s.InsertColumn(6); }, {"0|1|2|3|4", "x0|x1", "", "|||||z5"}},
        {"delete", [](TGridCellStore& s) { s.DeleteColumn(0); }, {"1|2|3|4", "x1", "", "||||z5"}},
        {"move right", [](TGridCellStore& s) { s.MoveColumn(0, 3); }, {"1|2|3|0|4", "x1|||x0", "", "|||||z5"}},
        {"move left", [](TGridCellStore& s) { s.MoveColumn(5, 0); }, {"|0|1|2|3|4", "|x0|x1", "", "z5"}},
        {"move past every row", [](TGridCellStore& s) { s.MoveColumn(2, 9); },
         {"0|1|3|4||||||2", "x0|x1", "", "||||z5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGridCellStore store;
        fill(store);
        c.op(store);
        EXPECT_EQ(rows(store), c.rows);
    }
}

// A long random run of every operation against a plain dense grid, with a fixed seed.
TEST(GridCellStore, MatchesADenseGridOverRandomOperations)
{
    constexpr int Rows = 256;
    constexpr int Cols = 40;
    struct Cell {
        std::string text;
        TObject* object = nullptr;
    };
    using Grid = std::vector<std::vector<Cell>>;
    Grid model(Rows, std::vector<Cell>(Cols));
    TGridCellStore store;
    TObject objects[4];
    std::mt19937 random(20240611);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto rotate = [](auto& v, int from, int to) {
        if (from < to)
            std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
        else
            std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
    };
    const auto isEmpty = [](const std::vector<Cell>& cells) {
        return std::all_of(cells.begin(), cells.end(), [](const Cell& cell) { return cell.text.empty() && !cell.object; });
    };
    const auto removeRows = [&](std::vector<int> rows) {
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            model.erase(model.begin() + *it);
            model.emplace_back(Cols);
        }
    };

    for (int step = 0; step < 3000; ++step) {
        const int a = pick(48);
        const int b = pick(48);
        const int c = pick(16);
        const int d = pick(16);
        switch (pick(13)) {
        case 0:
        case 1: {
            std::string text = pick(4) == 0 ? "" : "t" + std::to_string(step);
            model[a][c].text = text;
            store.SetText(c, a, text);
            break;
        }
        case 2: {
            TObject* object = pick(3) == 0 ? nullptr : &objects[pick(4)];
            model[a][c].object = object;
            store.SetObject(c, a, object);
            break;
        }
        case 3:
            model.insert(model.begin() + a, std::vector<Cell>(Cols));
            ASSERT_TRUE(isEmpty(model.back()));
            model.pop_back();
            store.InsertRow(a);
            break;
        case 4:
            model.erase(model.begin() + a);
            model.emplace_back(Cols);
            store.DeleteRow(a);
            break;
        case 5:
            rotate(model, a, b);
            store.MoveRow(a, b);
            break;
        case 6:
            std::swap(model[a], model[b]);
            store.ExchangeRows(a, b);
            break;
        case 7: {
            std::vector<int> rows;
            for (int n = pick(6); n > 0; --n)
                rows.push_back(pick(60));
            removeRows(rows);
            store.RemoveRows(rows);
            break;
        }
        case 8: {
            const int modulus = 2 + pick(5);
            std::vector<int> expected;
            for (int row = 0; row < store.RowExtent(); ++row)
                if (row % modulus == 0 && !model[row][0].text.empty())
                    expected.push_back(row);
            removeRows(expected);
            EXPECT_EQ(store.RemoveRowsIf([&](int row) { return row % modulus == 0 && !store.GetText(0, row).empty(); }),
                      expected);
            break;
        }
        case 9:
            for (auto& row : model) {
                row.insert(row.begin() + c, Cell{});
                ASSERT_TRUE(row.back().text.empty() && !row.back().object);
                row.pop_back();
            }
            store.InsertColumn(c);
            break;
        case 10: {
            // Every other deletion frees as it goes: it must hand over the column's objects, top
            // to bottom, and leave the same cells as a plain deletion.
            std::vector<TObject*> held;
            for (auto& row : model) {
                if (row[c].object)
                    held.push_back(row[c].object);
                row.erase(row.begin() + c);
                row.emplace_back();
            }
            if (step % 2 == 0) {
                store.DeleteColumn(c);
                break;
            }
            std::vector<TObject*> freed;
            store.DeleteColumn(c, [&](TObject* object) { freed.push_back(object); });
            ASSERT_EQ(freed, held) << "step " << step << ": the objects of column " << c;
            break;
        }
        case 11:
            for (auto& row : model)
                rotate(row, c, d);
            store.MoveColumn(c, d);
            break;
        case 12: {
            // Rows taken out hold each column's cell at the column's index, whatever the columns
            // went through, and come back so elsewhere.
            std::vector<int> taken;
            for (int n = 1 + pick(4); n > 0; --n)
                taken.push_back(pick(60));
            std::sort(taken.begin(), taken.end());
            taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
            Grid leaving;
            for (int row : taken)
                leaving.push_back(model[static_cast<std::size_t>(row)]);
            removeRows(taken);
            std::vector<TGridRow> rows = store.TakeRows(taken);
            ASSERT_EQ(rows.size(), taken.size());
            for (std::size_t i = 0; i < rows.size(); ++i)
                for (int col = 0; col < Cols; ++col) {
                    const TGridCell* cell = rows[i].Find(col);
                    ASSERT_EQ(cell ? cell->Text : "", leaving[i][static_cast<std::size_t>(col)].text)
                        << "step " << step << " taken row " << taken[i] << " column " << col;
                    ASSERT_EQ(cell ? cell->Object : nullptr, leaving[i][static_cast<std::size_t>(col)].object);
                }
            std::vector<int> finals(taken.size());
            for (int& row : finals)
                row = pick(60);
            std::sort(finals.begin(), finals.end());
            for (std::size_t i = 1; i < finals.size(); ++i)
                finals[i] = std::max(finals[i], finals[i - 1] + 1);
            for (std::size_t i = 0; i < finals.size(); ++i) {
                model.insert(model.begin() + finals[i], leaving[i]);
                ASSERT_TRUE(isEmpty(model.back()));
                model.pop_back();
            }
            store.PutRows(finals, std::move(rows));
            break;
        }
        }

        ASSERT_LE(store.RowExtent(), Rows);
        ASSERT_LE(store.ColExtent(), Cols);
        if (step % 25 != 0)
            continue;
        std::vector<std::pair<int, int>> objectCells;
        for (int row = 0; row < Rows; ++row)
            for (int col = 0; col < Cols; ++col)
                if (model[row][col].object)
                    objectCells.emplace_back(col, row);
        std::vector<std::pair<int, int>> found;
        for (const TPoint& cell : store.ObjectCells())
            found.emplace_back(cell.X, cell.Y);
        ASSERT_EQ(found, objectCells) << "step " << step << ": the cells holding objects, row by row";
        for (int row = 0; row < Rows; ++row)
            for (int col = 0; col < Cols; ++col) {
                const Cell& cell = model[row][col];
                ASSERT_EQ(store.GetText(col, row), cell.text) << "step " << step << " cell " << col << "," << row;
                ASSERT_EQ(store.GetObject(col, row), cell.object) << "step " << step << " cell " << col << "," << row;
                const TGridRow* found = store.FindRow(row);
                const TGridCell* seen = found ? store.FindCell(*found, col) : nullptr;
                ASSERT_EQ(seen ? seen->Text : "", cell.text) << "step " << step << " the row's cell " << col << "," << row;
                if (row >= store.RowExtent() || col >= store.ColExtent()) {
                    ASSERT_TRUE(cell.text.empty() && !cell.object) << "beyond the high-water marks";
                }
            }
    }

    // Clearing with a free hands over every object once per cell holding it.
    std::multiset<TObject*> held;
    for (const auto& row : model)
        for (const Cell& cell : row)
            if (cell.object)
                held.insert(cell.object);
    ASSERT_FALSE(held.empty());
    std::multiset<TObject*> freed;
    store.Clear([&](TObject* object) { freed.insert(object); });
    EXPECT_EQ(freed, held);
    EXPECT_EQ(store.RowExtent(), 0);
    EXPECT_EQ(store.ColExtent(), 0);
    EXPECT_TRUE(store.ObjectCells().empty());
}

// Rows opened and closed at the top, at the bottom and in between, one at a time and in runs,
// in long streaks at one end so that the room kept before the first row runs out and is made
// again, checked against a plain list of rows after every step.
TEST(GridCellStore, RowsOpenAndCloseAtBothEndsAsInAPlainList)
{
    // Column 0 holds a row's label, column 2 its object; a row of neither is empty.
    struct Row {
        std::string label;
        TObject* object = nullptr;
    };
    std::vector<Row> model;
    TGridCellStore store;
    TObject objects[3];
    std::mt19937 random(20261214);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto size = [&] { return static_cast<int>(model.size()); };
    int labels = 0;
    const auto newRow = [&] {
        Row row{"r" + std::to_string(labels++), pick(3) == 0 ? nullptr : &objects[pick(3)]};
        return row;
    };
    const auto rowOf = [](const TGridRow& row) {
        const TGridCell* label = row.Find(0);
        const TGridCell* object = row.Find(2);
        return Row{label ? label->Text : "", object ? object->Object : nullptr};
    };
    const auto write = [&](int at, const Row& row) {
        store.SetText(0, at, row.label);
        store.SetObject(2, at, row.object);
    };
    // Where a row opens or closes: most often at either end, so that both ends are worked hard.
    const auto place = [&](int extra) {
        const int limit = size() + extra;
        switch (pick(4)) {
        case 0: return std::min(pick(3), limit - 1);
        case 1: return std::max(limit - 1 - pick(3), 0);
        default: return pick(limit);
        }
    };
    // Ascending places, a run of consecutive ones or scattered ones, some beyond the rows held.
    const auto places = [&](int beyond) {
        std::vector<int> list;
        const int count = 1 + pick(4);
        if (pick(2) == 0) {
            const int start = place(beyond);
            for (int i = 0; i < count; ++i)
                list.push_back(start + i);
        } else {
            for (int i = 0; i < count; ++i)
                list.push_back(pick(size() + beyond + count));
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
        }
        return list;
    };

    for (int step = 0; step < 6000; ++step) {
        // Streaks of a few hundred steps open or close rows only at the top.
        const int streak = (step / 300) % 4;
        const bool opening = streak == 1;
        const bool closing = streak == 3 && size() > 0;
        const int kind = opening ? 0 : closing ? 1 : pick(10);
        switch (kind) {
        case 0: {
            // A row opens (at the top, in a streak) and is written.
            const int at = opening ? pick(2) * std::min(1, size()) : place(1);
            const Row row = newRow();
            if (at < size() || pick(2) == 0) {
                store.InsertRow(at);
                if (at < size())
                    model.insert(model.begin() + at, Row{});
            }
            if (at >= size())
                model.resize(static_cast<std::size_t>(at) + 1);
            model[at] = row;
            write(at, row);
            break;
        }
        case 1: {
            const int at = closing ? pick(2) * std::min(1, size() - 1) : place(2);
            if (at < size())
                model.erase(model.begin() + at);
            store.DeleteRow(at);
            break;
        }
        case 2: {
            // Rows put at their final places, new or taken before.
            const std::vector<int> finals = places(3);
            std::vector<TGridRow> rows(finals.size());
            std::vector<Row> expected(finals.size());
            for (std::size_t i = 0; i < finals.size(); ++i)
                if (pick(3) != 0) {
                    expected[i] = newRow();
                    rows[i].Reach(0, 0).Text = expected[i].label;
                    rows[i].Reach(2, 0).Object = expected[i].object;
                }
            for (std::size_t i = 0; i < finals.size(); ++i) {
                if (finals[i] > size())
                    model.resize(static_cast<std::size_t>(finals[i]));
                model.insert(model.begin() + finals[i], expected[i]);
            }
            store.PutRows(finals, std::move(rows));
            break;
        }
        case 3: {
            const std::vector<int> taken = places(3);
            std::vector<Row> expected(taken.size());
            for (std::size_t i = taken.size(); i-- > 0;)
                if (taken[i] < size()) {
                    expected[i] = model[taken[i]];
                    model.erase(model.begin() + taken[i]);
                }
            const std::vector<TGridRow> rows = store.TakeRows(taken);
            ASSERT_EQ(rows.size(), taken.size());
            for (std::size_t i = 0; i < taken.size(); ++i) {
                EXPECT_EQ(rowOf(rows[i]).label, expected[i].label) << "step " << step;
                EXPECT_EQ(rowOf(rows[i]).object, expected[i].object) << "step " << step;
            }
            break;
        }
        case 4: {
            // Removed rows may repeat and lie beyond the rows held.
            std::vector<int> removed = places(3);
            if (pick(2) == 0)
                removed.push_back(removed.front());
            std::vector<int> unique = removed;
            std::sort(unique.begin(), unique.end());
            unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
            for (auto it = unique.rbegin(); it != unique.rend(); ++it)
                if (*it < size())
                    model.erase(model.begin() + *it);
            store.RemoveRows(removed);
            break;
        }
        case 5: {
            if (size() == 0)
                break;
            const int from = place(0);
            const int to = place(0);
            const Row moved = model[from];
            model.erase(model.begin() + from);
            model.insert(model.begin() + to, moved);
            store.MoveRow(from, to);
            break;
        }
        case 6: {
            if (size() == 0)
                break;
            const int a = place(0);
            const int b = place(0);
            std::swap(model[a], model[b]);
            store.ExchangeRows(a, b);
            break;
        }
        case 7: {
            const int modulus = 5 + pick(20);
            std::vector<int> expected;
            for (int row = 0; row < size(); ++row)
                if (row % modulus == 0)
                    expected.push_back(row);
            for (auto it = expected.rbegin(); it != expected.rend(); ++it)
                model.erase(model.begin() + *it);
            EXPECT_EQ(store.RemoveRowsIf([&](int row) { return row % modulus == 0; }), expected);
            break;
        }
        default: {
            // A cell of a row already held is written over.
            if (size() == 0)
                break;
            const int at = place(0);
            model[at] = newRow();
            write(at, model[at]);
            break;
        }
        }

        ASSERT_EQ(store.RowExtent(), size()) << "step " << step;
        for (int row = 0; row < size(); ++row) {
            const Row& expected = model[static_cast<std::size_t>(row)];
            ASSERT_EQ(store.GetText(0, row), expected.label) << "step " << step << " row " << row;
            ASSERT_EQ(store.GetObject(2, row), expected.object) << "step " << step << " row " << row;
        }
    }

    std::vector<TObject*> held;
    for (const Row& row : model)
        if (row.object)
            held.push_back(row.object);
    std::vector<TObject*> freed;
    store.Clear([&](TObject* object) { freed.push_back(object); });
    EXPECT_EQ(freed, held);
    EXPECT_EQ(store.RowExtent(), 0);
}

TEST_F(GridCellStoreRows, BadIndexesRaiseAndChangeNothing)
{
    const std::function<void(TGridCellStore&)> ops[] = {
        [](TGridCellStore& s) { s.GetText(-1, 0); },
        [](TGridCellStore& s) { s.GetObject(0, -1); },
        [](TGridCellStore& s) { s.SetText(0, -1, "x"); },
        [](TGridCellStore& s) { s.SetText(MaxGridCols, 0, "x"); },
        [](TGridCellStore& s) { s.AssignText(-1, 0, "x"); },
        [](TGridCellStore& s) { s.AssignText(0, MaxGridRows, "x"); },
        [](TGridCellStore& s) { s.SetObject(0, MaxGridRows, nullptr); },
        [](TGridCellStore& s) { s.FindRow(-3); },
        [](TGridCellStore& s) { s.InsertRow(-1); },
        [](TGridCellStore& s) { s.DeleteRow(-1); },
        [](TGridCellStore& s) { s.MoveRow(1, -1); },
        [](TGridCellStore& s) { s.ExchangeRows(-1, 2); },
        [](TGridCellStore& s) { s.ExchangeRows(2, -1); },
        [](TGridCellStore& s) { s.ExchangeRows(MaxGridRows, 0); },
        [](TGridCellStore& s) { s.ExchangeRows(0, MaxGridRows); },
        [](TGridCellStore& s) { s.ExchangeRows(-1, -1); },
        [](TGridCellStore& s) { s.RemoveRows(std::vector<int>{1, 2, -1}); },
        [](TGridCellStore& s) { s.InsertColumn(-1); },
        [](TGridCellStore& s) { s.DeleteColumn(-1); },
        [](TGridCellStore& s) { s.DeleteColumn(MaxGridCols, [](TObject*) {}); },
        [](TGridCellStore& s) { s.MoveColumn(0, MaxGridCols); },
    };
    for (std::size_t i = 0; i < std::size(ops); ++i) {
        SCOPED_TRACE(i);
        try {
            ops[i](store);
            ADD_FAILURE() << "no exception";
        } catch (const EInvalidGridOperation& e) {
            EXPECT_EQ(e.Message(), "Grid index out of range");
        }
        EXPECT_EQ(Labels(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "", "h"}));
    }
}

// The cells a one-pass take of a column hands over, each checked to come in its row's turn.
std::vector<TGridCell> HandedOver(
    const std::function<void(const std::function<void(int, const std::string&, TObject*)>&)>& ATake)
{
    std::vector<TGridCell> taken;
    ATake([&](int row, const std::string& text, TObject* object) {
        EXPECT_EQ(row, static_cast<int>(taken.size()));
        taken.push_back({text, object});
    });
    return taken;
}

// A column emptied in one pass and deleted next must leave the store as reading and emptying the
// cells one by one and deleting the column does: the same cells handed over, and afterwards the
// same cells under every column, through later column openings and rows taken out and back, and
// the same objects freed by the deletion. Rows past those emptied may still hold the column's
// cells (then the deletion empties them), columns may lie away from their indexes, and a slot a
// column deleted before left free may wait for the next column opened.
TEST(GridCellStore, AColumnEmptiedInOnePassThenDeletedMatchesCellByCell)
{
    constexpr int Rows = 8;
    constexpr int Cols = 6;
    struct Case {
        const char* Name;
        int Col;
        int RowCount;
        std::function<void(TGridCellStore&)> Before;
    };
    const Case cases[] = {
        {"a column every row reaches", 3, Rows, [](TGridCellStore&) {}},
        {"the column of levels", 0, Rows, [](TGridCellStore&) {}},
        {"rows past those emptied hold the column", 3, 5, [](TGridCellStore&) {}},
        {"rows past the extent", 2, Rows + 3, [](TGridCellStore&) {}},
        {"a moved column", 1, Rows, [](TGridCellStore& s) { s.MoveColumn(4, 0); }},
        {"a slot left free before", 2, Rows, [](TGridCellStore& s) { s.DeleteColumn(4); }},
        {"a column no row reaches", Cols + 1, Rows, [](TGridCellStore&) {}},
    };
    std::vector<TObject> objects(Rows * Cols);
    const auto fill = [&](TGridCellStore& s, const Case& c) {
        // Row r reaches column r % Cols, so that some rows end before the column emptied.
        for (int row = 0; row < Rows; ++row) {
            for (int col = 0; col <= row % Cols; ++col)
                s.SetText(col, row, std::to_string(row) + ":" + std::to_string(col));
            if (row % 2 == 0)
                s.SetObject(row % Cols, row, &objects[static_cast<std::size_t>(row * Cols + row % Cols)]);
        }
        s.SetLevel(3, 1);
        c.Before(s);
    };
    const auto dump = [&](const TGridCellStore& s) {
        std::vector<std::string> rows;
        for (int row = 0; row < Rows + 4; ++row) {
            std::string line = std::to_string(s.GetLevel(row));
            for (int col = 0; col < Cols + 3; ++col) {
                const TObject* object = s.GetObject(col, row);
                line += "|" + s.GetText(col, row) + (object ? "#" + std::to_string(object - objects.data()) : "");
            }
            rows.push_back(line);
        }
        rows.push_back(std::to_string(s.RowExtent()) + "x" + std::to_string(s.ColExtent()));
        return rows;
    };
    // Later changes that place columns and rows by the column map.
    const auto after = [](TGridCellStore& s) {
        s.InsertColumn(1);
        s.SetText(1, 2, "opened");
        s.InsertColumn(0);
        const std::vector<int> taken = {1, 4};
        std::vector<TGridRow> out = s.TakeRows(taken);
        s.PutRows(taken, std::move(out));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGridCellStore bulk;
        TGridCellStore single;
        fill(bulk, c);
        fill(single, c);

        const std::vector<TGridCell> taken =
            HandedOver([&](const auto& take) { bulk.EmptyColumn(c.Col, c.RowCount, take); });
        std::vector<TGridCell> read;
        for (int row = 0; row < c.RowCount; ++row) {
            read.push_back({single.GetText(c.Col, row), single.GetObject(c.Col, row)});
            single.SetObject(c.Col, row, nullptr);
            single.SetText(c.Col, row, "");
        }
        ASSERT_EQ(taken.size(), read.size());
        for (std::size_t row = 0; row < read.size(); ++row) {
            EXPECT_EQ(taken[row].Text, read[row].Text) << "row " << row;
            EXPECT_EQ(taken[row].Object, read[row].Object) << "row " << row;
        }
        EXPECT_EQ(dump(bulk), dump(single)) << "emptied";
        std::vector<TObject*> bulkFreed;
        std::vector<TObject*> singleFreed;
        bulk.DeleteColumn(c.Col, [&](TObject* object) { bulkFreed.push_back(object); });
        single.DeleteColumn(c.Col, [&](TObject* object) { singleFreed.push_back(object); });
        EXPECT_EQ(bulkFreed, singleFreed);
        EXPECT_EQ(dump(bulk), dump(single)) << "deleted";
        after(bulk);
        after(single);
        EXPECT_EQ(dump(bulk), dump(single)) << "after";
    }
    TGridCellStore store;
    EXPECT_THROW(store.EmptyColumn(-1, 1, [](int, const std::string&, TObject*) {}), EInvalidGridOperation);
    EXPECT_THROW(store.EmptyColumn(0, MaxGridRows + 1, [](int, const std::string&, TObject*) {}), EInvalidGridOperation);
}

// A column's texts and objects read in one pass must be GetText's and GetObject's own, cell for
// cell: on a store whose rows were exchanged and whose columns were moved and deleted (cells no longer at their columns'
// indexes), with rows shorter than the column, rows never written, and ranges starting anywhere
// and running past the extent. Whether each cell holds an object comes in the same pass.
TEST(GridCellStore, AColumnsTextsReadInOnePassAreTheCellsOwn)
{
    TGridCellStore store;
    constexpr int Rows = 40;
    std::vector<TObject> objects(Rows);
    for (int row = 0; row < Rows; ++row) {
        if (row % 7 == 3)
            continue;
        // Every fifth row stops short of the columns right of 1.
        const int width = row % 5 == 0 ? 2 : 6;
        for (int col = 0; col < width; ++col)
            store.SetText(col, row, "r" + std::to_string(row) + "c" + std::to_string(col));
        // Objects, some in cells without a text.
        store.SetObject(row % 3 == 1 ? row % 6 : row % width, row, &objects[static_cast<std::size_t>(row)]);
    }
    for (int row = 0; row + 1 < Rows; row += 3)
        store.ExchangeRows(row, Rows - 1 - row);
    store.MoveColumn(4, 0);
    store.DeleteColumn(2);
    store.InsertColumn(1);
    store.MoveColumn(0, 3);

    struct Case {
        int Col;
        int FirstRow;
        int Count;
    };
    const Case cases[] = {{0, 0, Rows}, {3, 0, Rows}, {4, 5, 20}, {1, 0, Rows}, {2, 17, 1},
                          {5, 30, 25}, {9, 0, 12},  {3, Rows, 6}, {0, 39, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.Col) + " from row " + std::to_string(c.FirstRow));
        std::vector<const std::string*> texts(static_cast<std::size_t>(c.Count), nullptr);
        const auto withObject = std::make_unique<bool[]>(static_cast<std::size_t>(c.Count) + 1);
        std::fill_n(withObject.get(), c.Count + 1, true);
        store.ReadColumnTexts(c.Col, c.FirstRow, texts, std::span(withObject.get(), static_cast<std::size_t>(c.Count)));
        // A span left out reads the texts alike.
        std::vector<const std::string*> textsAlone(texts.size(), nullptr);
        store.ReadColumnTexts(c.Col, c.FirstRow, textsAlone);
        EXPECT_EQ(textsAlone, texts);
        EXPECT_TRUE(withObject[static_cast<std::size_t>(c.Count)]) << "past the span";
        for (int at = 0; at < c.Count; ++at) {
            const bool hasObject = c.FirstRow + at < store.RowExtent() && store.GetObject(c.Col, c.FirstRow + at);
            EXPECT_EQ(withObject[static_cast<std::size_t>(at)], hasObject) << "row " << c.FirstRow + at;
            const std::string& own = store.GetText(c.Col, c.FirstRow + at);
            ASSERT_NE(texts[static_cast<std::size_t>(at)], nullptr) << "row " << c.FirstRow + at;
            EXPECT_EQ(*texts[static_cast<std::size_t>(at)], own) << "row " << c.FirstRow + at;
            if (!own.empty()) {
                EXPECT_EQ(texts[static_cast<std::size_t>(at)], &own) << "row " << c.FirstRow + at;
            }
        }
        std::vector<TObject*> read(static_cast<std::size_t>(c.Count), &objects[0]);
        store.ReadColumnObjects(c.Col, c.FirstRow, read);
        for (int at = 0; at < c.Count; ++at)
            EXPECT_EQ(read[static_cast<std::size_t>(at)], store.GetObject(c.Col, c.FirstRow + at)) << "row " << c.FirstRow + at;
    }
    std::vector<const std::string*> texts(2);
    EXPECT_THROW(store.ReadColumnTexts(-1, 0, texts), EInvalidGridOperation);
    EXPECT_THROW(store.ReadColumnTexts(0, -1, texts), EInvalidGridOperation);
    EXPECT_THROW(store.ReadColumnTexts(0, MaxGridRows - 1, texts), EInvalidGridOperation);
    std::vector<TObject*> read(2);
    EXPECT_THROW(store.ReadColumnObjects(-1, 0, read), EInvalidGridOperation);
    EXPECT_THROW(store.ReadColumnObjects(0, -1, read), EInvalidGridOperation);
    EXPECT_THROW(store.ReadColumnObjects(0, MaxGridRows - 1, read), EInvalidGridOperation);
}

// Texts put into a column by runs must leave the store as writing each cell's text does: on a
// store whose rows were exchanged and whose columns were deleted and opened again (cells no
// longer at their columns' indexes), with rows shorter than the column, rows never written and
// rows beyond the extent, and runs of empty text, which clear a text and make no cell.
TEST(GridCellStore, ColumnTextsPutByRunsMatchWritingTheCellsOneByOne)
{
    constexpr int Rows = 300;
    constexpr int Cols = 6;
    std::mt19937 random(20261215);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::vector<TObject> objects(Rows);
    const std::string longText(300, 'x');
    const std::vector<std::string> texts = {"", "a", "value", longText};
    struct Case {
        const char* Name;
        int Col;
        int RowsPut;
    };
    const Case cases[] = {{"a column opened after a delete", 1, Rows}, {"column 0 and its levels", 0, Rows},
                          {"past the extent", 4, Rows + 40},         {"a column no row reaches", 9, Rows},
                          {"fewer rows than stored", 1, Rows / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGridCellStore bulk;
        TGridCellStore single;
        for (TGridCellStore* s : {&bulk, &single}) {
            random.seed(7);
            for (int row = 0; row < Rows; ++row) {
                const int reach = pick(Cols + 1);
                for (int col = 0; col < reach; ++col)
                    s->SetText(col, row, "r" + std::to_string(row) + "c" + std::to_string(col));
                if (pick(4) == 0)
                    s->SetObject(pick(Cols), row, &objects[static_cast<std::size_t>(row)]);
                if (pick(5) == 0)
                    s->SetLevel(row, pick(3));
            }
            for (int i = 0; i < Rows; ++i)
                s->ExchangeRows(pick(Rows), pick(Rows));
            s->DeleteColumn(2);
            s->InsertColumn(1);
        }
        random.seed(11);
        std::vector<TGridCellStore::TTextRun> runs;
        for (int row = 0; row < c.RowsPut;) {
            const int length = std::min(1 + pick(60), c.RowsPut - row);
            runs.push_back({length, texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))]});
            row += length;
        }
        bulk.PutColumnTexts(c.Col, runs);
        int row = 0;
        for (const TGridCellStore::TTextRun& run : runs)
            for (int i = 0; i < run.Rows; ++i, ++row)
                single.AssignText(c.Col, row, run.Text);

        ASSERT_EQ(bulk.RowExtent(), single.RowExtent());
        ASSERT_EQ(bulk.ColExtent(), single.ColExtent());
        for (int r = 0; r < bulk.RowExtent(); ++r) {
            ASSERT_EQ(bulk.FindRow(r) != nullptr, single.FindRow(r) != nullptr) << "row " << r;
            ASSERT_EQ(bulk.GetLevel(r), single.GetLevel(r)) << "row " << r;
            for (int col = 0; col < bulk.ColExtent(); ++col) {
                ASSERT_EQ(bulk.GetText(col, r), single.GetText(col, r)) << "cell " << col << "," << r;
                ASSERT_EQ(bulk.GetObject(col, r), single.GetObject(col, r)) << "cell " << col << "," << r;
            }
        }
    }
    TGridCellStore store;
    const TGridCellStore::TTextRun beyond[] = {{MaxGridRows + 1, "x"}};
    EXPECT_THROW(store.PutColumnTexts(0, beyond), EInvalidGridOperation);
    EXPECT_THROW(store.PutColumnTexts(-1, {}), EInvalidGridOperation);
    EXPECT_EQ(store.RowExtent(), 0);
    // Empty texts at the end store nothing, so the store reaches no further than the last text.
    const TGridCellStore::TTextRun trailing[] = {{2, "a"}, {5, ""}};
    store.PutColumnTexts(1, trailing);
    EXPECT_EQ(store.RowExtent(), 2);
}

// A store as a user leaves it before closing: rows sorted (exchanged at random) and written
// afterwards, rows deleted and opened in the middle, rows parked outside while hidden, texts very
// long and empty, a row whose every column was deleted. Clearing with a free hands over each
// object once and nothing else, parked rows outlive the clear and come back into the refilled
// store whole, and the refilled store reads as a plain model of it.
TEST(GridCellStore, ClearingAScatteredStoreFreesEachObjectOnceAndRefillsAsAPlainModel)
{
    constexpr int Rows = 400;
    constexpr int Cols = 6;
    using Model = std::vector<std::vector<TGridCell>>;
    std::mt19937 random(20240611);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::vector<TObject> objects(Rows * Cols);
    const auto textOf = [&](int row, int col) {
        switch (pick(4)) {
        case 0:
            return std::string();
        case 1:
            return std::string(1000 + pick(5000), static_cast<char>('a' + col)) + std::to_string(row);
        default:
            return "r" + std::to_string(row) + "c" + std::to_string(col);
        }
    };
    const auto fill = [&](TGridCellStore& store, Model& model) {
        model.assign(Rows, std::vector<TGridCell>(Cols));
        for (int row = 0; row < Rows; ++row)
            for (int col = 0; col < Cols; ++col) {
                TGridCell& cell = model[row][col];
                cell.Text = textOf(row, col);
                cell.Object = pick(3) == 0 ? &objects[static_cast<std::size_t>(row * Cols + col)] : nullptr;
                store.SetText(col, row, cell.Text);
                store.SetObject(col, row, cell.Object);
            }
    };
    const auto expectSame = [](const TGridCellStore& store, const Model& model, const char* when) {
        for (int row = 0; row < static_cast<int>(model.size()); ++row)
            for (int col = 0; col < Cols; ++col) {
                ASSERT_EQ(store.GetText(col, row), model[row][col].Text) << when << " cell " << col << "," << row;
                ASSERT_EQ(store.GetObject(col, row), model[row][col].Object) << when << " cell " << col << "," << row;
            }
    };

    TGridCellStore store;
    Model model;
    fill(store, model);
    // A sort's exchanges, then writes into the moved rows.
    for (int n = 0; n < 5 * Rows; ++n) {
        const int a = pick(Rows);
        const int b = pick(Rows);
        std::swap(model[a], model[b]);
        store.ExchangeRows(a, b);
    }
    for (int n = 0; n < Rows; ++n) {
        const int row = pick(Rows);
        const int col = pick(Cols);
        model[row][col].Text = textOf(row, col);
        store.SetText(col, row, model[row][col].Text);
    }
    // Rows out and in in the middle.
    for (int n = 0; n < 20; ++n) {
        const int row = Rows / 4 + pick(Rows / 2);
        model.erase(model.begin() + row);
        store.DeleteRow(row);
        model.insert(model.begin() + row + 1, std::vector<TGridCell>(Cols));
        store.InsertRow(row + 1);
    }
    // A row emptied column by column keeps a block without cells.
    for (int col = 0; col < Cols; ++col) {
        store.SetText(col, 7, "");
        store.SetObject(col, 7, nullptr);
        model[7][col] = TGridCell();
    }
    expectSame(store, model, "before parking");

    // Rows parked while hidden are out of the store when it is cleared.
    const std::vector<int> parkedAt = {3, 90, 91, 250};
    std::vector<TGridRow> parked = store.TakeRows(parkedAt);
    Model parkedModel;
    for (auto it = parkedAt.rbegin(); it != parkedAt.rend(); ++it) {
        parkedModel.insert(parkedModel.begin(), model[*it]);
        model.erase(model.begin() + *it);
    }

    std::multiset<TObject*> held;
    for (const auto& row : model)
        for (const TGridCell& cell : row)
            if (cell.Object)
                held.insert(cell.Object);
    std::multiset<TObject*> freed;
    store.Clear([&](TObject* object) { freed.insert(object); });
    EXPECT_EQ(freed, held);
    EXPECT_EQ(store.RowExtent(), 0);

    // Refilled, and the parked rows shown again between the new ones.
    fill(store, model);
    store.PutRows(parkedAt, std::move(parked));
    for (std::size_t i = 0; i < parkedAt.size(); ++i)
        model.insert(model.begin() + parkedAt[i], parkedModel[i]);
    expectSame(store, model, "refilled");
}

// Column deletions among moves and openings, read as a plain table of texts is: whatever way the
// store lays cells out within its rows, every cell stays its column's, rows taken out and put
// back carry their cells along, and the deleted column's objects are handed over once each.
TEST(GridCellStore, DeletedColumnsAmongMovesKeepEveryCellWithItsColumn)
{
    constexpr int Rows = 6;
    using TTable = std::vector<std::vector<std::string>>;
    struct Case {
        const char* name;
        std::function<void(TGridCellStore&, TTable&)> before;
        int deleted;
    };
    const auto moveCol = [](TTable& t, int from, int to) {
        for (auto& row : t) {
            std::string cell = row[static_cast<std::size_t>(from)];
            row.erase(row.begin() + from);
            row.insert(row.begin() + to, cell);
        }
    };
    const Case cases[] = {
        {"nothing before", [](TGridCellStore&, TTable&) {}, 2},
        {"a move before", [&](TGridCellStore& s, TTable& t) { s.MoveColumn(4, 1); moveCol(t, 4, 1); }, 0},
        {"an opening before",
         [](TGridCellStore& s, TTable& t) {
             s.InsertColumn(1);
             for (auto& row : t)
                 row.insert(row.begin() + 1, "");
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGridCellStore store;
        TTable table(Rows, std::vector<std::string>(Rows + 1));
        std::vector<TObject> objects(Rows);
        // Rows reach as far as their index, so that some end before the column deleted; each
        // row holds one object, at its index.
        for (int row = 0; row < Rows; ++row) {
            for (int col = 0; col <= row; ++col)
                store.SetText(col, row, table[row][col] = std::to_string(row) + ":" + std::to_string(col));
            store.SetObject(row, row, &objects[static_cast<std::size_t>(row)]);
        }
        c.before(store, table);
        std::vector<TObject*> expectedFreed;
        for (int row = 0; row < Rows; ++row)
            if (TObject* object = store.GetObject(c.deleted, row))
                expectedFreed.push_back(object);
        std::vector<TObject*> freed;
        store.DeleteColumn(c.deleted, [&](TObject* object) { freed.push_back(object); });
        for (auto& row : table)
            row.erase(row.begin() + c.deleted);
        EXPECT_EQ(freed, expectedFreed);
        const auto expectTable = [&](const char* when) {
            for (int row = 0; row < Rows; ++row)
                for (int col = 0; col < static_cast<int>(table[0].size()); ++col)
                    EXPECT_EQ(store.GetText(col, row), table[row][col]) << when << " " << col << "," << row;
        };
        expectTable("after deleting");
        const std::vector<int> taken = {1, 3, 5};
        std::vector<TGridRow> out = store.TakeRows(taken);
        store.PutRows(taken, std::move(out));
        expectTable("after taking rows out and back");
    }
}
