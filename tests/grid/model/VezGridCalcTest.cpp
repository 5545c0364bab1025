#include "grid/cells/TCellProperties.h"
#include "grid/settings/TGrouping.h"
#include "tests/grid/model/VezGridTesting.h"

#include <gtest/gtest.h>

#include <string>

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
