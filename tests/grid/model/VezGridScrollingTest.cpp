// The scroll bars of a real grid: ScrollType and its bars, the thumb-drag hint, the in-cell
// scroll bar, drag scrolling and how the bars look.

#include "VezGridTesting.h"

#include "grid/controls/THTMLHintWindow.h"
#include "grid/controls/TScrollControl.h"
#include "grid/settings/TDragScrollOptions.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/ScrollBarCodes.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/standard/TScrollBar.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/Screenshot.h"

#include <QImage>
#include <QPainter>

#include <string>

namespace skelda::grid::testing {
namespace {

// Twelve columns and two hundred rows on a 400 x 300 grid, far more rows than fit, so the vertical
// bar always has a range; every test starts with the grid shown.
class VezGridScrollingTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetBounds(0, 0, 400, 300);
        grid->SetColCount(12);
        grid->SetRowCount(200);
        Show();
    }

    void VScroll(unsigned Code, int Pos = 0)
    {
        // The lParam of 0 addresses the grid's own vertical bar; the code goes in the low word of
        // wParam and the thumb position in the high word, as the window scroll message packs them.
        grid->Perform(plat::WM_VSCROLL, plat::MAKEWPARAM(static_cast<int>(Code), Pos), 0);
    }
};

TEST_F(VezGridScrollingTest, MetroTypeSwapsTheWindowBarsForThinOnes)
{
    grid->SetScrollType(ssMetro);
    TScrollControl* Vertical = grid->GetScrollControl(true);
    ASSERT_NE(Vertical, nullptr);
    ASSERT_NE(grid->GetScrollControl(false), nullptr);
    EXPECT_EQ(Vertical->GetWidth(), 6);
    EXPECT_EQ(Vertical->GetAlign(), plat::alRight);
    EXPECT_EQ(grid->GetScrollControl(false)->GetHeight(), 6);
    // While the thin controls stand in, the window's own bars are switched off.
    EXPECT_EQ(grid->GetScrollBars(), plat::ssNone);
    ASSERT_TRUE(Vertical->Thumb());
    // Even with two hundred rows the thumb keeps at least this minimum length.
    EXPECT_GE(Vertical->Thumb()->SizePx, MetroThumbMinPx);

    // The top row is moved halfway so the screenshot shows the thumb away from both ends.
    grid->SetTopRow(100);
    const QImage Shot = plat::testing::Screenshot(*grid);
    Shot.save(QString::fromStdString(plat::testing::ArtifactPath("grid-metro-scroll-bars.png")), "PNG");

    // Going back to the normal type frees both thin controls and gives the window both of its bars
    // again.
    grid->SetScrollType(ssNormal);
    EXPECT_EQ(grid->GetScrollControl(true), nullptr);
    EXPECT_EQ(grid->GetScrollControl(false), nullptr);
    EXPECT_EQ(grid->GetScrollBars(), plat::ssBoth);
}

TEST_F(VezGridScrollingTest, MetroThumbDragScrollsTheRows)
{
    grid->SetScrollType(ssMetro);
    TScrollControl* Bar = grid->GetScrollControl(true);
    ASSERT_TRUE(Bar && Bar->Thumb());
    // The press lands two pixels inside the thumb, and the drag then pulls it thirty pixels down.
    const int ThumbY = Bar->Thumb()->StartPx + 2;
    Bar->Perform(plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, plat::MAKELPARAM(2, ThumbY));
    Bar->Perform(plat::WM_MOUSEMOVE, plat::MK_LBUTTON, plat::MAKELPARAM(2, ThumbY + 30));
    Bar->Perform(plat::WM_LBUTTONUP, 0, plat::MAKELPARAM(2, ThumbY + 30));
    EXPECT_GT(grid->GetTopRow(), 1);
    // A press below the thumb pages down.
    const int Top = grid->GetTopRow();
    // The bar's last pixel lies below the thumb, which the earlier drag left short of the bottom;
    // one page there is one screenful of rows.
    Bar->Perform(plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, plat::MAKELPARAM(2, Bar->GetHeight() - 1));
    Bar->Perform(plat::WM_LBUTTONUP, 0, plat::MAKELPARAM(2, Bar->GetHeight() - 1));
    EXPECT_EQ(grid->GetTopRow(), Top + grid->GetVisibleRowCount());
}

TEST_F(VezGridScrollingTest, ThumbTrackShowsTheRowInTheHintAndTheEventMayReplaceIt)
{
    // One fixed row and 127 rows more than show: thumb positions map one to one onto rows.
    grid->SetScrollHints(shVertical);
    grid->SetRowCount(127 + grid->GetVisibleRowCount() + 1);
    // With row 0 fixed, position 4 shows row 5 at the top, hence the caption "Row : 5".
    VScroll(plat::SB_THUMBTRACK, 4);
    EXPECT_TRUE(grid->GetScrollHintShown());
    EXPECT_EQ(grid->ScrollHintWindow()->GetCaption(), "Row : 5");
    EXPECT_EQ(grid->ScrollHintWindow()->GetColor(), grid->GetHintColor());

    int Told = -1;
    grid->OnScrollHint = [&](plat::TObject*, int ARow, std::string& Hint) {
        Told = ARow;
        Hint = "Page " + std::to_string(ARow);
    };
    // Position 9 gives row 10; the handler's Hint then replaces the caption.
    VScroll(plat::SB_THUMBTRACK, 9);
    EXPECT_EQ(Told, 10);
    EXPECT_EQ(grid->ScrollHintWindow()->GetCaption(), "Page 10");
    VScroll(plat::SB_ENDSCROLL);
    EXPECT_FALSE(grid->GetScrollHintShown());
}

TEST_F(VezGridScrollingTest, ThumbTrackWithScrollSynchMovesTheTopRow)
{
    grid->SetScrollSynch(true);
    // Position 127 is the bar's last one for this grid (the proportional test below finds 127
    // positions), so the grid ends on its last full page of rows.
    VScroll(plat::SB_THUMBTRACK, 127);
    EXPECT_EQ(grid->GetTopRow(), grid->GetRowCount() - grid->GetVisibleRowCount());
}

TEST_F(VezGridScrollingTest, InCellBarMovesInStepsAndIsQuietAtItsLimits)
{
    grid->AddScrollBar(2, 3, false);
    grid->SetCol(2);
    grid->SetRow(3);
    plat::TScrollBar* Bar = nullptr;
    // The in-cell bar is one of the grid's components, so it is looked up there.
    for (int I = 0; I < grid->ComponentCount() && !Bar; ++I)
        Bar = dynamic_cast<plat::TScrollBar*>(grid->Components(I));
    ASSERT_NE(Bar, nullptr);
    // The bar starts at position 95 of 0 to 100, so one line down reaches the maximum.
    Bar->SetParams(95, 0, 100);
    std::vector<int> Told;
    grid->OnScrollCell = [&](plat::TObject*, int, int, int Pos, int, int) { Told.push_back(Pos); };
    // Passing the bar's window handle as lParam sends the message to the in-cell bar rather than
    // to the grid's own bar; the grid answers 1 for it.
    const auto Send = [&](unsigned Code) {
        return grid->Perform(plat::WM_VSCROLL, plat::MAKEWPARAM(static_cast<int>(Code), 0),
                             static_cast<plat::LPARAM>(plat::WindowHandleOf(*Bar)));
    };
    EXPECT_EQ(Send(plat::SB_LINEDOWN), 1);
    EXPECT_EQ(Bar->GetPosition(), 100);
    EXPECT_EQ(grid->GetScrollPosition(2, 3), 100);
    // The bar is already at 100, so this step changes nothing and raises no event.
    Send(plat::SB_LINEDOWN);
    EXPECT_EQ(Bar->GetPosition(), 100);
    EXPECT_EQ(Told, std::vector<int>{100}) << "no event at the maximum";
    Send(plat::SB_PAGEUP);
    EXPECT_EQ(Bar->GetPosition(), 0);
    EXPECT_EQ(Told, (std::vector<int>{100, 0}));
    EXPECT_EQ(grid->GetTopRow(), 1) << "the grid itself does not scroll";
}

TEST_F(VezGridScrollingTest, ProportionalThumbKeepsItsSizeWhileTheGridScrolls)
{
    grid->SetScrollProportional(true);
    const plat::TGridScrollInfo Sized = grid->ScrollInfoOf(plat::SB_VERT);
    EXPECT_GT(Sized.Page, 0);
    // Max minus Page plus one counts the positions the thumb can take: 127 here.
    EXPECT_EQ(Sized.Max - Sized.Page + 1, 127);
    VScroll(plat::SB_PAGEDOWN);
    EXPECT_EQ(grid->ScrollInfoOf(plat::SB_VERT).Page, Sized.Page);
    grid->SetScrollProportional(false);
    // Without proportional sizing the page is 0 and Max alone carries the 127 positions.
    EXPECT_EQ(grid->ScrollInfoOf(plat::SB_VERT).Page, 0);
    EXPECT_EQ(grid->ScrollInfoOf(plat::SB_VERT).Max, 127);
}

TEST_F(VezGridScrollingTest, ScrollBarAlwaysShowsADisabledBarWhenEverythingFits)
{
    grid->SetRowCount(3);
    // Three rows fit in the grid, so the forced bar has nothing to scroll.
    grid->SetScrollBarAlways(saVert);
    EXPECT_TRUE(grid->ScrollBarShownOf(plat::SB_VERT));
    EXPECT_FALSE(grid->ScrollBarEnabledOf(plat::SB_VERT));
    grid->SetScrollBarAlways(saNone);
    EXPECT_FALSE(grid->ScrollBarShownOf(plat::SB_VERT));
}

TEST_F(VezGridScrollingTest, DragScrollTimerDiesWithTheGrid)
{
    grid->DragScrollOptions().SetActive(true);
    bool Accept = false;
    const int Before = ui.Timers().ActiveCount();
    // A drag entering two pixels below the grid's top edge starts drag scrolling, which runs one
    // timer more.
    grid->DragOver(nullptr, 100, 2, plat::dsDragEnter, Accept);
    EXPECT_TRUE(grid->GetDragScrolling());
    EXPECT_EQ(ui.Timers().ActiveCount(), Before + 1);
    delete grid;
    // The pointer is cleared so that the fixture does not free the grid a second time.
    grid = nullptr;
    EXPECT_EQ(ui.Timers().ActiveCount(), 0) << "neither the grid timer nor the drag-scroll timer runs on";
    ui.Clock().Advance(5000);  // a late tick would reach the freed grid
}

TEST_F(VezGridScrollingTest, FlatBarsInTheirThreeModes)
{
    // One 300-pixel band for each of the three modes, as tall as the grid.
    QImage Sheet(400, 3 * 300, QImage::Format_RGB32);
    QPainter Painter(&Sheet);
    int Index = 0;
    for (TScrollType Type : {ssNormal, ssFlat, ssEncarta}) {
        // The colour is set again before each switch of type, so that every mode paints the bars
        // in sky blue.
        grid->SetScrollColor(plat::clSkyBlue);
        grid->SetScrollType(Type);
        if (Type == ssNormal) {
            // The regular mode of flat bars, as a grid shows it that turned them on itself.
            grid->InitFlatScrollBars();
            grid->UpdateFlatScrollBars();
        }
        EXPECT_TRUE(grid->GetFlatScrollBars());
        Painter.drawImage(0, 300 * Index++, plat::testing::Screenshot(*grid));
    }
    Painter.end();
    Sheet.save(QString::fromStdString(plat::testing::ArtifactPath("grid-flat-scroll-bars.png")), "PNG");
    // The flat bars take the width they are given.
    const int Beside = grid->GetClientWidth() + grid->GetScrollWidth();
    // The client width takes up what the bar gives back: with a client of 380 and a bar of 20, a
    // bar of 9 leaves a client of 391.
    grid->SetScrollWidth(9);
    EXPECT_EQ(grid->GetClientWidth() + 9, Beside);
}

}  // namespace
}  // namespace skelda::grid::testing
