/*
 * Checks TGridSizing's line sizing, measuring, fitting and control sizing through TFakeSizingHost.
 * Each test puts texts, objects, angles, blocks and settings into the host and calls one sizing
 * method. It then compares the host's widths or heights with sizes measured by host.TextSize in
 * the same font, so no expectation depends on a particular font's metrics. The fixture is three
 * columns by four rows with one fixed row and column.
 */
#include "grid/model/sizing/TGridSizing.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/model/sizing/FakeSizingHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using testing::TFakeSizingHost;

// No line is hidden here unless a test hides one: a cell's real and shown column are alike.
const TShownCol ShownCol1{1};
const TShownCol ShownCol2{2};
const TRealCol Col1{1};
const TShownRow Row1{1};
const TShownRow Row2{2};

// Three columns by four rows, one fixed row and column, one-pixel lines, no inset.
class SizingTest : public ::testing::Test {
protected:
    SizingTest()
    {
        host.Fixed = {1, 1};
        host.Settings.XYOffset = {0, 0};
    }

    // Declared first, so the UI environment exists before the host's font and bitmap are built.
    plat::testing::UiTestEnvironment ui;
    TFakeSizingHost host{3, 4};
    // Built after host, which it holds for its whole life.
    TGridSizing sizing{host};
};

TEST_F(SizingTest, ColumnTakesWidestTextWithInsetsLinesAndGrowOnly)
{
    host.Texts[{1, 1}] = "short";
    host.Texts[{1, 2}] = "a much longer text";
    const int Text = host.TextSize("a much longer text").cx;
    struct Case {
        plat::TPoint Offset;
        bool TopLeftOnly;
        int LineWidth;
        bool GrowOnly;
        int StartWidth;
        int Expected;
    };
    // The expected width is text + 2 + two lines + inset on both sides, or on one side only when
    // XYOffsetTopLeftOnly is set. For example, offset 3 with one-pixel lines gives Text + 6 + 2 +
    // 2. A wider line width adds twice its width.
    const Case Cases[] = {
        {{0, 0}, false, 1, false, 300, Text + 2 + 2},
        {{3, 0}, false, 1, false, 300, Text + 6 + 2 + 2},
        {{3, 0}, true, 1, false, 300, Text + 3 + 2 + 2},
        {{3, 0}, false, 2, false, 300, Text + 6 + 4 + 2},
        // Grow-only leaves a wider column and widens a narrower one.
        {{3, 0}, false, 1, true, 300, 300},
        {{3, 0}, false, 1, true, 10, Text + 6 + 2 + 2},
    };
    for (const Case& C : Cases) {
        host.Settings.XYOffset = C.Offset;
        host.Settings.XYOffsetTopLeftOnly = C.TopLeftOnly;
        host.Settings.SizeGrowOnly = C.GrowOnly;
        host.LineWidth = C.LineWidth;
        // Widths persist between cases, so each case starts from its own width.
        host.Widths[1] = C.StartWidth;
        EXPECT_TRUE(sizing.Lines.AutoSizeCol(ShownCol1, 0));
        EXPECT_EQ(host.Widths[1], C.Expected) << C.Offset.X << " " << C.TopLeftOnly << " " << C.GrowOnly;
    }
}

TEST_F(SizingTest, EveryAutomaticSizeIsClampedAndZeroIsNoLimit)
{
    host.Texts[{1, 1}] = "a";
    host.Texts[{2, 1}] = std::string(60, 'W');
    host.Texts[{1, 2}] = "a\r\na\r\na";
    host.Settings.Multilinecells = true;
    const int Narrow = host.TextSize("a").cx + 4;
    const int Wide = host.TextSize(std::string(60, 'W')).cx + 4;
    const int LineHeight = host.TextSize("gh").cy;
    struct Case {
        int Min;
        int Max;
        int ExpectedNarrow;
        int ExpectedWide;
    };
    // Narrow and Wide are each text + 4 at zero offset. A minimum of 30 raises "a", and a maximum
    // of 200 cuts the 60 Ws. A minimum equal to the maximum leaves both widths as measured.
    for (const Case& C : {Case{30, 200, 30, 200}, Case{0, 0, Narrow, Wide}, Case{30, 0, 30, Wide},
                          Case{50, 50, Narrow, Wide}}) {
        host.Settings.MinColWidth = C.Min;
        host.Settings.MaxColWidth = C.Max;
        EXPECT_TRUE(sizing.Lines.AutoSizeColumns(false, 0));
        EXPECT_EQ(host.Widths[1], C.ExpectedNarrow) << C.Min << ".." << C.Max;
        EXPECT_EQ(host.Widths[2], C.ExpectedWide) << C.Min << ".." << C.Max;
    }
    host.Settings.MaxColWidth = 0;
    host.Settings.MaxRowHeight = 20;
    // Three lines are cut to the 20 px limit.
    sizing.Lines.AutoSizeRow(Row2, 0);
    EXPECT_EQ(host.Heights[2], 20);
    host.Settings.MaxRowHeight = 0;
    sizing.Lines.AutoSizeCells(false, 0, 0);
    EXPECT_EQ(host.Heights[2], 3 * LineHeight);
    // Padding goes on after the content and is clamped too.
    host.Settings.MaxColWidth = 200;
    // The 40 px padding is added after measuring and still cannot pass the 200 px maximum.
    EXPECT_TRUE(sizing.Lines.AutoSizeCol(ShownCol2, 40));
    EXPECT_EQ(host.Widths[2], 200);
}

TEST_F(SizingTest, RowsCountLinesOnlyWithMultilinecells)
{
    host.Texts[{1, 1}] = "one\r\ntwo\r\nthree";
    const int Line = host.TextSize("gh").cy;
    host.Settings.XYOffset = {2, 3};
    for (const bool Multi : {false, true}) {
        host.Settings.Multilinecells = Multi;
        sizing.Lines.AutoSizeRow(Row1, 0);
        // Height is lines × line height, plus the vertical inset twice and 2. The width measures
        // the first line alone, or the widest line when lines are counted.
        EXPECT_EQ(host.Heights[1], (Multi ? 3 : 1) * Line + 2 * 3 + 2) << Multi;
        const plat::TSize Size = sizing.Measure.GetCellTextSize(Col1, Row1, false, false);
        EXPECT_EQ(Size.cx, host.TextSize(Multi ? "three" : "one").cx) << Multi;
    }
    // Without word wrap AutoSizeRows gives each row its line count in line steps.
    host.Settings.Multilinecells = true;
    sizing.Lines.AutoSizeRows(false, 4);
    // Each line takes a step of Line + Line / 8, and the last argument adds 4: with Line = 16,
    // three lines give 3 × 18 + 4 = 58. The empty row 2 gets one step.
    EXPECT_EQ(host.Heights[1], 3 * (Line + Line / 8) + 4);
    EXPECT_EQ(host.Heights[2], Line + Line / 8 + 4);
}

TEST_F(SizingTest, WordWrapBreaksWithinTheColumnAndReportsEveryRow)
{
    host.Widths[1] = 80;
    host.Texts[{1, 1}] = "several short words that cannot fit on one line of this column";
    host.Texts[{1, 2}] = "one";
    host.Settings.WordWrap = true;
    sizing.Lines.AutoSizeRows(false, 0);
    const int OneLine = host.Heights[2] - 2;
    EXPECT_LT(OneLine, 2 * host.TextSize("gh").cy);
    // An 80 px column forces the long text onto at least four lines.
    EXPECT_GE(host.Heights[1] - 2, 4 * OneLine);
    // An empty row keeps one line.
    EXPECT_EQ(host.Heights[3], host.Heights[2]);
    // The notices open at the first non-fixed row, report each row from 1 to 3, and close with row
    // −1.
    const std::vector<TFakeSizingHost::TNotice> Expected{
        {esExportStart, 1}, {esExportNextRow, 1}, {esExportNextRow, 2}, {esExportNextRow, 3}, {esExportDone, -1}};
    EXPECT_EQ(host.Notices, Expected);
    // The bars are refreshed once after all rows, not once per row.
    EXPECT_EQ(host.ScrollBarUpdates, 1);
}

TEST_F(SizingTest, TurnedTextMeasuresItsBoundingBox)
{
    host.Texts[{1, 1}] = "rotated";
    const plat::TSize Flat = sizing.Measure.GetCellTextSize(Col1, Row1, false, false);
    struct Case {
        int Angle;
        plat::TSize Expected;
    };
    // A text at 45° spans cos 45° of both sides on each axis, plus the 12 px that every stored
    // angle adds.
    const int Diagonal = static_cast<int>(Flat.cx * 0.70710678) + static_cast<int>(Flat.cy * 0.70710678) + 12;
    const Case Cases[] = {
        {90, {Flat.cy + 12, Flat.cx + 12}},
        {270, {Flat.cy + 12, Flat.cx + 12}},
        {0, {Flat.cx + 12, Flat.cy + 12}},
        // The box of a text at 45 degrees holds both of its sides.
        {45, {Diagonal, Diagonal}},
    };
    for (const Case& C : Cases) {
        host.Angles[{1, 1}] = C.Angle;
        const plat::TSize Size = sizing.Measure.GetCellTextSize(Col1, Row1, false, false);
        // One pixel of slack at 45° covers the truncations.
        EXPECT_NEAR(Size.cx, C.Expected.cx, C.Angle == 45 ? 1 : 0) << C.Angle;
        EXPECT_NEAR(Size.cy, C.Expected.cy, C.Angle == 45 ? 1 : 0) << C.Angle;
    }
}

TEST_F(SizingTest, ColumnSizeRowsPicksTheRowsMeasured)
{
    // One footer makes row 3 a footer, so arNormal leaves it out and only arAll measures it.
    host.Footers = 1;
    host.Texts[{1, 0}] = "fixed header text";
    host.Texts[{1, 1}] = "n";
    host.Texts[{1, 3}] = "footer row with the longest text";
    struct Case {
        TAutoSizeRows Rows;
        std::string Widest;
    };
    for (const Case& C : {Case{arFixed, "fixed header text"}, Case{arNormal, "n"},
                          Case{arAll, "footer row with the longest text"}}) {
        host.Settings.ColumnSizeRows = C.Rows;
        EXPECT_TRUE(sizing.Lines.AutoSizeCol(ShownCol1, 0));
        // Row 0 shows the sort glyph (10 more) in the sort column only.
        EXPECT_EQ(host.Widths[1], host.TextSize(C.Widest).cx + 4) << C.Rows;
    }
}

TEST_F(SizingTest, ButtonsGlyphsObjectsAndOwnerAddToTheWidth)
{
    host.Texts[{1, 0}] = "head";
    host.Settings.ColumnSizeRows = arFixed;
    const int Text = host.TextSize("head").cx;
    host.Settings.SortColumn = Col1;
    host.Settings.DropDownAlwaysVisible = true;
    host.ComboCol = 1;
    host.Settings.FilterDropDownAuto = true;
    host.FilterCol = 1;
    EXPECT_TRUE(sizing.Lines.AutoSizeCol(ShownCol1, 0));
    // The sort column, the always-visible combo and the automatic filter each add their own width
    // to the text + 4.
    EXPECT_EQ(host.Widths[1], Text + 10 + 16 + 12 + 4);

    // The 20 px bitmap beside the text adds its width.
    host.SetObject(1, 0, ctBitmap, {20, 5});
    EXPECT_TRUE(sizing.Lines.AutoSizeCol(ShownCol1, 0));
    EXPECT_EQ(host.Widths[1], Text + 20 + 10 + 16 + 12 + 4);
    // A full-width object gives back the room the painter keeps around it.
    host.SetObject(1, 0, ctProgress, {20, 5}, haFull);
    EXPECT_TRUE(sizing.Lines.AutoSizeCol(ShownCol1, 0));
    EXPECT_EQ(host.Widths[1], Text + 20 - 4 + 10 + 16 + 12 + 4);

    // The handler asks for 500 px, but the 90 px maximum still applies after it.
    host.Settings.MaxColWidth = 90;
    host.OnUpdateColumnSize = [](int, int& Width) { Width = 500; };
    EXPECT_TRUE(sizing.Lines.AutoSizeCol(ShownCol1, 0));
    EXPECT_EQ(host.Widths[1], 90);
}

TEST_F(SizingTest, RowNeedsSkipMergedIgnoredAndBoxCells)
{
    const int Line = host.TextSize("gh").cy;
    host.Settings.Multilinecells = true;
    // A block down from (0, 1) over row 2, and one across from (1, 1) over (2, 1).
    host.Blocks[{0, 1}] = {0, 1};
    host.Blocks[{1, 1}] = {1, 0};
    host.Texts[{0, 1}] = "1\r\n2\r\n3\r\n4";
    host.Texts[{1, 1}] = "1\r\n2\r\n3";
    host.IgnoredCol = 1;
    host.Texts[{2, 1}] = "1\r\n2";
    host.SetObject(2, 2, ctBitmap, {16, 30}, haLeft, vaUnderText);
    host.SetObject(2, 3, ctCheckBox, {0, 13});
    host.Texts[{2, 3}] = "1\r\n2\r\n3";
    // Every cell of the row is passed over: only the lines remain.
    sizing.Lines.AutoSizeRow(Row1, 0);
    // Row 1 has a block origin, an ignored column and a covered cell, so none of its texts count.
    EXPECT_EQ(host.Heights[1], 2);
    // The cell the block covers counts nothing; the object under no text counts with one line.
    sizing.Lines.AutoSizeRow(Row2, 0);
    // The 30 px picture under an empty text adds to one line of height.
    EXPECT_EQ(host.Heights[2], Line + 30 + 2);
    // A box takes the default height whatever its text.
    sizing.Lines.AutoSizeRow(TShownRow(3), 0);
    // The checkbox cell's three-line text is ignored: the box gives the default 24 plus the lines.
    EXPECT_EQ(host.Heights[3], 24 + 2);
}

TEST_F(SizingTest, AShownColumnMeasuresTheRealColumnItShowsAndAHiddenOneNothing)
{
    host.Settings.Multilinecells = true;
    host.Texts[{1, 1}] = "a hidden column's longer text\r\nof\r\nthree lines";
    host.Texts[{2, 1}] = "shown";
    // After hiding real column 1, shown column 1 is real column 2, and only two widths remain.
    host.HideColumn(1);
    EXPECT_TRUE(sizing.Lines.AutoSizeCol(ShownCol1, 0));
    EXPECT_EQ(host.Widths, (std::vector<int>{64, host.TextSize("shown").cx + 2 + 2}));
    sizing.Lines.AutoSizeRow(Row1, 0);
    // The hidden column's three lines add nothing to the row.
    EXPECT_EQ(host.Heights[1], host.TextSize("gh").cy + 2);
}

TEST_F(SizingTest, FitColumnsScalesIntoTheWidth)
{
    struct Case {
        std::vector<int> Widths;
        int Fixed;
        bool DoFixed;
        std::vector<int> Expected;
    };
    // The case widths are scaled up to the 400 px control. Three columns of 10 get 400 / 3 = 133
    // each, with the spare pixel going to the first. A fixed column keeps its width unless DoFixed
    // is set, and the rest shares what remains.
    const Case Cases[] = {
        {{50, 50, 100}, 0, false, {100, 100, 200}},
        // The pixel rounding leaves goes to the widest column, the first on a tie.
        {{10, 10, 10}, 0, false, {134, 133, 133}},
        // The fixed column keeps its width and leaves the rest.
        {{100, 50, 50}, 1, false, {100, 150, 150}},
        {{100, 50, 50}, 1, true, {200, 100, 100}},
        // Columns without any width have nothing to scale.
        {{0, 0, 0}, 0, false, {0, 0, 0}},
    };
    // With borders and vertical lines off, the whole 400 px is available to the columns.
    host.Settings.SingleBorder = false;
    host.Settings.VertLines = false;
    host.Settings.FixedVertLines = false;
    for (const Case& C : Cases) {
        host.Widths = C.Widths;
        host.Fixed = {C.Fixed, 0};
        sizing.Fitting.AutoFitColumns(C.DoFixed);
        EXPECT_EQ(host.Widths, C.Expected) << C.Widths[0] << "," << C.Widths[1] << "," << C.Widths[2];
    }
}

TEST_F(SizingTest, FitColumnsLeavesRoomForScrollBarAndBorder)
{
    host.Fixed = {0, 0};
    host.Widths = {50, 50, 100};
    host.Settings.VertLines = false;
    host.Settings.SingleBorder = true;
    host.Settings.Ctl3D = true;
    // Two visible rows of four bring in the 17 px vertical bar, and the 3-D single border takes 4
    // more.
    host.VisibleRows = 2;
    sizing.Fitting.AutoFitColumns(false);
    EXPECT_EQ(host.Widths[0] + host.Widths[1] + host.Widths[2], 400 - 17 - 4);

    TFakeSizingHost One(1, 4);
    One.VisibleRows = 2;
    TGridSizing(One).Fitting.AutoFitColumns(false);
    // A single column with default settings comes out one pixel narrower still.
    EXPECT_EQ(One.Widths, std::vector<int>{400 - 17 - 5});
}

TEST_F(SizingTest, AutoSizeCellsWidensColumnsAndRaisesRows)
{
    host.Texts[{1, 1}] = "cell text";
    host.Texts[{1, 2}] = "x";
    host.Blocks[{1, 2}] = {1, 0};
    host.Texts[{2, 2}] = "merged over two columns is skipped";
    host.SetObject(2, 1, ctBitmap, {10, 40});
    host.Settings.XYOffset = {2, 1};
    const plat::TSize Text = host.TextSize("cell text");
    // The column padding is 3 and no row padding is given; rows 1–2 of column 2 are decided by the
    // picture, not the merged text.
    sizing.Lines.AutoSizeCells(false, 3, 0);
    EXPECT_EQ(host.Widths[1], Text.cx + 3 + 2);
    // The block's covered cell adds nothing to its column: the picture in row 1 decides it.
    EXPECT_EQ(host.Widths[2], 10 + 3 + 2);
    EXPECT_EQ(host.Heights[1], 0 + 40 + 1 + Text.cy);
    // The empty row 3 gets the default 24.
    EXPECT_EQ(host.Heights[3], 24);
    // Every BeginUpdate was matched by an EndUpdate.
    EXPECT_EQ(host.UpdateDepth, 0);
}

TEST_F(SizingTest, ControlTakesTheSumOfItsLines)
{
    host.Widths = {30, 40, 50};
    host.Heights = {10, 20, 30, 40};
    sizing.Control.SizeToCells();
    // The client size is exactly the sums: 30 + 40 + 50 and 10 + 20 + 30 + 40.
    EXPECT_EQ(host.ClientSize, (plat::TPoint{120, 100}));
    // The bars are turned off while the size is set, then restored to both.
    EXPECT_EQ(host.BarsHistory, (std::vector<plat::TScrollStyle>{plat::ssNone, plat::ssBoth}));
}

TEST_F(SizingTest, FormulaRichAndPackedTextsMeasureWhatShows)
{
    host.Texts[{1, 1}] = "=A1+B1";
    // A formula is measured as the saved text, not the shown one.
    EXPECT_EQ(sizing.Measure.GetCellTextSize(Col1, Row1, false, false).cx, host.TextSize("saved =A1+B1").cx);
    host.Texts[{1, 1}] = "{\\rtf1 Rich \\b text\\b0\\par second}";
    const plat::TSize Rich = sizing.Measure.GetCellTextSize(Col1, Row1, false, false);
    // The \par splits the rich text into two lines, and its markup adds no width.
    EXPECT_EQ(Rich.cy, 2 * host.TextSize("gh").cy);
    EXPECT_GE(Rich.cx, host.TextSize("Rich text").cx);
    EXPECT_LT(Rich.cx, host.TextSize(host.Texts[{1, 1}]).cx);
    // In a narrow column with word wrap the rich text takes more lines.
    host.Widths[1] = 30;
    host.Settings.WordWrap = true;
    // The third argument turns on wrapping within the 30 px column, which gives the rich text at
    // least three lines.
    EXPECT_GE(sizing.Measure.GetCellTextSize(Col1, Row1, true, false).cy, 3 * host.TextSize("gh").cy);
}

}  // namespace
}  // namespace skelda::grid
