// Rows inserted and deleted by key keep what the row operations of code keep: the hidden rows
// come back at their own places, and the row marks, row heights and controls in cells stay on
// the rows they were set on.

#include "VezGridTesting.h"

#include "grid/settings/TNavigation.h"
#include "grid/support/TControlList.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/testing/InputSimulator.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using Labels = std::vector<std::string>;

// 3 x 10 cells, one fixed row and column; the fixed column names each row where it started
// ("r4"), so that a row is read back by its data wherever it went. Rows r2 and r6 are hidden,
// one above and one below the current row r3.
class VezGridKeyedRowsTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetColCount(3);
        grid->SetRowCount(10);
        grid->SetFixedCols(1);
        grid->SetFixedRows(1);
        for (int ARow = 0; ARow < 10; ++ARow)
            grid->SetCells(0, ARow, "r" + std::to_string(ARow));
        grid->Navigation().SetAllowInsertRow(true);
        grid->Navigation().SetAllowDeleteRow(true);
        Show();
        grid->SetFocus();
    }

    // Marks set on shown rows and on a row about to be hidden, as an application sets them;
    // the control is registered by real row.
    void MarkRowsAndHideTwo()
    {
        grid->SetRowModified(5, true);
        grid->SetRowModified(6, true);
        grid->SetRowEnabled(7, false);
        grid->SetRowHeights(9, 33);
        grid->ControlList().AddControl(1, 8, nullptr);
        grid->HideRow(2);
        grid->HideRow(6);
        grid->SetRow(DisplRowOf("r3"));
    }

    int DisplRowOf(const std::string& ARowLabel) const
    {
        return testing::DisplRowOf(*grid, ARowLabel);
    }

    Labels RowsWhere(bool (*Pick)(const TVezEzuzorEvad&, int ADisplRow)) const
    {
        Labels Rows;
        for (int ADisplRow = grid->GetFixedRows(); ADisplRow < grid->GetRowCount(); ++ADisplRow)
            if (Pick(*grid, ADisplRow))
                Rows.push_back(grid->GetCells(0, ADisplRow));
        return Rows;
    }
};

// Each key on a new grid; every row shown again afterwards, so that display and real rows agree.
TEST_F(VezGridKeyedRowsTest, KeyedRowsKeepHiddenRowsMarksHeightsAndControlsInStep)
{
    struct Case {
        const char* Name;
        TInsertPosition Position;
        unsigned Key;
        Labels Rows;
    };
    const Case Cases[] = {
        {"Insert before", pInsertBefore, plat::VK_INSERT, {"r1", "r2", "", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}},
        {"Insert after", pInsertAfter, plat::VK_INSERT, {"r1", "r2", "r3", "", "r4", "r5", "r6", "r7", "r8", "r9"}},
        {"Delete", pInsertBefore, plat::VK_DELETE, {"r1", "r2", "r4", "r5", "r6", "r7", "r8", "r9"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        SetUp();
        grid->Navigation().SetInsertPosition(C.Position);
        MarkRowsAndHideTwo();
        ui.Simulator().KeyPress(C.Key);
        grid->UnHideRowsAll();

        EXPECT_EQ(RowsWhere([](const TVezEzuzorEvad&, int) { return true; }), C.Rows);
        EXPECT_EQ(RowsWhere([](const TVezEzuzorEvad& G, int R) { return G.GetRowModified(R); }), (Labels{"r5", "r6"}));
        EXPECT_EQ(RowsWhere([](const TVezEzuzorEvad& G, int R) { return !G.GetRowEnabled(R); }), Labels{"r7"});
        EXPECT_EQ(RowsWhere([](const TVezEzuzorEvad& G, int R) { return G.GetRowHeights(R) == 33; }), Labels{"r9"});
        ASSERT_EQ(grid->ControlList().Count(), 1);
        EXPECT_EQ(grid->GetCells(0, grid->ControlList().GetItem(0).GetY()), "r8");
    }
}

}  // namespace
}  // namespace skelda::grid::testing
