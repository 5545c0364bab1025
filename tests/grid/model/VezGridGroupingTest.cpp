// Grouping on the string grid itself: the documented example, ungrouping that gives the table
// back (also over random tables), the lines under headers and over summaries, the values
// written per group, the grid's own sort, and a grouped grid as it is painted.

#include "grid/controls/TSearchPanel.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterData.h"
#include "grid/settings/TGrouping.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/settings/TSortSettings.h"
#include "platform/graphics/TPen.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "tests/grid/model/VezGridTesting.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <sstream>
#include <utility>
#include <string>
#include <variant>
#include <vector>

namespace skelda::grid {
namespace {

using plat::testing::PixelAt;
using plat::testing::Screenshot;

class TGroupGrid : public testing::TProbeGrid {
public:
    using TProbeGrid::TProbeGrid;
    using TVezEzuzorEvad::HasCustomBorders;
};

// What a row is: 'H' node, 'S' summary, 'D' anything else; from the first normal row.
std::string Kinds(TVezEzuzorEvad& Grid)
{
    std::string Result;
    for (int R = Grid.GetFixedRows(); R < Grid.GetRowCount(); ++R)
        Result += Grid.IsNode(R) ? 'H' : Grid.IsSummary(R) ? 'S' : 'D';
    return Result;
}

std::vector<std::string> ColumnTexts(TVezEzuzorEvad& Grid, int ACol)
{
    std::vector<std::string> Texts;
    for (int R = 0; R < Grid.GetRowCount(); ++R)
        Texts.push_back(Grid.GetCellText(ACol, R));
    return Texts;
}

// Texts, cell colours and widths of the whole grid.
struct TTable {
    std::vector<std::vector<std::string>> Texts;
    std::vector<std::vector<plat::TColor>> Colors;
    std::vector<int> Widths;

    explicit TTable(TVezEzuzorEvad& Grid)
    {
        for (int R = 0; R < Grid.GetRowCount(); ++R) {
            Texts.emplace_back();
            Colors.emplace_back();
            for (int C = 0; C < Grid.GetColCount(); ++C) {
                Texts.back().push_back(Grid.GetCellText(C, R));
                Colors.back().push_back(Grid.GetCellColor(C, R));
            }
        }
        for (int C = 0; C < Grid.GetColCount(); ++C)
            Widths.push_back(Grid.GetColWidths(C));
    }
    bool operator==(const TTable&) const = default;
    friend void PrintTo(const TTable& Table, std::ostream* Out)
    {
        for (std::size_t R = 0; R < Table.Texts.size(); ++R) {
            *Out << "\n ";
            for (std::size_t C = 0; C < Table.Texts[R].size(); ++C)
                *Out << " [" << Table.Texts[R][C] << " " << std::hex << Table.Colors[R][C] << std::dec << "]";
        }
        *Out << "\n widths";
        for (const int W : Table.Widths)
            *Out << " " << W;
    }
};

class VezGridGroupingTest : public ::testing::Test {
protected:
    // Columns: fixed, name, group value, number; one fixed row.
    void Fill(const std::vector<std::string>& AGroups, const std::vector<std::string>& ANumbers)
    {
        grid->SetColCount(4);
        grid->SetRowCount(static_cast<int>(AGroups.size()) + 1);
        grid->SetCellText(2, 0, "Group");
        for (std::size_t I = 0; I < AGroups.size(); ++I) {
            const int Row = static_cast<int>(I) + 1;
            grid->SetCellText(1, Row, "n" + std::to_string(Row));
            grid->SetCellText(2, Row, AGroups[I]);
            grid->SetCellText(3, Row, I < ANumbers.size() ? ANumbers[I] : "");
        }
    }

    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    TGroupGrid* grid = new TGroupGrid(form);
};

TEST_F(VezGridGroupingTest, GroupingTheExampleMakesHeadersNodesAndMarkedSummaries)
{
    Fill({"A", "A", "B", "B", "C", "C"}, {"1", "2", "3", "4", "5", "6"});
    grid->Grouping().SetSummary(true);
    grid->SetGroupColumn(2);

    EXPECT_EQ(Kinds(*grid), "HDDSHDDSHDDS");
    EXPECT_EQ(grid->GetGroupColumn(), 2);
    EXPECT_EQ(grid->GetColCount(), 3);
    for (const int Header : {1, 5, 9})
        EXPECT_EQ(grid->GetNodeSpan(Header), 3);
    EXPECT_EQ(ColumnTexts(*grid, 1), (std::vector<std::string>{"", "A", "n1", "n2", "", "B", "n3", "n4", "", "C", "n5",
                                                                "n6", ""}));
    EXPECT_EQ(grid->GetCellText(2, 11), "6");
}

TEST_F(VezGridGroupingTest, UngroupingGivesBackColumnCaptionFooterWidthAndValues)
{
    Fill({"A", "A", "B", "total"}, {"1", "2", "3", "6"});
    grid->SetFixedFooters(1);
    grid->SetColWidths(2, 91);
    grid->SetCellColor(3, 2, plat::clYellow);
    grid->Grouping().SetSummary(true);
    grid->Grouping().SetHeaderColor(plat::clAqua);
    const TTable Before(*grid);

    grid->Group(2);
    ASSERT_EQ(Kinds(*grid), "HDDSHDSD");
    grid->UnGroup();

    EXPECT_EQ(TTable(*grid), Before);
    EXPECT_EQ(grid->GetGroupColumn(), -1);
    EXPECT_EQ(Kinds(*grid), "DDDD");
}

// A grid of the node column and the group column alone keeps each group's value through grouping
// (in the header, which has no other column to stand in) and gives the column back whole, with
// merged headers too.
TEST_F(VezGridGroupingTest, AGridOfTwoColumnsGetsItsGroupColumnBack)
{
    for (const bool Merged : {false, true}) {
        SCOPED_TRACE(Merged ? "merged headers" : "plain headers");
        grid->SetColCount(2);
        grid->SetRowCount(5);
        grid->SetCellText(1, 0, "Group");
        const std::vector<std::string> Values{"A", "A", "B", "C"};
        for (std::size_t I = 0; I < Values.size(); ++I)
            grid->SetCellText(1, static_cast<int>(I) + 1, Values[I]);
        grid->Grouping().SetMergeHeader(Merged);
        const TTable Before(*grid);

        grid->Group(1);
        EXPECT_EQ(Kinds(*grid), "HDDHDHD");
        EXPECT_EQ(grid->GetCellText(0, 1), "A") << "the first group's header shows its value";
        grid->UnGroup();

        EXPECT_EQ(TTable(*grid), Before);
        EXPECT_EQ(Kinds(*grid), "DDDD");
    }
}

// A merged block that holds a cell of the group column is undone when grouping takes the column
// out, as its cells cannot leave without their records; a block elsewhere stays through grouping
// and ungrouping. Either way every stored value of the column comes back.
TEST_F(VezGridGroupingTest, BlocksOverTheGroupColumnAreUndoneAndOthersStay)
{
    struct TCase {
        const char* Name;
        int Col, Row, SpanX, SpanY;
        int MergesGrouped;
    };
    const TCase Cases[] = {
        {"across the group cell and its neighbour", 1, 1, 2, 1, 0},
        {"down the group column", 2, 2, 1, 2, 0},
        {"in the caption row beside the group column", 0, 0, 2, 1, 1},
        {"in the numbers, rows of one group", 3, 1, 1, 2, 1},
        {"a block of one group cell", 2, 2, 1, 1, 0},
    };
    const std::vector<std::vector<std::string>> Rows = {
        {"", "", "Group", "Number"}, {"", "n1", "A", "1"}, {"", "n2", "A", "2"}, {"", "n3", "B", "3"}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto* G = new TGroupGrid(form);
        G->SetColCount(4);
        G->SetRowCount(4);
        for (int R = 0; R < 4; ++R)
            for (int C = 1; C < 4; ++C)
                G->SetCellText(C, R, Rows[static_cast<std::size_t>(R)][static_cast<std::size_t>(C)]);
        G->SortSettings().SetAutoSortForGrouping(false);
        ASSERT_TRUE(G->MergeCells(Case.Col, Case.Row, Case.SpanX, Case.SpanY));

        G->Group(2);
        EXPECT_EQ(Kinds(*G), "HDDHD");
        EXPECT_EQ(G->GetMergeCount(), Case.MergesGrouped);
        G->UnGroup();

        EXPECT_EQ(G->GetMergeCount(), Case.MergesGrouped);
        // Without a block every cell shows its own text; a cell given back with the record of a
        // block that is gone would show the old base's.
        for (int R = 0; R < 4; ++R)
            for (int C = 1; C < 4; ++C) {
                const std::string& Own = Rows[static_cast<std::size_t>(R)][static_cast<std::size_t>(C)];
                EXPECT_EQ(G->GetCells(C, R), Own) << "column " << C << ", row " << R;
                if (Case.MergesGrouped == 0) {
                    EXPECT_EQ(G->GetCellText(C, R), Own) << "column " << C << ", row " << R;
                }
            }
        delete G;
    }
}

// A header renamed while grouped gives its new value to every row of its group on ungrouping:
// rows whose group cell has a record (a colour), the current row and the last row as well.
TEST_F(VezGridGroupingTest, ARenamedHeaderGivesItsValueToEveryRowOfItsGroup)
{
    struct Case {
        const char* Name;
        int Header;       // grouped display row renamed to "X"
        int ColouredRow;  // ungrouped row whose group cell has a colour; 0 none
        int CurrentRow;   // grouped display row of the current cell
        std::vector<std::string> Values;
    };
    // Grouped, summaries off: H(A) n1 n2 H(B) n3 n4 H(C) n5 on display rows 1 .. 8.
    for (const Case& C : {Case{"plain cells", 4, 0, 1, {"A", "A", "X", "X", "C"}},
                          Case{"a coloured cell in the group", 4, 3, 1, {"A", "A", "X", "X", "C"}},
                          Case{"the current cell in the group", 4, 0, 6, {"A", "A", "X", "X", "C"}},
                          Case{"the last row, coloured", 7, 5, 8, {"A", "A", "B", "B", "X"}}}) {
        SCOPED_TRACE(C.Name);
        Fill({"A", "A", "B", "B", "C"}, {"1", "2", "3", "4", "5"});
        if (C.ColouredRow > 0)
            grid->SetCellColor(2, C.ColouredRow, plat::clYellow);
        grid->Group(2);
        ASSERT_EQ(Kinds(*grid), "HDDHDDHD");
        grid->SetCellText(1, C.Header, "X");
        grid->SetRow(C.CurrentRow);
        grid->UnGroup();

        std::vector<std::string> Values = ColumnTexts(*grid, 2);
        ASSERT_FALSE(Values.empty());
        Values.erase(Values.begin());
        EXPECT_EQ(Values, C.Values);
        if (C.ColouredRow > 0) {
            EXPECT_EQ(grid->GetCellColor(2, C.ColouredRow), plat::clYellow);
        }
        delete grid;
        grid = new TGroupGrid(form);
    }
}

// The group column's cells kept aside come back where no header hands out its value: a second
// fixed row and a footer keep their own texts. A row added while grouped leaves the kept cells
// unmatched: then only the groups' values, the caption and the footer come back.
TEST_F(VezGridGroupingTest, KeptCellsOutsideTheGroupsComeBackAndAnAddedRowTakesItsGroupsValue)
{
    struct Case {
        const char* Name;
        bool AddRow;
        std::vector<std::string> Expected;
    };
    // Rows: caption, second fixed row, A B A B (sorted into A A B B), footer.
    for (const Case& C : {Case{"matched", false, {"Group", "second", "A", "A", "B", "B", "total"}},
                          Case{"a row added while grouped", true, {"Group", "", "A", "A", "A", "B", "B", "total"}}}) {
        SCOPED_TRACE(C.Name);
        Fill({"", "A", "B", "A", "B", ""}, {});
        grid->SetFixedRows(2);
        grid->SetFixedFooters(1);
        grid->SetCellText(2, 1, "second");
        grid->SetCellText(2, 6, "total");
        grid->SetCellColor(2, 3, plat::clYellow);
        grid->Group(2);
        // The footer counts as a row of its own kind.
        ASSERT_EQ(Kinds(*grid), "HDDHDDD");
        if (C.AddRow)
            grid->InsertRows(3, 1);
        grid->UnGroup();

        EXPECT_EQ(ColumnTexts(*grid, 2), C.Expected);
        const auto Coloured = std::count_if(C.Expected.begin(), C.Expected.end(), [&, R = 0](const std::string&) mutable {
            return grid->GetCellColor(2, R++) == plat::clYellow;
        });
        EXPECT_EQ(Coloured, C.AddRow ? 0 : 1);
        delete grid;
        grid = new TGroupGrid(form);
    }
}

// Every row as the text, colour, and kind and state of the cell object of each of its cells, in
// the order of the rows' texts: the grouping's sort may leave the rows in another order.
std::vector<std::string> RowsByText(TVezEzuzorEvad& Grid)
{
    std::vector<std::string> Result;
    for (int R = 0; R < Grid.GetRowCount(); ++R) {
        std::ostringstream Row;
        for (int C = 0; C < Grid.GetColCount(); ++C) {
            Row << " [" << Grid.GetCellText(C, R) << " " << std::hex << Grid.GetCellColor(C, R) << std::dec;
            if (const TCellGraphic* Object = Grid.GetCellGraphic(C, R)) {
                bool Checked = false;
                Row << " type " << static_cast<int>(Object->GetCellType())
                    << " checked " << (Grid.GetCheckBoxState(C, R, Checked) && Checked);
            }
            Row << "]";
        }
        Result.push_back(Row.str());
    }
    std::sort(Result.begin(), Result.end());
    return Result;
}

// Rows filtered away before grouping stay parked while the grid is grouped; they come back with
// their group cell, and the group column's colours and cell objects come back on every row.
TEST_F(VezGridGroupingTest, FilterGroupUngroupAndUnfilterGiveBackEveryCell)
{
    struct Case {
        const char* Name;
        int GroupCol;
        bool Summary;
        bool Filtered;
    };
    for (const Case& C : {Case{"middle column", 2, false, true}, Case{"last column", 3, true, true},
                          Case{"middle column, nothing filtered", 2, true, false}}) {
        SCOPED_TRACE(C.Name);
        Fill({"A", "B", "A", "C", "B", "A"}, {"1", "2", "3", "4", "5", "6"});
        grid->Grouping().SetSummary(C.Summary);
        const int Other = C.GroupCol == 2 ? 3 : 2;
        grid->SetCellColor(C.GroupCol, 1, plat::clYellow);
        grid->SetCellColor(C.GroupCol, 2, plat::clAqua);
        grid->AddCheckBox(C.GroupCol, 3, true, false);
        grid->AddCheckBox(C.GroupCol, 4, false, false);
        grid->SetCellColor(Other, 2, plat::clRed);
        grid->AddCheckBox(Other, 5, true, false);
        const std::vector<std::string> Before = RowsByText(*grid);

        if (C.Filtered) {
            // Keeps the rows of column 1's n1, n4 and n6; rows 2, 3 and 5 are parked.
            TFilterData& Item = grid->Filter().Add();
            Item.SetColumn(1);
            Item.SetCondition("n1|n4|n6");
            grid->SetFilterActive(true);
            ASSERT_EQ(grid->GetRowCount(), 4);
        }
        grid->Group(C.GroupCol);
        ASSERT_EQ(grid->GetGroupColumn(), C.GroupCol);
        grid->UnGroup();
        grid->RemoveAllFilters();

        EXPECT_EQ(RowsByText(*grid), Before);
        EXPECT_EQ(grid->GetFilterLevel(), 0);
        delete grid;
        grid = new TGroupGrid(form);
    }
}

// The group column's cells leave and come back in one pass over the rows when every row is
// shown and no block is merged; hidden rows and merged blocks take the cell-by-cell way. Both
// must give back every text, colour and cell object, a footer's and column 0's records included.
TEST_F(VezGridGroupingTest, TheGroupColumnComesBackWholeWhicheverWayItsCellsTravel)
{
    struct Case {
        const char* Name;
        bool Footer;
        bool HiddenRow;
        bool MergedBlock;
        bool RecordInColumnZero;
    };
    for (const Case& C : {Case{"every row shown", false, false, false, false},
                          Case{"a fixed footer", true, false, false, false},
                          Case{"a record in column 0", false, false, false, true},
                          Case{"a hidden row", false, true, false, false},
                          Case{"a merged block beside the column", true, false, true, true}}) {
        SCOPED_TRACE(C.Name);
        Fill({"B", "A", "B", "C", "A", "C"}, {"1", "2", "3", "4", "5", "6"});
        if (C.Footer) {
            grid->SetRowCount(grid->GetRowCount() + 1);
            grid->SetFixedFooters(1);
            grid->SetCellText(2, grid->GetRowCount() - 1, "total");
            grid->SetCellColor(2, grid->GetRowCount() - 1, plat::clLime);
        }
        grid->SetCellColor(2, 1, plat::clYellow);
        grid->AddCheckBox(2, 4, true, false);
        grid->SetCellText(2, 5, "");
        grid->SetCellColor(2, 5, plat::clAqua);
        if (C.RecordInColumnZero)
            grid->SetCellColor(0, 3, plat::clRed);
        if (C.MergedBlock)
            grid->MergeCells(0, 6, 2, 1);
        const std::vector<std::string> Before = RowsByText(*grid);
        if (C.HiddenRow)
            grid->HideRow(2);

        grid->Grouping().SetSummary(true);
        grid->Group(2);
        ASSERT_EQ(grid->GetGroupColumn(), 2);
        grid->UnGroup();
        if (C.HiddenRow)
            grid->UnHideRow(2);

        EXPECT_EQ(RowsByText(*grid), Before);
        delete grid;
        grid = new TGroupGrid(form);
    }
}

// A row hidden inside a group while grouped: the group still ends at its summary row, which
// takes the group's value over the rows shown, and ungrouping takes the headers and summaries
// away and gives every row back, the hidden one included once it is shown again.
TEST_F(VezGridGroupingTest, ARowHiddenInsideAGroupLeavesTheGroupItsSummary)
{
    struct Case {
        const char* Name;
        int Hidden;
        std::string KindsHidden;
        int SummaryRow;
        std::string Sum;
    };
    // Grouped: 1 H(A), 2 n1, 3 n2, 4 n3, 5 S, 6 H(B), 7 n4, 8 n5, 9 S.
    for (const Case& C : {Case{"the first row of a group", 2, "HDDSHDDS", 4, "5.00"},
                          Case{"the last row before the summary", 4, "HDDSHDDS", 4, "3.00"},
                          Case{"a row of the last group", 8, "HDDDSHDS", 8, "4.00"}}) {
        SCOPED_TRACE(C.Name);
        Fill({"A", "A", "A", "B", "B"}, {"1", "2", "3", "4", "5"});
        const std::vector<std::string> Before = RowsByText(*grid);
        grid->Grouping().SetSummary(true);
        grid->Group(2);
        grid->HideRow(C.Hidden);
        EXPECT_EQ(Kinds(*grid), C.KindsHidden);

        grid->GroupSum(2);
        EXPECT_EQ(grid->GetCellText(2, C.SummaryRow), C.Sum);
        EXPECT_TRUE(grid->IsSummary(C.SummaryRow));

        grid->UnGroup();
        grid->UnHideRowsAll();
        EXPECT_EQ(RowsByText(*grid), Before);
        delete grid;
        grid = new TGroupGrid(form);
    }
}

// Grouping reads the stored texts of the group column, whoever changes what is shown, and keeps
// its cells with their colours at their rows, the header and summary rows grouping opens among
// them: ungrouping gives every cell back at its row, with headers coloured as rows or merged,
// summaries on or off.
TEST_F(VezGridGroupingTest, TheGroupColumnsColouredCellsComeBackAtTheirRows)
{
    struct Case {
        const char* Name;
        bool Summary;
        bool MergeHeader;
        bool ShownTextsChanged;
        std::string Kinds;
    };
    // Sorted: a(n2) a(n5) b(n1) b(n3) b(n6) c(n4) c(n7).
    for (const Case& C : {Case{"headers coloured as rows, summaries", true, false, false, "HDDSHDDDSHDDS"},
                          Case{"headers coloured as rows, no summaries", false, false, false, "HDDHDDDHDD"},
                          Case{"merged headers, summaries", true, true, false, "HDDSHDDDSHDDS"},
                          Case{"shown texts changed", true, false, true, "HDDSHDDDSHDDS"}}) {
        SCOPED_TRACE(C.Name);
        Fill({"b", "a", "b", "c", "a", "b", "c"}, {"1", "2", "3", "4", "5", "6", "7"});
        for (int Row = 1; Row <= 7; ++Row)
            if (Row != 3)
                grid->SetCellColor(2, Row, static_cast<plat::TColor>(0x101010 * Row));
        if (C.ShownTextsChanged)
            grid->OnGetDisplText = [](plat::TObject*, int ACol, int, std::string& Value) {
                if (ACol == 2)
                    Value = "<" + Value + ">";
            };
        grid->SortSettings().SetColumn(2);
        grid->QSort();
        const TTable Before(*grid);
        grid->Grouping().SetSummary(C.Summary);
        grid->Grouping().SetMergeHeader(C.MergeHeader);
        grid->Grouping().SetHeaderColor(plat::clSilver);
        grid->Grouping().SetSummaryColor(plat::clYellow);

        grid->Group(2);
        EXPECT_EQ(Kinds(*grid), C.Kinds);
        EXPECT_EQ(grid->GetCells(1, 1), "a");
        EXPECT_EQ(grid->GetCellColor(1, 1), plat::clSilver);

        grid->UnGroup();
        EXPECT_EQ(TTable(*grid), Before);
        delete grid;
        grid = new TGroupGrid(form);
    }
}

// Random tables grouped and given back: summaries on or off, switched between, merged headers
// and summaries, sorted first or not. The grid must come back as it was, rows in the order the
// sort left them.
TEST_F(VezGridGroupingTest, GroupingThenUngroupingGivesBackEveryRowTextColourAndWidth)
{
    std::mt19937 Random(20261211);
    const auto Pick = [&](int N) { return static_cast<int>(Random() % static_cast<unsigned>(N)); };
    for (int Case = 0; Case < 300; ++Case) {
        SCOPED_TRACE(Case);
        auto* G = new TGroupGrid(form);
        const int Cols = 3 + Pick(4);
        const int Rows = 1 + Pick(25);
        const int GroupCol = 1 + Pick(Cols - 1);
        G->SetColCount(Cols);
        G->SetFixedFooters(Pick(2));
        G->SetRowCount(1 + Rows + G->GetFixedFooters());
        for (int C = 0; C < Cols; ++C)
            G->SetColWidths(C, 30 + Pick(50));
        for (int R = 0; R < G->GetRowCount(); ++R)
            for (int C = 0; C < Cols; ++C) {
                G->SetCellText(C, R, C == GroupCol ? std::string(1, static_cast<char>('a' + Pick(4)))
                                                   : std::to_string(Pick(1000)));
                if (C != GroupCol && Pick(5) == 0)
                    G->SetCellColor(C, R, static_cast<plat::TColor>(Pick(0xFFFFFF)));
            }
        const bool Sorted = Pick(2) == 0;
        G->SortSettings().SetAutoSortForGrouping(Sorted);
        if (Sorted) {
            G->SortSettings().SetColumn(GroupCol);
            G->QSort();
        }
        TGrouping& Settings = G->Grouping();
        Settings.SetSummary(Pick(2) == 0);
        Settings.SetMergeHeader(Pick(2) == 0);
        Settings.SetMergeSummary(Pick(2) == 0);
        Settings.SetHeaderColor(Pick(2) ? plat::clNone : plat::clSilver);
        Settings.SetSummaryColor(Pick(2) ? plat::clNone : plat::clYellow);
        const TTable Before(*G);

        G->Group(GroupCol);
        Settings.SetSummary(Pick(2) == 0);
        G->UnGroup();

        EXPECT_EQ(TTable(*G), Before);
        EXPECT_EQ(Kinds(*G).find_first_not_of('D'), std::string::npos);
        EXPECT_EQ(G->GetMergeCount(), 0);
        delete G;
        if (HasFailure())
            break;
    }
}

// Columns the user removes or puts in while the grid is grouped, its groups contracted or not:
// ungrouping gives the column back at the index it had where the grid still reaches it, else
// after the last column, with its width, its caption and its rows' values. A twin grid that never
// grouped takes the same edit at the same place among its columns; the two then hold one table.
TEST_F(VezGridGroupingTest, ColumnsRemovedOrInsertedWhileGroupedLeaveUngroupingTheTwinsTable)
{
    struct TCase {
        const char* Name;
        int GroupCol;
        // A count below 0 removes that many columns, above 0 puts them in.
        int Count;
        // Where the edit goes in the grouped grid and in the twin.
        int GroupedAt;
        int TwinAt;
    };
    const TCase Cases[] = {
        {"the last column grouped, one before it removed", 4, -1, 2, 2},
        {"the last column grouped, two before it removed", 4, -2, 2, 2},
        {"the last column grouped, the one before it removed", 4, -1, 3, 3},
        {"a middle column grouped, the last removed", 2, -1, 3, 4},
        {"the last column grouped, one put in after the others", 4, 1, 4, 5},
        {"a middle column grouped, two put in after the others", 2, 2, 4, 5},
    };
    std::mt19937 Random(20261215);
    for (const TCase& Case : Cases)
        for (const bool Contracted : {false, true}) {
            SCOPED_TRACE(std::string(Case.Name) + (Contracted ? ", groups contracted" : ""));
            auto* Grouped = new TGroupGrid(form);
            auto* Twin = new TGroupGrid(form);
            for (TGroupGrid* G : {Grouped, Twin}) {
                G->SetColCount(5);
                G->SetRowCount(13);
                for (int C = 0; C < 5; ++C) {
                    G->SetColWidths(C, 40 + 7 * C);
                    G->SetCellText(C, 0, "caption " + std::to_string(C));
                }
            }
            for (int R = 1; R < 13; ++R)
                for (int C = 1; C < 5; ++C) {
                    const std::string Text = C == Case.GroupCol ? std::string(1, static_cast<char>('a' + Random() % 3))
                                                                : std::to_string(Random() % 1000);
                    Grouped->SetCellText(C, R, Text);
                    Twin->SetCellText(C, R, Text);
                }
            Twin->SortSettings().SetColumn(Case.GroupCol);
            Twin->QSort();

            Grouped->Group(Case.GroupCol);
            ASSERT_EQ(Grouped->GetGroupColumn(), Case.GroupCol);
            if (Contracted)
                Grouped->ContractAll();
            if (Case.Count < 0) {
                Grouped->RemoveCols(Case.GroupedAt, -Case.Count);
                Twin->RemoveCols(Case.TwinAt, -Case.Count);
            } else {
                Grouped->InsertCols(Case.GroupedAt, Case.Count);
                Twin->InsertCols(Case.TwinAt, Case.Count);
            }
            EXPECT_NO_THROW(Grouped->UnGroup());

            EXPECT_EQ(TTable(*Grouped), TTable(*Twin));
            EXPECT_EQ(Grouped->GetGroupColumn(), -1);
            EXPECT_EQ(Kinds(*Grouped), std::string(12, 'D'));
            delete Grouped;
            delete Twin;
            if (HasFailure())
                return;
        }
}

// A column edit as the user makes it: Insert and Remove take the column and the count, Move from
// and to, Swap the two columns; every column a real one, a move's shown where it shows.
enum class TEdit { Insert, Remove, Move, Swap };

void EditColumns(TVezEzuzorEvad& Grid, TEdit AEdit, int AAt, int AArg)
{
    switch (AEdit) {
    case TEdit::Insert: Grid.InsertCols(AAt, AArg); break;
    case TEdit::Remove: Grid.RemoveCols(AAt, AArg); break;
    case TEdit::Move: Grid.MoveColumn(Grid.DisplColIndex(AAt), Grid.DisplColIndex(AArg)); break;
    case TEdit::Swap: Grid.SwapColumns(AAt, AArg); break;
    }
}

// Columns the user puts in, removes, moves or swaps at, before and after the column the headers show
// their values in: ungrouping reads each header's value where that column went, a renamed header
// still hands its value to its rows, and where the column is gone every row keeps its own value.
// The group column comes back before the column that followed it. A twin grid that never grouped
// takes the same edit among its columns (and the renaming in its rows); the two then hold one table.
TEST_F(VezGridGroupingTest, ColumnEditsAroundTheHeaderTextColumnKeepEveryRowsGroupValue)
{
    struct TCase {
        const char* Name;
        int GroupCol;
        TEdit Edit;
        int GroupedAt;
        int GroupedArg;
        int TwinAt;
        int TwinArg;
        // Where the headers' values stand after the edit; -1 where the edit took them away.
        int HeaderTextAt;
    };
    const TCase Cases[] = {
        {"a middle column grouped, one put in before the header texts", 2, TEdit::Insert, 1, 1, 1, 1, 2},
        {"a middle column grouped, one put in after the header texts", 2, TEdit::Insert, 2, 1, 3, 1, 1},
        {"the first column grouped, two put in at the header texts", 1, TEdit::Insert, 1, 2, 2, 2, 3},
        {"the last column grouped, the header texts removed", 4, TEdit::Remove, 1, 1, 1, 1, -1},
        {"the first column grouped, the header texts removed", 1, TEdit::Remove, 1, 1, 2, 1, -1},
        {"a later column grouped, one after the header texts removed", 3, TEdit::Remove, 2, 1, 2, 1, 1},
        {"the first column grouped, the header texts moved last", 1, TEdit::Move, 1, 3, 2, 4, 3},
        {"a later column grouped, one moved past the header texts", 3, TEdit::Move, 1, 2, 1, 3, 2},
        {"a later column grouped, the one after it moved first", 3, TEdit::Move, 3, 1, 4, 1, 2},
        {"the first column grouped, the header texts swapped with the last", 1, TEdit::Swap, 1, 3, 2, 4, 3},
    };
    std::mt19937 Random(20261216);
    for (const TCase& Case : Cases)
        for (const bool Contracted : {false, true})
            for (const bool Renamed : {false, true}) {
                if (Renamed && Case.HeaderTextAt < 0)
                    continue;
                SCOPED_TRACE(std::string(Case.Name) + (Contracted ? ", groups contracted" : "") +
                             (Renamed ? ", a header renamed" : ""));
                auto* Grouped = new TGroupGrid(form);
                auto* Twin = new TGroupGrid(form);
                for (TGroupGrid* G : {Grouped, Twin}) {
                    G->SetColCount(5);
                    G->SetRowCount(13);
                    for (int C = 0; C < 5; ++C)
                        G->SetCellText(C, 0, "caption " + std::to_string(C));
                }
                for (int R = 1; R < 13; ++R)
                    for (int C = 1; C < 5; ++C) {
                        const std::string Text = C == Case.GroupCol
                                                     ? std::string(1, static_cast<char>('a' + Random() % 3))
                                                     : std::to_string(C) + ":" + std::to_string(Random() % 1000);
                        Grouped->SetCellText(C, R, Text);
                        Twin->SetCellText(C, R, Text);
                    }
                Twin->SortSettings().SetColumn(Case.GroupCol);
                Twin->QSort();
                if (Renamed) {
                    const std::string First = Twin->GetCellText(Case.GroupCol, 1);
                    for (int R = 1; R < 13; ++R)
                        if (Twin->GetCellText(Case.GroupCol, R) == First)
                            Twin->SetCellText(Case.GroupCol, R, "X");
                }

                Grouped->Group(Case.GroupCol);
                ASSERT_EQ(Grouped->GetGroupColumn(), Case.GroupCol);
                if (Contracted)
                    Grouped->ContractAll();
                EditColumns(*Grouped, Case.Edit, Case.GroupedAt, Case.GroupedArg);
                EditColumns(*Twin, Case.Edit, Case.TwinAt, Case.TwinArg);
                if (Renamed)
                    Grouped->SetCellText(Case.HeaderTextAt, 1, "X");
                EXPECT_NO_THROW(Grouped->UnGroup());

                EXPECT_EQ(TTable(*Grouped).Texts, TTable(*Twin).Texts);
                EXPECT_EQ(Kinds(*Grouped), std::string(12, 'D'));
                delete Grouped;
                delete Twin;
                if (HasFailure())
                    return;
            }
}

// Every cell of every real column, hidden ones included, as its stored text and colour.
std::vector<std::string> RealCells(TVezEzuzorEvad& Grid)
{
    std::vector<std::string> Result;
    for (int R = 0; R < Grid.GetRowCount(); ++R)
        for (int C = 0; C < Grid.TotalColCount(); ++C) {
            std::ostringstream Cell;
            Cell << C << "," << R << " [" << Grid.GetCells(C, R) << " " << std::hex << Grid.GetCellColor(C, R) << "]";
            Result.push_back(Cell.str());
        }
    return Result;
}

// A hidden column stays hidden with its cells while the grid is grouped and given back, wherever
// it lies from the group column, and every other column keeps its cells. The columns are real
// there too: one past the hidden column can be grouped by and calculated as any other.
TEST_F(VezGridGroupingTest, AHiddenColumnKeepsItsCellsThroughGroupingAndUngrouping)
{
    struct TCase {
        const char* Name;
        int Hidden;
        int GroupCol;
        int NumberCol;  // where the numbers of column 3 are while grouped
    };
    for (const TCase& C : {TCase{"before the group column", 1, 2, 2}, TCase{"after the group column", 4, 2, 2},
                           TCase{"before the last column, which is grouped by", 1, 4, 3}}) {
        SCOPED_TRACE(C.Name);
        Fill({"A", "A", "B", "B", "C"}, {"1", "2", "3", "4", "5"});
        // Column 4 holds the group values again, so that the last column can be grouped by.
        grid->SetColCount(5);
        for (int R = 0; R < grid->GetRowCount(); ++R)
            grid->SetCellText(4, R, grid->GetCells(2, R));
        grid->SetCellColor(1, 2, plat::clYellow);
        grid->SetCellColor(4, 3, plat::clAqua);
        grid->SortSettings().SetAutoSortForGrouping(false);
        const std::vector<std::string> Before = RealCells(*grid);
        grid->HideColumn(C.Hidden);

        grid->Group(C.GroupCol);
        ASSERT_EQ(grid->GetGroupColumn(), C.GroupCol);
        ASSERT_EQ(Kinds(*grid), "HDDHDDHD");
        grid->GroupSum(C.NumberCol);
        EXPECT_EQ(grid->GetCellText(C.NumberCol, 4), "7.00");
        grid->UnGroup();

        EXPECT_EQ(RealCells(*grid), Before);
        EXPECT_TRUE(grid->IsHiddenColumn(C.Hidden));
        EXPECT_EQ(grid->NumHiddenColumns(), 1);
        delete grid;
        grid = new TGroupGrid(form);
    }
}

// A hidden column grouped by comes back hidden, keeping the width it was hidden with, not the
// width of the shown column in its place.
TEST_F(VezGridGroupingTest, AHiddenGroupColumnComesBackHiddenWithItsOwnWidth)
{
    Fill({"A", "A", "B"}, {"1", "2", "3"});
    grid->SetColWidths(2, 90);
    grid->SetColWidths(3, 55);
    const std::vector<std::string> Before = RealCells(*grid);
    grid->HideColumn(2);

    grid->Group(2);
    ASSERT_EQ(Kinds(*grid), "HDDHD");
    grid->UnGroup();

    EXPECT_EQ(RealCells(*grid), Before);
    EXPECT_TRUE(grid->IsHiddenColumn(2));
    EXPECT_EQ(grid->GetColCount(), 3);
    EXPECT_EQ(grid->GetColWidths(2), 55) << "the number column shows where it showed";
    grid->UnHideColumn(2);
    EXPECT_EQ(grid->GetColWidths(2), 90);
}

// Also with the name column hidden: the sub-group column and the one its headers' texts go to
// are real columns.
TEST_F(VezGridGroupingTest, SubGroupsComeAndGoInsideTheGroups)
{
    for (const bool NameHidden : {false, true}) {
        SCOPED_TRACE(NameHidden ? "the name column hidden" : "every column shown");
        Fill({"A", "A", "A", "B"}, {"x", "x", "y", "z"});
        if (NameHidden)
            grid->HideColumn(1);
        grid->Group(2);
        const TTable Grouped(*grid);

        // Columns now: fixed, name, sub value; one more for the sub-headers' texts.
        grid->SetColCount(grid->GetColCount() + 1);
        grid->SubGroup(2);
        EXPECT_EQ(Kinds(*grid), "HHDDHDHHD");
        EXPECT_EQ(grid->GetNodeSpan(1), 6);
        EXPECT_EQ(grid->GetNodeSpan(2), 3);
        EXPECT_EQ(grid->GetCellText(3, 5), "y");
        EXPECT_EQ(grid->GetCellText(2, 3), "");

        grid->SubUnGroup(2);
        grid->SetColCount(grid->GetColCount() - 1);
        EXPECT_EQ(TTable(*grid), Grouped);
        delete grid;
        grid = new TGroupGrid(form);
    }
}

// Columns the user puts in, removes, moves or swaps while sub-grouped, around the sub-group's
// column and the column its headers show their values in: ungrouping, or sub-ungrouping by the
// column where it went, gives every row its sub-group value back in its own column and leaves
// every other column's cells alone, also with the groups contracted. A removal of either column
// undoes the sub-groups first. A twin grid that never grouped takes the same edit.
TEST_F(VezGridGroupingTest, ColumnEditsWhileSubGroupedKeepEveryRowsSubGroupValue)
{
    struct TCase {
        const char* Name;
        TEdit Edit;
        int GroupedAt;
        int GroupedArg;
        int TwinAt;
        int TwinArg;
        // Where the sub-group's column stands after the edit; -1 where it was removed.
        int SubAt;
    };
    // Grouped by column 2: fixed, name, sub value, the headers' texts (the twin's 0, 1, 3, 4).
    const TCase Cases[] = {
        {"no column put in", TEdit::Insert, 4, 0, 5, 0, 2},
        {"one put in before the name", TEdit::Insert, 1, 1, 1, 1, 3},
        {"one put in at the sub-group's column", TEdit::Insert, 2, 1, 3, 1, 3},
        {"one put in between the sub-group's column and its headers' texts", TEdit::Insert, 3, 2, 4, 2, 2},
        {"one put in after the others", TEdit::Insert, 4, 1, 5, 1, 2},
        {"the name removed", TEdit::Remove, 1, 1, 1, 1, 1},
        {"the sub-group's column removed", TEdit::Remove, 2, 1, 3, 1, -1},
        {"the headers' texts removed", TEdit::Remove, 3, 1, 4, 1, 2},
        {"the sub-group's column moved last", TEdit::Move, 2, 3, 3, 4, 3},
        {"the headers' texts moved before the sub-group's column", TEdit::Move, 3, 2, 4, 3, 3},
        {"the name swapped with the sub-group's column", TEdit::Swap, 1, 2, 1, 3, 1},
        {"the sub-group's column swapped with its headers' texts", TEdit::Swap, 2, 3, 3, 4, 3},
    };
    enum class TLook { Plain, HeadersMerged, NameHidden };
    for (const TCase& Case : Cases)
        for (const TLook Look : {TLook::Plain, TLook::HeadersMerged, TLook::NameHidden})
        for (const bool Contracted : {false, true})
            for (const bool ByColumn : {false, true}) {
                if (ByColumn && Case.SubAt < 0)
                    continue;
                SCOPED_TRACE(std::string(Case.Name) + (Contracted ? ", groups contracted" : "") +
                             (ByColumn ? ", sub-ungrouped by the column" : "") +
                             (Look == TLook::HeadersMerged ? ", headers merged"
                              : Look == TLook::NameHidden  ? ", the name column hidden"
                                                           : ""));
                auto* Grouped = new TGroupGrid(form);
                auto* Twin = new TGroupGrid(form);
                const std::vector<std::string> Groups{"A", "A", "A", "B", "B"};
                const std::vector<std::string> Subs{"x", "x", "y", "z", "z"};
                for (TGroupGrid* G : {Grouped, Twin}) {
                    G->SetColCount(5);
                    G->SetRowCount(6);
                    for (int C = 0; C < 5; ++C)
                        G->SetCellText(C, 0, "caption " + std::to_string(C));
                    for (int R = 1; R < 6; ++R) {
                        G->SetCellText(1, R, "n" + std::to_string(R));
                        G->SetCellText(2, R, Groups[static_cast<std::size_t>(R - 1)]);
                        G->SetCellText(3, R, Subs[static_cast<std::size_t>(R - 1)]);
                        G->SetCellText(4, R, "e" + std::to_string(R));
                    }
                    if (Look == TLook::NameHidden)
                        G->HideColumn(1);
                }
                Grouped->Grouping().SetMergeHeader(Look == TLook::HeadersMerged);
                Grouped->Group(2);
                Grouped->SubGroup(2);
                ASSERT_EQ(Kinds(*Grouped), "HHDDHDHHDD");
                if (Contracted)
                    Grouped->ContractAll();
                EditColumns(*Grouped, Case.Edit, Case.GroupedAt, Case.GroupedArg);
                EditColumns(*Twin, Case.Edit, Case.TwinAt, Case.TwinArg);
                if (ByColumn) {
                    Grouped->SubUnGroup(Case.SubAt);
                    EXPECT_EQ(Kinds(*Grouped), "HDDDHDD");
                }
                EXPECT_NO_THROW(Grouped->UnGroup());

                // Every real column, hidden ones too.
                const auto RealTexts = [](TVezEzuzorEvad& G) {
                    std::vector<std::string> Texts;
                    for (int R = 0; R < G.GetRowCount(); ++R)
                        for (int C = 0; C < G.TotalColCount(); ++C)
                            Texts.push_back(G.GetCells(C, R));
                    return Texts;
                };
                EXPECT_EQ(RealTexts(*Grouped), RealTexts(*Twin));
                EXPECT_EQ(TTable(*Grouped).Texts, TTable(*Twin).Texts);
                EXPECT_EQ(Kinds(*Grouped), "DDDDD");
                delete Grouped;
                delete Twin;
                if (HasFailure())
                    return;
            }
}

// The CellVar of a node the owner made is the owner's own: column edits leave it alone, in a
// grid never grouped and in one sub-grouped and ungrouped before.
TEST_F(VezGridGroupingTest, AnOwnersNodeKeepsItsCellVarThroughColumnEdits)
{
    for (const bool SubGroupedBefore : {false, true}) {
        SCOPED_TRACE(SubGroupedBefore ? "sub-grouped and ungrouped before" : "never grouped");
        Fill({"A", "A", "B", "B"}, {"x", "y", "z", "z"});
        if (SubGroupedBefore) {
            grid->SetColCount(5);
            grid->Group(2);
            grid->SubGroup(2);
            grid->UnGroup();
        }
        grid->AddNode(2, 2);
        grid->GetCellGraphic(0, 2)->SetCellVar(2);
        grid->InsertCols(1, 1);
        grid->MoveColumn(3, 1);
        grid->RemoveCols(1, 1);
        EXPECT_EQ(std::get<int>(grid->GetCellGraphic(0, 2)->GetCellVar()), 2);
        delete grid;
        grid = new TGroupGrid(form);
    }
}

// A merged header or summary reaches the grid's last column also past a hidden column before it:
// its block spans the real columns, the hidden one among them, and shows over every shown one.
TEST_F(VezGridGroupingTest, MergedGroupRowsReachTheLastColumnPastAHiddenOne)
{
    // The groups' rows merge from column 1, the sub-groups' headers from the column after the
    // sub-group's.
    Fill({"A", "A", "A", "B"}, {"x", "x", "y", "z"});
    grid->SetColCount(5);
    grid->Grouping().SetSummary(true);
    grid->Grouping().SetMergeHeader(true);
    grid->Grouping().SetMergeSummary(true);
    grid->HideColumn(3);
    grid->Group(2);
    ASSERT_EQ(Kinds(*grid), "HDDDSHDS");
    // Columns now: fixed, name, the hidden numbers, the last one.
    for (const int Row : {1, 5, 6, 8})
        EXPECT_EQ(grid->CellSpan(1, Row).X, 2) << Row;
    EXPECT_TRUE(grid->IsMergedCell(3, 1)) << "the last column is the header's";

    // Columns now: fixed, name, sub value, the sub-headers' texts, a hidden one, the last one.
    grid->UnGroup();
    grid->UnHideColumnsAll();
    grid->SetColCount(7);
    grid->Group(2);
    grid->HideColumn(4);
    grid->SubGroup(2);
    ASSERT_EQ(Kinds(*grid), "HHDDHDSHHDS");
    for (const int Row : {2, 5, 9})
        EXPECT_EQ(grid->CellSpan(3, Row).X, 2) << Row;
}

TEST_F(VezGridGroupingTest, LinesUnderHeadersAndOverSummariesSkipColumnZero)
{
    Fill({"A", "A", "B"}, {"1", "2", "3"});
    grid->Grouping().SetSummary(true);
    grid->Group(2);
    EXPECT_FALSE(grid->HasCustomBorders());
    grid->Grouping().SetHeaderUnderline(true);
    grid->Grouping().SetHeaderLineColor(plat::clRed);
    grid->Grouping().SetHeaderLineWidth(3);
    EXPECT_TRUE(grid->HasCustomBorders());
    grid->Grouping().SetSummaryLine(true);

    struct Case {
        int Col;
        int Row;
        TCellBorders Borders;
        plat::TColor Color;
        int Width;
    };
    for (const Case& C : {Case{1, 1, {cbBottom}, plat::clRed, 3}, Case{2, 4, {cbTop}, plat::clBlue, 2},
                          Case{0, 1, {}, plat::clBlack, 1}, Case{0, 4, {}, plat::clBlack, 1}, Case{1, 2, {}, plat::clBlack, 1}}) {
        SCOPED_TRACE(::testing::Message() << C.Col << "," << C.Row);
        TCellBorders Borders;
        plat::TPen Pen;
        grid->GetCellBorder(C.Col, C.Row, Borders, Pen);
        EXPECT_EQ(Borders, C.Borders);
        EXPECT_EQ(Pen.GetColor(), C.Color);
        EXPECT_EQ(Pen.GetWidth(), C.Width);
    }
}

TEST_F(VezGridGroupingTest, GroupValuesComeFromTheColumnCalculationsAndSkipContractedGroups)
{
    // The grid's own calculations and event behind the kinds; group A holds 1, 2 and 6.
    const std::vector<std::pair<int, std::string>> Kinds = {{1, "9.00"}, {5, "3"}, {6, "3.00"}, {8, "2.16"}};
    grid->OnGroupCalc = [](plat::TObject*, int, int From, int To, double& Res) { Res = To - From + 1; };
    for (const bool Summary : {false, true})
        for (const auto& [Method, Expected] : Kinds) {
            SCOPED_TRACE(::testing::Message() << "kind " << Method << " summary " << Summary);
            Fill({"A", "A", "A", "B"}, {"1", "2", "6", "10"});
            grid->Grouping().SetSummary(Summary);
            grid->Group(2);
            grid->GroupCalc(2, Method);
            EXPECT_EQ(grid->GetCellText(2, Summary ? 5 : 1), Expected);
            grid->UnGroup();
        }

    Fill({"A", "B"}, {"1", "2"});
    grid->Grouping().SetSummary(true);
    grid->Group(2);
    grid->SetCellText(2, 3, "old");
    grid->ContractNode(1);
    grid->GroupSum(2);
    // The contracted group's data row is hidden: its summary shows at display row 2.
    EXPECT_EQ(grid->GetCellText(2, 2), "old");
    EXPECT_EQ(grid->GetCellText(2, 5), "2.00");
}

// Ties are broken by the columns to the right, in the sort's direction.
TEST_F(VezGridGroupingTest, TheGridsSortBreaksTiesToTheRightAndCarriesWholeRows)
{
    Fill({"b", "a", "b", "a"}, {"1", "2", "3", "4"});
    grid->SetRowHeights(1, 40);
    grid->SetCellColor(3, 2, plat::clRed);
    grid->SortSettings().SetColumn(2);
    grid->QSort();
    EXPECT_EQ(ColumnTexts(*grid, 3), (std::vector<std::string>{"", "2", "4", "1", "3"}));
    EXPECT_EQ(grid->GetRowHeights(3), 40);
    EXPECT_EQ(grid->GetCellColor(3, 1), plat::clRed);

    grid->SortSettings().SetDirection(sdDescending);
    grid->QSort();
    EXPECT_EQ(ColumnTexts(*grid, 3), (std::vector<std::string>{"", "3", "1", "4", "2"}));

    // An outline node travels with its row, and the outline finds it there.
    grid->SortSettings().SetDirection(sdAscending);
    grid->AddNode(3, 2);
    EXPECT_EQ(grid->GetParentRow(4), 3);
    grid->QSort();
    ASSERT_TRUE(grid->IsNode(2));
    EXPECT_EQ(grid->GetCellText(3, 2), "4");
    EXPECT_EQ(grid->GetParentRow(3), 2);
}

// The header rows grouping adds bring the vertical scroll bar, which narrows the client area:
// the search footer's panel along the bottom is laid out anew for it.
TEST_F(VezGridGroupingTest, TheSearchPanelIsLaidOutAnewForTheGroupedGrid)
{
    grid->SetBounds(0, 0, 400, 300);
    grid->SetDefaultRowHeight(22);
    Fill({"A", "B", "C", "D", "E", "F", "G", "H"}, {});
    grid->SearchFooter().SetVisible(true);
    grid->SetParent(form);
    form->Show();
    const TSearchPanel& Panel = *grid->SearchPanel();
    const int WidthBefore = grid->GetClientWidth();
    ASSERT_EQ(Panel.GetWidth(), WidthBefore);

    grid->Group(2);
    ASSERT_LT(grid->GetClientWidth(), WidthBefore) << "the vertical scroll bar shows";
    EXPECT_EQ(Panel.GetWidth(), grid->GetClientWidth());
    EXPECT_EQ(Panel.GetTop() + Panel.GetHeight(), grid->GetClientHeight());
}

TEST_F(VezGridGroupingTest, AGroupedGridIsPaintedWithHeadersSummariesCountsAndLines)
{
    grid->SetBorderStyle(plat::bsNone);
    grid->SetScrollBars(plat::ssNone);
    grid->SetBounds(0, 0, 320, 340);
    grid->SetDefaultRowHeight(22);
    grid->SetColor(plat::clWhite);
    Fill({"Apples", "Apples", "Pears", "Pears", "Pears", "Plums"}, {"3", "4", "5", "1", "2", "8"});
    grid->SetCellText(1, 0, "Fruit");
    grid->SetCellText(3, 0, "Boxes");
    TGrouping& Settings = grid->Grouping();
    Settings.SetSummary(true);
    Settings.SetShowGroupCount(true);
    Settings.SetHeaderColor(0xF0D8C0);
    Settings.SetSummaryColor(0xD0F0F0);
    Settings.SetHeaderUnderline(true);
    Settings.SetSummaryLine(true);
    Settings.SetSummaryLineColor(plat::clGreen);
    grid->Group(2);
    grid->SetColWidths(1, 160);
    grid->GroupSum(2);
    grid->SetParent(form);
    form->Show();
    const QImage Image = Screenshot(*grid, "vez-grid-grouped.png");

    const plat::TRect Header = grid->CellRect(2, 1);
    EXPECT_EQ(PixelAt(Image, Header.Left + 4, Header.Top + 3), plat::TColor(0xF0D8C0));
    const plat::TRect Summary = grid->CellRect(2, 4);
    EXPECT_EQ(PixelAt(Image, Summary.Right - 4, Summary.Bottom - 3), plat::TColor(0xD0F0F0));
    EXPECT_EQ(grid->GetCellText(2, 4), "7.00");
}

}  // namespace
}  // namespace skelda::grid


namespace skelda::grid {
namespace {

// A row hidden before grouping between two rows of a group lies inside the group's node: the
// group ends at its own summary or at the next header, and contracting, expanding and ungrouping
// give the table back with no header or summary row left behind and every value its own.
TEST_F(VezGridGroupingTest, ARowHiddenBeforeGroupingStaysInsideItsGroup)
{
    // 1 a, 2 a, 3 b, 4 b, 5 b, 6 c, 7 c: each row hidden in turn, the first, a middle and the
    // last of a group among them.
    for (const bool Summary : {true, false})
        for (int Hidden = 1; Hidden <= 7; ++Hidden) {
            SCOPED_TRACE(std::string(Summary ? "summaries, " : "no summaries, ") + "row " + std::to_string(Hidden) + " hidden");
            Fill({"a", "a", "b", "b", "b", "c", "c"}, {"1", "2", "3", "4", "5", "6", "7"});
            grid->Grouping().SetSummary(Summary);
            grid->Grouping().SetSummaryColor(plat::clYellow);
            const std::vector<std::string> Before = RowsByText(*grid);
            grid->HideRow(Hidden);
            grid->Group(2);
            std::string Grouped;
            for (const auto& [First, Rows] : {std::pair{1, 2}, std::pair{3, 3}, std::pair{6, 2}}) {
                const bool HiddenHere = Hidden >= First && Hidden < First + Rows;
                Grouped += "H" + std::string(static_cast<std::size_t>(Rows - HiddenHere), 'D') + (Summary ? "S" : "");
            }
            EXPECT_EQ(Kinds(*grid), Grouped);

            grid->ContractAll();
            EXPECT_EQ(Kinds(*grid), Summary ? "HSHSHS" : "HHH");
            grid->ExpandAll();
            grid->UnGroup();
            // Contracting and expanding show the rows the outline hid, not the row hidden before,
            // inside a group or between groups; no header or summary stays.
            EXPECT_EQ(Kinds(*grid), std::string(6, 'D'));
            grid->UnHideRowsAll();
            EXPECT_EQ(RowsByText(*grid), Before);
            delete grid;
            grid = new TGroupGrid(form);
        }
}

// The groups make the outline: nodes the grid had go when it is grouped, their rows shown, so
// that ungrouping, which removes every node row as a header, finds only the groups' and takes no
// row of the data; and no row a contracted node hid is left without it while the groups open
// rows among its rows. A row hidden from code stays hidden, UnHideRow's to show.
TEST_F(VezGridGroupingTest, AnOutlineTheGridHadGivesWayToTheGroups)
{
    struct TCase {
        const char* Name;
        bool Sort;
        void (*Outline)(TVezEzuzorEvad&);
    };
    const TCase Cases[] = {
        {"an expanded node", true, [](TVezEzuzorEvad& G) { G.AddNode(3, 2); }},
        {"a contracted node", true,
         [](TVezEzuzorEvad& G) {
             G.AddNode(3, 2);
             G.ContractNode(3);
         }},
        // The node reaches to the end; the groups open a header among its rows, where row 5
        // shows.
        {"a contracted span-0 node with a row shown since, unsorted", false,
         [](TVezEzuzorEvad& G) {
             G.AddNode(2, 0);
             G.ContractNode(2);
             G.UnHideRow(5);
         }},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Fill({"a", "a", "b", "b", "b", "c", "c"}, {"1", "2", "3", "4", "5", "6", "7"});
        const std::vector<std::string> Before = RowsByText(*grid);
        grid->HideRow(7);
        Case.Outline(*grid);
        grid->SortSettings().SetAutoSortForGrouping(Case.Sort);
        grid->Group(2);
        EXPECT_EQ(grid->FirstUnreachableHiddenRow(), -1);
        grid->UnGroup();
        EXPECT_EQ(grid->FirstUnreachableHiddenRow(), -1);
        EXPECT_EQ(grid->GetNumNodes(), 0);
        EXPECT_EQ(grid->GetRowCount(), 7);
        EXPECT_TRUE(grid->IsHiddenRow(7));
        grid->UnHideRow(7);
        EXPECT_EQ(RowsByText(*grid), Before);
        delete grid;
        grid = new TGroupGrid(form);
    }
}

}  // namespace
}  // namespace skelda::grid
