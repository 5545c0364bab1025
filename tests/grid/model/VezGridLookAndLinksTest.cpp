/*
 * Tests how writes to the grid's look, node and URL settings decide repaints, and how display text
 * and line counts come out. A grid subclass counts each Invalidate call, so a write's effect is
 * read as the change in that count. The look tests also check which fixed gradient colours reach
 * the grid. The other tests check the sort indicator row, anchoring of links in display text, and
 * the maximum line count of a row over its displayed columns.
 */
#include "VezGridTesting.h"

#include "grid/settings/TCellNode.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TSortSettings.h"
#include "platform/graphics/TBitmap.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Counts Invalidate calls and still runs the base's, so every repaint the grid asks for is both
// counted and done.
class TRepaintCountingGrid : public TVezEzuzorEvad {
public:
    using TVezEzuzorEvad::TVezEzuzorEvad;
    void Invalidate() override
    {
        ++Repaints;
        TVezEzuzorEvad::Invalidate();
    }
    int Repaints = 0;
};

TEST_F(VezGridTest, ControlLookWritesRepaintAsTheirSettingsSay)
{
    auto* counting = new TRepaintCountingGrid(form);
    TControlLook& look = counting->ControlLook();
    plat::TBitmap glyph;
    glyph.SetSize(4, 4);
    TControlLook other;
    // Each case pairs one write with the repaints it should cause; 0 means the write is only
    // stored.
    const struct {
        const char* Name;
        std::function<void()> Write;
        int Repaints;
    } cases[] = {
        {"CheckSize unchanged", [&] { look.SetCheckSize(look.GetCheckSize()); }, 1},
        {"ControlStyle", [&] { look.SetControlStyle(csFlat); }, 1},
        {"CommentColor", [&] { look.SetCommentColor(plat::clNone); }, 1},
        {"CheckedGlyph", [&] { look.SetCheckedGlyph(glyph); }, 1},
        {"ProgressXP", [&] { look.SetProgressXP(true); }, 1},
        {"Assign", [&] { counting->SetControlLook(other); }, 1},
        {"FixedGradientFrom, through the grid's setter", [&] { look.SetFixedGradientFrom(plat::clRed); }, 1},
        {"FixedGradientFrom none", [&] { look.SetFixedGradientFrom(plat::clNone); }, 0},
        {"FixedGradientHoverFrom, stored", [&] { look.SetFixedGradientHoverFrom(plat::clRed); }, 0},
        {"DropDownCount", [&] { look.SetDropDownCount(3); }, 0},
        {"CheckAlwaysActive", [&] { look.SetCheckAlwaysActive(true); }, 0},
        {"ProgressBorderColor", [&] { look.SetProgressBorderColor(plat::clRed); }, 0},
    };
    // The count is zeroed before each write, but all writes hit the same look in order, so a case
    // sees what earlier cases left behind.
    for (const auto& c : cases) {
        counting->Repaints = 0;
        c.Write();
        EXPECT_EQ(counting->Repaints, c.Repaints) << c.Name;
    }
}

TEST_F(VezGridTest, NodeLookChangesRepaintWhereTheOutlineShowsThem)
{
    auto* counting = new TRepaintCountingGrid(form);
    TCellNode& node = counting->CellNode();
    const struct {
        const char* Name;
        std::function<void()> Write;
        int Repaints;
    } cases[] = {
        {"NodeType", [&] { node.SetNodeType(cnLeaf); }, 1},
        {"NodeType unchanged", [&] { node.SetNodeType(cnLeaf); }, 0},
        {"NodeIndent", [&] { node.SetNodeIndent(20); }, 1},
        {"ShowTree", [&] { node.SetShowTree(false); }, 1},
        {"TreeColor", [&] { node.SetTreeColor(plat::clRed); }, 1},
        {"Color", [&] { node.SetColor(plat::clRed); }, 0},
        {"ExpandOne", [&] { node.SetExpandOne(true); }, 0},
    };
    for (const auto& c : cases) {
        counting->Repaints = 0;
        c.Write();
        EXPECT_EQ(counting->Repaints, c.Repaints) << c.Name;
    }
}

TEST_F(VezGridTest, TheSortIndicatorRowNeedsShowAndMoreThanOneNormalRow)
{
    grid->SetColCount(4);
    grid->SetRowCount(5);
    // With 5 rows and 2 fixed, sort row 1 is the last fixed row, so cell (2,1) shows the indicator
    // and (2,0) does not.
    grid->SetFixedRows(2);
    grid->SortSettings().SetRow(1);
    grid->SortSettings().SetShow(true);
    EXPECT_TRUE(grid->IsSortIndicatorCell(2, 1));
    EXPECT_FALSE(grid->IsSortIndicatorCell(2, 0));
    // A block reaching down into the sort row counts with its last row.
    grid->MergeCells(3, 0, 1, 2);
    // The block spans rows 0 and 1 of column 3, so its base cell in row 0 counts because the block
    // ends in the sort row.
    EXPECT_TRUE(grid->IsSortIndicatorCell(3, 0));
    grid->SortSettings().SetShow(false);
    EXPECT_FALSE(grid->IsSortIndicatorCell(2, 1));
    grid->SortSettings().SetShow(true);
    // 3 rows minus 2 fixed leaves one normal row, which is too few for the indicator.
    grid->SetRowCount(3);
    EXPECT_FALSE(grid->IsSortIndicatorCell(2, 1)) << "one normal row";
}

TEST_F(VezGridTest, ControlLookPassesFixedGradientsOnToTheGrid)
{
    // A new grid's ZOR gradient colours match its look's defaults before any write.
    EXPECT_EQ(grid->GetZORGradientHoverFrom(), plat::clGray) << "a new grid agrees with its look";
    EXPECT_EQ(grid->GetZORGradientDownBorder(), plat::clGray);
    EXPECT_EQ(grid->GetZORGradientHoverMirrorTo(), plat::clNone);

    TControlLook& look = grid->ControlLook();
    const plat::TColor from = grid->GetZORGradientFrom();
    look.SetFixedGradientFrom(plat::clNone);
    EXPECT_EQ(grid->GetZORGradientFrom(), from) << "no colour keeps the grid's";
    look.SetFixedGradientFrom(plat::clRed);
    look.SetFixedGradientMirrorTo(plat::clNone);
    look.SetFixedGradientHoverBorder(plat::clBlue);
    look.SetFixedGradientDownTo(plat::clLime);
    EXPECT_EQ(grid->GetZORGradientFrom(), plat::clRed);
    EXPECT_EQ(grid->GetZORGradientMirrorTo(), plat::clNone);
    EXPECT_EQ(grid->GetZORGradientHoverBorder(), plat::clBlue);
    EXPECT_EQ(grid->GetZORGradientDownTo(), plat::clLime);

    // A copied look keeps its colours to itself.
    TControlLook source;
    source.SetFixedGradientFrom(plat::clYellow);
    source.SetFixedGradientTo(plat::clBlue);
    // The look takes the source's colours, but the grid's colour stays red, so assigning a whole
    // look does not pass its gradients on.
    grid->SetControlLook(source);
    EXPECT_EQ(look.GetFixedGradientFrom(), plat::clYellow);
    EXPECT_EQ(look.GetFixedGradientTo(), plat::clBlue);
    EXPECT_EQ(grid->GetZORGradientFrom(), plat::clRed);
}

TEST_F(VezGridTest, URLShowInTextAnchorsTheFirstKindOfLinkFoundInTheDisplayText)
{
    auto* counting = new TRepaintCountingGrid(form);
    counting->SetURLShowInText(true);
    // Zeroed after the first write, so the repeated true is measured alone.
    counting->Repaints = 0;
    counting->SetURLShowInText(true);
    EXPECT_EQ(counting->Repaints, 0) << "unchanged";
    counting->SetURLShowInText(false);
    EXPECT_EQ(counting->Repaints, 1);

    // The kind of link decides, not its place in the text: http wins over an earlier www, and www
    // over an earlier ftp. Only the chosen link is wrapped, the anchor stops before "?q", and
    // angle brackets in the text are escaped.
    const struct {
        std::string Text;
        std::string Shown;
    } cases[] = {
        {"see www.x.org or http://y.org?q", R"(see www.x.org or <a href="http://y.org">http://y.org</a>?q)"},
        {"<i>Mailto:a@b.c</i>", R"(&lt;i&gt;<a href="Mailto:a@b.c">Mailto:a@b.c</a>&lt;/i&gt;)"},
        {"ftp://f.org and www.w.org", R"(ftp://f.org and <a href="www.w.org">www.w.org</a>)"},
        {"no link here", "no link here"},
    };
    for (const auto& c : cases) {
        grid->SetCellText(1, 1, c.Text);
        grid->SetURLShowInText(false);
        EXPECT_EQ(grid->GetCellText(1, 1), c.Text);
        grid->SetURLShowInText(true);
        EXPECT_EQ(grid->GetCellText(1, 1), c.Shown);
    }

    // The event's added text is anchored too, so anchoring runs on the text the event gives back.
    grid->OnGetDisplText = [](plat::TObject*, int, int, std::string& Value) { Value += " nntp://n.org"; };
    grid->SetCellText(1, 1, "news");
    EXPECT_EQ(grid->GetCellText(1, 1), R"(news <a href="nntp://n.org">nntp://n.org</a>)") << "after the event";
}

TEST_F(VezGridTest, MaxRowLinesCountsTheDisplayedColumnsOfMultiLineGrids)
{
    grid->SetColCount(4);
    grid->SetCells(0, 1, "a\rb");
    grid->SetCells(1, 1, "a\rb\rc\rd");
    // CR LF counts as one break, giving column 3 three lines.
    grid->SetCells(3, 1, "a\r\nb\r\nc");
    // Column 4 lies past the 4 columns, and its five lines never raise the maximum above 4.
    grid->SetCells(4, 1, "a\rb\rc\rd\re");
    EXPECT_EQ(grid->GetMaxRowLines(1), 1) << "Multilinecells off";

    grid->SetMultilinecells(true);
    EXPECT_EQ(grid->GetMaxRowLines(1), 4);
    EXPECT_EQ(grid->GetMaxRowLines(2), 1) << "empty row";
    grid->HideColumn(1);
    // With column 1 hidden, the displayed columns are 0, 2 and 3, so the largest is column 3's
    // three lines.
    EXPECT_EQ(grid->GetMaxRowLines(1), 3) << "hidden column left out, the last real one shown";
    grid->SetColCount(1);
    EXPECT_EQ(grid->GetMaxRowLines(1), 2) << "the one column left";
}

}  // namespace
}  // namespace skelda::grid::testing
