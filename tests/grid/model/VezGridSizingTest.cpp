// Automatic sizing on the string grid itself: the grid answers the sizing part with its own
// fonts, settings, events and virtual operations, and the sized grid paints.

#include "grid/model/TVezEzuzorEvad.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/graphics/TCanvas.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace skelda::grid {
namespace {

// A grid that saves its formulas as their results and records its progress notices.
class TSizingGrid : public TVezEzuzorEvad {
public:
    using TVezEzuzorEvad::TVezEzuzorEvad;

    // Only a text that starts with "=" changes: "=1+2" saves as "result of 1+2", and any other
    // text saves as it is.
    std::string SaveCellText(int ACol, int ARow) override
    {
        const std::string Text = GetCellText(ACol, ARow);
        return Text.rfind('=', 0) == 0 ? "result of " + Text.substr(1) : Text;
    }
    // Keeps each progress notice with its row, in the order they came.
    void ExportNotification(TGridExportState AState, int ARow) override { Notices.emplace_back(AState, ARow); }

    std::vector<std::pair<TGridExportState, int>> Notices;
};

// A shown 4 x 5 grid of 64 x 24 pixel cells, one fixed row and column, no frame and no scroll
// bars.
class VezGridSizingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The form is sized first; the grid is laid out before it gets its parent, and the form is
        // shown last.
        form->SetBounds(0, 0, 800, 600);
        grid = new TSizingGrid(form);
        grid->SetBorderStyle(plat::bsNone);
        grid->SetScrollBars(plat::ssNone);
        grid->SetBounds(0, 0, 400, 240);
        grid->SetColCount(4);
        grid->SetRowCount(5);
        grid->SetDefaultColWidth(64);
        grid->SetDefaultRowHeight(24);
        grid->SetColor(plat::clWhite);
        grid->SetParent(form);
        form->Show();
    }

    // The grid's font is copied to the canvas first, so the width is measured in the same font the
    // grid measures with.
    int TextWidth(const std::string& Text)
    {
        grid->Canvas().Font().Assign(grid->Font());
        return grid->Canvas().TextWidth(Text);
    }

    plat::testing::UiTestEnvironment ui;
    // The form is owned by the application and the grid by the form, so the fixture frees neither
    // itself.
    plat::TForm* form = new plat::TForm(plat::Application);
    TSizingGrid* grid = nullptr;
};

TEST_F(VezGridSizingTest, ColumnFitsItsTextInTheGridsFontAndAsksTheOwner)
{
    grid->SetCellText(2, 1, "a text wider than the column");
    grid->SetCellText(2, 2, "=1+2");
    grid->SetXYOffset({3, 2});
    std::vector<int> Asked;
    // Asked once for each column sized; adding 1 shows that the width the owner returns is the one
    // kept.
    grid->OnUpdateColumnSize = [&](plat::TObject*, int ACol, int& AWidth) {
        Asked.push_back(ACol);
        AWidth += 1;
    };
    grid->AutoSizeCol(2, 0);
    // Text width, plus 3 of X offset on each side, plus the 1 the handler adds: for text of 150
    // pixels, 150 + 6 + 2 + 2 + 1 = 161.
    EXPECT_EQ(grid->GetColWidths(2), TextWidth("a text wider than the column") + 2 * 3 + 2 * 1 + 2 + 1);
    EXPECT_EQ(Asked, std::vector<int>{2});
    // A formula measures as the grid saves it.
    EXPECT_EQ(grid->GetCellTextSize(2, 2, false, false).cx, TextWidth("result of 1+2"));
    // ZoomFactor measures in a larger font.
    grid->SetZoomFactor(6);
    EXPECT_GT(grid->GetCellTextSize(2, 1, false, false).cx, TextWidth("a text wider than the column"));
}

TEST_F(VezGridSizingTest, RowsWrapTheirTextAndReportProgress)
{
    grid->SetWordWrap(true);
    grid->SetCellText(1, 2, "words that wrap over several lines in this narrow column");
    grid->SetCellText(2, 3, "<B>bold</B> mini-HTML");
    // Sizes every row from the first row below the fixed one.
    grid->AutoSizeRows(false, 0);
    EXPECT_GT(grid->GetRowHeights(2), 3 * grid->GetRowHeights(1) / 2);
    // A start at row 1, one step for each of rows 1 to 4, and a done notice with row -1.
    const std::vector<std::pair<TGridExportState, int>> Expected{
        {esExportStart, 1}, {esExportNextRow, 1}, {esExportNextRow, 2}, {esExportNextRow, 3}, {esExportNextRow, 4},
        {esExportDone, -1}};
    EXPECT_EQ(grid->Notices, Expected);
    // Mini-HTML measures what shows, not its tags.
    const int Html = grid->GetCellTextSize(2, 3, false, false).cx;
    // The measured width lies between the width of the shown words less 2 and the width of the raw
    // text with its tags.
    EXPECT_GT(Html, TextWidth("bold mini-HTML") - 2);
    EXPECT_LT(Html, TextWidth("<B>bold</B> mini-HTML"));
}

TEST_F(VezGridSizingTest, ColumnsFitTheControlsWidth)
{
    grid->SetFixedCols(0);
    grid->SetColCount(3);
    // Without vertical lines the column widths alone fill the width, so 50, 50 and 100 (200 in
    // all) are doubled to fill 400.
    grid->SetOptions(plat::TGridOptions(grid->GetOptions()).Exclude(plat::goVertLine).Exclude(plat::goFixedVertLine));
    grid->SetColWidths(0, 50);
    grid->SetColWidths(1, 50);
    grid->SetColWidths(2, 100);
    grid->AutoFitColumns(false);
    EXPECT_EQ((std::vector<int>{grid->GetColWidths(0), grid->GetColWidths(1), grid->GetColWidths(2)}),
              (std::vector<int>{100, 100, 200}));
    // The client area takes the cells' size: 400 wide and 5 rows of 24 pixels high, with no scroll
    // bars added.
    grid->SizeToCells();
    EXPECT_EQ(grid->GetClientWidth(), 400);
    EXPECT_EQ(grid->GetClientHeight(), 5 * 24);
    EXPECT_EQ(grid->GetScrollBars(), plat::ssNone);
}

// Real column 1 hidden: real column 3, the sort column, shows at 2.
TEST_F(VezGridSizingTest, TheSortGlyphsRoomGoesToTheSortColumnWhereverItShows)
{
    grid->SetColCount(5);
    for (int RealCol = 1; RealCol < 5; ++RealCol)
        grid->SetCellText(RealCol, 0, "Header");
    grid->SortSettings().SetShow(true);
    grid->SortSettings().SetColumn(3);
    grid->ColumnSize().SetRows(arFixed);
    // Hiding real column 1 moves the sort column, real column 3, to display column 2; real column
    // 4 shows at 3.
    grid->HideColumn(1);
    for (int DisplCol = 1; DisplCol < grid->GetColCount(); ++DisplCol)
        grid->AutoSizeCol(DisplCol, 0);
    const int Plain = grid->GetColWidths(1);
    // Only the column where the sort column shows gets the glyph's 10 extra pixels.
    EXPECT_EQ(grid->GetColWidths(2), Plain + 10);
    EXPECT_EQ(grid->GetColWidths(3), Plain);
}

// A wrapped text in a block of real columns 2 and 3 takes the block's width, as it shows.
TEST_F(VezGridSizingTest, ABlockWrapsItsTextInItsShownWidthBesideAHiddenColumn)
{
    grid->SetColCount(6);
    grid->SetWordWrap(true);
    // Merges cell (2,1) with the cell to its right, so the block covers real columns 2 and 3 of
    // row 1.
    grid->MergeCells(2, 1, 2, 1);
    grid->SetCellText(2, 1, "words that wrap over a few lines in two columns");
    grid->AutoSizeRow(1, 0);
    const int AllShown = grid->GetRowHeights(1);
    const plat::TSize Wrapped = grid->GetCellTextSize(2, 1, true, false);
    // Column 1 lies left of the block and column 5 right of it, and hiding either one leaves the
    // block's shown width as it was.
    for (const int Hidden : {1, 5}) {
        SCOPED_TRACE("real column " + std::to_string(Hidden) + " hidden");
        grid->HideColumn(Hidden);
        // Reset to 24 first, so the row height that follows is worked out again and not left over
        // from the last pass.
        grid->SetRowHeights(1, 24);
        grid->AutoSizeRow(1, 0);
        EXPECT_EQ(grid->GetRowHeights(1), AllShown);
        EXPECT_EQ(grid->GetCellTextSize(2, 1, true, false), Wrapped);
        // Shown again, so each pass hides one column only.
        grid->UnHideColumn(Hidden);
    }
}

TEST_F(VezGridSizingTest, AutoSizedGridPaints)
{
    grid->SetColCount(4);
    grid->SetRowCount(4);
    // Texts go in columns 1 to 3 of rows 0 to 2; row 3 stays empty and keeps the default height.
    const char* Texts[3][3] = {{"Name", "Description", "Size"},
                               {"grid", "A string grid whose rows wrap their longer texts", "12"},
                               {"sizing", "Columns and rows fit their contents", "7"}};
    for (int Row = 0; Row < 3; ++Row) {
        for (int Col = 0; Col < 3; ++Col)
            grid->SetCellText(Col + 1, Row, Texts[Row][Col]);
    }
    grid->AutoSizeColumns(false, 4);
    // A narrow description column, set after the columns were sized, makes the long texts wrap
    // onto more lines.
    grid->SetColWidths(2, 150);
    grid->SetWordWrap(true);
    grid->AutoSizeRows(false, 0);
    EXPECT_GT(grid->GetRowHeights(1), grid->GetRowHeights(3));
    // Captures the painted grid as an image file; a null image means nothing was painted.
    const QImage Image = plat::testing::Screenshot(*grid, "vez-grid-auto-sized.png");
    EXPECT_FALSE(Image.isNull());
}

}  // namespace
}  // namespace skelda::grid
