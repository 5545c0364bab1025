// The grid's own wiring of its frame: the non-client border after the window's own paint, the
// paint pass's event, the child windows' notifications and the designer's hit test.

#include "VezGridTesting.h"

#include "grid/model/frame/TDesignHelper.h"
#include "grid/settings/TBackGround.h"
#include "grid/settings/TBalloonSettings.h"
#include "platform/controls/core/Notifications.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/graphics/TBitmap.h"
#include "platform/testing/Screenshot.h"

#include <QImage>
#include <QPainter>

namespace skelda::grid::testing {
namespace {

using VezGridFrameTest = VezGridTest;

// Paints the non-client area into a white image through WM_NCPAINT, with a context that covers the
// whole window; the message must return 0.
QImage NonClientPaint(TProbeGrid& Grid)
{
    QImage Image(Grid.GetWidth(), Grid.GetHeight(), QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    plat::TPaintContext Context{&Painter, {Grid.GetWidth(), Grid.GetHeight()}, {0, 0},
                                plat::Rect(0, 0, Grid.GetWidth(), Grid.GetHeight()), &Image};
    EXPECT_EQ(Grid.Perform(plat::WM_NCPAINT, reinterpret_cast<plat::WPARAM>(&Context)), 0);
    return Image;
}

TEST_F(VezGridFrameTest, BorderAfterTheWindowsOwnFrameButNotInsideAnUpdateBlock)
{
    Show();
    grid->SetBounds(10, 10, 200, 120);
    grid->SetBorderColor(plat::clRed);
    grid->SetLook(glStandard);
    // Under the standard look, the red border colour is not painted at the corner.
    EXPECT_NE(NonClientPaint(*grid).pixel(1, 1), qRgb(255, 0, 0));
    grid->SetLook(glOffice2007);
    // A look brings its own border colour.
    grid->SetBorderColor(plat::clRed);
    EXPECT_EQ(NonClientPaint(*grid).pixel(1, 1), qRgb(255, 0, 0));
    // Inside an update block the frame paint leaves out the border; EndUpdate brings normal
    // painting back.
    grid->BeginUpdate();
    EXPECT_NE(NonClientPaint(*grid).pixel(1, 1), qRgb(255, 0, 0));
    grid->EndUpdate();
}

TEST_F(VezGridFrameTest, PaintedFiresAfterThePaintAndTheBackgroundShowsOutsideTheCells)
{
    Show();
    grid->SetBounds(0, 0, 400, 300);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    plat::TBitmap Tile;
    // An 8 x 8 lime tile fills the background the grid paints outside its cells.
    Tile.SetSize(8, 8);
    Tile.Canvas().Brush().SetColor(plat::clLime);
    Tile.Canvas().FillRect(plat::Rect(0, 0, 8, 8));
    grid->BackGround().SetBitmap(Tile);
    int Painted = 0;
    grid->OnPainted = [&](plat::TObject* Sender) {
        EXPECT_EQ(Sender, grid);
        ++Painted;
    };
    const QImage Image = plat::testing::Screenshot(*grid, "grid-frame-outside-cells.png");
    EXPECT_GE(Painted, 1);
    const plat::TRect Last = grid->CellRect(2, 2);
    // 20 pixels right of the last column and 20 below the last row lie outside the 3 x 3 cells, so
    // they show the tile.
    EXPECT_EQ(Image.pixel(Last.Right + 20, Last.Top + 5), qRgb(0, 255, 0));
    EXPECT_EQ(Image.pixel(Last.Left + 5, Last.Bottom + 20), qRgb(0, 255, 0));
    // The fixed cells keep their own face.
    EXPECT_NE(Image.pixel(Last.Left + 5, 5), qRgb(0, 255, 0));
}

TEST_F(VezGridFrameTest, NotificationsReachTheEventsOrTheDefaultHandling)
{
    // -1 marks that no date has been reported yet.
    plat::TDateTime Picked = -1;
    grid->OnDateTimeChange = [&](plat::TObject*, int, int, plat::TDateTime Value) { Picked = Value; };
    plat::TNMDateTimeChange Change;
    Change.Hdr.Code = plat::DTN_DATETIMECHANGE;
    // The fields are year, month, day of week and day: 29 February 2020, a leap day, checked
    // against EncodeDate.
    Change.Time = {2020, 2, 0, 29, 0, 0, 0, 0};
    grid->Perform(plat::WM_NOTIFY, 0, reinterpret_cast<plat::LPARAM>(&Change.Hdr));
    EXPECT_DOUBLE_EQ(Picked, plat::EncodeDate(2020, 2, 29));

    plat::TNMTTDispInfo Info;
    Info.Hdr.Code = plat::TTN_GETDISPINFO;
    // With balloons off, the tooltip text is left null; once enabled, the reply fills the text, a
    // one-space title and a width of 300 pixels.
    grid->Perform(plat::WM_NOTIFY, 0, reinterpret_cast<plat::LPARAM>(&Info.Hdr));
    EXPECT_EQ(Info.Text, nullptr);
    grid->Balloon().SetEnable(true);
    grid->Perform(plat::WM_NOTIFY, 0, reinterpret_cast<plat::LPARAM>(&Info.Hdr));
    ASSERT_NE(Info.Text, nullptr);
    EXPECT_STREQ(Info.Title, " ");
    EXPECT_EQ(Info.MaxWidthPx, 300);
}

// Real column 1 hidden: the current cell (2, 3) shows real column 3.
TEST_F(VezGridFrameTest, ADatePickedInTheCellTellsTheOwnerTheRealColumnAsTheEditorsOtherEventsDo)
{
    grid->SetBounds(0, 0, 560, 300);
    grid->SetColCount(6);
    grid->SetOptions(grid->GetOptions().Include(plat::goEditing));
    grid->SetDefaultEditor(edDateEdit);
    grid->SetCells(3, 3, "15/03/2024");
    // Hiding real column 1 shifts the shown columns, so shown column 2 is real column 3.
    grid->HideColumn(1);
    std::vector<std::string> Log;
    grid->OnDateTimeChange = [&](plat::TObject*, int C, int R, plat::TDateTime) {
        Log.push_back("OnDateTimeChange " + CellName(C, R));
    };
    grid->OnEditChange = [&](plat::TObject*, int C, int R, const std::string&) {
        Log.push_back("OnEditChange " + CellName(C, R));
    };
    Show();
    grid->SetFocus();
    grid->SetCol(2);
    grid->SetRow(3);
    // F2 opens the date editor and Up changes its date, firing both events.
    for (const unsigned Key : {plat::VK_F2, plat::VK_UP}) {
        ui.Simulator().KeyPress(Key, {});
        ui.Pump();
    }
    // Both events name real column 3, not shown column 2.
    EXPECT_EQ(Log, (std::vector<std::string>{"OnDateTimeChange 3,3", "OnEditChange 3,3"}));
}

TEST_F(VezGridFrameTest, DesignerHitTestGivesTheMouseToThePanel)
{
    grid->SetDesigning(true);
    grid->SetShowDesignHelper(true);
    Show();
    grid->SetBounds(0, 0, 400, 300);
    const plat::TRect Client = grid->GetClientRect();
    // The close glyph's row, found from below.
    int CloseY = -1;
    // Scans up from the bottom over at most 149 rows, 8 pixels in from the right edge, stopping at
    // the first Close hit.
    for (int Y = Client.Bottom - 1; Y > Client.Bottom - 150 && CloseY < 0; --Y)
        if (grid->DesignHelperHitTest(Client.Right - 8, Y) == TDesignHelper::Close)
            CloseY = Y;
    ASSERT_GE(CloseY, 0);
    // The message returns 1 where the helper panel takes the mouse and 0 over the grid itself.
    EXPECT_EQ(grid->Perform(plat::CM_DESIGNHITTEST, 0, plat::MAKELPARAM(Client.Right - 8, CloseY)), 1);
    EXPECT_EQ(grid->Perform(plat::CM_DESIGNHITTEST, 0, plat::MAKELPARAM(10, 10)), 0);
    plat::testing::Screenshot(*grid, "grid-frame-design-panel-on-grid.png");
    // A click on the close glyph hides the helper.
    grid->DesignHelperClick(Client.Right - 8, CloseY);
    EXPECT_FALSE(grid->GetShowDesignHelper());
}

}  // namespace
}  // namespace skelda::grid::testing
