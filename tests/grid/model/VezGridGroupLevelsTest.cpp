// The outline levels grouping gives the rows, seen from every side: each row's kind, level,
// tree line, state and span, the texts, and the cell stream written of the grid, after grouping
// small tables and working on them (sums, sub-groups, hidden rows, a colour set later, a column
// opened at 0, a sort of the groups, ungrouping), and after the stream is loaded back.

#include "VezGridTesting.h"

#include "grid/settings/TCellNode.h"
#include "grid/settings/TGrouping.h"
#include "grid/settings/TSortSettings.h"
#include "platform/core/TStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Columns: fixed, group value, sub-group value, number; one fixed row.
void Fill(TVezEzuzorEvad& Grid)
{
    const std::vector<std::vector<std::string>> Rows = {
        {"B", "x", "4"}, {"A", "y", "1"}, {"B", "y", "7"}, {"C", "x", "2"},
        {"A", "x", "5"}, {"B", "x", "3"}, {"A", "y", "6"}, {"C", "y", "8"},
    };
    Grid.SetColCount(4);
    // One extra row holds the header, so the 8 data rows fill grid rows 1 to 8 and column 0 stays
    // empty in all of them.
    Grid.SetRowCount(static_cast<int>(Rows.size()) + 1);
    Grid.SetCellText(1, 0, "Group");
    Grid.SetCellText(2, 0, "Sub");
    Grid.SetCellText(3, 0, "Number");
    for (std::size_t I = 0; I < Rows.size(); ++I)
        for (int C = 1; C < 4; ++C)
            Grid.SetCellText(C, static_cast<int>(I) + 1, Rows[I][static_cast<std::size_t>(C - 1)]);
}

// One token per row: kind (H node, S summary, D other), the indent in steps of the node indent
// (which only a row with a level answers), the tree line, for a node its level, state and span,
// then the texts of the row.
std::string Rows(TVezEzuzorEvad& Grid)
{
    // The divisor is clamped to 1 so a node indent of 0 cannot divide by zero. A row indented by
    // one node indent prints 1, and a level-two row prints 2.
    const int Indent = std::max(Grid.CellNode().GetNodeIndent(), 1);
    std::string Result;
    for (int R = 0; R < Grid.GetRowCount(); ++R) {
        // Node is tested before summary, so a row that answered both would print as H.
        Result += Grid.IsNode(R) ? 'H' : Grid.IsSummary(R) ? 'S' : 'D';
        Result += std::to_string(Grid.GetNodeIndent(R) / Indent);
        Result += std::to_string(Grid.GetNodeSpanType(R));
        // A true state prints "-", which the contracted cases expect. "(1+4)" reads as level 1,
        // not contracted, span 4: the node row and its three children.
        if (Grid.IsNode(R))
            Result += "(" + std::to_string(Grid.GetNodeLevel(R)) + (Grid.GetNodeState(R) ? "-" : "+") +
                      std::to_string(Grid.GetNodeSpan(R)) + ")";
        // Column 0's text follows the colon directly, so ":," means column 0 is empty and the next
        // column's text follows the comma.
        for (int C = 0; C < Grid.GetColCount(); ++C)
            Result += (C == 0 ? ":" : ",") + Grid.GetCellText(C, R);
        Result += '\n';
    }
    return Result;
}

// Saves the whole grid into a memory stream and returns the bytes, which Digest pins and the loop
// loads back into a copy.
std::vector<std::uint8_t> Saved(TVezEzuzorEvad& Grid)
{
    plat::TMemoryStream Memory;
    Grid.SaveToBinStream(Memory);
    return Memory.Bytes();
}

// FNV-1a: the saved bytes pinned in a line of the table. The header's ID (its type byte and
// eight bytes after the name) is the grid's address, different in every run, and left out.
std::uint64_t Digest(const std::vector<std::uint8_t>& ABytes)
{
    // The name "ID" preceded by its length 2. The search finds only the first such run.
    const std::uint8_t IdName[] = {2, 'I', 'D'};
    const auto Id = std::search(ABytes.begin(), ABytes.end(), std::begin(IdName), std::end(IdName));
    // IdFrom is the first byte after the name, or -1 when the name is absent, in which case every
    // byte is hashed.
    const auto IdFrom = Id == ABytes.end() ? -1 : Id - ABytes.begin() + 3;
    // The 64-bit FNV offset basis. Each byte is xored in, then multiplied by the 64-bit FNV prime.
    std::uint64_t Hash = 14695981039346656037ull;
    for (std::ptrdiff_t I = 0; I < std::ssize(ABytes); ++I)
        if (IdFrom < 0 || I < IdFrom || I > IdFrom + 8)
            Hash = (Hash ^ ABytes[static_cast<std::size_t>(I)]) * 1099511628211ull;
    return Hash;
}

// One scenario: Steps runs after Fill, Rows is the exact text Rows() must give, and Stream is the
// Digest of the saved bytes.
struct TLevelCase {
    const char* Name;
    std::function<void(TVezEzuzorEvad&)> Steps;
    const char* Rows;
    std::uint64_t Stream;
};

class VezGridGroupLevelsTest : public VezGridTest {};

TEST_F(VezGridGroupLevelsTest, RowsLevelsAndTheSavedStreamAreThoseGroupingHasAlwaysGiven)
{
    // Sorting by the group column first puts equal group values next to each other, so Group(1)
    // makes one node per value: A, B and C.
    const auto Sorted = [](TVezEzuzorEvad& G) {
        G.SortSettings().SetColumn(1);
        G.QSort();
    };
    const TLevelCase Cases[] = {
        {"groups",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             // Grouping on column 1 takes that column out and moves its value to the node row, so
             // children print only Sub and Number. C, with two children, has span 3.
             G.Group(1);
         },
         "D02:,Sub,Number\n"
         "H10(1+4):,A,\n"
         "D12:,x,5\n"
         "D12:,y,1\n"
         "D12:,y,6\n"
         "H10(1+4):,B,\n"
         "D12:,x,3\n"
         "D12:,x,4\n"
         "D12:,y,7\n"
         "H10(1+3):,C,\n"
         "D12:,x,2\n"
         "D11:,y,8\n",
         0x143e7b11a84441f4ull},
        {"sums",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             // Set before Group(1) so that each group gets a summary row. GroupSum(2) then sums
             // the number column, now column 2: A is 5 + 1 + 6 = 12, printed 12.00, B is 14 and C
             // is 10.
             G.Grouping().SetSummary(true);
             G.Group(1);
             G.GroupSum(2);
         },
         "D02:,Sub,Number\n"
         "H10(1+4):,A,\n"
         "D12:,x,5\n"
         "D12:,y,1\n"
         "D11:,y,6\n"
         "S02:,,12.00\n"
         "H10(1+4):,B,\n"
         "D12:,x,3\n"
         "D12:,x,4\n"
         "D11:,y,7\n"
         "S02:,,14.00\n"
         "H10(1+3):,C,\n"
         "D12:,x,2\n"
         "D11:,y,8\n"
         "S01:,,10.00\n",
         0xfe5201fb0ea8a5fbull},
        {"sub-groups",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             G.Grouping().SetSummary(true);
             G.Group(1);
             // SubGroup(1) groups the sub values inside each group at level 2. A's span of 6 is
             // its own row plus x (span 2) and y (span 3).
             G.SubGroup(1);
         },
         "D02:,Sub,Number\n"
         "H10(1+6):,A,\n"
         "H20(2+2):,,x\n"
         "D22:,,5\n"
         "H20(2+3):,,y\n"
         "D22:,,1\n"
         "D21:,,6\n"
         "S02:,,\n"
         "H10(1+6):,B,\n"
         "H20(2+3):,,x\n"
         "D22:,,3\n"
         "D22:,,4\n"
         "H20(2+2):,,y\n"
         "D21:,,7\n"
         "S02:,,\n"
         "H10(1+5):,C,\n"
         "H20(2+2):,,x\n"
         "D22:,,2\n"
         "H20(2+2):,,y\n"
         "D21:,,8\n"
         "S01:,,\n",
         0xa7c3d71fea3869c2ull},
        {"a group contracted and rows hidden",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             G.Grouping().SetSummary(true);
             G.Group(1);
             G.ContractNode(1);
             // With A contracted, 12 rows show, so GetRowCount() - 2 is shown row 10, C's "y,8".
             // RealRowIndex maps it to its real row before hiding, and C still reports span 3.
             G.HideRow(G.RealRowIndex(G.GetRowCount() - 2));
         },
         "D02:,Sub,Number\n"
         "H10(1-4):,A,\n"
         "S02:,,\n"
         "H10(1+4):,B,\n"
         "D12:,x,3\n"
         "D12:,x,4\n"
         "D11:,y,7\n"
         "S02:,,\n"
         "H10(1+3):,C,\n"
         "D11:,x,2\n"
         "S01:,,\n",
         0x3fd63aa975bff637ull},
        {"a group contracted, rows hidden, and all shown again",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             G.Grouping().SetSummary(true);
             G.Group(1);
             G.ContractNode(1);
             G.HideRow(G.RealRowIndex(G.GetRowCount() - 2));
             G.ExpandNode(1);
             // Expanding A and unhiding all rows give back the rows of the sums case, with empty
             // summaries since nothing was summed.
             G.UnHideRowsAll();
         },
         "D02:,Sub,Number\n"
         "H10(1+4):,A,\n"
         "D12:,x,5\n"
         "D12:,y,1\n"
         "D11:,y,6\n"
         "S02:,,\n"
         "H10(1+4):,B,\n"
         "D12:,x,3\n"
         "D12:,x,4\n"
         "D11:,y,7\n"
         "S02:,,\n"
         "H10(1+3):,C,\n"
         "D12:,x,2\n"
         "D11:,y,8\n"
         "S01:,,\n",
         0x8962156f4300a919ull},
        {"a colour set later on a child row's first cell",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             G.Group(1);
             // Colours only column 0 of row 3, a child of A. The rows match the groups case; only
             // the stream differs.
             G.ColorRect(0, 3, 0, 3, plat::clRed);
         },
         "D02:,Sub,Number\n"
         "H10(1+4):,A,\n"
         "D12:,x,5\n"
         "D12:,y,1\n"
         "D12:,y,6\n"
         "H10(1+4):,B,\n"
         "D12:,x,3\n"
         "D12:,x,4\n"
         "D12:,y,7\n"
         "H10(1+3):,C,\n"
         "D12:,x,2\n"
         "D11:,y,8\n",
         0x7d90cccbd91e4097ull},
        // Column operations on column 0 leave every node, summary mark and level on its row.
        {"a column opened at 0",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             G.Group(1);
             // Cells shift one column to the right while every node, summary mark and level stays
             // on its row.
             G.InsertCols(0, 1);
         },
         "D02:,,Sub,Number\n"
         "H10(1+4):,,A,\n"
         "D12:,,x,5\n"
         "D12:,,y,1\n"
         "D12:,,y,6\n"
         "H10(1+4):,,B,\n"
         "D12:,,x,3\n"
         "D12:,,x,4\n"
         "D12:,,y,7\n"
         "H10(1+3):,,C,\n"
         "D12:,,x,2\n"
         "D11:,,y,8\n",
         0x3adb74acd4edbcf1ull},
        {"a column opened at 0 while a group is contracted, then all shown",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             G.Grouping().SetSummary(true);
             G.Group(1);
             G.ContractNode(1);
             G.InsertCols(0, 1);
             // A still prints "-" in the expected rows, although UnHideRowsAll shows its children
             // again.
             G.UnHideRowsAll();
         },
         "D02:,,Sub,Number\n"
         "H10(1-4):,,A,\n"
         "D12:,,x,5\n"
         "D12:,,y,1\n"
         "D11:,,y,6\n"
         "S02:,,,\n"
         "H10(1+4):,,B,\n"
         "D12:,,x,3\n"
         "D12:,,x,4\n"
         "D11:,,y,7\n"
         "S02:,,,\n"
         "H10(1+3):,,C,\n"
         "D12:,,x,2\n"
         "D11:,,y,8\n"
         "S01:,,,\n",
         0x891303b4bdafacfdull},
        {"the first column removed",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             G.Group(1);
             // Removing the fixed column puts each node's group value in column 0.
             G.RemoveCols(0, 1);
         },
         "D02:Sub,Number\n"
         "H10(1+4):A,\n"
         "D12:x,5\n"
         "D12:y,1\n"
         "D12:y,6\n"
         "H10(1+4):B,\n"
         "D12:x,3\n"
         "D12:x,4\n"
         "D12:y,7\n"
         "H10(1+3):C,\n"
         "D12:x,2\n"
         "D11:y,8\n",
         0x372e16bc9d996fa9ull},
        {"the first column moved",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             G.Group(1);
             // Column 2, Number, moves to position 0, giving the order Number, empty, Sub.
             G.MoveColumn(2, 0);
         },
         "D02:Number,,Sub\n"
         "H10(1+4):,,A\n"
         "D12:5,,x\n"
         "D12:1,,y\n"
         "D12:6,,y\n"
         "H10(1+4):,,B\n"
         "D12:3,,x\n"
         "D12:4,,x\n"
         "D12:7,,y\n"
         "H10(1+3):,,C\n"
         "D12:2,,x\n"
         "D11:8,,y\n",
         0xc81f375515946828ull},
        {"child rows swapped and moved",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             G.Group(1);
             G.SwapRows(2, 7);
             // Swapping rows 2 and 7 exchanges A's "x,5" with B's "x,4". Moving row 3, A's "y,1",
             // to row 10 puts it under C. Node spans stay 4, 4 and 3 even though A now has two
             // children.
             G.MoveRow(3, 10);
         },
         "D02:,Sub,Number\n"
         "H10(1+4):,A,\n"
         "D12:,x,4\n"
         "D12:,y,6\n"
         "H10(1+4):,B,\n"
         "D12:,x,3\n"
         "D12:,x,5\n"
         "D12:,y,7\n"
         "H10(1+3):,C,\n"
         "D12:,x,2\n"
         "D12:,y,1\n"
         "D11:,y,8\n",
         0x5910d42667baff8aull},
        {"sorted with the first column kept in place",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             G.Group(1);
             G.SortSettings().SetNormalCellsOnly(true);
             G.SortSettings().SetColumn(2);
             // The cells are sorted by column 2 across all rows, empty ones first, so node texts
             // A, B and C land in rows 1 to 3. Node marks, levels and spans stay on rows 1, 5 and
             // 9.
             G.QSort();
         },
         "D02:,Sub,Number\n"
         "H10(1+4):,A,\n"
         "D12:,B,\n"
         "D12:,C,\n"
         "D12:,y,1\n"
         "H10(1+4):,x,2\n"
         "D12:,x,3\n"
         "D12:,x,4\n"
         "D12:,x,5\n"
         "H10(1+3):,y,6\n"
         "D12:,y,7\n"
         "D11:,y,8\n",
         0x3cebffef11674ce8ull},
        {"the first column sorted alone",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             G.Group(1);
             G.SetCellText(0, 4, "b");
             G.SetCellText(0, 8, "a");
             G.SortSettings().SetSingleColumn(true);
             G.SortSettings().SetColumn(0);
             // Only column 0 is sorted. In the expected rows the node marks travel with the
             // column-0 cells, so rows 3 and 4 become nodes, B and C become plain rows, and "a"
             // and "b" end in rows 10 and 11.
             G.QSort();
         },
         "D02:,Sub,Number\n"
         "H10(1+4):,A,\n"
         "D12:,x,5\n"
         "H10(1+4):,y,1\n"
         "H10(1+3):,y,6\n"
         "D12:,B,\n"
         "D12:,x,3\n"
         "D12:,x,4\n"
         "D12:,y,7\n"
         "D12:,C,\n"
         "D12:a,x,2\n"
         "D11:b,y,8\n",
         0xa0073675eb0356f5ull},
        {"child rows' first cells cleared",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             G.Group(1);
             // Clearing column 0 of rows 2 and 3 drops their indent to 0 in the expected rows,
             // while row 4 keeps its indent.
             G.ClearRect(0, 2, 0, 3);
         },
         "D02:,Sub,Number\n"
         "H10(1+4):,A,\n"
         "D01:,x,5\n"
         "D02:,y,1\n"
         "D12:,y,6\n"
         "H10(1+4):,B,\n"
         "D12:,x,3\n"
         "D12:,x,4\n"
         "D12:,y,7\n"
         "H10(1+3):,C,\n"
         "D12:,x,2\n"
         "D11:,y,8\n",
         0x88dadfbbc4478b8aull},
        {"the groups sorted",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             G.Grouping().SetSummary(true);
             G.Group(1);
             G.SortSettings().SetColumn(2);
             G.SortSettings().SetDirection(sdDescending);
             // Sorts each group on its own by column 2, descending. The groups stay in the order
             // A, B, C, and each summary row stays last.
             G.QSortGroup();
         },
         "D02:,Sub,Number\n"
         "H10(1+4):,A,\n"
         "D12:,y,6\n"
         "D12:,x,5\n"
         "D11:,y,1\n"
         "S02:,,\n"
         "H10(1+4):,B,\n"
         "D12:,y,7\n"
         "D12:,x,4\n"
         "D11:,x,3\n"
         "S02:,,\n"
         "H10(1+3):,C,\n"
         "D12:,y,8\n"
         "D11:,x,2\n"
         "S01:,,\n",
         0x4726511dcf4e6889ull},
        {"ungrouped",
         [&](TVezEzuzorEvad& G) {
             Sorted(G);
             G.Grouping().SetSummary(true);
             G.Group(1);
             G.GroupSum(2);
             // Ungrouping restores the group column and removes the node and summary rows. The
             // data rows keep their sorted order.
             G.UnGroup();
         },
         "D02:,Group,Sub,Number\n"
         "D02:,A,x,5\n"
         "D02:,A,y,1\n"
         "D02:,A,y,6\n"
         "D02:,B,x,3\n"
         "D02:,B,x,4\n"
         "D02:,B,y,7\n"
         "D02:,C,x,2\n"
         "D01:,C,y,8\n",
         0x1d99a2338a642821ull},
    };
    for (const TLevelCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // A fresh grid for each case, made on the fixture's form.
        auto* Grid = new TProbeGrid(form);
        Fill(*Grid);
        Case.Steps(*Grid);
        EXPECT_EQ(Rows(*Grid), Case.Rows);
        const std::vector<std::uint8_t> Bytes = Saved(*Grid);
        // On a mismatch the actual digest prints in hex, ready to be pinned in the table.
        EXPECT_EQ(Digest(Bytes), Case.Stream) << std::hex << Digest(Bytes);

        // Loaded back, the rows and their levels are the same.
        plat::TMemoryStream Memory;
        // Writes the saved bytes, then rewinds, so that loading reads from the start.
        Memory.WriteBuffer(Bytes);
        Memory.SetPosition(0);
        auto* Copy = new TProbeGrid(form);
        Copy->LoadFromBinStream(Memory);
        // Compared with the grid's own rows rather than the table, so this checks only the round
        // trip.
        EXPECT_EQ(Rows(*Copy), Rows(*Grid));

        // A copy of the cells saves the same stream as the grid.
        auto* Assigned = new TProbeGrid(form);
        // The copy has another address, which Digest skips, so its stream must hash to the same
        // pinned value.
        Assigned->AssignCells(*Grid);
        EXPECT_EQ(Digest(Saved(*Assigned)), Case.Stream);
    }
}

// A record costs a font and a brush: grouping a million rows gave each child row one only to
// hold its level. The rows keep their levels without one, also while parked, until a record is
// made for another reason, which then holds the level.
TEST_F(VezGridGroupLevelsTest, ChildRowsHoldTheirLevelsWithoutARecordUntilOneIsMade)
{
    // Uses the fixture's grid. Contracting and expanding A passes its children through the
    // contracted state and back before the checks.
    Fill(*grid);
    grid->SortSettings().SetColumn(1);
    grid->QSort();
    grid->Group(1);
    grid->ContractNode(1);
    grid->ExpandNode(1);
    // Child rows are the non-node rows with an indent. The header row has indent 0 and is left
    // out.
    const auto ChildRows = [&] {
        std::vector<int> Rows;
        for (int R = 0; R < grid->GetRowCount(); ++R)
            if (!grid->IsNode(R) && grid->GetNodeIndent(R) > 0)
                Rows.push_back(R);
        return Rows;
    };
    // A has 3 children, B has 3 and C has 2: eight in all.
    ASSERT_EQ(ChildRows().size(), 8u);
    // No child has a cell record in column 0, yet each one's indent still marks it as a child.
    for (const int R : ChildRows())
        EXPECT_FALSE(grid->HasCellProperties(0, R)) << R;

    // Colouring column 0 of row 3 makes a record there. That record must then carry the row's
    // level 1, and the number of child rows must not change.
    grid->ColorRect(0, 3, 0, 3, plat::clRed);
    ASSERT_TRUE(grid->HasCellProperties(0, 3));
    EXPECT_EQ(grid->FindCellProperties(0, 3)->GetNodeLevel(), 1);
    EXPECT_EQ(ChildRows().size(), 8u);
}

}  // namespace
}  // namespace skelda::grid::testing
