#include "grid/model/outline/TOutline.h"
#include "tests/grid/model/outline/FakeOutlineHost.h"

#include "platform/graphics/TBitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace skelda::grid {
namespace {

using testing::TFakeOutlineHost;

class OutlineTest : public ::testing::Test {
protected:
    explicit OutlineTest(int ARows = 10) : Host(3, ARows), Outline(Host) {}

    std::vector<int> Levels() const
    {
        std::vector<int> Result;
        for (const auto& Row : Host.Rows)
            Result.push_back(Row.Level.value_or(0));
        return Result;
    }

    TFakeOutlineHost Host;
    TOutline Outline;
};

TEST_F(OutlineTest, NodeOverThreeRowsContractsAndExpands)
{
    Outline.Nodes.AddNode(1, 3);
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Outline.Nodes.IsNode(1));
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(1), 3);
    EXPECT_EQ(Outline.Nodes.GetNodeLevel(1), 1);
    EXPECT_EQ(Outline.Nodes.GetNodeLevel(2), -1);
    EXPECT_EQ(Outline.Nodes.NumNodes(), 1);
    EXPECT_EQ(Host.CurrentCol(), 1);

    Outline.Folding.ContractNode(1);
    EXPECT_EQ(Host.RowCount(), 8);
    EXPECT_EQ(Host.RowCount() + Host.NumHiddenRows(), 10);
    EXPECT_TRUE(Outline.Nodes.GetNodeState(1));
    EXPECT_EQ(Host.Passes, 1);

    Outline.Folding.ExpandNode(1);
    EXPECT_EQ(Host.RowCount(), 10);
    EXPECT_FALSE(Outline.Nodes.GetNodeState(1));
}

TEST_F(OutlineTest, OuterContractionTakesOverInnerOneAndExpandsAll)
{
    Outline.Nodes.AddNode(1, 6);  // rows 1 .. 6
    Outline.Nodes.AddNode(2, 3);  // rows 2 .. 4
    Outline.Folding.ContractNode(2);
    ASSERT_EQ(Host.RowCount(), 8);
    Outline.Folding.ContractNode(1);
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 1, 7, 8, 9}));
    EXPECT_FALSE(Outline.Nodes.NodeAt(2)->GetCellBoolean());

    Outline.Folding.ExpandNode(1);
    EXPECT_EQ(Host.RowCount(), 10);
    EXPECT_FALSE(Outline.Nodes.GetNodeState(2));
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 2, 2, 2, 1, 1, 0, 0, 0}));
}

TEST_F(OutlineTest, SpanZeroReachesToTheNextNodeAndSpansAreCut)
{
    Outline.Nodes.AddNode(2, 0);
    Outline.Nodes.AddNode(6, 50);
    // A span-0 node counts its own row only; a span past the end stops at the last row.
    EXPECT_EQ(Levels(), (std::vector<int>{0, 0, 1, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(6), 4);

    Outline.Folding.ContractNode(2);
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 1, 2, 6, 7, 8, 9}));
    Outline.Folding.ContractNode(6);
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 1, 2, 6}));

    // Removing a node shows its rows and gives the levels back.
    Outline.RemoveNode(2);
    Outline.RemoveNode(6);
    EXPECT_EQ(Host.RowCount(), 10);
    EXPECT_EQ(Levels(), std::vector<int>(10, 0));
    EXPECT_EQ(Outline.Nodes.NumNodes(), 0);
}

TEST_F(OutlineTest, ParentRowIsTheInnermostOwningNode)
{
    Outline.Nodes.AddNode(1, 8);  // rows 1 .. 8
    Outline.Nodes.AddNode(2, 3);  // rows 2 .. 4
    Outline.Nodes.AddNode(5, 2);  // rows 5 .. 6
    struct Case {
        int Row;
        int Parent;
    };
    for (const Case& C : {Case{0, -1}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{5, 1}, Case{6, 5},
                          Case{7, 1}, Case{8, 1}, Case{9, -1}})
        EXPECT_EQ(Outline.Rows.GetParentRow(C.Row), C.Parent) << "row " << C.Row;

    // Contracted, display rows show real rows 0 1 2 5 6 7 8 9.
    Outline.Folding.ContractNode(2);
    EXPECT_EQ(Outline.Rows.GetParentRow(3), 1);
    EXPECT_EQ(Outline.Rows.GetParentRow(4), 3);
    EXPECT_EQ(Outline.Rows.GetParentRow(7), -1);
}

TEST_F(OutlineTest, ExpandOneContractsTheOtherNodes)
{
    Host.Node.SetExpandOne(true);
    Outline.Nodes.AddNode(1, 3);
    Outline.Nodes.AddNode(5, 3);
    Outline.Folding.ContractNode(5);
    Outline.Folding.ExpandNode(5);
    EXPECT_TRUE(Outline.Nodes.NodeAt(1)->GetCellBoolean());
    EXPECT_FALSE(Outline.Nodes.NodeAt(5)->GetCellBoolean());
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 1, 4, 5, 6, 7, 8, 9}));
}

TEST_F(OutlineTest, ChildRowAtZeroTakesTheNodeRowsTexts)
{
    Outline.Nodes.AddNode(1, 3);
    Host.SetStoredText(1, 1, "group");
    Host.SetCellTag(1, 1, 7);
    Outline.Rows.InsertChildRow(1, 0);
    EXPECT_EQ(Host.RowCount(), 11);
    EXPECT_EQ(Host.StoredText(1, 1), "");
    EXPECT_EQ(Host.StoredText(1, 2), "group");
    EXPECT_EQ(Host.CellTag(1, 2), 7);
    EXPECT_EQ(Host.CellTag(1, 1), 0);
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(1), 4);
    // The shown count of the group's rows stays: span - sub-nodes - 1.
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(1) - Outline.Nodes.GetSubNodeCount(1) - 1, 2);
    EXPECT_EQ(Host.RowLevel(2), 1);
}

TEST_F(OutlineTest, ChildRowsResizeEveryAncestorAndTheWalkEnds)
{
    Outline.Nodes.AddNode(1, 6);  // rows 1 .. 6
    Outline.Nodes.AddNode(2, 3);  // rows 2 .. 4
    Outline.Folding.ContractNode(2);
    Outline.Rows.InsertChildRow(3, 1);
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(2), 4);
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(1), 7);
    EXPECT_FALSE(Outline.Nodes.GetNodeState(2));
    EXPECT_EQ(Host.RowLevel(4), 2);

    Outline.Rows.RemoveChildRow(4);
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(2), 3);
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(1), 6);
    EXPECT_EQ(Host.RowCount(), 10);

    // Overlapping spans give row 6 a node of level 2 that no lower node owns: it is its own
    // parent, and the walk up its ancestors stops there.
    Outline.Nodes.AddNode(5, 2);
    Outline.Nodes.AddNode(6, 1);
    ASSERT_EQ(Outline.Nodes.GetNodeLevel(6), 3);
    ASSERT_EQ(Outline.Rows.GetParentRow(6), 5);
    Outline.Nodes.AddNode(8, 1);
    Host.SetRowLevel(8, 2);
    ASSERT_EQ(Outline.Rows.GetParentRow(8), 8);
    Outline.Rows.InsertChildRow(8, 1);
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(8), 2);
    EXPECT_EQ(Host.RowCount(), 11);
}

TEST_F(OutlineTest, AllNodesTakeRealRowsWhileOtherRowsAreHidden)
{
    Outline.Nodes.AddNode(3, 3);
    Outline.Nodes.AddNode(6, 3);
    // A filter hid row 1: display and real rows differ from there on.
    Host.HideRealRows({1});
    Outline.Folding.ContractAll();
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 2, 3, 6, 9}));
    EXPECT_EQ(Host.Passes, 2);

    Outline.Folding.ExpandAll();
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(Outline.Nodes.NodeAt(3)->GetCellBoolean());
    EXPECT_FALSE(Outline.Nodes.NodeAt(6)->GetCellBoolean());

    Outline.Folding.ContractNode(6);
    Outline.RemoveAllNodes();
    EXPECT_EQ(Outline.Nodes.NumNodes(), 0);
    EXPECT_EQ(Host.ShownRows(), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Levels(), std::vector<int>(10, 0));
}

TEST_F(OutlineTest, RowsWithoutANodeChangeNothing)
{
    Outline.Nodes.AddNode(1, 3);
    Outline.Nodes.SetNodeSpan(5, 4);
    Outline.Nodes.UpdateSubNodeCount(5, 1);
    Outline.Folding.ContractNode(5);
    Outline.Folding.SetNodeState(5, true);
    EXPECT_EQ(Outline.Nodes.GetNodeSpan(5), -1);
    EXPECT_EQ(Outline.Nodes.GetSubNodeCount(5), 0);
    EXPECT_FALSE(Outline.Nodes.GetNodeState(5));
    EXPECT_EQ(Outline.Nodes.GetNodeLevel(-1), -1);
    EXPECT_EQ(Host.RowCount(), 10);
    Outline.Nodes.AddNode(10, 2);
    Outline.Nodes.AddNode(-1, 2);
    EXPECT_EQ(Outline.Nodes.NumNodes(), 1);
}

TEST_F(OutlineTest, SpanTypesFollowTheLevels)
{
    Outline.Nodes.AddNode(1, 3);
    Host.Rows[5].Level = 0;
    struct Case {
        int Row;
        int Type;
    };
    for (const Case& C : {Case{1, 0}, Case{2, 2}, Case{3, 1}, Case{4, 2}, Case{9, 1}})
        EXPECT_EQ(Outline.Nodes.GetNodeSpanType(C.Row), C.Type) << "row " << C.Row;
}

TEST_F(OutlineTest, IndentFollowsLevelAndRecord)
{
    EXPECT_EQ(Outline.Nodes.GetNodeIndent(2), 0);
    Outline.Nodes.AddNode(1, 4);
    Outline.Nodes.AddNode(2, 2);
    Host.Node.SetNodeIndent(10);
    EXPECT_EQ(Outline.Nodes.GetNodeIndent(3), 20);
    EXPECT_EQ(Outline.Nodes.GetNodeIndent(4), 10);
    EXPECT_EQ(Outline.Nodes.GetNodeIndent(6), 0);
    EXPECT_TRUE(Outline.Nodes.HasNodes());
}

TEST_F(OutlineTest, ExpandCellsAnswerThroughTheirBaseCell)
{
    Host.Rows[2].Height = 18;
    Outline.Expands.AddExpand(1, 2, 60);
    Host.Merged[{2, 2}] = {1, 2};
    const TCellGraphic* Cell = Host.CellObject(1, 2);
    ASSERT_NE(Cell, nullptr);
    EXPECT_EQ(Cell->GetCellIndex(), 18);
    EXPECT_EQ(Cell->GetCellAngle(), 60);
    EXPECT_TRUE(Outline.Expands.HasExpand(2, 2));
    EXPECT_FALSE(Outline.Expands.GetExpandState(2, 2));
    EXPECT_TRUE(Outline.Expands.ToggleExpand(2, 2));
    EXPECT_TRUE(Outline.Expands.GetExpandState(1, 2));
    EXPECT_FALSE(Outline.Expands.ToggleExpand(1, 2));
    EXPECT_FALSE(Outline.Expands.ToggleExpand(0, 0));

    Outline.Expands.RemoveExpand(1, 2);
    EXPECT_FALSE(Outline.Expands.HasExpand(1, 2));
    Outline.Nodes.AddNode(3, 2);
    Outline.Expands.RemoveExpand(0, 3);
    EXPECT_TRUE(Outline.Nodes.IsNode(3));
}

TEST(NodeGlyphHitTest, LeftToRightAndRightToLeft)
{
    struct Case {
        TNodeType Type;
        int Level;
        int X;
        bool RightToLeft;
        bool On;
    };
    // Left to right: M + (L - 1) * 12 < X < W + L * 12. Right to left in a 400-pixel grid with a
    // 17-pixel bar: 400 - L * 12 - 2 - W <= X + 17 < 400 - (L - 1) * 12.
    const Case Cases[] = {
        {cnXP, 1, 4, false, false},    {cnXP, 1, 5, false, true},    {cnXP, 1, 15, false, true},
        {cnXP, 1, 16, false, false},   {cnXP, 2, 16, false, false},  {cnXP, 2, 17, false, true},
        {cn3D, 1, 1, false, true},     {cn3D, 1, 17, false, true},   {cn3D, 1, 18, false, false},
        {cnLeaf, 1, 2, false, false},  {cnLeaf, 1, 19, false, true}, {cnFlat, 1, 5, false, true},
        {cnXP, 1, 365, true, true},    {cnXP, 1, 364, true, false},  {cnXP, 1, 382, true, true},
        {cnXP, 1, 383, true, false},   {cnXP, 2, 353, true, true},   {cnXP, 2, 371, true, false},
        {cnLeaf, 1, 361, true, true},  {cnLeaf, 1, 360, true, false},
    };
    TCellNode Node;
    for (const Case& C : Cases) {
        Node.SetNodeType(C.Type);
        EXPECT_EQ(IsOnNodeGlyph(Node, {C.Level, C.X, C.RightToLeft, 400, 17}), C.On)
            << "type " << C.Type << " level " << C.Level << " x " << C.X << (C.RightToLeft ? " rtl" : "");
    }
}

TEST(NodeGlyphHitTest, OwnGlyphsSetTheWidth)
{
    TCellNode Node;
    Node.SetNodeType(cnGlyph);
    // Without a glyph: margin 0, half width 0: 0 < X < 12.
    EXPECT_TRUE(IsOnNodeGlyph(Node, {1, 1, false, 400, 0}));
    EXPECT_FALSE(IsOnNodeGlyph(Node, {1, 12, false, 400, 0}));
    plat::TBitmap Glyph;
    Glyph.SetSize(16, 16);
    Node.SetExpandGlyph(Glyph);
    // Margin 2, half width 8: 2 < X < 20.
    EXPECT_FALSE(IsOnNodeGlyph(Node, {1, 2, false, 400, 0}));
    EXPECT_TRUE(IsOnNodeGlyph(Node, {1, 19, false, 400, 0}));
    EXPECT_FALSE(IsOnNodeGlyph(Node, {1, 20, false, 400, 0}));
}

}  // namespace
}  // namespace skelda::grid
