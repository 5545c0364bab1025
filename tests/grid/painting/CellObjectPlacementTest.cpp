// Where a cell object stands beside its text: the first placement of every kind and the second
// one of the check kinds.

#include "grid/painting/CellObjectPlacement.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

// A 100 x 30 object rectangle; a text of 20 pixels takes 22 with its margin.
constexpr plat::TRect R{10, 0, 110, 30};

// R runs from x = 10 to 110. Centring a 10-wide object gives 55..65. A 120-wide object starts 1
// pixel in and overflows to 131. Before a right-justified text, the 22 pixels of text plus margin
// leave 110 - 22 = 88 as the right edge. A 200-wide text cannot fit, so the object falls back to
// the left. After a left text it starts at 10 + 22 = 32.
TEST(CellObjectPlacementTest, HorizontalPlaceByObjectAndTextAlignment)
{
    const struct {
        TCellHAlign HAlign;
        plat::TAlignment TextAlign;
        int WidthPx;
        int TextWidthPx;
        int Left;
        int Right;
    } Cases[] = {
        {haLeft, plat::taRightJustify, 10, 20, 11, 21},
        {haRight, plat::taLeftJustify, 10, 20, 99, 109},
        {haCenter, plat::taLeftJustify, 10, 20, 55, 65},
        {haCenter, plat::taLeftJustify, 120, 20, 11, 131},
        {haBeforeText, plat::taLeftJustify, 10, 20, 11, 21},
        {haBeforeText, plat::taRightJustify, 10, 20, 78, 88},
        {haBeforeText, plat::taRightJustify, 10, 0, 100, 110},
        {haBeforeText, plat::taCenter, 10, 20, 44, 54},
        {haBeforeText, plat::taRightJustify, 10, 200, 11, 21},
        {haAfterText, plat::taLeftJustify, 10, 20, 32, 42},
        {haAfterText, plat::taRightJustify, 10, 20, 99, 109},
        {haAfterText, plat::taCenter, 10, 20, 66, 76},
        {haFull, plat::taCenter, 10, 20, 10, 110},
    };
    for (const auto& c : Cases) {
        // The fields are: the rectangle, the object's width, its height of 8, the text width, and
        // the three alignments.
        const plat::TRect G = PlaceCellObject({R, c.WidthPx, 8, c.TextWidthPx, c.HAlign, vaTop, c.TextAlign});
        EXPECT_EQ(G.Left, c.Left) << c.HAlign << "/" << c.TextAlign << " W " << c.WidthPx << " TW " << c.TextWidthPx;
        EXPECT_EQ(G.Right, c.Right) << c.HAlign << "/" << c.TextAlign << " W " << c.WidthPx;
    }
}

// Objects sit 1 pixel in from top or bottom. Centring gives (30 - 8) / 2 + 0 = 11..19. An object
// of 40, taller than R, starts at 1 and overflows to 41. Under the text, 8 pixels fill up to 30.
// vaFull takes all of 0..30.
TEST(CellObjectPlacementTest, VerticalPlace)
{
    const struct {
        TCellVAlign VAlign;
        int HeightPx;
        int Top;
        int Bottom;
    } Cases[] = {
        {vaTop, 8, 1, 9},       {vaAboveText, 8, 1, 9},  {vaBottom, 8, 21, 29}, {vaCenter, 8, 11, 19},
        {vaCenter, 40, 1, 41},  {vaUnderText, 8, 22, 30}, {vaFull, 8, 0, 30},
    };
    for (const auto& c : Cases) {
        const plat::TRect G = PlaceCellObject({R, 10, c.HeightPx, 0, haLeft, c.VAlign, plat::taLeftJustify});
        EXPECT_EQ(G.Top, c.Top) << c.VAlign << " H " << c.HeightPx;
        EXPECT_EQ(G.Bottom, c.Bottom) << c.VAlign << " H " << c.HeightPx;
    }
}

// Boxes are 15 wide. A centred 22-pixel text spans 49..71, so a box directly left of it starts at
// 34. The data kinds' text is their state, so they centre alone at 10 + (100 - 15) / 2 = 52, or
// stand at the right edge 110 - 15 - 1 = 94.
TEST(CellObjectPlacementTest, CheckKindsStandBeforeTheTextOrAtTheEdgeTheirStateTextLeaves)
{
    const struct {
        TCellType Kind;
        plat::TAlignment TextAlign;
        int TextWidthPx;
        int Left;
    } Cases[] = {
        {ctCheckBox, plat::taLeftJustify, 20, 11},
        // Directly left of a right-aligned text: 15 + 22 + 1 pixels from the right edge.
        {ctCheckBox, plat::taRightJustify, 20, 72},
        {ctRadioButton, plat::taRightJustify, 20, 72},
        {ctDataCheckBox, plat::taRightJustify, 20, 94},
        {ctVirtCheckBox, plat::taRightJustify, 20, 94},
        {ctRowCheckBox, plat::taRightJustify, 20, 94},
        {ctCheckBox, plat::taCenter, 20, 34},
        {ctCheckBox, plat::taCenter, 0, 52},
        {ctDataCheckBox, plat::taCenter, 20, 52},
        {ctCheckBox, plat::taRightJustify, 200, 11},
        {ctTriStateCheckBox, plat::taCenter, 200, 11},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(CheckBoxLeft(c.Kind, R, 15, c.TextWidthPx, c.TextAlign), c.Left)
            << c.Kind << "/" << c.TextAlign << " TW " << c.TextWidthPx;
}

// The arguments are the kind, the object's alignment, the cell's alignment and the grid's
// alignment. A cell alignment that differs from the grid's replaces the object's, and an equal one
// leaves it. Kinds other than the check kinds keep their own.
TEST(CellObjectPlacementTest, ACheckKindTakesItsCellsOwnVerticalAlignmentWhereItDiffersFromTheGrids)
{
    EXPECT_EQ(CheckKindVAlign(ctCheckBox, vaTop, vtaBottom, vtaTop), vaBottom);
    EXPECT_EQ(CheckKindVAlign(ctRadioButton, vaTop, vtaCenter, vtaTop), vaCenter);
    EXPECT_EQ(CheckKindVAlign(ctCheckBox, vaBottom, vtaTop, vtaTop), vaBottom);
    EXPECT_EQ(CheckKindVAlign(ctButton, vaTop, vtaBottom, vtaTop), vaTop);
}

}  // namespace
}  // namespace skelda::grid
