#include "tests/grid/model/ReferenceGridLines.h"
#include "tests/grid/model/VezGridTesting.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using TKind = TReferenceGridLines::TKind;

struct TStep {
    int Kind;
    int A;
    int B;
};

struct TSequence {
    const char* Name;
    int Cols;
    int Rows;
    std::vector<TStep> Steps;
};

std::ostream& operator<<(std::ostream& Out, const TSequence& Sequence)
{
    return Out << Sequence.Name;
}

// Where a run of steps left the model: the step that did (-1 for none), what it did and the
// difference, with every step's description up to it.
struct TRun {
    int Failed = -1;
    std::string Difference;
    std::string Steps;
};

class GridLinesModel : public VezGridTest {
protected:
    TRun Run(int ACols, int ARows, const std::vector<TStep>& ASteps)
    {
        auto* Grid = new TProbeGrid(form);
        TReferenceGridLines Model(*Grid, ACols, ARows);
        TRun Result;
        for (std::size_t I = 0; I < ASteps.size() && Result.Failed < 0; ++I) {
            std::string What;
            try {
                What = Model.Step(ASteps[I].Kind, ASteps[I].A, ASteps[I].B);
                Result.Difference = Model.Mismatch();
            } catch (const std::exception& E) {
                What = TReferenceGridLines::KindName(ASteps[I].Kind);
                Result.Difference = std::string("raised \"") + E.what() + "\"";
            }
            Result.Steps += (What.empty() ? std::string("(none)") : What) + "; ";
            if (!Result.Difference.empty())
                Result.Failed = static_cast<int>(I);
        }
        delete Grid;
        return Result;
    }

    // The shortest sequence found that still leaves the model, one step taken out at a time
    // until no step can go; the grid's rows are made fewer too while the fault stays.
    TSequence Minimise(TSequence ASequence)
    {
        // The same fault: a difference of the same words, whatever rows and columns it names.
        const auto Words = [](const std::string& ADifference) {
            std::string Kept;
            for (char C : ADifference)
                if (!std::isdigit(static_cast<unsigned char>(C)))
                    Kept += C;
            return Kept.substr(0, 40);
        };
        const TRun First = Run(ASequence.Cols, ASequence.Rows, ASequence.Steps);
        const auto Fails = [&](const TSequence& S) {
            const TRun Result = Run(S.Cols, S.Rows, S.Steps);
            return Result.Failed >= 0 && Words(Result.Difference) == Words(First.Difference);
        };
        ASequence.Steps.resize(static_cast<std::size_t>(First.Failed) + 1);
        for (bool Shorter = true; Shorter;) {
            Shorter = false;
            for (std::size_t I = ASequence.Steps.size(); I-- > 0;) {
                TSequence Without = ASequence;
                Without.Steps.erase(Without.Steps.begin() + static_cast<long>(I));
                if (!Without.Steps.empty() && Fails(Without)) {
                    ASequence = Without;
                    Shorter = true;
                }
            }
            for (int Rows : {3, 8, 40}) {
                TSequence Fewer = ASequence;
                Fewer.Rows = Rows;
                if (Rows < ASequence.Rows && Fails(Fewer)) {
                    ASequence = Fewer;
                    Shorter = true;
                    break;
                }
            }
        }
        return ASequence;
    }

    // The sequence as a line of the table below, with what each step did.
    std::string AsTableLine(const TSequence& S)
    {
        const TRun Result = Run(S.Cols, S.Rows, S.Steps);
        std::string Line = "{\"Name\", " + std::to_string(S.Cols) + ", " + std::to_string(S.Rows) + ", {";
        for (std::size_t I = 0; I < S.Steps.size(); ++I)
            Line += std::string(I ? ", " : "") + "{TKind::" + TReferenceGridLines::KindName(S.Steps[I].Kind) + ", " +
                    std::to_string(S.Steps[I].A) + ", " + std::to_string(S.Steps[I].B) + "}";
        return Line + "}},\n    // " + Result.Steps + "\n    // " + Result.Difference;
    }
};

// Random steps on grids of 40 to 700 rows (the row axis keeps its own heights in chunks of 128
// rows) and two to seven columns; a failing run is cut down and printed as a line for the table
// below. 300 grids take about 8 s.
TEST_F(GridLinesModel, LinesFollowAPlainListThroughRandomSteps)
{
    const auto Start = std::chrono::steady_clock::now();
    for (unsigned Seed = 1; Seed <= 300; ++Seed) {
        std::mt19937 Random(Seed);
        const auto Pick = [&](int N) { return std::uniform_int_distribution<int>(0, N - 1)(Random); };
        TSequence Sequence{"random", 2 + Pick(6), 40 + Pick(661), {}};
        for (int I = 0; I < 70; ++I)
            Sequence.Steps.push_back({Pick(TReferenceGridLines::StepKinds), Pick(1 << 16), Pick(1 << 16)});
        const TRun Result = Run(Sequence.Cols, Sequence.Rows, Sequence.Steps);
        if (Result.Failed >= 0) {
            ADD_FAILURE() << "seed " << Seed << ", step " << Result.Failed << ": " << Result.Difference << "\n"
                          << Result.Steps << "\ncut down:\n"
                          << AsTableLine(Minimise(Sequence));
            break;
        }
    }
    std::cout << "grid lines model: "
              << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Start).count()
              << " ms\n";
}

class GridLinesCase : public GridLinesModel, public ::testing::WithParamInterface<TSequence> {};

TEST_P(GridLinesCase, FollowsThePlainList)
{
    const TSequence& S = GetParam();
    const TRun Result = Run(S.Cols, S.Rows, S.Steps);
    RecordProperty("Steps", Result.Steps);
    EXPECT_EQ(Result.Failed, -1) << Result.Difference << "\nafter " << Result.Steps;
}

std::string NameOf(const ::testing::TestParamInfo<TSequence>& Info)
{
    return Info.param.Name;
}

// Short sequences that once left the model, and behaviours of the documented design the random
// steps seldom meet, kept as they pass.
const TSequence MendedCases[] = {
    // Rows opened above hidden rows move them down.
    {"HiddenRowsComeBackAtTheirPlaces", 4, 12,
     {{TKind::HideRows, 6, 1}, {TKind::InsertRows, 2, 0}, {TKind::UnHideAll, 0, 0}}},
    // A block among a contracted node's rows is parked and merged again on expanding.
    {"BlockParkedByANodeComesBack", 4, 200,
     {{TKind::AddNode, 42, 5}, {TKind::Merge, 6, 46}, {TKind::ContractNode, 1, 0}, {TKind::ExpandNode, 1, 0}}},
    // Grouping sorts, contracting a group parks its rows, ungrouping gives every cell back.
    {"GroupRoundTripWithAContractedGroup", 5, 300, {{TKind::GroupAndUnGroup, 6, 3}, {TKind::UnSort, 0, 0}}},

    // Columns inserted or removed, and grouping, while a column is hidden.
    {"InsertColsWithAHiddenColumn", 4, 8, {{TKind::HideColumn, 6, 0}, {TKind::InsertCols, 6, 0}}},
    // HideColumn(1); InsertCols(1, 1): the new column opens at real column 1, its neighbour's
    // cells move right with it
    {"RemoveColsOfAHiddenColumn", 5, 8, {{TKind::HideColumn, 14, 0}, {TKind::RemoveCols, 14, 0}}},
    // HideColumn(3); RemoveCols(3, 1): the hidden column leaves the store
    {"GroupWithAHiddenColumn", 4, 3, {{TKind::HideColumn, 3882, 57549}, {TKind::GroupAndUnGroup, 9616, 62687}}},
    // HideColumn(2); Group(1); UnGroup(): the hidden column's cells stay in it
    {"AddNodeWithOneColumnShown", 2, 8, {{TKind::HideColumn, 6, 0}, {TKind::AddNode, 14, 2}}},
    // HideColumn(1); AddNode(3, 2): no raise

    // Columns exchanged while rows are hidden.
    {"SwapColumnsWithAHiddenRow", 4, 3, {{TKind::HideRows, 38440, 57876}, {TKind::SwapColumns, 10836, 42749}}},
    // HideRows(1, 1); SwapColumns(0, 2): the hidden row's cells are exchanged too

    // A block parked with hidden rows follows columns inserted, removed or moved.
    {"ParkedBlockThroughInsertCols", 7, 3,
     {{TKind::Merge, 57201, 38887}, {TKind::FilterOn, 810, 16385}, {TKind::InsertCols, 55126, 45682},
      {TKind::UnFilterList, 11133, 13073}}},
    // MergeCells(4, 1, 2, 2); filter column 6 by "k1"; InsertCols(5, 1); UnHideRowList(): the
    // column opened inside the parked block splits it
    {"ParkedBlockThroughRemoveCols", 4, 3,
     {{TKind::Merge, 9000, 16972}, {TKind::FilterOn, 31670, 45137}, {TKind::RemoveCols, 2181, 45143},
      {TKind::UnHideAll, 33084, 29034}}},
    // MergeCells(0, 1, 2, 1); filter column 1 by "k1"; RemoveCols(1, 2); UnHideRowsAll(): the
    // removed column splits the parked block
    {"ParkedBlockThroughRemoveColsRaises", 3, 3,
     {{TKind::Merge, 50504, 38143}, {TKind::FilterOn, 7373, 35124}, {TKind::RemoveCols, 4057, 19424},
      {TKind::FilterOff, 61498, 52426}}},
    // MergeCells(2, 1, 1, 2); filter column 1 by "k0|k1"; RemoveCols(2, 1); FilterActive = false:
    // no raise
    {"ParkedBlockThroughMoveColumn", 6, 3,
     {{TKind::AddNode, 52036, 42048}, {TKind::Merge, 47318, 22304}, {TKind::ContractAll, 3834, 47187},
      {TKind::MoveColumn, 11816, 62199}, {TKind::UnHideAll, 32564, 6471}}},
    // AddNode(1, 6); MergeCells(3, 2, 1, 1); ContractAll(); MoveColumn(2, 3); UnHideRowsAll(): the
    // parked block comes back at (2,2), where its column moved

    // Sorting and grouping carry a block within one row along with its row and split a block
    // over several of the rows they order, before any row moves.
    {"UnSortWithAMergedBlock", 5, 8,
     {{TKind::Sort, 9237, 17059}, {TKind::Merge, 37504, 12663}, {TKind::UnSort, 44057, 61699}}},
    // SortByColumn(2, descending); MergeCells(1, 5, 2, 1); QUnSort(): the block goes back to row 1
    {"SortCarriesABlockWithinOneRow", 4, 8, {{TKind::Merge, 4, 21}, {TKind::Sort, 5, 1}}},
    // MergeCells(1, 5, 2, 1); Sort(2, descending): row 5 sorts by the text its block shows in
    // column 2, "r0005c01", to the top, and takes the block along
    {"SortWithAMergedBlock", 6, 3,
     {{TKind::Merge, 35233, 39619}, {TKind::AddColumn, 32154, 30310}, {TKind::Sort, 23486, 62844}}},
    // MergeCells(5, 1, 1, 2); AddColumn(); Sort(5, ascending): the block over both sorted rows
    // is split, the rows are in rising order
    {"GroupWithAMergedBlock", 7, 8, {{TKind::Merge, 33950, 15716}, {TKind::GroupAndUnGroup, 46473, 29000}}},
    // MergeCells(3, 2, 1, 2); Group(4); UnGroup(): the block over two rows is split

    // A moved line carries a block lying wholly in it.
    {"MoveRowCarriesTheBlockInIt", 3, 3, {{TKind::Merge, 29640, 63945}, {TKind::MoveRow, 23073, 14707}}},
    // MergeCells(0, 0, 2, 1); MoveRow(0, 1): the block goes to (0,1)-(1,1)
    {"MoveColumnCarriesTheBlockInIt", 5, 3,
     {{TKind::Merge, 7998, 54306}, {TKind::RemoveCols, 45346, 41465}, {TKind::MoveColumn, 62014, 16229}}},
    // MergeCells(4, 1, 1, 1); RemoveCols(1, 2); MoveColumn(2, 1): the block goes to (1,1)-(1,1)

    // Exchanged lines split a block that holds one of them and lies beyond it.
    {"SwapRowsSplitsABlockOverTwoRows", 4, 8, {{TKind::Merge, 6, 8}, {TKind::SwapRows, 8, 9}}},
    // MergeCells(1, 2, 1, 2); SwapRows(2, 5)
    {"SwapColumnsSplitsABlockOverTwoColumns", 5, 8, {{TKind::Merge, 4, 42}, {TKind::SwapColumns, 4, 5}}},
    // MergeCells(1, 2, 2, 1); SwapColumns(1, 3)

    // A column added shows last, after the hidden ones.
    {"AddColumnWithAHiddenColumn", 4, 3, {{TKind::HideColumn, 3882, 57549}, {TKind::AddColumn, 27143, 35428}}},
    // HideColumn(2); AddColumn(): the new column opens as real column 4

    // SplitAllCells splits blocks at any real column.
    {"SplitAllCellsReachesBlocksPastTheShownColumns", 4, 40,
     {{TKind::HideColumn, 2, 0}, {TKind::Merge, 1, 122}, {TKind::SplitAll, 0, 0}}},
    // HideColumn(0); MergeCells(3, 30, 1, 3); SplitAllCells(): the block at real column 3 goes too

    // Cell rectangles of blocks right of a hidden column or starting left of the view.
    {"CellRectOfABlockAfterAHiddenColumn", 3, 3, {{TKind::Merge, 10294, 22228}, {TKind::HideColumn, 10056, 23326}}},
    // MergeCells(2, 1, 1, 2); HideColumn(0): CellRect(1, 1) is the block's (64,22)-(128,61)
    {"CellRectOfABlockStartingLeftOfTheView", 5, 3,
     {{TKind::MoveColumn, 53560, 59573}, {TKind::InsertCols, 42566, 269}, {TKind::InsertCols, 63800, 10939},
      {TKind::GroupAndUnGroup, 7443, 46797}, {TKind::Merge, 1300, 14518}}},
    // MoveColumn(1, 3); InsertCols(3, 2); InsertCols(2, 2); Group(5); ContractNode(1); UnGroup()
    // (the view keeps columns scrolled away); MergeCells(1, 2, 2, 1): CellRect(2, 2) starts where
    // column 1 lies, scrolled away behind the fixed column, at (0,42)-(128,61)

    // Grouping by the node column and the group column alone, or by the only column shown, gives
    // the columns back as they were.
    {"GroupByColumnOneOfTwoColumns", 2, 3, {{TKind::GroupAndUnGroup, 64655, 62279}}},
    // Group(1); UnGroup(): row 1 column 1 holds its "r0001c01" again
    {"GroupByTheOnlyColumnShown", 3, 3,
     {{TKind::HideColumn, 52656, 44989}, {TKind::HideColumn, 15943, 64509}, {TKind::GroupAndUnGroup, 29066, 6890}}},
    // HideColumn(0); HideColumn(1); Group(2); UnGroup(): three columns, no empty one the library
    // showed while grouped
    // The group column's cells in hidden rows stay the column's through a later InsertCols.
    {"GroupByAnEmptyLastColumnWithRowsHidden", 3, 3,
     {{TKind::HideRows, 12, 0}, {TKind::AddColumn, 0, 0}, {TKind::UnHideRows, 1, 0}, {TKind::HideRows, 4, 1},
      {TKind::GroupAndUnGroup, 10, 1}, {TKind::UnHideAll, 0, 0}, {TKind::InsertCols, 4, 0}}},
    // HideRows(0, 0); AddColumn() (row 0's cell stays empty); UnHideRows(0, 0); HideRows(1, 2);
    // Group(3); UnGroup(); UnHideRowsAll(); InsertCols(1, 1): row 1 column 4 holds "r0001c03"

    // Blocks parked with hidden rows come back over their own rows only.
    {"BlockAcrossHiddenRowsComesBackOverOtherRows", 3, 8,
     {{TKind::HideRows, 50, 0}, {TKind::Merge, 6, 10}, {TKind::HideRows, 10, 2}, {TKind::UnHideRows, 12, 2}}},
    // HideRows(3, 3); MergeCells(1, 2, 1, 2) (real rows 2 and 4); HideRows(2, 4); UnHideRows(2, 4):
    // row 3 comes back between the block's rows, which split it rather than lay it over rows 2
    // and 3
    {"BlockMovedAcrossAHiddenRowIsLostThroughAFilter", 7, 12,
     {{TKind::HideRows, 46095, 33004}, {TKind::HideRows, 50993, 14380}, {TKind::FilterList, 59980, 63762},
      {TKind::InsertRows, 20056, 9782}, {TKind::Merge, 41083, 33151}, {TKind::MoveRow, 19579, 41154},
      {TKind::FilterOn, 1159, 56005}, {TKind::RemoveAllFilters, 717, 58911}}},
    // HideRows(4, 4); HideRows(11, 11); HideRowList({1, 1, 8}); InsertRows(1, 3); MergeCells(1, 4, 2, 2);
    // MoveRow(10, 3) (the block moves down a row, a hidden row now lies between its rows); filter
    // column 2 by "k1|k2" (both its rows go); RemoveAllFilters(): block (1,6)-(2,7) is back
    {"ParkedBlockComesBackOverARowNeverInIt", 3, 8,
     {{TKind::Merge, 6, 70}, {TKind::HideRows, 6, 1}, {TKind::UnHideRows, 1, 0}, {TKind::RemoveRows, 6, 0},
      {TKind::HideRows, 10, 0}, {TKind::UnHideAll, 0, 0}}},
    // MergeCells(1, 1, 1, 2); HideRows(1, 2); UnHideRows(2, 2) (the block's second row alone);
    // RemoveRows(1, 1) (that row); HideRows(2, 2) (the next row); UnHideRowsAll(): no block
    {"ParkedBlockOverRowsApartThroughASwap", 2, 40,
     {{TKind::AddColumn, 36101, 49677}, {TKind::FilterOn, 29975, 29535}, {TKind::Merge, 45618, 809},
      {TKind::FilterList, 53926, 16233}, {TKind::SwapRows, 16993, 30482}, {TKind::UnFilterList, 17605, 8569}}},
    // AddColumn(); filter column 2 by "*3"; MergeCells(1, 7, 1, 2) (real rows 33 and 38, the
    // filter's between them); HideRowList({1, 7, 8}); SwapRows(5, 0); UnHideRowList(): the block
    // is back over real rows 33 and 38
    {"MoveColumnCarriesTheParkedBlockInIt", 2, 3,
     {{TKind::Merge, 51672, 55441}, {TKind::FilterList, 30461, 43149}, {TKind::MoveColumn, 50610, 44388},
      {TKind::RemoveAllFilters, 22612, 13767}}},
    // MergeCells(0, 2, 1, 1); HideRowList({1, 2, 3}); MoveColumn(0, 1); RemoveAllFilters(): block
    // (1,2)-(1,2) is back where its column went

    // The sort's cross-reference follows rows hidden and shown since the sort.
    {"UnSortAfterOtherRowsWereHidden", 3, 8,
     {{TKind::HideRows, 10, 0}, {TKind::Sort, 6, 1}, {TKind::UnHideRows, 11, 0}, {TKind::HideRows, 22, 0},
      {TKind::UnSort, 0, 0}}},
    // HideRows(2, 2); Sort(1, descending); UnHideRows(2, 2); HideRows(5, 5); QUnSort(): an order
    // the rows had before the sort

    // Exchanged lines carry a block lying wholly in one of them.
    {"SwapRowsCarriesTheBlockInIt", 5, 8, {{TKind::Merge, 527, 9765}, {TKind::SwapRows, 13191, 62757}}},
    // MergeCells(1, 5, 1, 1); SwapRows(1, 5): the block goes to (1,1)-(1,1)
    {"SwapColumnsCarriesTheBlockInIt", 7, 3, {{TKind::Merge, 58051, 40562}, {TKind::SwapColumns, 28623, 24320}}},
    // MergeCells(1, 0, 1, 2); SwapColumns(1, 2): the block goes to (2,0)-(2,1)

    // SplitAllCells splits blocks of one cell too.
    {"SplitAllCellsSplitsOneCellBlocks", 2, 3, {{TKind::Merge, 18121, 54913}, {TKind::SplitAll, 64633, 59403}}},
    // MergeCells(1, 2, 1, 1); SplitAllCells(): no block

    // The outline's node index follows rows removed and inserted with a merged block in the grid.
    {"NodeIndexAfterRowsRemovedAndInserted", 5, 40,
     {{TKind::AddNode, 17534, 53191}, {TKind::Merge, 37504, 12663}, {TKind::ContractNode, 60527, 52288},
      {TKind::AddNode, 58792, 10591}, {TKind::RemoveRows, 15200, 48311}, {TKind::InsertRows, 61321, 21236},
      {TKind::ExpandAll, 25173, 3344}}},
    // AddNode(23, 5); MergeCells(1, 5, 2, 1); ContractNode(23); AddNode(1, 0); RemoveRows(2, 3);
    // InsertRows(33, 3); ExpandAll(): every node expanded, 40 rows shown

    // The outline belongs to its rows: column 0's cells move, the nodes stay on their rows.
    {"NodesStayOnTheirRowsThroughColumnZerosMoves", 5, 12,
     {{TKind::AddNode, 4, 5}, {TKind::AddNode, 30, 3}, {TKind::ContractNode, 2, 0}, {TKind::ContractNode, 1, 0},
      {TKind::MoveColumn, 0, 10}, {TKind::InsertCols, 0, 0}, {TKind::SwapColumns, 0, 18}, {TKind::RemoveCols, 0, 0},
      {TKind::ExpandAll, 0, 0}}},
    // AddNode(1, 5); AddNode(7, 3); ContractNode(1); ContractNode(7); MoveColumn(0, 2) (row 7's
    // check box comes into column 0: its node is expanded and removed first); InsertCols(0, 1);
    // SwapColumns(0, 4); RemoveCols(0, 1); ExpandAll(): node 1 kept its span and state throughout

    // Records parked with hidden rows stay the grid's through a clear of every shown row.
    {"RecordsOfHiddenRowsThroughAClearOfEveryShownRow", 5, 12,
     {{TKind::HideRows, 10, 1}, {TKind::Clear, 0, 0}, {TKind::UnHideAll, 0, 0}, {TKind::GroupAndUnGroup, 0, 1},
      {TKind::SwapColumns, 0, 10}, {TKind::MoveColumn, 0, 6}}},
    // HideRows(2, 3); ClearRows(0, 10); UnHideRowsAll(); Group(1); UnGroup(); SwapColumns(0, 2);
    // MoveColumn(0, 1): rows 2 and 3 keep their tags, colour and check box
    {"AHiddenRowsLevelGoesIntoAPlainRecord", 7, 3,
     {{TKind::HideColumn, 47420, 20772}, {TKind::MergeCols, 50472, 36703}, {TKind::MergeCols, 46947, 65031},
      {TKind::RemoveCols, 26095, 1431}, {TKind::SwapColumns, 30235, 3737}, {TKind::GroupAndUnGroup, 56253, 34279},
      {TKind::FilterOn, 25642, 45671}, {TKind::InsertCols, 61810, 4552}}},
    // HideColumn(2); MergeCols(0, 5, "_"); MergeCols(0, 3, ""); RemoveCols(3, 2); SwapColumns(0, 1);
    // Group(1); UnGroup() (levels without records); filter column 2 by "k3|k0" (row 1 hidden);
    // InsertCols(0, 1): row 1's level goes into a record without row 2's colour

    // Joined columns, exchanged cells and removed duplicates beside merged blocks.
    {"MergeColsJoinsEachRowsOwnCellsBeneathBlocks", 5, 12,
     {{TKind::Merge, 6, 15}, {TKind::MergeCols, 6, 10}, {TKind::Merge, 2, 15}, {TKind::MergeCols, 1, 6}}},
    // MergeCells(1, 3, 1, 3); MergeCols(1, 2, "_"); MergeCells(0, 3, 2, 3); MergeCols(3, 1, "")
    {"SwapCellsSplitsTheBlockHoldingOne", 5, 12, {{TKind::Merge, 6, 15}, {TKind::SwapCells, 76, 154}}},
    // MergeCells(1, 3, 1, 3); SwapCells((1, 3), (3, 7)): the block goes, the check box moves
    {"RemoveDuplicatesReadsEveryRowFirst", 5, 12, {{TKind::Merge, 6, 15}, {TKind::RemoveDuplicates, 10, 0}}},
    // MergeCells(1, 3, 1, 3); RemoveDuplicates(2, without case)

    // Marks travel with their rows.
    {"MarksTravelWithTheirRows", 5, 12,
     {{TKind::MoveRow, 14, 38}, {TKind::SwapRows, 22, 6}, {TKind::Sort, 6, 1}, {TKind::UnSort, 0, 0}}},
    // MoveRow(3, 9); SwapRows(5, 1); Sort(1, descending); QUnSort(): rows 3 and 10 stay modified,
    // row 5 disabled

    // Sub-groups are undone with every cell back in its row.
    {"SubGroupRoundTripWithAContractedGroup", 5, 12, {{TKind::SubGroupAndUnGroup, 9, 18}}},
    // Group(2); SubGroup(2); ContractNode(1); SubUnGroup(2); UnGroup()

    // No row is hidden beyond reach: a contracted node whose cell is cleared, whose row moves,
    // changes places, is sorted or goes, shows its rows first; its cell exchanged, it stays on its
    // row; expanded, it shows every row it hid; the grid cut short forgets the rows past its end.
    {"ClearOfAContractedNodesCell", 4, 12,
     {{TKind::AddNode, 10, 4}, {TKind::ContractNode, 1, 0}, {TKind::Clear, 31, 0}}},
    // AddNode(2, 4); ContractNode(2); ClearRows(2, 1): rows 3 to 5 come back, node 2 goes
    {"SwapCellsOfAContractedNodesCell", 4, 12,
     {{TKind::AddNode, 10, 4}, {TKind::ContractNode, 1, 0}, {TKind::SwapCells, 50, 40}, {TKind::ExpandNode, 1, 0}}},
    // AddNode(2, 4); ContractNode(2); SwapCells((0, 2), (1, 2)); ExpandNode(2)
    {"MoveRowUnderAContractedNode", 4, 12, {{TKind::AddNode, 18, 3}, {TKind::ContractNode, 1, 0}, {TKind::MoveRow, 4, 9}}},
    // AddNode(4, 3); ContractNode(4); MoveRow(1, 7): rows 5 and 6 come back first, row 1 goes
    // where row 9 shows
    {"SwapRowsOfAContractedNode", 4, 12, {{TKind::AddNode, 18, 3}, {TKind::ContractNode, 1, 0}, {TKind::SwapRows, 18, 5}}},
    // AddNode(4, 3); ContractNode(4); SwapRows(4, 8)
    {"SortUnderAContractedNode", 4, 12, {{TKind::AddNode, 18, 3}, {TKind::ContractNode, 1, 0}, {TKind::Sort, 4, 1}}},
    // AddNode(4, 3); ContractNode(4); Sort(1, descending)
    {"RemoveRowsOfAContractedNode", 4, 12,
     {{TKind::AddNode, 18, 3}, {TKind::ContractNode, 1, 0}, {TKind::RemoveRows, 18, 0}}},
    // AddNode(4, 3); ContractNode(4); RemoveRows(4, 1): rows 5 and 6 stay, shown
    {"RemoveNodeAfterARowWasShownFromCode", 4, 12,
     {{TKind::AddNode, 18, 5}, {TKind::ContractNode, 1, 0}, {TKind::UnHideRows, 2, 0}, {TKind::RemoveNode, 1, 0}}},
    // AddNode(4, 5); ContractNode(4); UnHideRows(5, 5); RemoveNode(4): rows 6 to 8 come back too
    {"SetRowCountBelowHiddenRows", 4, 12, {{TKind::HideRows, 34, 1}, {TKind::SetRowCount, 8, 0}, {TKind::UnHideAll, 0, 0}}},
    // HideRows(8, 9); SetRowCount(4); UnHideRowsAll(): no raise, four rows
    // The outline's node index of a grid cut short and grown again knows no node of the rows cut.
    {"NodeIndexAfterTheGridWasCutShort", 5, 8,
     {{TKind::AddNode, 10971, 11637}, {TKind::SetRowCount, 62200, 9071}, {TKind::AddNode, 51085, 51758},
      {TKind::SetRowCount, 47223, 41887}, {TKind::GroupAndUnGroup, 47643, 59334}}},
    // AddNode(6, 3); SetRowCount(3); AddNode(2, 0); SetRowCount(2); Group(3); ContractNode(1);
    // UnGroup(): the data row stays
    // An outer contraction takes over an inner contracted node's rows only within its own span.
    {"AContractionLeavesANodeReachingPastItsSpanContracted", 5, 8,
     {{TKind::AddNode, 60892, 13776}, {TKind::ContractAll, 56429, 63117}, {TKind::AddNode, 17282, 62478},
      {TKind::ContractNode, 12171, 37418}}},
    // AddNode(1, 0); ContractAll(); AddNode(0, 3); ContractNode(0): node 1 stays contracted over
    // rows 3 to 7
    // A contracted node's span made shorter, to none or lowered: the rows it leaves come back.
    {"SpanShortenedOnAContractedNode", 4, 12,
     {{TKind::AddNode, 10, 5}, {TKind::ContractNode, 1, 0}, {TKind::SetNodeSpan, 1, 2}, {TKind::ExpandNode, 1, 0}}},
    // AddNode(2, 5); ContractNode(2); SetNodeSpan(2, 2): rows 4 to 6 come back, node 2 stays
    // contracted over row 3
    {"SpanLoweredOnAContractedNode", 4, 12,
     {{TKind::AddNode, 10, 5}, {TKind::ContractNode, 1, 0}, {TKind::UpdateNodeSpan, 1, 1}}},
    // AddNode(2, 5); ContractNode(2); UpdateNodeSpan(2, -2): rows 5 and 6 come back
    // The groups make the outline: nodes the grid had go first, their rows shown.
    {"GroupingWithANodeOfTheGrids", 4, 3, {{TKind::AddNode, 9616, 62687}, {TKind::GroupAndUnGroup, 27143, 35428}}},
    // AddNode(1, 2); Group(3); UnGroup(): the node's row stays, with its cells
    {"GroupingAmongTheRowsOfAContractedSpanZeroNode", 4, 12,
     {{TKind::AddNode, 10, 7}, {TKind::ContractNode, 1, 0}, {TKind::UnHideRows, 8, 0},
      {TKind::GroupAndUnGroup, 196, 1}}},
    // AddNode(2, 0); ContractNode(2); UnHideRows(5, 5); AutoSortForGrouping = false; Group(2);
    // UnGroup(): rows 3, 4 and 6 to 11 come back when node 2 goes
    // Row picks cleared while a picked row is hidden do not come back with it.
    {"PicksClearedWhileAPickedRowIsHidden", 6, 8,
     {{TKind::HideRows, 51620, 48927}, {TKind::UnHideRows, 29703, 35750}, {TKind::HideRows, 5367, 64141}}},
    // SetRowSelect(3, true); SetRowSelect(3, true); HideSelectedRows(); ClearRowSelect();
    // UnHideRows(3, 5); SetRowSelect(5, true); SetRowSelect(7, true); HideSelectedRows(): rows 5
    // and 7 go, row 3 stays
    // A child row that would open past the last row opens nowhere.
    {"AChildRowPastTheLastRow", 5, 8, {{TKind::AddNode, 23553, 4847}, {TKind::ChildRow, 8687, 20590}}},
    // AddNode(5, 3); InsertChildRow(7, 2): no raise, node 5 keeps its span of 3
    // The group sort's range stretched by a hidden row over a contracted node expands it first.
    {"GroupSortExpandsANodeItsRangeReaches", 4, 12,
     {{TKind::AddNode, 4, 4}, {TKind::AddNode, 22, 3}, {TKind::HideRows, 66, 0}, {TKind::ContractNode, 1, 0},
      {TKind::Sort, 4, 13}}},
    // AddNode(1, 4); AddNode(5, 3); HideRows(3, 3); ContractNode(5); SortSettings.Column = 1;
    // Direction = descending; QSortGroup(): node 5 is expanded, rows 2, 4 and 5 and rows 6 and 7
    // sorted each
    // A span lowered below 0 reaches to the next node as span 0 does: a node made there expands
    // it first.
    {"ASpanBelowZeroReachesAsSpanZero", 4, 8,
     {{TKind::AddNode, 8538, 18956}, {TKind::AddNode, 26704, 55084}, {TKind::AddNode, 43731, 21483},
      {TKind::ContractAll, 48757, 11792}, {TKind::UpdateNodeSpan, 12477, 1555}, {TKind::RemoveNode, 50407, 35066},
      {TKind::AddNode, 47633, 5556}}},
    // AddNode(6, 0); AddNode(1, 1); AddNode(4, 0); ContractAll(); UpdateNodeSpan(1, -2);
    // RemoveNode(4); AddNode(5, 5): node 1 is expanded
    // A node row a merged block covers hands its own texts to the child row opened below it.
    {"AChildRowBelowANodeRowABlockCovers", 4, 3,
     {{TKind::FilterOn, 52773, 62967}, {TKind::AddNode, 55946, 62189}, {TKind::InsertRows, 31546, 484},
      {TKind::Merge, 54115, 49108}, {TKind::ChildRow, 59554, 6686}}},
    // Filter column 1 by "k3|k0"; FilterNormalCellsOnly = false; FilterActive = true; AddNode(0, 1);
    // InsertRows(0, 2); MergeCells(0, 1, 1, 2); InsertChildRow(2, 0): the block's base keeps
    // "r0004c00"
};

INSTANTIATE_TEST_SUITE_P(Sequences, GridLinesCase, ::testing::ValuesIn(MendedCases), NameOf);

}  // namespace
}  // namespace skelda::grid::testing
