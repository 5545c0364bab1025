/*
 * Tests for the grid's helper lists. TIntList is checked for comma text in and out, OnChange
 * carrying the cell given at construction, and bounds checks that raise and leave the list
 * unchanged. TSortIndexList stores columns with a descending flag and saves them as "u" or "d"
 * plus the column. TFileStringList is checked for pending writes and line-by-line reading.
 * TControlList maps cells to controls without owning them, and TCellSelection keeps a rectangle in
 * step with row changes as its cells would move one by one. Items and Keys flatten lists into
 * vectors so whole contents compare at once.
 */
#include "grid/support/TCellSelection.h"
#include "grid/support/TControlList.h"
#include "grid/support/TFileStringList.h"
#include "grid/support/TIntList.h"
#include "grid/support/TSortIndexList.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

// Reads each value through GetValue, so every comparison also passes the bounds-checked accessor.
std::vector<int> Items(const TIntList& List)
{
    std::vector<int> items;
    for (int i = 0; i < List.Count(); ++i)
        items.push_back(List.GetValue(i));
    return items;
}

TEST(IntListTest, StrValueJoinsTheItems)
{
    // The two constructor arguments are the column and row OnChange reports; an empty list joins
    // to an empty string.
    TIntList list(0, 0);
    EXPECT_EQ(list.GetStrValue(), "");
    for (int value : {1, 20, 300})
        list.Add(value);
    EXPECT_EQ(list.GetStrValue(), "1,20,300");
}

TEST(IntListTest, SetStrValueReadsCommaText)
{
    const struct {
        std::string Text;
        std::vector<int> Items;
    } cases[] = {
        {"4, 5", {4, 5}}, {"", {}}, {"\"7\",8", {7, 8}}, {"-3 9", {-3, 9}}, {"12", {12}},
    };
    // Each list starts with 99, so a result without it shows SetStrValue replaces rather than
    // appends; commas, spaces, quotes and a minus sign are all read.
    for (const auto& c : cases) {
        TIntList list(0, 0);
        list.Add(99);
        list.SetStrValue(c.Text);
        EXPECT_EQ(Items(list), c.Items) << c.Text;
    }
}

TEST(IntListTest, SetStrValueRaisesAtTheFirstNonNumberAndKeepsWhatCameBefore)
{
    TIntList list(0, 0);
    // "1,x,3" stops at x: 1 is already in, 3 is never read.
    EXPECT_THROW(list.SetStrValue("1,x,3"), plat::EConvertError);
    EXPECT_EQ(Items(list), std::vector<int>{1});
}

TEST(IntListTest, ReportsAddDeleteAndWritesWithItsCell)
{
    TIntList list(3, 7);
    std::vector<std::string> notices;
    list.OnChange = [&](plat::TObject* Sender, int ACol, int ARow) {
        EXPECT_EQ(Sender, &list);
        notices.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
    };

    // Of these eight calls five send a notice, and each notice carries the list as sender and the
    // cell 3,7 given at construction.
    list.Add(5);
    list.Insert(0, 4);
    list.SetValue(1, 6);
    list.DeleteValue(42);
    list.DeleteValue(4);
    list.Delete(0);
    list.Add(1);
    list.Clear();
    EXPECT_EQ(notices, (std::vector<std::string>{"3,7", "3,7", "3,7", "3,7", "3,7"}));
}

TEST(IntListTest, DeleteValueRemovesTheFirstEqualEntry)
{
    TIntList list(0, 0);
    // The list is 1,2,1; the first DeleteValue(1) takes index 0 and leaves 2,1, and the second
    // takes the last 1.
    list.SetStrValue("1,2,1");
    EXPECT_TRUE(list.HasValue(1));
    list.DeleteValue(1);
    EXPECT_EQ(Items(list), (std::vector<int>{2, 1}));
    list.DeleteValue(1);
    EXPECT_FALSE(list.HasValue(1));
}

TEST(IntListTest, BadIndexesRaise)
{
    TIntList list(0, 0);
    list.Add(1);
    EXPECT_THROW(list.GetValue(1), plat::EListError);
    EXPECT_THROW(list.SetValue(-1, 0), plat::EListError);
    EXPECT_THROW(list.Delete(1), plat::EListError);
    EXPECT_THROW(list.Insert(2, 0), plat::EListError);
    // Insert at Count appends, while Insert at Count plus one raises.
    list.Insert(1, 2);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2}));
}

// Reads and writes sit on every row exchange of a sort, so their bounds check is the one place
// a fast path could let a stray index through.
TEST(IntListTest, ReadsAndWritesOutsideTheItemsRaiseAndChangeNothing)
{
    // Just below zero, exactly Count, past Count and both int extremes: each must raise with the
    // index in the message, change nothing and fire no notice.
    const int cases[] = {-1, 2, 3, INT_MIN, INT_MAX};
    for (const int index : cases) {
        TIntList list(0, 0);
        list.SetStrValue("5,6");
        int notices = 0;
        list.OnChange = [&](plat::TObject*, int, int) { ++notices; };
        const std::string message = "List index out of bounds (" + std::to_string(index) + ")";
        try {
            list.GetValue(index);
            ADD_FAILURE() << "GetValue(" << index << ") read";
        } catch (const plat::EListError& E) {
            EXPECT_EQ(E.Message(), message);
        }
        try {
            list.SetValue(index, 9);
            ADD_FAILURE() << "SetValue(" << index << ") wrote";
        } catch (const plat::EListError& E) {
            EXPECT_EQ(E.Message(), message);
        }
        EXPECT_EQ(Items(list), (std::vector<int>{5, 6})) << index;
        EXPECT_EQ(notices, 0) << index;
        // After the failures the list still takes valid writes, and each sends one notice.
        list.SetValue(1, 7);
        list.SetValue(0, 8);
        EXPECT_EQ(Items(list), (std::vector<int>{8, 7})) << index;
        EXPECT_EQ(notices, 2) << index;
    }
}

struct TSortKey {
    int Column;
    bool Ascending;
    friend bool operator==(const TSortKey&, const TSortKey&) = default;
};

// Each stored value carries the column plus DescendingFlag for a descending key, so a key is
// ascending when that bit is clear.
std::vector<TSortKey> Keys(const TSortIndexList& List)
{
    std::vector<TSortKey> keys;
    for (int i = 0; i < List.Count(); ++i)
        keys.push_back({List.GetSortColumn(i),
                        (static_cast<std::uint32_t>(List.GetValue(i)) & TSortIndexList::DescendingFlag) == 0});
    return keys;
}

TEST(SortIndexListTest, SavesEachKeyAsDirectionLetterAndColumn)
{
    // Keys are joined by ';', each a direction letter, d for descending and u for ascending, and
    // the column.
    TSortIndexList list(0, 0);
    list.AddIndex(2, false);
    list.AddIndex(0, true);
    EXPECT_EQ(list.SaveToString(), "d2;u0");
    EXPECT_EQ(TSortIndexList(0, 0).SaveToString(), "");
}

TEST(SortIndexListTest, LoadsTheSavedForm)
{
    const struct {
        std::string Text;
        std::vector<TSortKey> Keys;
    } cases[] = {
        {"d3;u1", {{3, false}, {1, true}}},
        {"U2", {{2, false}}},  // only a lower case u is ascending
        {"u", {}},
        {"", {}},
        {"u2;;x;d", {{2, true}}},
        {"uabc;d4", {{4, false}}},  // a column that is no number is left out
        {"u-1;u1", {{1, true}}},
        {"u12;", {{12, true}}},
        {"u70000;d65535", {{65535, false}}},  // a column wider than the saved form is left out
    };
    // A key for column 9 is added first, so a result without it shows LoadFromString replaces the
    // list; in "u2;;x;d" the empty part, the unknown letter and the d without a column are all
    // skipped.
    for (const auto& c : cases) {
        TSortIndexList list(0, 0);
        list.AddIndex(9, true);
        list.LoadFromString(c.Text);
        EXPECT_EQ(Keys(list), c.Keys) << c.Text;
    }
}

TEST(SortIndexListTest, DirectionTravelsWithTheColumn)
{
    TSortIndexList list(0, 0);
    list.AddIndex(5, true);
    list.AddIndex(3, false);
    EXPECT_EQ(list.FindIndex(3), 1);
    EXPECT_EQ(list.FindIndex(4), -1);
    EXPECT_EQ(list.GetSortColumn(1), 3);

    int notices = 0;
    list.OnChange = [&](plat::TObject*, int, int) { ++notices; };
    // Toggling a listed column flips its direction and sends a notice; toggling column 4, which is
    // not listed, changes nothing and sends none, so two notices.
    list.ToggleIndex(3);
    list.ToggleIndex(5);
    list.ToggleIndex(4);
    EXPECT_EQ(Keys(list), (std::vector<TSortKey>{{5, false}, {3, true}}));
    EXPECT_EQ(notices, 2);
}

TEST(SortIndexListTest, SavesTheLow16BitsOfAColumn)
{
    TSortIndexList list(0, 0);
    // 70000 is 65536 plus 4464, and only the low 16 bits are saved, giving "u4464".
    list.AddIndex(70000, true);
    EXPECT_EQ(list.SaveToString(), "u4464");
}

TEST(FileStringListTest, WritePendsUntilWriteLnAddsTheLine)
{
    TFileStringList list;
    // Write adds to a pending line and WriteLn ends it: "a", "b" and "c" make the line "abc".
    list.Write("a");
    list.Write("b");
    list.WriteLn("c");
    list.WriteLn("d");
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetStrings(0), "abc");
    EXPECT_EQ(list.GetStrings(1), "d");

    list.Write("dropped");
    // Reset drops the pending "dropped" but keeps the lines already added, so "e" becomes the
    // third line, index 2.
    list.Reset();
    list.WriteLn("e");
    EXPECT_EQ(list.GetStrings(2), "e");
}

TEST(FileStringListTest, ReadsLinesInOrderAndRaisesPastTheEnd)
{
    TFileStringList list;
    // The trailing newline adds no empty line, so reading stops after "two".
    list.SetText("one\ntwo\n");
    std::vector<std::string> lines;
    std::string line;
    while (!list.Eof()) {
        list.ReadLn(line);
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));
    EXPECT_THROW(list.ReadLn(line), plat::EStringListError);

    // Reset moves reading back to the first line.
    list.Reset();
    EXPECT_FALSE(list.Eof());
    list.ReadLn(line);
    EXPECT_EQ(line, "one");
}

// A control that tells when it is freed.
class TWatchedControl : public plat::TControl {
public:
    // Made with no parent, so only the test's scope decides when it is destroyed.
    TWatchedControl(bool& Freed) : plat::TControl(nullptr), FFreed(Freed) {}
    ~TWatchedControl() override { FFreed = true; }

private:
    bool& FFreed;
};

TEST(ControlListTest, FindsTheFirstControlOfACell)
{
    plat::TControl a(nullptr), b(nullptr), c(nullptr);
    TControlList list;
    EXPECT_EQ(list.ControlIndex(0, 0), -1);
    // Two entries for cell 1,2; ControlIndex returns the first added, 0, not the later 2.
    list.AddControl(1, 2, &a);
    list.AddControl(2, 1, &b);
    list.AddControl(1, 2, &c);
    EXPECT_EQ(list.ControlIndex(1, 2), 0);
    EXPECT_EQ(list.ControlIndex(2, 1), 1);
    EXPECT_EQ(list.ControlIndex(2, 2), -1);
    EXPECT_EQ(list.GetItem(2).GetControl(), &c);
    EXPECT_THROW(list.GetItem(3), plat::EListError);
    EXPECT_THROW(list.RemoveControl(-1), plat::EListError);
}

TEST(ControlListTest, ControlsOutliveTheirItemsAndTheList)
{
    // The list only points at controls: removing an entry or destroying the list deletes neither,
    // and after the removal the remaining entry moves to index 0.
    bool firstFreed = false;
    bool secondFreed = false;
    TWatchedControl first(firstFreed);
    TWatchedControl second(secondFreed);
    {
        TControlList list;
        list.AddControl(0, 1, &first);
        list.AddControl(0, 2, &second);
        list.RemoveControl(0);
        EXPECT_EQ(list.Count(), 1);
        EXPECT_EQ(list.ControlIndex(0, 2), 0);
    }
    EXPECT_FALSE(firstFreed);
    EXPECT_FALSE(secondFreed);
}

TEST(ControlListTest, HasHandleKnowsTheWindowsOfItsControls)
{
    plat::TWinControl listed(nullptr);
    plat::TWinControl other(nullptr);
    plat::TControl windowless(nullptr);
    // Both window controls are asked for their windows first, so each has a host to compare with.
    listed.HandleNeeded();
    other.HandleNeeded();
    TControlList list;
    // A control without a window adds no host, so nothing matches until the listed window control
    // is added.
    list.AddControl(0, 0, &windowless);
    EXPECT_FALSE(list.HasHandle(listed.Host()));
    list.AddControl(1, 0, &listed);
    EXPECT_TRUE(list.HasHandle(listed.Host()));
    EXPECT_FALSE(list.HasHandle(other.Host()));
    EXPECT_FALSE(list.HasHandle(nullptr));
}

// A rectangle standing for its cells follows the lines as its cells would one by one: whole
// where the lines keep it whole, cell by cell where they break it apart.
TEST(CellSelectionTest, ARectangleFollowsItsLinesAsItsCellsWould)
{
    struct Case {
        const char* Name;
        // Maps each row index before the change to its index after it, -1 for a row that closed.
        std::function<int(int)> NewRow;
    };
    // Rows 2 .. 4 of columns 1 .. 2.
    const plat::TGridRect Rect{1, 2, 2, 4};
    // Traced for rows 2 to 4: moving row 7 to 3 pushes old rows 3 and 4 down to 4 and 5, so the
    // cells become rows 2, 4 and 5 and the rectangle must break apart; moving the top row to the
    // bottom keeps rows 2 to 4 whole.
    const Case Cases[] = {
        {"rows opened above", [](int R) { return R >= 1 ? R + 2 : R; }},
        {"a row opened inside", [](int R) { return R >= 3 ? R + 1 : R; }},
        {"a row closed inside", [](int R) { return R == 3 ? -1 : R > 3 ? R - 1 : R; }},
        {"the top row closed", [](int R) { return R == 2 ? -1 : R > 2 ? R - 1 : R; }},
        {"a row above moved below", [](int R) { return R == 0 ? 9 : R >= 1 && R <= 9 ? R - 1 : R; }},
        {"a row from below moved inside", [](int R) { return R == 7 ? 3 : R >= 3 && R < 7 ? R + 1 : R; }},
        {"the top row moved to the bottom", [](int R) { return R == 2 ? 4 : R == 3 || R == 4 ? R - 1 : R; }},
    };
    for (const Case& C : Cases) {
        std::vector<plat::TGridCoord> Expected;
        // The expected cells come from mapping each cell on its own and dropping those whose row
        // closed.
        for (int R = Rect.Top; R <= Rect.Bottom; ++R)
            for (int Col = Rect.Left; Col <= Rect.Right; ++Col)
                if (C.NewRow(R) >= 0)
                    Expected.push_back({Col, C.NewRow(R)});
        TCellSelection Cells;
        Cells.AssignRect(Rect);
        Cells.FollowRows([&C](TShownRow Row) -> std::optional<TShownRow> {
            const int Now = C.NewRow(Row.Index());
            return Now < 0 ? std::nullopt : std::optional(TShownRow(Now));
        });
        std::vector<plat::TGridCoord> Left;
        for (int I = 0; I < Cells.Count(); ++I)
            Left.push_back({Cells.Item(I).Col.Index(), Cells.Item(I).Row.Index()});
        const auto ByRow = [](const plat::TGridCoord& A, const plat::TGridCoord& B) {
            return A.Y != B.Y ? A.Y < B.Y : A.X < B.X;
        };
        // Both lists are sorted by row then column, so the comparison does not depend on whether
        // the selection holds a rectangle or single cells.
        std::sort(Expected.begin(), Expected.end(), ByRow);
        std::sort(Left.begin(), Left.end(), ByRow);
        EXPECT_EQ(Left, Expected) << C.Name;
        for (const plat::TGridCoord& Cell : Expected)
            EXPECT_TRUE(Cells.Contains(TShownCol(Cell.X), TShownRow(Cell.Y))) << C.Name;
    }
}

}  // namespace
}  // namespace skelda::grid
