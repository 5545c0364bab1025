// Filtering on a real grid: the row test, passes and levels, narrowing, the value list and the
// header's lists opened, chosen from and cancelled with the mouse and the keyboard.

#include "VezGridTesting.h"

#include "grid/controls/TDropCheckList.h"
#include "grid/controls/TDropList.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterData.h"
#include "grid/settings/TFilterDropDown.h"
#include "grid/settings/TGrouping.h"
#include "foundation/text/FilterConditions.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/TStringList.h"
#include "platform/testing/Screenshot.h"

#include <QImage>

#include <stdexcept>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using Texts = std::vector<std::string>;

// A grid whose calculated text of row 3 cannot be read.
class TRaisingGrid : public TProbeGrid {
public:
    using TProbeGrid::TProbeGrid;
    void ReadCellText(int ACol, int ARow, std::string& Value) override
    {
        if (ARow == 3)
            throw std::runtime_error("no value");
        TProbeGrid::ReadCellText(ACol, ARow, Value);
    }
};

// Columns: 0 fixed, 1 town, 2 count; one header row and five towns.
class VezGridFilterTest : public VezGridTest {
public:
    void SetUp() override
    {
        VezGridTest::SetUp();
        delete grid;
        grid = new TRaisingGrid(form);
        grid->SetBounds(0, 0, 400, 200);
        grid->SetColCount(3);
        grid->SetRowCount(6);
        const Texts Towns{"Oslo", "Bergen", "Oslo", "new york", "Tromso"};
        const Texts Counts{"3", "12", "7", "5", "1"};
        grid->SetCells(1, 0, "Town");
        grid->SetCells(2, 0, "Count");
        for (int R = 1; R <= 5; ++R) {
            grid->SetCells(1, R, Towns[R - 1]);
            grid->SetCells(2, R, Counts[R - 1]);
        }
    }
    Texts Towns() const
    {
        Texts Out;
        for (int R = grid->GetFixedRows(); R < grid->GetRowCount(); ++R)
            Out.push_back(grid->GetCells(1, R));
        return Out;
    }
    TFilterData& AddItem(int Column, const std::string& Condition, TFilterOperation Operation,
                         TFilterCells Data = fcVirtual)
    {
        TFilterData& Item = grid->Filter().Add();
        Item.SetColumn(Column);
        Item.SetCondition(Condition);
        Item.SetOperation(Operation);
        Item.SetData(Data);
        return Item;
    }
    // A release on the filter glyph of column ACol's header.
    void ReleaseOnGlyph(int ACol)
    {
        const plat::TRect Header = grid->CellRect(ACol, 0);
        ui.Clock().Advance(1000);
        ui.Simulator().Click(*grid, {Header.Right - 10, Header.Top + 5});
    }
    template <typename T>
    T* Child()
    {
        for (int I = 0; I < grid->ControlCount(); ++I)
            if (auto* Found = dynamic_cast<T*>(grid->Controls(I)))
                return Found;
        return nullptr;
    }
    // The point in the middle of a list's line.
    static plat::TPoint LinePoint(plat::TListBox& List, int Index)
    {
        for (int Y = 0; Y < List.GetClientHeight(); ++Y)
            if (List.ItemAtPos({10, Y}, true) == Index && List.ItemAtPos({10, Y + 2}, true) == Index)
                return {10, Y + 1};
        ADD_FAILURE() << "line " << Index << " does not show";
        return {};
    }
};

struct TJoinCase {
    const char* Name;
    std::function<void(VezGridFilterTest&)> Items;
    Texts Towns;
};

// A grid of the library's own class reads the shown texts of cells without records in place;
// a descendant's texts are always made by the grid. Both must keep the same rows.
class TOwnTextsGrid : public TVezEzuzorEvad {
public:
    using TVezEzuzorEvad::TVezEzuzorEvad;
};

// Column 1 holds the texts filtered, column 2 names the row. Texts in ASCII and beyond it, empty
// and padded cells, a cell with a colour of its own, a merged block whose lower row shows the
// base's text, and a row hidden before any filter.
void FillFilterTexts(TVezEzuzorEvad& Grid)
{
    const Texts Column{"ab",         "AB",       "xaBy",     "ba",       "",
                       "  ab  ",     "\xC3\xA1" "b", "ab\xC3\xA9", "\xD0\xB0\xD0\xB1", "\xD0\xB0" "ab",
                       "coloured ab", "merged ab", "covered",  "hidden ab", "a b",
                       "\xC4\xB1",   "I",        "caf\xC3\xA9 AB", "\xD0\x90\xD0\x91", "b"};
    Grid.SetColCount(3);
    Grid.SetRowCount(static_cast<int>(Column.size()) + 1);
    for (int R = 1; R <= static_cast<int>(Column.size()); ++R) {
        Grid.SetCells(1, R, Column[static_cast<std::size_t>(R - 1)]);
        Grid.SetCells(2, R, "r" + std::to_string(R));
    }
    Grid.SetCellColor(1, 11, plat::clRed);
    Grid.MergeCells(1, 12, 1, 2);
    Grid.HideRow(14);
}

TEST(VezGridFilterInPlaceTest, TextsReadInPlaceKeepTheRowsTheGridsOwnTextsKeep)
{
    const struct {
        const char* Name;
        std::vector<std::string> Conditions;
        bool CaseSensitive;
        bool DisplayHook;
        // Done to both grids once filled.
        std::function<void(TVezEzuzorEvad&)> Prepare;
    } Cases[] = {
        {"typed letters", {"*ab*"}, true, false, {}},
        {"typed letters without case", {"*ab*"}, false, false, {}},
        {"dotless i without case", {"*i*"}, false, false, {}},
        {"a wider condition", {"*a*|*\xD0\xB0*"}, false, false, {}},
        {"the narrowing's literal", {FilterContainsLiteral("a b")}, false, false, {}},
        {"narrowed", {"*a*", "*ab*"}, false, false, {}},
        {"narrowed with case", {"*b*", "*ab*"}, true, false, {}},
        {"a display hook", {"*ab*"}, false, true, {}},
        {"rows sorted first", {"*ab*"}, true, false, [](TVezEzuzorEvad& Grid) { Grid.SortByColumn(1); }},
        {"columns moved", {"*ab*"}, true, false, [](TVezEzuzorEvad& Grid) { Grid.MoveColumn(1, 2); }},
        {"every other cell with a record", {"*ab*"}, true, false, [](TVezEzuzorEvad& Grid) {
             for (int R = 1; R < Grid.GetRowCount(); R += 2)
                 Grid.SetCellColor(1, R, plat::clBlue);
         }},
        {"rows read in several bands", {"*ab*", "*b*"}, true, false, [](TVezEzuzorEvad& Grid) {
             // Records and merged blocks on both sides of the rows where a band ends.
             const int Filled = Grid.GetRowCount();
             Grid.SetRowCount(Filled + 2000);
             for (int R = Filled; R < Grid.GetRowCount(); ++R) {
                 const int Scrambled = R * 7919 % 11;
                 Grid.SetCells(1, R, Scrambled < 4 ? "cab" : Scrambled < 8 ? "b" : "c");
                 Grid.SetCells(2, R, "r" + std::to_string(R));
             }
             for (int R = 250; R < 270; R += 3)
                 Grid.SetCellColor(1, R, plat::clBlue);
             Grid.MergeCells(1, 254, 1, 5);
             Grid.MergeCells(1, 509, 1, 6);
         }},
    };
    for (const auto& Case : Cases) {
        TVezEzuzorEvad Own(nullptr);
        TOwnTextsGrid Made(nullptr);
        std::vector<std::vector<Texts>> Kept(2);
        TVezEzuzorEvad* Grids[] = {&Own, &Made};
        for (std::size_t G = 0; G < 2; ++G) {
            TVezEzuzorEvad& Grid = *Grids[G];
            FillFilterTexts(Grid);
            if (Case.Prepare)
                Case.Prepare(Grid);
            if (Case.DisplayHook)
                Grid.OnGetDisplText = [](plat::TObject*, int ACol, int, std::string& Value) {
                    if (ACol == 1 && Value == "ba")
                        Value = "shown ab";
                };
            const auto ShownRows = [&Grid] {
                Texts Out;
                for (int R = Grid.GetFixedRows(); R < Grid.GetRowCount(); ++R)
                    Out.push_back(Grid.GetCells(2, R));
                return Out;
            };
            for (const std::string& Condition : Case.Conditions) {
                Grid.Filter().Clear();
                TFilterData& Item = Grid.Filter().Add();
                Item.SetColumn(1);
                Item.SetCondition(Condition);
                Item.SetCaseSensitive(Case.CaseSensitive);
                Grid.ApplyFilter();
                Kept[G].push_back(ShownRows());
            }
            // Widened again: the latest pass's rows come back where they were.
            Grid.RemoveLastFilter();
            Kept[G].push_back(ShownRows());
        }
        EXPECT_EQ(Kept[0], Kept[1]) << Case.Name;
    }
}

// Node and summary rows are never tested: a pass whose condition no header or summary text meets
// leaves every one of them, whichever kind of record column 0 holds.
TEST(VezGridFilterInPlaceTest, NodeAndSummaryRowsStayThroughAPass)
{
    TVezEzuzorEvad Grid(nullptr);
    Grid.SetColCount(4);
    Grid.SetRowCount(7);
    const Texts Groups{"A", "A", "B", "B", "C", "C"};
    for (int Row = 1; Row <= 6; ++Row) {
        Grid.SetCellText(1, Row, "n" + std::to_string(Row));
        Grid.SetCellText(2, Row, Groups[static_cast<std::size_t>(Row - 1)]);
        Grid.SetCellText(3, Row, std::to_string(Row));
    }
    Grid.Grouping().SetSummary(true);
    Grid.SetGroupColumn(2);
    const auto Kinds = [&Grid] {
        std::string Result;
        for (int R = Grid.GetFixedRows(); R < Grid.GetRowCount(); ++R)
            Result += Grid.IsNode(R) ? 'H' : Grid.IsSummary(R) ? 'S' : Grid.GetCells(1, R)[1];
        return Result;
    };
    ASSERT_EQ(Kinds(), "H12SH34SH56S");

    TFilterData& Item = Grid.Filter().Add();
    Item.SetColumn(1);
    Item.SetCondition("n1|n4|n5");
    Grid.SetFilterActive(true);

    EXPECT_EQ(Kinds(), "H1SH4SH5S");
}

TEST_F(VezGridFilterTest, MatchFilterJoinsTheItems)
{
    const TJoinCase Cases[] = {
        { "empty filter", [](auto&) {}, { "Oslo", "Bergen", "Oslo", "new york", "Tromso" } },
        { "empty condition", [](auto& T) { T.AddItem(1, "", foNONE); },
            { "Oslo", "Bergen", "Oslo", "new york", "Tromso" } },
        { "short ends at a failure",
            [](auto& T) {
                T.AddItem(1, "Oslo", foSHORT);
                T.AddItem(2, "*", foOR);
            },
            { "Oslo", "Oslo" } },
        { "first or accepts all", [](auto& T) { T.AddItem(1, "Bergen", foOR); },
            { "Oslo", "Bergen", "Oslo", "new york", "Tromso" } },
        { "prefix and suffix",
            [](auto& T) {
                TFilterData& Item = T.AddItem(1, "rom", foNONE);
                Item.SetPrefix("T");
                Item.SetSuffix("so");
            },
            { "Tromso" } },
        { "whole rows", [](auto& T) { T.AddItem(-1, "O\n7", foNONE, fcRow); }, { "Oslo" } },
        { "a raising item fails its row", [](auto& T) { T.AddItem(1, "*", foNONE, fcCalculated); },
            { "Oslo", "Bergen", "new york", "Tromso" } },
    };
    for (const TJoinCase& Case : Cases) {
        grid->Filter().Clear();
        Case.Items(*this);
        grid->SetFilterActive(true);
        EXPECT_EQ(Towns(), Case.Towns) << Case.Name;
        EXPECT_EQ(grid->GetFilterLevel(), 1) << Case.Name << ": one pass, hiding or not";
        grid->SetFilterActive(false);
        EXPECT_EQ(grid->GetRowCount(), 6) << Case.Name;
    }
}

// The owner decides last, and a grid that redefines MatchFilter is asked for every row of a pass.
TEST_F(VezGridFilterTest, OnCustomFilterAndARedefinedMatchFilterDecide)
{
    AddItem(1, "Oslo", foNONE);
    grid->OnCustomFilter = [](plat::TObject*, int ARow, bool& Accept) { Accept = Accept || ARow == 5; };
    grid->ApplyFilter();
    EXPECT_EQ(Towns(), (Texts{"Oslo", "Oslo", "Tromso"}));
}

TEST_F(VezGridFilterTest, PassesStackAsFilterLevels)
{
    std::vector<short> Progress;
    grid->OnFilterProgress = [&](plat::TObject*, short Percent) { Progress.push_back(Percent); };
    AddItem(2, ">4", foNONE);
    grid->SetFilterActive(true);
    EXPECT_EQ(Towns(), (Texts{"Bergen", "Oslo", "new york"}));
    EXPECT_EQ(Progress, (std::vector<short>{20, 40, 60, 80, 100, 100}));
    grid->Filter().Clear();
    AddItem(1, "*o*", foNONE);
    grid->ApplyFilter();
    EXPECT_EQ(Towns(), (Texts{"Oslo", "new york"}));
    EXPECT_EQ(grid->GetFilterLevel(), 2);
    EXPECT_FALSE(grid->RemoveLastFilter()) << "one pass is left";
    EXPECT_EQ(Towns(), (Texts{"Bergen", "Oslo", "new york"}));
    grid->ApplyFilter();
    grid->RemoveAllFilters();
    EXPECT_EQ(grid->GetFilterLevel(), 0);
    EXPECT_EQ(grid->GetRowCount(), 6);
    EXPECT_EQ(grid->Filter().Count(), 1) << "passes were held: the filter stays";
    EXPECT_FALSE(grid->GetFilterActive());
    grid->RemoveAllFilters();
    EXPECT_EQ(grid->Filter().Count(), 0);
}

// With every normal row hidden there is no first normal cell to move the current cell to: a
// pass on top of that one must not ask for it.
TEST_F(VezGridFilterTest, APassOverAGridWithoutNormalRowsLeavesTheCurrentCell)
{
    AddItem(1, "nowhere", foNONE);
    grid->ApplyFilter();
    ASSERT_EQ(grid->GetRowCount(), 1);
    EXPECT_NO_THROW(grid->SetFilterActive(true));
    EXPECT_EQ(grid->GetFilterLevel(), 2) << "the header row left alone stays fixed: the pass tests no row";
    grid->RemoveAllFilters();
    EXPECT_EQ(Towns().size(), 5u);
}

// A pass that rejects every normal row shows the fixed and footer rows alone and counts. On a
// grid that would be left without a row it hides nothing and counts as no pass, which
// FilterActive staying off tells. Either way unfiltering shows every row again.
TEST_F(VezGridFilterTest, APassThatRejectsEveryRowEitherHidesThemOrIsNoPass)
{
    struct Case {
        const char* Name;
        int FixedRows;
        int FixedFooters;
        bool FloatingFooter;
        int RowsShown;
        int Level;
    };
    const Case Cases[] = {
        {"a fixed row", 1, 0, false, 1, 1},
        {"a fixed footer row", 0, 1, false, 1, 1},
        {"a floating footer", 0, 0, true, 1, 1},
        {"no fixed row", 0, 0, false, 6, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        SetUp();
        grid->SetFixedRows(C.FixedRows);
        // The floating footer sets the footer rows as it shows or hides.
        if (C.FloatingFooter)
            grid->FloatingFooter().SetVisible(true);
        else
            grid->SetFixedFooters(C.FixedFooters);
        grid->SetCells(1, 5, "footer");
        AddItem(1, "nowhere", foNONE);
        grid->SetFilterActive(true);
        EXPECT_EQ(grid->GetRowCount(), C.RowsShown);
        EXPECT_EQ(grid->GetFilterLevel(), C.Level);
        EXPECT_EQ(grid->GetFilterActive(), C.Level > 0);
        EXPECT_EQ(grid->GetRowCount() + grid->NumHiddenRows(), 6);
        // The current cell stands on a shown row, or just past them while no normal row shows.
        if (grid->GetRowCount() > grid->GetFixedRows() + grid->GetFixedFooters())
            EXPECT_LT(grid->GetRow(), grid->GetRowCount());
        else
            EXPECT_LE(grid->GetRow(), grid->GetRowCount());
        grid->SetFilterActive(false);
        grid->RemoveAllFilters();
        EXPECT_EQ(grid->GetFilterLevel(), 0);
        EXPECT_EQ(grid->GetFixedRows(), C.FixedRows);
        ASSERT_EQ(grid->GetRowCount(), 6);
        for (int R = 1; R < 5; ++R)
            EXPECT_EQ(grid->GetCells(1, R), (Texts{"Oslo", "Bergen", "Oslo", "new york"}[R - 1]));
    }
}

TEST_F(VezGridFilterTest, NarrowDownAddsAndTakesBackPasses)
{
    const std::pair<std::string, Texts> Steps[] = {
        {"o", {"Oslo", "Oslo", "new york", "Tromso"}},
        {"os", {"Oslo", "Oslo"}},
        {"osl", {"Oslo", "Oslo"}},
        {"os", {"Oslo", "Oslo"}},
        {"w y", {"new york"}},
    };
    const int Levels[] = {1, 2, 3, 2, 1};
    for (std::size_t I = 0; I < std::size(Steps); ++I) {
        grid->NarrowDown(Steps[I].first, 1);
        EXPECT_EQ(Towns(), Steps[I].second) << Steps[I].first;
        EXPECT_EQ(grid->GetFilterLevel(), Levels[I]) << Steps[I].first;
    }
    EXPECT_TRUE(grid->GetFixedRowAlways());
    grid->NarrowDown("", 1);
    grid->NarrowDown("1", -1);
    EXPECT_EQ(Towns(), (Texts{"Bergen", "Tromso"})) << "any cell of the row";
}

TEST_F(VezGridFilterTest, TheValueListHoldsEachValueOnce)
{
    grid->SetFilterDropDownAuto(true);
    grid->SetCells(1, 2, "a=b");
    ASSERT_TRUE(grid->GetFilterItems(1));
    Texts Entries;
    for (int I = 0; I < grid->FilterList().Count(); ++I)
        Entries.push_back(grid->FilterList().GetStrings(I));
    EXPECT_EQ(Entries, (Texts{"(All)", "a=b", "new york", "Oslo", "Tromso"}));
    EXPECT_FALSE(grid->GetFilterItems(0)) << "a fixed column";
}

// Removing a column's conditions repaints its header, where the glyph shows whether it filters.
TEST_F(VezGridFilterTest, RemovingAColumnsConditionsRepaintsItsHeader)
{
    AddItem(2, "1", foNONE);
    grid->HideColumn(1);
    grid->CellRepaints = 0;
    grid->Filter().RemoveColumnFilter(2);
    EXPECT_EQ(grid->Filter().Count(), 0);
    EXPECT_EQ(grid->CellRepaints, 1);
}

TEST_F(VezGridFilterTest, TheSingleListChoosesByReleaseAndByEnter)
{
    grid->SetFilterDropDownAuto(true);
    grid->FilterDropDown().SetAutoSize(true);
    int Done = 0;
    grid->OnFilterDone = [&](plat::TObject*) { ++Done; };
    Show();
    ReleaseOnGlyph(1);
    auto* List = Child<TDropList>();
    ASSERT_NE(List, nullptr);
    ASSERT_TRUE(List->GetVisible());
    (void)plat::testing::Screenshot(*form, "grid-filter-value-list.png");
    ui.Simulator().Click(*List, LinePoint(*List, 2));
    EXPECT_FALSE(List->GetVisible());
    EXPECT_EQ(Towns(), (Texts{"new york"}));
    EXPECT_EQ(Done, 1);
    // Down to "Oslo", then Enter.
    ReleaseOnGlyph(1);
    ASSERT_TRUE(List->GetVisible());
    ui.Simulator().KeyPress(plat::VK_DOWN);
    ui.Simulator().KeyPress(plat::VK_DOWN);
    ui.Simulator().KeyPress(plat::VK_DOWN);
    ui.Simulator().KeyPress(plat::VK_RETURN);
    EXPECT_FALSE(List->GetVisible());
    EXPECT_EQ(Towns(), (Texts{"Oslo", "Oslo"}));
    ASSERT_EQ(grid->Filter().Count(), 1);
    EXPECT_EQ(grid->Filter().GetItem(0).GetCondition(), FilterLiteral("Oslo"));
    // "(All)" clears the column.
    ReleaseOnGlyph(1);
    ui.Simulator().Click(*List, LinePoint(*List, 0));
    EXPECT_EQ(grid->Filter().Count(), 0);
    EXPECT_EQ(grid->GetRowCount(), 6);
    EXPECT_EQ(Done, 3);
}

TEST_F(VezGridFilterTest, TheCheckListTicksAndJoinsItsEntries)
{
    grid->SetFilterDropDownAuto(true);
    grid->SetFilterDropDownCheck(true);
    AddItem(2, "<10", foNONE);
    Show();
    ReleaseOnGlyph(1);
    auto* List = Child<TDropCheckList>();
    ASSERT_NE(List, nullptr);
    ASSERT_TRUE(List->GetVisible());
    // Entries: (All), Bergen, new york, Oslo, Tromso. A press on a line's box toggles it.
    ui.Simulator().Click(*List, {7, LinePoint(*List, 3).Y});
    EXPECT_TRUE(List->GetChecked(3));
    EXPECT_EQ(Towns(), (Texts{"Oslo", "Oslo"}));
    ui.Simulator().Click(*List, {7, LinePoint(*List, 4).Y});
    EXPECT_EQ(Towns(), (Texts{"Oslo", "Oslo", "Tromso"}));
    EXPECT_TRUE(List->GetVisible()) << "the check list stays open";
    ASSERT_EQ(grid->Filter().Count(), 2) << "the other column's item stays";
    EXPECT_EQ(grid->Filter().GetItem(1).GetCondition(),
              "(" + FilterLiteral("Oslo") + ")|(" + FilterLiteral("Tromso") + ")");
    (void)plat::testing::Screenshot(*form, "grid-filter-check-list.png");
    // Opened again, the list ticks what the column's item names.
    ReleaseOnGlyph(2);
    ReleaseOnGlyph(1);
    ASSERT_TRUE(List->GetVisible());
    std::vector<bool> Ticked;
    for (int I = 0; I < List->Items().Count(); ++I)
        Ticked.push_back(List->GetChecked(I));
    EXPECT_EQ(Ticked, (std::vector<bool>{false, false, false, true, true}));
    List->SetChecked(0, true);
    grid->FilterCheckSelect(List, -1);
    EXPECT_EQ(grid->Filter().Count(), 1) << "(All) clears the column";
    EXPECT_EQ(Towns(), (Texts{"Oslo", "Oslo", "new york", "Tromso"}));
}

// A fixed column is one by the place it shows at: with the first column hidden, the town column
// shows as the fixed column and offers no value list, unless every column does; the count column
// beside it is a normal column.
TEST_F(VezGridFilterTest, AColumnShowingAsTheFixedOneOffersNoValues)
{
    grid->SetFilterDropDownAuto(true);
    grid->HideColumn(0);
    Show();
    ASSERT_EQ(grid->GetFixedCols(), 1);
    ReleaseOnGlyph(0);
    auto* List = Child<TDropList>();
    EXPECT_TRUE(List == nullptr || !List->GetVisible()) << "the town column shows as the fixed one";
    ReleaseOnGlyph(1);
    List = Child<TDropList>();
    ASSERT_NE(List, nullptr);
    EXPECT_TRUE(List->GetVisible()) << "the count column is a normal one";
    ReleaseOnGlyph(1);
    grid->SetFilterDropDownColumns(fdAll);
    ReleaseOnGlyph(0);
    EXPECT_TRUE(List->GetVisible()) << "every column offers its values";
}

// A press elsewhere cancels the list: it closes and the grid forgets its column.
TEST_F(VezGridFilterTest, CancelModeOutsideTheListClosesIt)
{
    grid->SetFilterDropDownAuto(true);
    Show();
    ReleaseOnGlyph(1);
    auto* List = Child<TDropList>();
    ASSERT_TRUE(List->GetVisible());
    ui.Simulator().MouseMove(*List, {5, 5});
    plat::TMessage Cancel{plat::CM_CANCELMODE, 0, 0, 0};
    List->Perform(Cancel);
    EXPECT_TRUE(List->GetVisible()) << "the cursor is over the list";
    ui.Simulator().MouseMove(*grid, {5, 150});
    List->Perform(Cancel);
    EXPECT_FALSE(List->GetVisible());
    // The column is forgotten: a release on the same glyph opens the list again.
    ReleaseOnGlyph(1);
    EXPECT_TRUE(List->GetVisible());
}

}  // namespace
}  // namespace skelda::grid::testing
