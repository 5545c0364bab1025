#include "grid/cells/TCellProperties.h"
#include "grid/settings/TGrouping.h"
#include "tests/grid/model/VezGridTesting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

class VezGridCalcTest : public VezGridTest {
protected:
    // A header row, eight data rows holding 1 .. 8 in column 1, and the floating footer's row
    // with a sum, a count and a custom calculation.
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetColCount(4);
        grid->SetRowCount(10);
        for (int R = 1; R <= 8; ++R)
            grid->SetCellText(1, R, std::to_string(R));
        grid->FloatingFooter().SetVisible(true);
        grid->GetCellProperties(1, 9).SetCalcType(acSUM);
        grid->GetCellProperties(2, 9).SetCalcType(acCOUNT);
        grid->GetCellProperties(3, 9).SetCalcType(acCUSTOM);
        grid->OnFooterCalc = [this](plat::TObject*, int, int, std::string& Value) {
            ++footerCalcs;
            Value = "custom";
        };
    }
    std::string Footer(int ACol) { return grid->GetCellText(ACol, grid->GetRowCount() - 1); }

    int footerCalcs = 0;
};

TEST_F(VezGridCalcTest, FooterTotalsTheDataRowsWithHiddenRowsAsTheSettingSays)
{
    grid->CalcFooter(-1);
    EXPECT_EQ(Footer(1), "36.00");
    EXPECT_EQ(Footer(2), "8");
    EXPECT_EQ(Footer(3), "custom");
    grid->HideRow(3);
    EXPECT_EQ(Footer(1), "36.00");
    EXPECT_EQ(Footer(2), "8");
    EXPECT_DOUBLE_EQ(grid->ColumnSum(1, 1, 100), 36);
    EXPECT_DOUBLE_EQ(grid->ColumnSum(1, -1, -1), 33);
    grid->FloatingFooter().SetCalculateHiddenRows(false);
    grid->CalcFooter(-1);
    EXPECT_EQ(Footer(1), "33.00");
    EXPECT_EQ(Footer(2), "7");
    grid->FloatingFooter().SetEnableCalculation(false);
    grid->SetCellText(1, 1, "100");
    grid->CalcFooter(-1);
    EXPECT_EQ(Footer(1), "33.00");
}

// A group's own sum sits in its summary row, or in its header row without summaries: a total
// over the column counts neither, whichever of the two holds the number.
TEST_F(VezGridCalcTest, GroupSumsInHeadersAndSummariesStayOutOfTheColumnsTotal)
{
    struct Case {
        bool Summary;
        int SumRowOfA;
    };
    for (const Case& C : {Case{false, 1}, Case{true, 5}}) {
        SCOPED_TRACE(::testing::Message() << "summary " << C.Summary);
        grid->SetColCount(5);
        for (int R = 1; R <= 8; ++R)
            grid->SetCellText(4, R, R <= 3 ? "A" : "B");
        grid->Grouping().SetSummary(C.Summary);
        grid->Group(4);
        grid->GroupSum(1);
        ASSERT_EQ(grid->GetCellText(1, C.SumRowOfA), "6.00");
        EXPECT_DOUBLE_EQ(grid->ColumnSum(1, 1, 100), 36);
        grid->UnGroup();
        grid->SetColCount(4);
    }
}

// Group sums over groups of hundreds of rows, and a column total across every group: each counts
// the numbers of its data rows alone, never a header, a summary or a text that is no number,
// wherever those rows fall in the run of rows read, and rows past the last add nothing.
TEST_F(VezGridCalcTest, LongGroupsSumTheirDataRowsAlone)
{
    constexpr int Rows = 1500;
    grid->FloatingFooter().SetVisible(false);
    grid->SetColCount(5);
    grid->SetRowCount(Rows + 1);
    const std::string Groups = "CAB";
    std::map<char, double> Sums;
    double Total = 0;
    for (int R = 1; R <= Rows; ++R) {
        // Groups of unequal lengths, with the rows of one group spread before the sort.
        const char Group = Groups[static_cast<std::size_t>(R * R % 7 % 3)];
        grid->SetCellText(4, R, std::string(1, Group));
        grid->SetCellText(1, R, R % 11 == 0 ? "n/a" : std::to_string(R));
        if (R % 11 != 0) {
            Sums[Group] += R;
            Total += R;
        }
    }
    grid->Grouping().SetSummary(true);
    grid->Group(4);
    grid->GroupSum(1);
    std::vector<std::string> Summaries;
    for (int R = 1; R < grid->GetRowCount(); ++R)
        if (grid->IsSummary(R))
            Summaries.push_back(grid->GetCellText(1, R));
    std::vector<std::string> Expected;
    for (const auto& [Group, Sum] : Sums) {
        char Buffer[32];
        std::snprintf(Buffer, sizeof Buffer, "%.2f", Sum);
        Expected.push_back(Buffer);
    }
    EXPECT_EQ(Summaries, Expected);
    EXPECT_DOUBLE_EQ(grid->ColumnSum(1, 1, grid->GetRowCount() + 700), Total);
    EXPECT_DOUBLE_EQ(grid->ColumnSum(1, 1, grid->GetRowCount() - 1), Total);
}

// A total reports each row it reads to ExportNotification; an owner who writes to rows not yet
// read from there, growing a row's cells as well, has the total read those rows as they are then.
TEST_F(VezGridCalcTest, ATotalReadsTheRowsAnOwnerChangedAheadOfIt)
{
    class TRewritingGrid : public TProbeGrid {
    public:
        using TProbeGrid::TProbeGrid;
        void ExportNotification(TGridExportState AState, int ARow) override
        {
            if (AState != esExportNextRow || ARow != 10 || Rewritten)
                return;
            Rewritten = true;
            // Row 20 takes another number, and a cell past its last one, which moves its cells.
            SetCellText(1, 20, "1000");
            SetColCount(12);
            SetCellText(11, 20, "note");
        }
        bool Rewritten = false;
    };
    auto* Owned = new TRewritingGrid(form);
    Owned->SetColCount(2);
    Owned->SetRowCount(1001);
    double Total = 0;
    for (int R = 1; R <= 1000; ++R) {
        Owned->SetCellText(1, R, std::to_string(R));
        Total += R;
    }
    EXPECT_DOUBLE_EQ(Owned->ColumnSum(1, 1, 1000), Total - 20 + 1000);
    EXPECT_TRUE(Owned->Rewritten);
    delete Owned;
}

// A group's sum reads the texts the grid shows and counts only its data rows: a display hook, a
// link made of a text, a merged block, a hidden column and the headers and summaries of subgroups
// must each count as they show, whether or not the grid stores what it shows.
TEST_F(VezGridCalcTest, GroupSumsCountTheShownTextsOfTheDataRows)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Texts;
        // Run on the grouped grid, where display row 1 is group A's header and 2 .. 4 its rows.
        std::function<void(TVezEzuzorEvad&)> Prepare;
        // Column 1 of every header and summary row, top to bottom: a header shows its group's
        // value there.
        std::vector<std::string> Sums;
    };
    const std::vector<std::string> Plain = {"1", "2", "3", "4", "5", "6", "7", "8"};
    const Case Cases[] = {
        {"stored numbers", Plain, nullptr, {"A", "6.00", "B", "30.00"}},
        {"texts that are and are not numbers",
         {"1,000", "$2", "(3)", "", "abc", "-", "+7", "1e2"},
         nullptr,
         {"A", "999.00", "B", "107.00"}},
        {"a display hook",
         Plain,
         [](TVezEzuzorEvad& Grid) {
             Grid.OnGetDisplText = [](plat::TObject*, int ACol, int, std::string& Value) {
                 if (ACol == 1 && !Value.empty())
                     Value += "0";
             };
         },
         {"A", "60.00", "B", "300.00"}},
        {"a wide display hook",
         Plain,
         [](TVezEzuzorEvad& Grid) {
             Grid.OnGetDisplWideText = [](plat::TObject*, int ACol, int, std::u16string& Value) {
                 if (ACol == 1 && !Value.empty())
                     Value = u"-" + Value;
             };
         },
         {"A", "-6.00", "B", "-30.00"}},
        {"links made of texts",
         {"www.5", "2", "3", "4", "5", "6", "7", "8"},
         [](TVezEzuzorEvad& Grid) { Grid.SetURLShowInText(true); },
         {"A", "5.00", "B", "30.00"}},
        {"a merged block",
         Plain,
         [](TVezEzuzorEvad& Grid) { Grid.MergeCells(1, 3, 1, 2); },
         {"A", "3.00", "B", "30.00"}},
        {"a hidden column", Plain, [](TVezEzuzorEvad& Grid) { Grid.HideColumn(0); }, {"A", "6.00", "B", "30.00"}},
        // Numbers in the subgroups' headers and summaries, which their group's sum must pass over.
        {"subgroups",
         Plain,
         [](TVezEzuzorEvad& Grid) {
             Grid.SubGroup(2);
             for (int R = 1; R < Grid.GetRowCount(); ++R)
                 if (Grid.IsNode(R) || Grid.IsSummary(R))
                     Grid.SetCellText(1, R, "100");
         },
         {"100", "100", "100", "100", "6.00", "100", "100", "100", "100", "100", "100", "30.00"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A fresh grid: a hook or a block of one case must not reach the next.
        SetUp();
        grid->SetColCount(5);
        for (int R = 1; R <= 8; ++R) {
            grid->SetCellText(1, R, C.Texts[static_cast<std::size_t>(R - 1)]);
            grid->SetCellText(2, R, R % 2 ? "10" : "20");
            grid->SetCellText(4, R, R <= 3 ? "A" : "B");
        }
        grid->Grouping().SetSummary(true);
        grid->Group(4);
        if (C.Prepare)
            C.Prepare(*grid);
        int Writes = 0;
        grid->OnWrite = [&Writes](int, int) { ++Writes; };
        grid->GroupSum(1);
        grid->OnWrite = nullptr;
        std::vector<std::string> Sums;
        for (int R = grid->GetFixedRows(); R < grid->GetRowCount(); ++R)
            if (grid->IsNode(R) || grid->IsSummary(R))
                Sums.push_back(grid->GetCells(1, R));
        EXPECT_EQ(Sums, C.Sums);
        EXPECT_EQ(Writes, 2) << "one write per group";
    }
}

// Folding and grouping move rows in and out of the hidden-row store; the footer must total the
// rows as they are once the move is done, never the half-moved grid.
TEST_F(VezGridCalcTest, FooterFollowsFoldedNodesAndGroups)
{
    grid->FloatingFooter().SetCalculateHiddenRows(false);
    grid->AddNode(1, 4);
    grid->ContractNode(1);
    EXPECT_EQ(Footer(1), "27.00");
    grid->ExpandNode(1);
    EXPECT_EQ(Footer(1), "36.00");
    grid->RemoveAllNodes();

    grid->SetColCount(5);
    for (int R = 1; R <= 8; ++R)
        grid->SetCellText(4, R, R <= 3 ? "A" : "B");
    grid->FloatingFooter().SetCalculateHiddenRows(true);
    grid->Grouping().SetSummary(true);
    grid->Group(4);
    grid->CalcFooter(-1);
    EXPECT_EQ(Footer(1), "36.00");
    EXPECT_EQ(Footer(2), "8") << "headers and summaries are no data rows";
    grid->ContractAll();
    EXPECT_EQ(Footer(1), "36.00");
    grid->FloatingFooter().SetCalculateHiddenRows(false);
    grid->CalcFooter(-1);
    EXPECT_EQ(Footer(1), "0.00");
    grid->ExpandAll();
    EXPECT_EQ(Footer(1), "36.00");
    grid->UnGroup();
    EXPECT_EQ(grid->GetRowCount(), 10);
    EXPECT_EQ(Footer(1), "36.00");
}

TEST_F(VezGridCalcTest, RowsAddedInAnUpdateBlockCalculateTheFooterOnceAtItsEnd)
{
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        if (shown)
            Show();
        footerCalcs = 0;
        grid->BeginUpdate();
        for (int I = 0; I < 50; ++I) {
            grid->AddRow();
            grid->SetCellText(1, grid->GetRowCount() - 2, "1");
        }
        EXPECT_EQ(footerCalcs, 0);
        grid->EndUpdate();
        EXPECT_EQ(footerCalcs, 1);
    }
    EXPECT_EQ(Footer(1), "136.00");
    EXPECT_EQ(Footer(2), "108");
    grid->AddRow();
    EXPECT_EQ(footerCalcs, 2);
}

TEST_F(VezGridCalcTest, FloatFormatThatTakesNoFloatShowsThePlainNumber)
{
    grid->SetCellText(1, 1, "1.5");
    for (const char* format : {"%d", "%s", "%.2f %.2f"}) {
        SCOPED_TRACE(format);
        grid->SetFloatFormat(format);
        grid->CalcFooter(1);
        EXPECT_EQ(Footer(1), "36.5");
    }
    grid->SetFloatFormat("%.1f");
    grid->CalcFooter(1);
    EXPECT_EQ(Footer(1), "36.5");
}

TEST_F(VezGridCalcTest, AutoNumberingLeavesHeaderAndFooterAlone)
{
    grid->SetAutoNumberDirection(sdDescending);
    grid->AutoNumberCol(1);
    EXPECT_EQ(grid->GetCellText(1, 0), "");
    EXPECT_EQ(grid->GetCellText(1, 1), "8");
    EXPECT_EQ(grid->GetCellText(1, 8), "1");
    EXPECT_EQ(Footer(1), "");
}

}  // namespace
}  // namespace skelda::grid::testing
