/*
 * Drives TOutline against a TFakeOutlineHost and checks the outcome both in the host's rows and
 * counters and in the outline's own answers. The fixture builds a three-column, ten-row host and
 * an outline bound to it. Levels reads each row's record, with a missing one as 0, and ParentRow
 * unwraps GetParentRow. The cases cover adding nodes singly and in a batch, contracting and
 * expanding, child rows, moving the node column, expand cells, and where a click hits the node
 * glyph.
 */
#include "grid/model/outline/TOutline.h"
#include "tests/grid/model/outline/FakeOutlineHost.h"

#include "platform/graphics/TBitmap.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace skelda::grid {
namespace {

using testing::TFakeOutlineHost;

class OutlineTest : public ::testing::Test {
protected:
    // Host comes before Outline in the member list, so it is built first and is alive when Outline
    // binds to it.
    explicit OutlineTest(int ARows = 10) : Host(3, ARows), Outline(Host) {}

    std::vector<int> Levels() const
    {
        std::vector<int> Result;
        // A missing record and a record at 0 both read as 0, so comparisons ignore which of the
        // two a row has.
        for (const auto& Row : Host.Rows)
            Result.push_back(Row.Level.value_or(0));
        return Result;
    }

    // The shown row of the node owning a shown row; -1 for none.
    int ParentRow(int ARow)
    {
        const std::optional<TShownRow> Parent = Outline.Rows.GetParentRow(TShownRow(ARow));
        return Parent ? Parent->Index() : -1;
    }

    TFakeOutlineHost Host;
    TOutline Outline;
};

TEST_F(OutlineTest, NodeOverThreeRowsContractsAndExpands)
{
    // Rows 1 to 3 take level 1, and only the node row answers GetNodeLevel, so row 2 gives -1;
    // adding the node is expected to move the current column from 0 to 1.
    Outline.Nodes.AddNode(TRealRow(1), 3);
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Outline.Nodes.IsNode(TShownRow(1)));
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(TShownRow(1)), 3);
    EXPECT_EQ(Outline.Nodes.GetNodeLevel(TShownRow(1)), 1);
    EXPECT_EQ(Outline.Nodes.GetNodeLevel(TShownRow(2)), -1);
    EXPECT_EQ(Outline.Nodes.NumNodes(), 1);
    EXPECT_EQ(Host.CurrentCol(), TShownCol(1));

    // Contracting hides rows 2 and 3, the span less the node row: 10 - 2 = 8 shown, in a single
    // hide pass; GetNodeState reads true while contracted.
    EXPECT_TRUE(Outline.Folding.ContractNode(TRealRow(1)));
    EXPECT_EQ(Host.RowCount(), 8);
    EXPECT_EQ(Host.RowCount() + Host.NumHiddenRows(), 10);
    EXPECT_TRUE(Outline.Nodes.GetNodeState(TShownRow(1)));
    EXPECT_EQ(Host.Passes, 1);

    EXPECT_TRUE(Outline.Folding.ExpandNode(TRealRow(1)));
    EXPECT_EQ(Host.RowCount(), 10);
    EXPECT_FALSE(Outline.Nodes.GetNodeState(TShownRow(1)));
}

TEST_F(OutlineTest, OuterContractionTakesOverInnerOneAndExpandsAll)
{
    Outline.Nodes.AddNode(TRealRow(1), 6); // rows 1 .. 6
    Outline.Nodes.AddNode(TRealRow(2), 3); // rows 2 .. 4
    // The inner node hides rows 3 and 4. The outer one then hides rows 2 to 6, inner node row
    // included, and the inner node's flag is expected to clear, so expanding the outer node shows
    // all ten rows.
    EXPECT_TRUE(Outline.Folding.ContractNode(TRealRow(2)));
    ASSERT_EQ(Host.RowCount(), 8);
    EXPECT_TRUE(Outline.Folding.ContractNode(TRealRow(1)));
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 1, 7, 8, 9}));
    EXPECT_FALSE(Outline.Nodes.NodeAt(TRealRow(2))->GetCellBoolean());

    EXPECT_TRUE(Outline.Folding.ExpandNode(TRealRow(1)));
    EXPECT_EQ(Host.RowCount(), 10);
    EXPECT_FALSE(Outline.Nodes.GetNodeState(TShownRow(2)));
    // Rows 2 to 4 lie in both spans, so level 2; rows 5 and 6 lie only in the outer one, so level
    // 1.
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 2, 2, 2, 1, 1, 0, 0, 0}));
}

// Column 0's cells of every row change places with column 2's between TakeOut and PutBack, as
// an exchange of the columns moves them: the nodes, the summary mark and the levels stay on their
// rows, shown or hidden, and come out of the cells that left. A node whose row's column-2 cell
// holds an object gives way before, its rows shown; a summary mark meeting one is dropped.
TEST_F(OutlineTest, NodesStayOnTheirRowsWhileTheNodeColumnsCellsMove)
{
    Outline.Nodes.AddNode(TRealRow(1), 4);  // rows 1 .. 4
    Outline.Nodes.AddNode(TRealRow(2), 2);  // rows 2 .. 3
    Outline.Nodes.AddNode(TRealRow(6), 2);  // rows 6 .. 7
    // Row 5 carries a summary mark alone and row 8 a summary mark plus an object in column 2; rows
    // 0 and 6 have an object in column 2, row 6 being a node row.
    Host.Real(TRealRow(5)).Objects[0] = std::make_unique<TCellGraphic>();
    Host.Real(TRealRow(5)).Objects[0]->SetCellType(ctSummary);
    Host.Real(TRealRow(8)).Objects[0] = std::make_unique<TCellGraphic>();
    Host.Real(TRealRow(8)).Objects[0]->SetCellType(ctSummary);
    Host.Real(TRealRow(8)).Objects[2] = std::make_unique<TCellGraphic>();  // a check box, say
    Host.Real(TRealRow(6)).Objects[2] = std::make_unique<TCellGraphic>();
    Host.Real(TRealRow(0)).Objects[2] = std::make_unique<TCellGraphic>();
    EXPECT_TRUE(Outline.Folding.ContractNode(TRealRow(2)));
    EXPECT_TRUE(Outline.Folding.ContractNode(TRealRow(6)));
    ASSERT_EQ(Host.ShownRows(), (std::vector<int>{0, 1, 2, 4, 5, 6, 8, 9}));
    const std::vector<int> LevelsBefore = Levels();

    // Node 6 gives way because its row's column-2 cell holds an object, and its hidden row 7 is
    // shown again; row 0's column-2 object meets no node.
    ASSERT_TRUE(Outline.NodeColumn.GiveWayTo(TRealCol(2)));
    EXPECT_EQ(Outline.Nodes.NumNodes(), 2) << "the node whose row brings a check box goes";
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
    Outline.NodeColumn.TakeOut();
    // Stands in for the column exchange: each row swaps its column-0 and column-2 entries, then
    // drops the entries left empty, since operator[] creates a null entry for a column the row had
    // no object in.
    for (auto& Row : Host.Rows) {
        std::swap(Row.Objects[0], Row.Objects[2]);
        std::erase_if(Row.Objects, [](const auto& AObject) { return !AObject.second; });
    }
    Outline.NodeColumn.PutBack();
    const auto ObjectAt = [&](int ARow, int ACol) -> TCellGraphic* {
        const auto& Objects = Host.Real(TRealRow(ARow)).Objects;
        const auto Found = Objects.find(ACol);
        return Found == Objects.end() ? nullptr : Found->second.get();
    };

    for (const int Node : {1, 2}) {
        SCOPED_TRACE("node row " + std::to_string(Node));
        ASSERT_NE(Outline.Nodes.NodeAt(TRealRow(Node)), nullptr);
        // Each node keeps the span it was added with, 4 and 2, and only node 2, contracted before,
        // is still contracted.
        EXPECT_EQ(Outline.Nodes.NodeAt(TRealRow(Node))->GetCellIndex(), Node == 1 ? 4 : 2);
        EXPECT_EQ(Outline.Nodes.NodeAt(TRealRow(Node))->GetCellBoolean(), Node == 2);
        EXPECT_EQ(ObjectAt(Node, 2), nullptr) << "nothing of the node left with the cells";
    }
    ASSERT_NE(ObjectAt(5, 0), nullptr);
    EXPECT_EQ(ObjectAt(5, 0)->GetCellType(), ctSummary);
    ASSERT_NE(ObjectAt(8, 0), nullptr);
    // Row 8 lost its summary mark, and its column 0 now holds the object that sat in column 2.
    EXPECT_NE(ObjectAt(8, 0)->GetCellType(), ctSummary) << "the row's own object stays";
    EXPECT_EQ(ObjectAt(8, 2), nullptr);
    EXPECT_NE(ObjectAt(0, 0), nullptr);
    std::vector<int> LevelsAfter = LevelsBefore;
    // Rows 6 and 7 lose the level 1 that the departed node gave them; every other row keeps its
    // level.
    LevelsAfter[6] = LevelsAfter[7] = 0;
    EXPECT_EQ(Levels(), LevelsAfter);
    EXPECT_TRUE(Outline.Folding.ExpandAll());
    EXPECT_EQ(Host.RowCount(), 10);
}

TEST_F(OutlineTest, SpanZeroReachesToTheNextNodeAndSpansAreCut)
{
    Outline.Nodes.AddNode(TRealRow(2), 0);
    Outline.Nodes.AddNode(TRealRow(6), 50);
    // A span-0 node counts its own row only; a span past the end stops at the last row.
    EXPECT_EQ(Levels(), (std::vector<int>{0, 0, 1, 0, 0, 0, 1, 1, 1, 1}));
    // A span of 50 from row 6 is cut to rows 6 to 9, which is 4.
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(TShownRow(6)), 4);

    // Although rows 3 to 5 kept level 0, contracting the span-0 node hides them, up to the next
    // node at row 6.
    EXPECT_TRUE(Outline.Folding.ContractNode(TRealRow(2)));
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 1, 2, 6, 7, 8, 9}));
    EXPECT_TRUE(Outline.Folding.ContractNode(TRealRow(6)));
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 1, 2, 6}));

    // Removing a node shows its rows and gives the levels back.
    Outline.RemoveNode(TRealRow(2));
    Outline.RemoveNode(TRealRow(6));
    EXPECT_EQ(Host.RowCount(), 10);
    EXPECT_EQ(Levels(), std::vector<int>(10, 0));
    EXPECT_EQ(Outline.Nodes.NumNodes(), 0);
}

// Nodes placed in one go end as they would one by one: every row's level, the nodes' spans and
// the node rows the index knows. Rows between the nodes skip the record lookup only where no row
// of the reach is hidden or keeps a column-0 object before the nodes land.
TEST(OutlineNodesTest, NodesPlacedInOneGoEndAsNodesPlacedOneByOne)
{
    struct Case {
        const char* Name;
        std::vector<TNodePlace> Places;
        // Runs on both hosts before either outline is made, so both start from the same rows.
        std::function<void(TFakeOutlineHost&)> Before;
        // Whether AddNodes is expected to call ShiftBareLevels at least once; the fake's
        // BareLevels answers false for a reach holding a hidden row or a column-0 object.
        bool Bare;
    };
    const auto NoChange = [](TFakeOutlineHost&) {};
    const Case Cases[] = {
        {"groups side by side", {{TRealRow(1), 3}, {TRealRow(5), 2}, {TRealRow(8), 4}}, NoChange, true},
        {"a node inside another", {{TRealRow(0), 9}, {TRealRow(2), 3}, {TRealRow(3), 1}}, NoChange, true},
        {"span zero and a span past the end", {{TRealRow(2), 0}, {TRealRow(6), 50}}, NoChange, true},
        {"rows with levels already",
         {{TRealRow(1), 5}},
         [](TFakeOutlineHost& H) {
             H.Rows[2].Level = 2;
             H.Rows[4].Level = 0;
         },
         true},
        {"a node there before", {{TRealRow(1), 3}, {TRealRow(6), 2}},
         [](TFakeOutlineHost& H) {
             // Works on the same host H, so what it writes into H.Rows is already there when the
             // outlines under test start.
             TOutline Earlier(H);
             Earlier.Nodes.AddNode(TRealRow(0), 10);
         },
         false},
        {"a hidden row", {{TRealRow(1), 4}}, [](TFakeOutlineHost& H) { H.Rows[3].Hidden = true; }, false},
        {"a row keeping a column-0 object",
         {{TRealRow(1), 4}},
         [](TFakeOutlineHost& H) { H.Rows[2].Objects[0] = std::make_unique<TCellGraphic>(); },
         false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Two fresh hosts with the same Before, so the only difference is AddNode one at a time
        // against a single AddNodes call.
        TFakeOutlineHost OneByOne(3, 10);
        TFakeOutlineHost InOneGo(3, 10);
        C.Before(OneByOne);
        C.Before(InOneGo);
        TOutline Single(OneByOne);
        TOutline Batch(InOneGo);
        for (const TNodePlace& Place : C.Places)
            Single.Nodes.AddNode(Place.Row, Place.Span);
        Batch.Nodes.AddNodes(C.Places);
        for (std::size_t R = 0; R < OneByOne.Rows.size(); ++R) {
            SCOPED_TRACE(R);
            EXPECT_EQ(InOneGo.Rows[R].Level.value_or(0), OneByOne.Rows[R].Level.value_or(0));
            const TCellGraphic* Expected = Single.Nodes.NodeAt(TRealRow(static_cast<int>(R)));
            const TCellGraphic* Got = Batch.Nodes.NodeAt(TRealRow(static_cast<int>(R)));
            // An ASSERT here returns from the whole test, so Got is never read while null.
            ASSERT_EQ(Got != nullptr, Expected != nullptr);
            if (Expected) {
                EXPECT_EQ(Got->GetCellIndex(), Expected->GetCellIndex());
            }
        }
        EXPECT_EQ(Batch.Nodes.Index().Rows(), Single.Nodes.Index().Rows());
        EXPECT_EQ(InOneGo.BareShifts > 0, C.Bare);
        // The batch must leave the current column where the single adds leave it.
        EXPECT_EQ(InOneGo.CurrentCol(), OneByOne.CurrentCol());
    }
}

TEST_F(OutlineTest, ParentRowIsTheInnermostOwningNode)
{
    Outline.Nodes.AddNode(TRealRow(1), 8); // rows 1 .. 8
    Outline.Nodes.AddNode(TRealRow(2), 3); // rows 2 .. 4
    Outline.Nodes.AddNode(TRealRow(5), 2); // rows 5 .. 6
    struct Case {
        int Row;
        int Parent;
    };
    // Row 1, with no node above it, answers itself; node rows 2 and 5 answer the node around them,
    // row 1; rows 0 and 9 lie outside every span.
    for (const Case& C : {Case{0, -1}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{5, 1}, Case{6, 5},
                          Case{7, 1}, Case{8, 1}, Case{9, -1}})
        EXPECT_EQ(ParentRow(C.Row), C.Parent) << "row " << C.Row;

    // Contracted, the shown rows are real rows 0 1 2 5 6 7 8 9.
    EXPECT_TRUE(Outline.Folding.ContractNode(TRealRow(2)));
    // Shown row 3 is real row 5, owned by node 1; shown row 4 is real row 6, owned by node 5,
    // which is now shown row 3; shown row 7 is real row 9, outside every span.
    EXPECT_EQ(ParentRow(3), 1);
    EXPECT_EQ(ParentRow(4), 3);
    EXPECT_EQ(ParentRow(7), -1);
}

TEST_F(OutlineTest, ExpandOneContractsTheOtherNodes)
{
    Host.Node.SetExpandOne(true);
    Outline.Nodes.AddNode(TRealRow(1), 3);
    Outline.Nodes.AddNode(TRealRow(5), 3);
    // With ExpandOne set, expanding node 5 contracts node 1, hiding rows 2 and 3.
    EXPECT_TRUE(Outline.Folding.ContractNode(TRealRow(5)));
    EXPECT_TRUE(Outline.Folding.ExpandNode(TRealRow(5)));
    EXPECT_TRUE(Outline.Nodes.NodeAt(TRealRow(1))->GetCellBoolean());
    EXPECT_FALSE(Outline.Nodes.NodeAt(TRealRow(5))->GetCellBoolean());
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 1, 4, 5, 6, 7, 8, 9}));
}

TEST_F(OutlineTest, ChildRowAtZeroTakesTheNodeRowsTexts)
{
    Outline.Nodes.AddNode(TRealRow(1), 3);
    Host.SetStoredText(TRealCol(1), TShownRow(1), "group");
    Host.SetCellTag(TRealCol(1), TShownRow(1), 7);
    // The node row's text and tag are expected to move down to row 2 and leave row 1 empty, while
    // the node stays on row 1 and its span grows from 3 to 4.
    Outline.Rows.InsertChildRow(TRealRow(1), 0);
    EXPECT_EQ(Host.RowCount(), 11);
    EXPECT_EQ(Host.StoredText(TRealCol(1), TShownRow(1)), "");
    EXPECT_EQ(Host.StoredText(TRealCol(1), TShownRow(2)), "group");
    EXPECT_EQ(Host.CellTag(TRealCol(1), TShownRow(2)), 7);
    EXPECT_EQ(Host.CellTag(TRealCol(1), TShownRow(1)), 0);
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(TShownRow(1)), 4);
    // The shown count of the group's rows stays: span - sub-nodes - 1.
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(TShownRow(1)) - Outline.Nodes.GetSubNodeCount(TShownRow(1)) - 1, 2);
    EXPECT_EQ(Host.RowLevel(TRealRow(2)), 1);
}

TEST_F(OutlineTest, ChildRowsResizeEveryAncestorAndTheWalkEnds)
{
    Outline.Nodes.AddNode(TRealRow(1), 6); // rows 1 .. 6
    Outline.Nodes.AddNode(TRealRow(2), 3); // rows 2 .. 4
    // Node 2, contracted, hides rows 3 and 4. Inserting through row 3 is expected to expand it
    // again, grow node 2 to 4 and node 1 to 7, and give row 4 level 2.
    EXPECT_TRUE(Outline.Folding.ContractNode(TRealRow(2)));
    Outline.Rows.InsertChildRow(TRealRow(3), 1);
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(TShownRow(2)), 4);
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(TShownRow(1)), 7);
    EXPECT_FALSE(Outline.Nodes.GetNodeState(TShownRow(2)));
    EXPECT_EQ(Host.RowLevel(TRealRow(4)), 2);

    // Removing that row brings both spans back to 3 and 6, with all ten rows shown.
    Outline.Rows.RemoveChildRow(TRealRow(4));
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(TShownRow(2)), 3);
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(TShownRow(1)), 6);
    EXPECT_EQ(Host.RowCount(), 10);

    // Overlapping spans give row 6 a node of level 2 that no lower node owns: it is its own
    // parent, and the walk up its ancestors stops there.
    Outline.Nodes.AddNode(TRealRow(5), 2);
    Outline.Nodes.AddNode(TRealRow(6), 1);
    // Row 6 lies in nodes 1, 5 and 6, so it has level 3, and its parent is node 5.
    ASSERT_EQ(Outline.Nodes.GetNodeLevel(TShownRow(6)), 3);
    ASSERT_EQ(ParentRow(6), 5);
    Outline.Nodes.AddNode(TRealRow(8), 1);
    // Row 8 lies outside node 1's rows 1 to 6, so it is added at level 1; forcing level 2 makes
    // GetParentRow answer row 8 itself.
    Host.SetRowLevel(TRealRow(8), 2);
    ASSERT_EQ(ParentRow(8), 8);
    // The insert must still end, adding one row and growing node 8's span from 1 to 2.
    Outline.Rows.InsertChildRow(TRealRow(8), 1);
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(TShownRow(8)), 2);
    EXPECT_EQ(Host.RowCount(), 11);
}

TEST_F(OutlineTest, AllNodesTakeRealRowsWhileOtherRowsAreHidden)
{
    Outline.Nodes.AddNode(TRealRow(3), 3);
    Outline.Nodes.AddNode(TRealRow(6), 3);
    // A filter hid row 1: shown and real rows differ from there on.
    Host.HideRealRows({TRealRow(1)});
    EXPECT_TRUE(Outline.Folding.ContractAll());
    // Node 3 hides rows 4 and 5 and node 6 hides rows 7 and 8, while row 1 stays hidden.
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 2, 3, 6, 9}));
    EXPECT_EQ(Host.Passes, 2);

    EXPECT_TRUE(Outline.Folding.ExpandAll());
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(Outline.Nodes.NodeAt(TRealRow(3))->GetCellBoolean());
    EXPECT_FALSE(Outline.Nodes.NodeAt(TRealRow(6))->GetCellBoolean());

    EXPECT_TRUE(Outline.Folding.ContractNode(TRealRow(6)));
    // Removing every node shows node 6's rows 7 and 8 but not row 1, and clears every level.
    Outline.RemoveAllNodes();
    EXPECT_EQ(Outline.Nodes.NumNodes(), 0);
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Levels(), std::vector<int>(10, 0));
}

TEST_F(OutlineTest, RowsWithoutANodeChangeNothing)
{
    Outline.Nodes.AddNode(TRealRow(1), 3);
    // Row 5 is no node, so setting its span and sub-node count, contracting it and setting its
    // state are expected to change nothing, and its span reads -1.
    Outline.Nodes.SetNodeSpan(TShownRow(5), 4);
    Outline.Nodes.UpdateSubNodeCount(TShownRow(5), 1);
    EXPECT_TRUE(Outline.Folding.ContractNode(TRealRow(5)));
    EXPECT_TRUE(Outline.Folding.SetNodeState(TShownRow(5), true));
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(TShownRow(5)), -1);
    EXPECT_EQ(Outline.Nodes.GetSubNodeCount(TShownRow(5)), 0);
    EXPECT_FALSE(Outline.Nodes.GetNodeState(TShownRow(5)));
    EXPECT_EQ(Outline.Nodes.GetNodeLevel(TShownRow(-1)), -1);
    EXPECT_EQ(Host.RowCount(), 10);
    // Rows 10 and -1 lie outside the ten rows, so neither call adds a node.
    Outline.Nodes.AddNode(TRealRow(10), 2);
    Outline.Nodes.AddNode(TRealRow(-1), 2);
    EXPECT_EQ(Outline.Nodes.NumNodes(), 1);
}

TEST_F(OutlineTest, SpanTypesFollowTheLevels)
{
    Outline.Nodes.AddNode(TRealRow(1), 3);
    Host.Rows[5].Level = 0;
    struct Case {
        int Row;
        int Type;
    };
    for (const Case& C : {Case{1, 0}, Case{2, 2}, Case{3, 1}, Case{4, 2}, Case{9, 1}})
        EXPECT_EQ(Outline.Nodes.GetNodeSpanType(TShownRow(C.Row)), C.Type) << "row " << C.Row;
}

TEST_F(OutlineTest, IndentFollowsLevelAndRecord)
{
    EXPECT_EQ(Outline.Nodes.GetNodeIndent(TShownRow(2)), 0);
    Outline.Nodes.AddNode(TRealRow(1), 4);
    Outline.Nodes.AddNode(TRealRow(2), 2);
    Host.Node.SetNodeIndent(10);
    // With a 10-pixel indent, row 3, inside both nodes, has level 2 and gets 20; row 4, inside
    // node 1 only, gets 10; row 6, inside none, gets 0.
    EXPECT_EQ(Outline.Nodes.GetNodeIndent(TShownRow(3)), 20);
    EXPECT_EQ(Outline.Nodes.GetNodeIndent(TShownRow(4)), 10);
    EXPECT_EQ(Outline.Nodes.GetNodeIndent(TShownRow(6)), 0);
    EXPECT_TRUE(Outline.Nodes.HasNodes());
}

TEST_F(OutlineTest, ExpandCellsAnswerThroughTheirBaseCell)
{
    Host.Rows[2].Height = 18;
    // Row 2 is 18 high, and the expand cell is expected to hold that height as its index and 60 as
    // its angle.
    Outline.Expands.AddExpand(TRealCol(1), TShownRow(2), 60);
    // Cells 1 and 2 of row 2 are one block.
    Host.Blocks[{1, 2}] = {1, 0};
    const TCellGraphic* Cell = Host.CellObject(TRealCol(1), TShownRow(2));
    ASSERT_NE(Cell, nullptr);
    EXPECT_EQ(Cell->GetCellIndex(), 18);
    EXPECT_EQ(Cell->GetCellAngle(), 60);
    // Queries through column 2 reach column 1's expand by way of the block, and toggling there
    // sets the state read back from column 1.
    EXPECT_TRUE(Outline.Expands.HasExpand(TRealCol(2), TShownRow(2)));
    EXPECT_FALSE(Outline.Expands.GetExpandState(TRealCol(2), TShownRow(2)));
    EXPECT_TRUE(Outline.Expands.ToggleExpand(TRealCol(2), TShownRow(2)));
    EXPECT_TRUE(Outline.Expands.GetExpandState(TRealCol(1), TShownRow(2)));
    EXPECT_FALSE(Outline.Expands.ToggleExpand(TRealCol(1), TShownRow(2)));
    EXPECT_FALSE(Outline.Expands.ToggleExpand(TRealCol(0), TShownRow(0)));

    Outline.Expands.RemoveExpand(TRealCol(1), TShownRow(2));
    EXPECT_FALSE(Outline.Expands.HasExpand(TRealCol(1), TShownRow(2)));
    Outline.Nodes.AddNode(TRealRow(3), 2);
    Outline.Expands.RemoveExpand(TRealCol(0), TShownRow(3));
    EXPECT_TRUE(Outline.Nodes.IsNode(TShownRow(3)));
}

TEST(NodeGlyphHitTest, TheClickFindsTheGlyphWhereItIsDrawn)
{
    struct Case {
        TNodeType Type;
        int Level;
        bool Contracted;
        bool RightToLeft;
        int X;
        bool On;
    };
    // A 50-pixel cell at x 0, or at x 350 as a right-to-left screen shows it. With a 12-pixel
    // indent the glyph's column of level L starts at 12 L - 10: the XP box and the boxes stand 4
    // pixels in, [12 L - 6, 12 L + 4) for XP, one pixel narrower for the flat box's frame and two
    // for the 3-D box; the leaf arrow and the own glyphs start at the column. Right to left the
    // same spans count from the cell's right edge, 400.
    const Case Cases[] = {
        {cnXP, 1, false, false, 5, false},    {cnXP, 1, false, false, 6, true},
        {cnXP, 1, false, false, 15, true},    {cnXP, 1, false, false, 16, false},
        {cnXP, 2, false, false, 17, false},   {cnXP, 2, false, false, 18, true},
        {cnXP, 2, false, false, 27, true},    {cnXP, 2, false, false, 28, false},
        {cnXP, 3, true, false, 30, true},     {cnXP, 3, true, false, 29, false},
        {cnFlat, 1, false, false, 14, true},  {cnFlat, 1, false, false, 15, false},
        {cn3D, 1, false, false, 13, true},    {cn3D, 1, false, false, 14, false},
        {cn3D, 1, false, false, 5, false},    {cnLeaf, 1, false, false, 2, true},
        {cnLeaf, 1, false, false, 1, false},  {cnLeaf, 1, false, false, 14, false},
        {cnXP, 1, false, true, 394, false},   {cnXP, 1, false, true, 393, true},
        {cnXP, 1, false, true, 384, true},    {cnXP, 1, false, true, 383, false},
        {cnXP, 2, false, true, 381, true},    {cnXP, 2, false, true, 382, false},
        {cnXP, 2, false, true, 372, true},    {cnXP, 2, false, true, 371, false},
        {cnLeaf, 1, false, true, 397, true},  {cnLeaf, 1, false, true, 398, false},
        {cnLeaf, 1, false, true, 386, true},  {cnLeaf, 1, false, true, 385, false},
    };
    TCellNode Node;
    for (const Case& C : Cases) {
        Node.SetNodeType(C.Type);
        // Right to left, XP level 1's span [6, 16) becomes [384, 394), counted from the right edge
        // at 400, so 393 is on and 394 is off.
        const plat::TRect Cell = C.RightToLeft ? plat::TRect{350, 40, 400, 60} : plat::TRect{0, 40, 50, 60};
        EXPECT_EQ(IsOnNodeGlyph(Node, {Cell, C.Level, C.Contracted, C.RightToLeft, C.X}), C.On)
            << "type " << C.Type << " level " << C.Level << " x " << C.X << (C.RightToLeft ? " rtl" : "");
    }
}

TEST(NodeGlyphHitTest, OwnGlyphsSetTheWidthByTheNodesState)
{
    TCellNode Node;
    Node.SetNodeType(cnGlyph);
    const plat::TRect Cell{0, 0, 50, 20};
    // Without both glyphs the box stands in their place: [6, 14).
    plat::TBitmap Wide;
    Wide.SetSize(16, 16);
    Node.SetExpandGlyph(Wide);
    EXPECT_TRUE(IsOnNodeGlyph(Node, {Cell, 1, false, false, 13}));
    EXPECT_FALSE(IsOnNodeGlyph(Node, {Cell, 1, false, false, 14}));
    // With both, the glyph of the state shows from the column's start, 2: the expanded node's
    // 16 pixels wide, the contracted node's 8.
    plat::TBitmap Narrow;
    Narrow.SetSize(8, 16);
    Node.SetContractGlyph(Narrow);
    // x 1 lies left of the column's start at 2.
    EXPECT_FALSE(IsOnNodeGlyph(Node, {Cell, 1, false, false, 1}));
    EXPECT_TRUE(IsOnNodeGlyph(Node, {Cell, 1, false, false, 17}));
    EXPECT_FALSE(IsOnNodeGlyph(Node, {Cell, 1, false, false, 18}));
    EXPECT_TRUE(IsOnNodeGlyph(Node, {Cell, 1, true, false, 9}));
    EXPECT_FALSE(IsOnNodeGlyph(Node, {Cell, 1, true, false, 10}));
}

}  // namespace
}  // namespace skelda::grid
