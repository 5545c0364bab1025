/*
 * Tests row grouping by running TRowGrouping against a fake host that holds a five-column grid
 * with one fixed row. Each test builds the grid through Fill, groups, sub-groups, ungroups or
 * calculates, and then checks the result. Kinds reduces the rows to a string of header, summary
 * and data letters. TSnapshot records everything grouping may change, so a test can show that
 * ungrouping, or a refused call, leaves the grid exactly as it was. The grouped column layout is
 * fixed, name, sub value and number, so the test column constants shift by one once grouping runs.
 */
#include "grid/model/grouping/TRowGrouping.h"
#include "tests/grid/model/grouping/FakeGroupingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace skelda::grid {
namespace {

using testing::TFakeGroupingHost;
using testing::TFakeRow;

// What a row is after grouping: 'H' header node, 'S' summary, 'D' anything else.
std::string Kinds(TFakeGroupingHost& Host)
{
    std::string Result;
    // Starting at FixedRows leaves the fixed caption row out of the string. The header test comes
    // first, so a row flagged as both node and summary counts as 'H'.
    for (int R = Host.FixedRows(); R < Host.RowCount(); ++R)
        Result += Host.Row(R).Node ? 'H' : Host.Row(R).Summary ? 'S' : 'D';
    return Result;
}

// Everything grouping may touch, for comparing a grid before and after.
struct TSnapshot {
    std::vector<std::vector<std::string>> Texts;
    std::vector<std::vector<plat::TColor>> Colors;
    std::vector<int> Widths;
    // One tuple per row holds the node flag, span, level, node column and summary flag, in that
    // order.
    std::vector<std::tuple<bool, int, int, int, bool>> Nodes;

    explicit TSnapshot(TFakeGroupingHost& Host) : Widths(Host.Widths)
    {
        for (const TFakeRow& R : Host.Rows) {
            Texts.push_back(R.Texts);
            Colors.push_back(R.Colors);
            Nodes.emplace_back(R.Node, R.Span, R.Level, R.NodeCol, R.Summary);
        }
    }
    // The defaulted comparison checks all four members member by member, so a single changed text,
    // colour, width or node field makes two snapshots unequal.
    bool operator==(const TSnapshot&) const = default;
};

// Five columns: fixed, a name, the group value, a sub-group value, a number; one fixed row.
constexpr TRealCol GroupValueCol{2}, NumberCol{4};
// Once the group column is out: the sub-group value and the number one column to the left.
constexpr TRealCol GroupedSubValueCol{2}, GroupedNumberCol{3};

// Adds one blank row per group value and names the rows n1, n2 and so on in column 1. The values
// are written from row 1, below the fixed row the host is built with.
struct TGroupedGrid {
    TGroupedGrid(const std::vector<std::string>& AGroups, const std::vector<std::string>& ASubs,
                 const std::vector<std::string>& ANumbers)
    {
        std::vector<std::string> Names;
        for (std::size_t I = 0; I < AGroups.size(); ++I) {
            host.Rows.push_back(host.BlankRow());
            Names.push_back("n" + std::to_string(I + 1));
        }
        host.Column(1, 1, Names);
        host.Column(2, 1, AGroups);
        host.Column(3, 1, ASubs);
        host.Column(4, 1, ANumbers);
    }

    // Members are initialised in declaration order, so the host is fully built before grouping
    // receives it; swapping these two lines would hand TRowGrouping an unconstructed host.
    TFakeGroupingHost host{5, 1};
    TRowGrouping grouping{host};
};

class GroupingTest : public ::testing::Test {
protected:
    TGroupedGrid& Fill(const std::vector<std::string>& AGroups, const std::vector<std::string>& ASubs = {},
                       const std::vector<std::string>& ANumbers = {})
    {
        // Replacing the pointer destroys the previous grid, so each loop iteration that calls Fill
        // starts from a fresh host and grouping.
        grid = std::make_unique<TGroupedGrid>(AGroups, ASubs, ANumbers);
        return *grid;
    }

    std::unique_ptr<TGroupedGrid> grid;
};

TEST_F(GroupingTest, GroupingPutsAHeaderBeforeEachRunAndASummaryAfterIt)
{
    auto& g = Fill({"A", "A", "B", "B", "C", "C"}, {}, {"1", "2", "3", "4", "5", "6"});
    g.host.Settings.SetSummary(true);
    g.grouping.Groups.Group(GroupValueCol);

    // Each of the three groups takes four rows: header, two data rows and a summary. The group
    // column is removed, leaving four columns.
    EXPECT_EQ(Kinds(g.host), "HDDSHDDSHDDS");
    EXPECT_EQ(g.host.GroupColumn(), GroupValueCol);
    EXPECT_EQ(g.host.ColCount(), 4);
    // Grouping is expected to walk the rows exactly once.
    EXPECT_EQ(g.host.RowPasses, 1);
    EXPECT_EQ(g.host.ColumnTexts(1), (std::vector<std::string>{"", "A", "n1", "n2", "", "B", "n3", "n4", "", "C", "n5",
                                                             "n6", ""}));
    // The number column moved into the group column's place.
    EXPECT_EQ(g.host.Text(3, 2), "1");
    // The headers fall at 1, 5 and 9 because each group is four rows long. Each header spans 3
    // rows, its first data row is at level 1, and the summary three rows below it is back at level
    // 0.
    for (const int Header : {1, 5, 9}) {
        EXPECT_EQ(g.host.Row(Header).Span, 3);
        EXPECT_EQ(g.host.Row(Header).Level, 1);
        EXPECT_EQ(g.host.Row(Header + 1).Level, 1);
        EXPECT_EQ(g.host.Row(Header + 3).Level, 0) << "the summary follows the span";
    }
    // After grouping, the current row is the first header.
    EXPECT_EQ(g.host.CurrentRow(), TShownRow(1));
}

TEST_F(GroupingTest, EqualValuesFormOneGroupOnlyWhenSortedFirst)
{
    for (const bool AutoSort : {true, false}) {
        SCOPED_TRACE(AutoSort);
        auto& g = Fill({"B", "A", "B"});
        g.host.AutoSort = AutoSort;
        g.grouping.Groups.Group(GroupValueCol);
        // With sorting, the two B rows become adjacent, giving one A group and one B group.
        // Without it, the order B, A, B opens three groups.
        EXPECT_EQ(Kinds(g.host), AutoSort ? "HDHDD" : "HDHDHD");
        if (AutoSort) {
            // Sorting puts n2 (value A) first; n1 and n3 keep their relative order within B.
            EXPECT_EQ(g.host.ColumnTexts(1), (std::vector<std::string>{"", "A", "n2", "B", "n1", "n3"}));
        }
    }
}

TEST_F(GroupingTest, GroupLooksGoToRowsOrToMergedHeaderAndSummaryCells)
{
    struct Case {
        bool MergeHeader;
        bool MergeSummary;
    };
    for (const Case C : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << C.MergeHeader << C.MergeSummary);
        auto& g = Fill({"A", "A", "B"});
        g.host.Settings.SetSummary(true);
        g.host.Settings.SetMergeHeader(C.MergeHeader);
        g.host.Settings.SetMergeSummary(C.MergeSummary);
        g.host.Settings.SetHeaderColor(plat::clRed);
        g.host.Settings.SetSummaryTextColor(plat::clGreen);
        g.grouping.Groups.Group(GroupValueCol);
        ASSERT_EQ(Kinds(g.host), "HDDSHDS");

        std::vector<plat::TGridRect> Expected;
        // Given HDDSHDS, rows 1, 4, 5 and 7 are header A, summary A, header B and summary B. A
        // merge covers columns 1 to 3, every non-fixed column of the grouped grid.
        for (const int Row : {1, 4, 5, 7})
            if ((g.host.Row(Row).Node && C.MergeHeader) || (g.host.Row(Row).Summary && C.MergeSummary))
                Expected.push_back({1, Row, 3, Row});
        // The merges are sorted by top row so the comparison does not depend on the order in which
        // grouping issued them.
        std::sort(g.host.Merges.begin(), g.host.Merges.end(), [](auto& A, auto& B) { return A.Top < B.Top; });
        EXPECT_EQ(g.host.Merges, Expected);
        // Merged rows carry the look in their first cell, the others over the whole row.
        EXPECT_EQ(g.host.Row(1).Colors[1], plat::clRed);
        EXPECT_EQ(g.host.Row(1).Colors[3], C.MergeHeader ? plat::clNone : plat::clRed);
        EXPECT_EQ(g.host.Row(4).FontColors[1], plat::clGreen);
        EXPECT_EQ(g.host.Row(4).FontColors[3], C.MergeSummary ? plat::clNone : plat::clGreen);
        // A data row gets none of the header colour.
        EXPECT_EQ(g.host.Row(2).Colors[1], plat::clNone);
    }
}

TEST_F(GroupingTest, RefusedColumnsAndEmptyGridsChangeNothing)
{
    struct Case {
        int Col;
        int FixedCols;
        int Rows;
    };
    // The cases cover column 0 with no fixed columns, a negative column, columns 5 and 9 past the
    // last of the five, column 1 inside two fixed columns, and a grid with no data rows.
    for (const Case C : {Case{0, 0, 3}, Case{-1, 0, 3}, Case{5, 1, 3}, Case{9, 1, 3}, Case{1, 2, 3}, Case{2, 1, 0}}) {
        SCOPED_TRACE(::testing::Message() << C.Col << " " << C.FixedCols << " " << C.Rows);
        auto& g = Fill(std::vector<std::string>(static_cast<std::size_t>(C.Rows), "x"));
        g.host.FixedColCount = C.FixedCols;
        const TSnapshot Before(g.host);
        // Both the typed and the integer entry points must refuse the column; no group column may
        // be recorded afterwards.
        g.grouping.Groups.Group(TRealCol(C.Col));
        g.grouping.Groups.SetGroupColumn(C.Col);
        EXPECT_EQ(TSnapshot(g.host), Before);
        EXPECT_FALSE(g.host.GroupColumn());
    }
}

TEST_F(GroupingTest, EveryFirstValueOpensAGroup)
{
    // An empty first value must still open a group of its own.
    for (const std::string First : {"", "\xC3\xBF\xC3\xBE", "x"}) {
        auto& g = Fill({First, First, "z"});
        // Sorting is off so the rows stay in order and "z" forms the second group.
        g.host.AutoSort = false;
        g.grouping.Groups.Group(GroupValueCol);
        EXPECT_EQ(Kinds(g.host), "HDDHD") << First;
        EXPECT_EQ(g.host.Text(1, 1), First);
    }
}

TEST_F(GroupingTest, UngroupingGivesBackColumnCaptionFooterWidthAndValues)
{
    auto& g = Fill({"Group", "A", "A", "B", "Total"}, {}, {"1", "2", "3", "4", "5"});
    // Dropping the host's initial blank row leaves the "Group" row as row 0, the one fixed row, so
    // it acts as the caption. The one-row footer setting below makes the last row, "Total", a
    // footer.
    g.host.Rows.erase(g.host.Rows.begin());
    g.host.Footers = 1;
    // This width must survive the column leaving and coming back.
    g.host.Widths[2] = 90;
    g.host.Settings.SetSummary(true);
    g.host.Settings.SetMergeHeader(true);
    const TSnapshot Before(g.host);

    g.grouping.Groups.SetGroupColumn(2);
    // The A group, then the B group, then the footer row, which stays a plain data row.
    ASSERT_EQ(Kinds(g.host), "HDDSHDSD");
    for (const TFakeRow& Row : g.host.Rows)
        for (const std::string& Text : Row.Texts)
            EXPECT_TRUE(Text != "Group" && Text != "Total") << "caption and footer went with their column";
    // A negative column ungroups.
    g.grouping.Groups.SetGroupColumn(-1);

    EXPECT_EQ(TSnapshot(g.host), Before);
    EXPECT_FALSE(g.host.GroupColumn());
    EXPECT_TRUE(g.host.Merges.empty());
    // One pass to group and one to ungroup.
    EXPECT_EQ(g.host.RowPasses, 2);
}

TEST_F(GroupingTest, UngroupingRemovesExactlyTheMarkedSummaryRows)
{
    // Summaries switched on or off between grouping and ungrouping.
    for (const bool AtGroup : {false, true})
        for (const bool AtUnGroup : {false, true}) {
            SCOPED_TRACE(::testing::Message() << AtGroup << AtUnGroup);
            auto& g = Fill({"A", "A", "B", "C"});
            const TSnapshot Before(g.host);
            // The summary setting is changed between grouping and ungrouping. The snapshot must
            // still match in all four cases, so ungrouping removes rows by their summary mark, not
            // by the current setting.
            g.host.Settings.SetSummary(AtGroup);
            g.grouping.Groups.Group(GroupValueCol);
            EXPECT_EQ(Kinds(g.host), AtGroup ? "HDDSHDSHDS" : "HDDHDHD");
            g.host.Settings.SetSummary(AtUnGroup);
            g.grouping.Groups.UnGroup();
            EXPECT_EQ(TSnapshot(g.host), Before);
        }
}

// Rows added while grouped, and a header given another text, take the value of the header
// above them when ungrouping; summaries go wherever the added rows stand.
TEST_F(GroupingTest, UngroupingGivesRowsAddedWhileGroupedTheValueOfTheHeaderAbove)
{
    struct TCase {
        const char* Name;
        // Rows opened while grouped, each at a row of the grid as it then is, with the header
        // whose span the grid grows over it (-1 for a row between groups).
        std::vector<std::pair<int, int>> Added;
        std::string Renamed;  // the second header's new text, empty for none
        std::vector<std::string> Names;
        std::vector<std::string> Values;
    };
    // In the grouped grid, rows 1, 5 and 8 are the headers for A, B and C, and rows 4, 7 and 10
    // are their summaries. For example, a row added at 5 falls after A's summary, takes A's value
    // and gets no header grown.
    const std::vector<TCase> Cases = {
        {"nothing added", {}, "", {"n1", "n2", "n3", "n4"}, {"A", "A", "B", "C"}},
        {"header renamed", {}, "X", {"n1", "n2", "n3", "n4"}, {"A", "A", "X", "C"}},
        {"inside a group", {{3, 1}}, "", {"n1", "+", "n2", "n3", "n4"}, {"A", "A", "A", "B", "C"}},
        {"after a summary", {{5, -1}}, "", {"n1", "n2", "+", "n3", "n4"}, {"A", "A", "A", "B", "C"}},
        {"after the last summary", {{11, -1}}, "X", {"n1", "n2", "n3", "n4", "+"}, {"A", "A", "X", "C", "C"}},
        {"several", {{2, 1}, {7, 6}, {10, -1}}, "", {"+", "n1", "n2", "+", "n3", "+", "n4"},
         {"A", "A", "A", "B", "B", "B", "C"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto& g = Fill({"A", "A", "B", "C"});
        g.host.Settings.SetSummary(true);
        g.grouping.Groups.Group(GroupValueCol);
        ASSERT_EQ(Kinds(g.host), "HDDSHDSHDS");
        if (!Case.Renamed.empty())
            g.host.Row(5).Texts[1] = Case.Renamed;
        // Each insertion uses row numbers of the grid as it stands after the earlier ones. In
        // "several", the insertion at 2 pushes the B header from 5 to 6, so the second pair grows
        // header 6.
        for (const auto& [R, Header] : Case.Added) {
            g.host.Rows.insert(g.host.Rows.begin() + R, g.host.BlankRow());
            g.host.Row(R).Texts[1] = "+";
            if (Header >= 0)
                g.host.GrowNode(TShownRow(Header), 1);
        }
        g.grouping.Groups.UnGroup();

        // After ungrouping, every remaining row is data: headers and summaries are gone, and the
        // added rows remain.
        EXPECT_EQ(Kinds(g.host), std::string(Case.Names.size(), 'D'));
        std::vector<std::string> Names;
        std::vector<std::string> Values;
        // Starting from row 1 skips the fixed row; column 2 is the group column, restored.
        for (int R = 1; R < g.host.RowCount(); ++R) {
            Names.push_back(g.host.Text(1, R));
            Values.push_back(g.host.Text(2, R));
        }
        EXPECT_EQ(Names, Case.Names);
        EXPECT_EQ(Values, Case.Values);
    }
}

TEST_F(GroupingTest, SubGroupsSplitEachGroupAndGoAgain)
{
    auto& g = Fill({"A", "A", "A", "B"}, {"x", "x", "y", "z"}, {"1", "2", "3", "4"});
    const TSnapshot Ungrouped(g.host);
    g.grouping.Groups.Group(GroupValueCol);
    const TSnapshot Grouped(g.host);

    // Columns now: fixed, name, sub value, number.
    g.grouping.SubGroups.SubGroup(GroupedSubValueCol);
    // A becomes a header with sub-headers x and y, and B a header with sub-header z.
    EXPECT_EQ(Kinds(g.host), "HHDDHDHHD");
    struct Expect {
        int Row;
        int Span;
        int Level;
        int NodeCol;
        std::string Third;
    };
    // Sub-headers show their value in the column after it, which is emptied in the data rows.
    for (const Expect& E : {Expect{1, 6, 1, -1, ""}, Expect{2, 3, 2, 2, "x"}, Expect{3, 0, 2, -1, "1"},
                            Expect{4, 0, 2, -1, "2"}, Expect{5, 2, 2, 2, "y"}, Expect{6, 0, 2, -1, "3"},
                            Expect{7, 3, 1, -1, ""}, Expect{8, 2, 2, 2, "z"}, Expect{9, 0, 2, -1, "4"}}) {
        SCOPED_TRACE(E.Row);
        EXPECT_EQ(g.host.Row(E.Row).Span, E.Span);
        EXPECT_EQ(g.host.Row(E.Row).Level, E.Level);
        EXPECT_EQ(g.host.Row(E.Row).NodeCol, E.NodeCol);
        // In every row the sub value column is empty. Column 3 shows the sub value on sub-headers
        // and the number on data rows.
        EXPECT_EQ(g.host.Text(2, E.Row), "");
        EXPECT_EQ(g.host.Text(3, E.Row), E.Third);
    }
    // Header A holds two sub-groups, x and y.
    EXPECT_EQ(g.host.Row(1).SubCount, 2);
    // The B header has moved from row 5 to row 7 because of the two sub-headers inserted above it.
    EXPECT_EQ(g.host.Text(1, 7), "B");

    g.grouping.SubGroups.SubUnGroup(GroupedSubValueCol);
    // Removing the sub-groups must restore the singly grouped grid exactly.
    EXPECT_EQ(TSnapshot(g.host), Grouped);

    // Ungrouping takes a second level away first.
    g.grouping.SubGroups.SubGroup(GroupedSubValueCol);
    // Ungrouping while sub-grouped must return the grid to its state before any grouping.
    g.grouping.Groups.UnGroup();
    EXPECT_EQ(TSnapshot(g.host), Ungrouped);
}

TEST_F(GroupingTest, SubGroupingThatOpensNoHeaderChangesNothing)
{
    auto& g = Fill({"A", "B"}, {"x", "y"});
    const TSnapshot Ungrouped(g.host);
    // Sub-grouping is a no-op until a group exists.
    g.grouping.SubGroups.SubGroup(GroupedSubValueCol);
    EXPECT_EQ(TSnapshot(g.host), Ungrouped) << "not grouped";

    g.grouping.Groups.Group(GroupValueCol);
    // Both groups contracted: their rows are hidden, the walk sees headers only.
    for (const int Hidden : {4, 2})
        g.host.Rows.erase(g.host.Rows.begin() + Hidden);
    for (const int Header : {1, 2})
        g.host.Row(Header).Contracted = true;
    const TSnapshot Contracted(g.host);
    g.grouping.SubGroups.SubGroup(GroupedSubValueCol);
    EXPECT_EQ(TSnapshot(g.host), Contracted);
    // Column 3 is the last column of the grouped grid, so no column follows it to hold a
    // sub-header value.
    g.grouping.SubGroups.SubGroup(GroupedNumberCol);
    EXPECT_EQ(TSnapshot(g.host), Contracted) << "no column after the header text";
}

TEST_F(GroupingTest, GroupCalculationsWriteEachExpandedGroupsValue)
{
    struct Case {
        int Method;
        std::string A;
        std::string B;
    };
    // Group A holds 1, 2 and 6, group B holds 10.
    const std::vector<Case> Cases = {{1, "9.00", "10.00"}, {2, "3.00", "10.00"}, {3, "1.00", "10.00"},
                                     {4, "6.00", "10.00"}, {5, "3", "1"},        {6, "3.00", "1.00"},
                                     {7, "3.00", "1.00"},  {8, "2.16", "0.00"}};
    for (const bool Summary : {false, true})
        for (const Case& C : Cases) {
            SCOPED_TRACE(::testing::Message() << "kind " << C.Method << " summary " << Summary);
            auto& g = Fill({"A", "A", "A", "B"}, {}, {"1", "2", "6", "10"});
            g.host.Settings.SetSummary(Summary);
            // The handler returns the size of the row range it receives: 3 for A and 1 for B.
            g.host.OnGroupCalc = [](int, int From, int To, double& Res) { Res = To - From + 1; };
            g.grouping.Groups.Group(GroupValueCol);
            // Columns: fixed, name, sub value, number.
            g.grouping.Calculations.GroupCalc(GroupedNumberCol, C.Method);
            // With summaries, the results go into the summary rows: 5 for A, after header 1 and
            // three data rows, and 8 for B. Without summaries, they go into header rows 1 and 5.
            const int A = Summary ? 5 : 1;
            const int B = Summary ? 8 : 5;
            EXPECT_EQ(g.host.Text(3, A), C.A);
            EXPECT_EQ(g.host.Text(3, B), C.B);
        }
}

TEST_F(GroupingTest, ContractedGroupsKeepTheirValueAndUnknownKindsWriteNothing)
{
    auto& g = Fill({"A", "B"}, {}, {"1", "2"});
    g.host.Settings.SetSummary(true);
    g.grouping.Groups.Group(GroupValueCol);
    // Row 3 is A's summary; the marker shows that the contracted group A is left untouched.
    g.host.Row(3).Texts[3] = "old";
    g.host.Row(1).Contracted = true;
    g.grouping.Calculations.GroupSum(GroupedNumberCol);
    EXPECT_EQ(g.host.Text(3, 3), "old");
    EXPECT_EQ(g.host.Text(3, 6), "2.00");
    // Kinds 0, 9 and -1 fall outside the known calculations and must not overwrite B's sum.
    for (const int Kind : {0, 9, -1}) {
        g.grouping.Calculations.GroupCalc(GroupedNumberCol, Kind);
        EXPECT_EQ(g.host.Text(3, 6), "2.00");
    }
}

TEST_F(GroupingTest, NamedCalculationsSetTheVisibleFootersType)
{
    using Op = void (TGroupCalculations::*)(TRealCol);
    struct Case {
        Op Calc;
        TColumnCalcType Type;
    };
    const std::vector<Case> Cases = {{&TGroupCalculations::GroupSum, acSUM},     {&TGroupCalculations::GroupAvg, acAVG},
                                     {&TGroupCalculations::GroupMin, acMIN},     {&TGroupCalculations::GroupMax, acMAX},
                                     {&TGroupCalculations::GroupCount, acCOUNT}, {&TGroupCalculations::GroupDistinct, acNONE},
                                     {&TGroupCalculations::GroupStdDev, acNONE}, {&TGroupCalculations::GroupCustomCalc, acNONE}};
    // One grid serves every case, since only the footer types are checked.
    auto& g = Fill({"A"}, {}, {"1"});
    for (const bool Visible : {false, true})
        for (const Case& C : Cases) {
            // Clearing the types before each case keeps a type set by an earlier case from being
            // counted.
            g.host.FooterTypes.clear();
            g.host.FooterVisible = Visible;
            (g.grouping.Calculations.*C.Calc)(NumberCol);
            // count checks whether an entry exists, whereas the subscript operator would insert a
            // default one.
            const bool Set = g.host.FooterTypes.count(NumberCol.Index()) > 0;
            // A type is set only while the footer is visible, and never for distinct, standard
            // deviation or custom calculations.
            EXPECT_EQ(Set, Visible && C.Type != acNONE);
            if (Set) {
                EXPECT_EQ(g.host.FooterTypes[NumberCol.Index()], C.Type);
            }
        }
}

}  // namespace
}  // namespace skelda::grid
