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

#include <functional>
#include <string>
#include <tuple>
#include <utility>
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

// The cells after From, by shown columns (top to bottom, then the next column), of the normal
// cells whose text holds an x in either case, ignored columns left out: the plain pass a
// find-all by columns must agree with.
std::vector<P> CellsWithXAfter(TVezEzuzorEvad& Grid, P From)
{
    std::vector<P> Cells;
    for (int C = Grid.GetFixedCols(); C < Grid.GetColCount(); ++C)
        for (int R = Grid.GetFixedRows(); R < Grid.GetRowCount(); ++R)
            if ((C > From.X || (C == From.X && R > From.Y)) &&
                !Grid.IgnoreColumns().HasValue(Grid.RealColIndex(C)) &&
                Grid.GetCells(Grid.RealColIndex(C), R).find_first_of("xX") != std::string::npos)
                Cells.push_back({C, R});
    return Cells;
}

std::vector<P> FindAllX(TVezEzuzorEvad& Grid)
{
    std::vector<P> Found;
    for (P Cell = Grid.FindFirst("x", {}); Cell != kNone; Cell = Grid.FindNext())
        Found.push_back(Cell);
    return Found;
}

// Long walks read the rows a band at a time, straight from the cell store: on a grid whose
// columns were moved (the store keeps their cells where they lay) and whose last rows were never
// written, they find what a plain pass over the cells finds, and Replace changes those cells.
TEST_F(VezGridFindTest, LongWalksFindWhatAPlainPassOverTheCellsFinds)
{
    grid->SetColCount(4);
    grid->SetRowCount(3200);
    for (int R = 1; R < 3000; ++R)
        for (int C = 1; C < 4; ++C)
            grid->SetCells(C, R, (R * 7 + C) % 1500 == 0 ? "an X" : "cell " + std::to_string(R));
    grid->MoveColumn(1, 3);
    const std::vector<P> Expected = CellsWithXAfter(*grid, {0, 0});
    ASSERT_EQ(Expected.size(), 6u);
    EXPECT_EQ(FindAllX(*grid), Expected);
    // The rows never written hold empty cells.
    EXPECT_EQ(grid->FindFirst("\"\"", {}), (P{1, 3000}));
    EXPECT_EQ(grid->Replace("x", "y", {}), static_cast<int>(Expected.size()));
    EXPECT_TRUE(CellsWithXAfter(*grid, {0, 0}).empty());
    for (const P Cell : Expected)
        EXPECT_EQ(grid->GetCells(Cell.X, Cell.Y), "an y");
}

// Writes a cell when a find that found one ends, as an owner's handler of the notices may.
class TWritingGrid : public TVezEzuzorEvad {
public:
    using TVezEzuzorEvad::TVezEzuzorEvad;
    void ExportNotification(TGridExportState AState, int ARow) override
    {
        TVezEzuzorEvad::ExportNotification(AState, ARow);
        if (AState == esExportFail && Write)
            std::exchange(Write, nullptr)();
    }
    std::function<void()> Write;
};

// The grid changes between one FindNext and the next, after a find that went a long way: the
// next find reads the cells as they are then, however they changed. Some changes lie outside the
// stored cells: which columns are shown and which the find ignores. Column 3 holds matches of its
// own and starts hidden where a case says so.
TEST_F(VezGridFindTest, FindNextReadsTheCellsAsTheyAreAfterAChange)
{
    using TStep = std::function<void(TWritingGrid&)>;
    const TStep Nothing = [](TWritingGrid&) {};
    const std::tuple<const char*, TStep, TStep> Changes[] = {
        {"a cell written", Nothing, [](TWritingGrid& G) { G.SetCells(2, 1500, "x"); }},
        {"a cell written by a handler", Nothing,
         [](TWritingGrid& G) { G.Write = [&G] { G.SetCells(2, 2950, "X"); }; }},
        {"a cell emptied", Nothing, [](TWritingGrid& G) { G.SetCells(2, 1200, ""); }},
        {"the rows sorted", Nothing, [](TWritingGrid& G) { G.SortByColumn(2); }},
        {"a row inserted", Nothing, [](TWritingGrid& G) { G.InsertRows(1, 1); }},
        {"a row removed", Nothing, [](TWritingGrid& G) { G.RemoveRows(1, 1); }},
        {"a column moved", Nothing, [](TWritingGrid& G) { G.MoveColumn(3, 1); }},
        {"a row hidden", Nothing, [](TWritingGrid& G) { G.HideRow(1000); }},
        {"a row shown", [](TWritingGrid& G) { G.HideRow(1000); }, [](TWritingGrid& G) { G.UnHideRow(1000); }},
        {"a column shown in place of another", [](TWritingGrid& G) { G.HideColumn(3); },
         [](TWritingGrid& G) {
             G.UnHideColumn(3);
             G.HideColumn(2);
         }},
        {"rows counted again", [](TWritingGrid& G) { G.SetRowCount(2990); },
         [](TWritingGrid& G) { G.SetRowCount(3001); }},
        {"an ignored column taken back", [](TWritingGrid& G) { G.IgnoreColumns().Add(3); },
         [](TWritingGrid& G) { G.IgnoreColumns().Clear(); }},
    };
    for (const auto& [Name, Before, Change] : Changes) {
        SCOPED_TRACE(Name);
        TWritingGrid G(nullptr);
        G.SetColCount(4);
        G.SetRowCount(3001);
        for (int R = 1; R <= 3000; ++R)
            for (int C = 1; C < 4; ++C)
                G.SetCells(C, R, "cell " + std::to_string(R));
        for (const P Cell : {P{1, 100}, P{1, 2500}, P{2, 1200}, P{2, 2900}, P{3, 300}, P{3, 2700}, P{3, 2995}})
            G.SetCells(Cell.X, Cell.Y, "an x");
        Before(G);
        const std::vector<P> Matches = CellsWithXAfter(G, {0, 0});
        ASSERT_GE(Matches.size(), 2u);
        ASSERT_EQ(G.FindFirst("x", {}), Matches[0]);
        // Bands serve this find: over a thousand cells lie between the matches.
        ASSERT_EQ(G.FindNext(), Matches[1]);
        Change(G);
        std::vector<P> Found;
        for (P Cell = G.FindNext(); Cell != kNone; Cell = G.FindNext())
            Found.push_back(Cell);
        EXPECT_EQ(Found, CellsWithXAfter(G, Matches[1]));
    }
}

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
