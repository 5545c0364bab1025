#include "GridTestSupport.h"

#include "platform/grids/TDrawGrid.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/Screenshot.h"

#include <QImage>
#include <QPainter>

#include <utility>
#include <vector>

using namespace plat;
using namespace plat::testing;

namespace {

// A draw grid with fixed lines, a scrolled view and a selection around the focused cell, each cell
// marked at its left edge in a colour of its own, so that a picture that was not mirrored, or a
// cell in the wrong place, shows. Tests compare it left to right and then right to left.
class GridRightToLeftTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form->SetBounds(0, 0, 800, 600);
        grid = new TDrawGrid(form);
        grid->SetBorderStyle(bsNone);
        grid->SetScrollBars(ssNone);
        grid->SetBounds(0, 0, 300, 200);
        grid->SetColCount(8);
        grid->SetRowCount(12);
        grid->SetFixedCols(1);
        grid->SetFixedRows(1);
        grid->SetColWidths(2, 37);
        grid->SetRowHeights(3, 31);
        grid->SetLeftCol(2);
        grid->SetSelection({2, 2, 3, 4});
        grid->OnDrawCell = [this](TObject*, int ACol, int ARow, TRect Cell, TGridDrawState) {
            TCanvas& canvas = grid->Canvas();
            canvas.Brush().SetColor(static_cast<TColor>(0x102030 * (ACol + 1) + 0x050301 * ARow));
            canvas.FillRect(Rect(Cell.Left + 2, Cell.Top + 3, Cell.Left + 9, Cell.Bottom - 4));
        };
        grid->SetParent(form);
        form->Show();
        grid->SetFocus();
    }

    UiTestEnvironment ui;
    TForm* form = new TForm(Application);
    TDrawGrid* grid = nullptr;
};

TEST_F(GridRightToLeftTest, PaintsTheMirrorOfTheSameGridLeftToRight)
{
    const QImage ltr = Screenshot(*grid);
    grid->SetBiDiMode(bdRightToLeft);
    const QImage rtl = Screenshot(*grid);
    QImage sideBySide(ltr.width() * 2 + 8, ltr.height(), QImage::Format_RGB32);
    sideBySide.fill(Qt::white);
    {
        QPainter painter(&sideBySide);
        painter.drawImage(0, 0, ltr);
        painter.drawImage(ltr.width() + 8, 0, rtl);
    }
    sideBySide.save(QString::fromStdString(ArtifactPath("library-grid-left-to-right-and-right-to-left.png")));
    EXPECT_EQ(rtl, ltr.mirrored(true, false));
}

TEST_F(GridRightToLeftTest, CellRectanglesAndHitTestsAreMirrored)
{
    const int widthPx = grid->GetClientRect().Width();
    const std::pair<int, int> Cells[] = {{0, 0}, {2, 3}, {4, 1}, {3, 7}};
    std::vector<TRect> views;
    for (const auto& [col, row] : Cells)
        views.push_back(grid->CellRect(col, row));
    grid->SetBiDiMode(bdRightToLeft);
    for (std::size_t i = 0; i < views.size(); ++i) {
        const auto [col, row] = Cells[i];
        SCOPED_TRACE(::testing::Message() << "cell " << col << "," << row);
        const TRect& view = views[i];
        const TRect shown = grid->CellRect(col, row);
        EXPECT_EQ(shown, Rect(widthPx - view.Right, view.Top, widthPx - view.Left, view.Bottom));
        // Every pixel column of the cell on the screen hits it; the columns beside it do not.
        for (int x = shown.Left; x < shown.Right; ++x)
            EXPECT_EQ(grid->MouseCoord(x, shown.Top), (TGridCoord{col, row})) << "x " << x;
        EXPECT_NE(grid->MouseCoord(shown.Left - 2, shown.Top).X, col);
        EXPECT_NE(grid->MouseCoord(shown.Right + 1, shown.Top).X, col);
    }
}

TEST_F(GridRightToLeftTest, AClickSelectsTheCellUnderThePointer)
{
    grid->SetBiDiMode(bdRightToLeft);
    const TRect shown = grid->CellRect(4, 5);
    ui.Simulator().Click(*grid, {shown.Left + 3, shown.Top + 3});
    EXPECT_EQ(grid->GetCol(), 4);
    EXPECT_EQ(grid->GetRow(), 5);
}

}  // namespace
