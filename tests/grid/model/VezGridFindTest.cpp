// Finding, replacing, highlighting and marking on a real grid: the wiring to hidden lines and
// the outline, the texts writers save, the fixed-cell edit box's change and the picture of
// highlighted and marked cells.

#include "VezGridTesting.h"

#include "grid/editing/mouse/TGridTransEdit.h"
#include "grid/settings/FindTypes.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TShowModified.h"
#include "platform/testing/Screenshot.h"

#include <QImage>

#include <string>
#include <tuple>
#include <vector>

namespace skelda::grid::testing {
namespace {

using P = plat::TPoint;
constexpr P kNone{-1, -1};

// Five columns, eight rows, one fixed line of each; cell (c, r) holds "c<c>r<r>".
class VezGridFindTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetBounds(0, 0, 400, 200);
        grid->SetColCount(5);
        grid->SetRowCount(8);
        for (int R = 0; R < 8; ++R)
            for (int C = 0; C < 5; ++C)
                grid->SetCells(C, R, "c" + std::to_string(C) + "r" + std::to_string(R));
    }
};

TEST_F(VezGridFindTest, FindsThroughHiddenColumnsAndExpandsTheNodeOfAMatch)
{
    grid->SetCells(2, 3, "needle");
    grid->AddNode(2, 3);
    grid->ContractNode(2);  // real rows 3 and 4 hidden
    ASSERT_EQ(grid->GetRowCount(), 6);
    EXPECT_EQ(grid->Find(kNone, "needle", {}), kNone);
    EXPECT_EQ(grid->FindFirst("NEEDLE", {fnIncludeHiddenRows}), (P{2, 3}));
    EXPECT_EQ(grid->GetRowCount(), 6);  // found, but without fnAutoGoto nothing opens

    EXPECT_EQ(grid->Find(kNone, "needle", {fnIncludeHiddenRows, fnAutoGoto}), (P{2, 3}));
    EXPECT_EQ(grid->GetRowCount(), 8);
    EXPECT_FALSE(grid->GetNodeState(2));
    EXPECT_EQ(grid->GetRow(), 3);
    EXPECT_EQ(grid->GetCol(), 2);
    EXPECT_FALSE(grid->GetFindBusy());

    // A hidden column: its display index moves; with fnIncludeHiddenColumns real indexes count.
    grid->SetCells(3, 6, "pin");
    grid->HideColumn(1);
    EXPECT_EQ(grid->Find(kNone, "pin", {}), (P{2, 6}));
    EXPECT_EQ(grid->Find(kNone, "pin", {fnIncludeHiddenColumns}), (P{3, 6}));
    EXPECT_EQ(grid->Find(kNone, "c1r5", {}), kNone);
    EXPECT_EQ(grid->Find(kNone, "c1r5", {fnIncludeHiddenColumns}), (P{1, 5}));
}

// In a disjunct row selection a match's row becomes the one selected; with RowSelectPersistent the
// selection keeps its rows by real index, so the match's real row is the one a hidden row above
// it leaves selected.
TEST_F(VezGridFindTest, AMatchSelectsItsOwnRowBelowAHiddenRow)
{
    for (const bool Persistent : {false, true}) {
        SCOPED_TRACE(Persistent ? "persistent" : "by shown row");
        grid->MouseActions().SetDisjunctRowSelect(true);
        grid->MouseActions().SetRowSelectPersistent(Persistent);
        grid->UnHideRowsAll();
        grid->SetCells(2, 5, "needle");
        grid->HideRow(2);
        EXPECT_EQ(grid->FindFirst("NEEDLE", {fnAutoGoto}), (P{2, 4}));
        EXPECT_EQ(grid->GetRow(), 4);
        const int Found = Persistent ? 5 : 4;
        for (int Row = 1; Row < grid->GetRowCount(); ++Row)
            EXPECT_EQ(grid->GetRowSelect(Row), Row == Found) << "row " << Row;
        grid->ClearRowSelect();
    }
}

TEST_F(VezGridFindTest, FindNextAndReplaceMarkTheRowsTheyChange)
{
    grid->ShowModified().SetEnabled(true);
    EXPECT_EQ(grid->FindFirst("R2", {fnDirectionLeftRight}), (P{1, 2}));
    EXPECT_EQ(grid->FindNext(), (P{2, 2}));
    EXPECT_EQ(grid->GetSearchCell(), (P{2, 2}));
    grid->SetFindRow(5);
    EXPECT_EQ(grid->Replace("c3", "C3", {fnFindInPresetRow}), 1);
    EXPECT_EQ(grid->GetCells(3, 5), "C3r5");
    EXPECT_TRUE(grid->GetRowModified(5));
    EXPECT_FALSE(grid->GetRowModified(4));
    EXPECT_EQ(grid->Replace("r", "rr", {}), 4 * 7);  // every normal cell once
    EXPECT_EQ(grid->GetCells(1, 1), "c1rr1");
    EXPECT_EQ(grid->GetCells(0, 1), "c0r1");
    // A preset line outside the grid has no cells to search.
    grid->SetFindRow(99);
    grid->SetFindCol(-3);
    EXPECT_EQ(grid->Find(kNone, "c", {fnFindInPresetRow}), kNone);
    EXPECT_EQ(grid->Find(kNone, "c", {fnFindInPresetCol, fnIncludeFixed}), kNone);
}

TEST_F(VezGridFindTest, WritersSaveTheTextAsItWasBeforeHighlighting)
{
    grid->SetCells(1, 1, "a&lt;b <b>ab</b>");
    grid->HilightInGrid(false, false, "b");
    grid->MarkInCell(false, 1, 1, "a");
    const std::string Tagged = grid->GetCells(1, 1);
    EXPECT_NE(Tagged.find("<hi>"), std::string::npos);
    EXPECT_NE(Tagged.find("<e>"), std::string::npos);
    std::string Saved;
    grid->SaveCell(1, 1, Saved);
    EXPECT_EQ(Saved, "a&lt;b <b>ab</b>");

    grid->UnHilightInGrid(false);
    grid->UnMarkInGrid(false);
    EXPECT_EQ(grid->GetCells(1, 1), "a&lt;b <b>ab</b>");
    EXPECT_EQ(grid->GetCells(2, 2), "c2r2");
}

TEST_F(VezGridFindTest, TheFixedCellEditBoxReportsItsChanges)
{
    grid->MouseActions().SetFixedRowsEdit(fceDblClick);
    std::vector<std::tuple<int, int, std::string>> Changes;
    grid->OnEditChange = [&](plat::TObject* Sender, int ACol, int ARow, const std::string& Value) {
        EXPECT_EQ(Sender, grid);
        Changes.emplace_back(ACol, ARow, Value);
    };
    Show();
    grid->EditFixedCell(2, 0);
    TGridTransEdit* Editor = nullptr;
    for (int I = 0; I < grid->ControlCount() && !Editor; ++I)
        Editor = dynamic_cast<TGridTransEdit*>(grid->Controls(I));
    ASSERT_NE(Editor, nullptr);
    ASSERT_TRUE(Editor->GetVisible());
    Changes.clear();
    Editor->SetText("Title");
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0], std::make_tuple(2, 0, std::string("Title")));
}

TEST_F(VezGridFindTest, HighlightsAndMarksShowInTheCells)
{
    grid->SetColWidths(1, 120);
    grid->SetCells(1, 1, "highlight here");
    grid->SetCells(1, 2, "mark here");
    grid->SetCol(4);
    grid->SetRow(7);
    Show();
    const QImage Plain = plat::testing::Screenshot(*grid);
    grid->HilightInCell(false, 1, 1, "HIGHLIGHT");
    grid->MarkInCell(false, 1, 2, "mark");
    const QImage Tagged = plat::testing::Screenshot(*grid, "grid-find-highlights-and-marks.png");
    EXPECT_NE(Plain, Tagged);
    grid->UnHilightInCell(1, 1);
    grid->UnMarkInCell(1, 2);
    EXPECT_EQ(plat::testing::Screenshot(*grid), Plain);
}

}  // namespace
}  // namespace skelda::grid::testing
