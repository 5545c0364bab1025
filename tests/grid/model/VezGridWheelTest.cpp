// The wheel, middle-button panning and the window procedure's own steps on a real grid, through
// the input simulator and the fake clock: how far a notch goes, the parent and Ctrl first, the
// pan cursors and marks, every way panning ends, the editors' done notice, the stretched resize,
// and what comes back when an owner's handler raises or frees the grid.

#include "VezGridTesting.h"

#include "grid/controls/GridCursors.h"
#include "grid/model/GridModuleIds.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TMouseActions.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/controls/standard/TPanel.h"
#include "platform/testing/Screenshot.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

// One notch is 120 units of wheel delta, following the usual desktop convention; a negative delta
// is a notch towards the user and moves the grid down.
constexpr int NotchTowardsUser = -120;
constexpr int NotchAway = 120;
// The fake clock is advanced by this much to let the pan timer tick once.
constexpr int PanTickMs = 10;

// 8 x 30 cells, one fixed row and column, 400 x 300 pixels, focused.
class VezGridWheelTest : public VezGridTest {
protected:
    void SetUp() override
    {
        // The base fixture creates the grid and form; focus is needed so that wheel and key input
        // reaches the grid.
        VezGridTest::SetUp();
        grid->SetColCount(8);
        grid->SetRowCount(30);
        grid->SetBounds(0, 0, 400, 300);
        Show();
        grid->SetFocus();
    }
    // Every notch is sent at (100,100), a point inside the grid's normal cells.
    void Notch(int Delta, plat::TShiftState Shift = {}) { ui.Simulator().Wheel(*grid, {100, 100}, Delta, Shift); }
    // Apart from the last press by more than the double-click time.
    void MiddleClick(plat::TPoint At)
    {
        ui.Clock().Advance(1000);
        ui.Simulator().MouseDown(*grid, At, plat::mbMiddle);
        ui.Simulator().MouseUp(*grid, At, plat::mbMiddle);
    }
    // The pointer at an offset from the pan origin, then one tick of the pan timer.
    void PanTo(plat::TPoint Offset)
    {
        // The pointer is placed relative to Origin, where MiddleClick began panning, and panning
        // acts on that offset at the next tick.
        ui.Simulator().MouseMove(*grid, {Origin.X + Offset.X, Origin.Y + Offset.Y});
        ui.Clock().Advance(PanTickMs);
    }

    const plat::TPoint Origin{150, 120};
};

TEST_F(VezGridWheelTest, ANotchMovesTheCurrentRowOnceStoppingAboveTheFooters)
{
    grid->SetFixedFooters(1);
    grid->MouseActions().SetWheelIncrement(3);
    int Downs = 0;
    grid->OnMouseWheelDown = [&](plat::TObject*, plat::TShiftState, plat::TPoint, bool&) { ++Downs; };
    Notch(NotchTowardsUser);
    // With an increment of 3, one notch moves row 1 to row 4.
    EXPECT_EQ(grid->GetRow(), 4) << "one notch is one step of three rows";
    EXPECT_EQ(Downs, 1);
    grid->SetRow(26);
    Notch(NotchTowardsUser);
    // Rows run from 0 to 29, and the one footer row is row 29, so the step from 26 stops at 28
    // instead of reaching 29.
    EXPECT_EQ(grid->GetRow(), 28);
    Notch(NotchTowardsUser);
    EXPECT_EQ(grid->GetRow(), 28) << "the footer row stays out of reach";

    // Without an increment the desktop's three lines count, and the library's hook tells the owner.
    grid->MouseActions().SetWheelIncrement(0);
    Downs = 0;
    grid->SetRow(5);
    Notch(NotchTowardsUser);
    // With the increment set to 0, the desktop's three lines apply: row 5 goes to 8, and a notch
    // away brings it back to 5.
    EXPECT_EQ(grid->GetRow(), 8);
    EXPECT_EQ(Downs, 1);
    Notch(NotchAway);
    EXPECT_EQ(grid->GetRow(), 5);
}

TEST_F(VezGridWheelTest, PartsOfANotchAddUpToOneStep)
{
    // Two thirds of a notch (-40 each) add up to -80 and do not move the row; the third part makes
    // up -120 and moves it by one step of three.
    for (int I = 0; I < 2; ++I)
        Notch(NotchTowardsUser / 3);
    EXPECT_EQ(grid->GetRow(), 1);
    Notch(NotchTowardsUser / 3);
    EXPECT_EQ(grid->GetRow(), 4);
    grid->SetRow(10);
    // A delta of +240 from row 10 counts as two steps of three rows and gives row 4.
    Notch(2 * NotchAway);
    EXPECT_EQ(grid->GetRow(), 4) << "two notches at once, two steps";

    // With an increment of its own the grid tells the owner of each notch itself.
    grid->MouseActions().SetWheelIncrement(2);
    int Downs = 0;
    grid->OnMouseWheelDown = [&](plat::TObject*, plat::TShiftState, plat::TPoint, bool&) { ++Downs; };
    grid->SetRow(1);
    // A delta of -240 with an increment of 2 moves row 1 to 5 and fires OnMouseWheelDown once per
    // notch.
    Notch(2 * NotchTowardsUser);
    EXPECT_EQ(grid->GetRow(), 5) << "two notches of two rows";
    EXPECT_EQ(Downs, 2);
}

TEST_F(VezGridWheelTest, ScrollingAwayGoesOnlyAsFarAsTheFirstNormalRow)
{
    grid->MouseActions().SetWheelAction(waScroll);
    // With waScroll a notch moves TopRow instead of the current row; a step of three back from 3
    // would reach 0, but it stops at row 1 after the fixed row, and the current row follows.
    grid->SetTopRow(3);
    Notch(NotchAway);
    EXPECT_EQ(grid->GetTopRow(), 1);
    EXPECT_EQ(grid->GetRow(), 1);
    Notch(NotchTowardsUser);
    EXPECT_EQ(grid->GetTopRow(), 4);
}

TEST_F(VezGridWheelTest, CtrlZoomsOnlyWithIntelliZoom)
{
    // IntelliZoom needs no setup here, so it is on by default: a Ctrl notch towards the user sets
    // the zoom factor to 3 and leaves the row alone.
    Notch(NotchTowardsUser, {plat::ssCtrl});
    EXPECT_EQ(grid->GetZoomFactor(), 3);
    EXPECT_EQ(grid->GetRow(), 1);
    Notch(NotchAway, {plat::ssCtrl});
    EXPECT_EQ(grid->GetZoomFactor(), 0);

    grid->SetIntelliZoom(false);
    Notch(NotchTowardsUser, {plat::ssCtrl});
    EXPECT_EQ(grid->GetZoomFactor(), 0);
    // With IntelliZoom off, a Ctrl notch acts like a plain notch and moves row 1 to 4.
    EXPECT_EQ(grid->GetRow(), 4);
}

// A parent that keeps every wheel notice for itself.
class TWheelKeepingPanel : public plat::TPanel {
public:
    using plat::TPanel::TPanel;
    void Dispatch(plat::TMessage& Message) override
    {
        // The panel answers CM_MOUSEWHEEL with Result 1 and does not pass it to the base class;
        // the test below shows that the grid then neither moves nor tells its owner.
        if (Message.Msg == plat::CM_MOUSEWHEEL) {
            ++Asked;
            Message.Result = 1;
            return;
        }
        plat::TPanel::Dispatch(Message);
    }
    int Asked = 0;
};

TEST_F(VezGridWheelTest, AParentAnsweringTheWheelNoticeKeepsTheNotch)
{
    auto* Panel = new TWheelKeepingPanel(form);
    Panel->SetParent(form);
    Panel->SetBounds(0, 0, 500, 400);
    // Moving the grid onto the panel makes the panel the parent that is asked first, and focus is
    // set again after the move.
    grid->SetParent(Panel);
    grid->SetFocus();
    bool Told = false;
    grid->OnMouseWheelDown = [&](plat::TObject*, plat::TShiftState, plat::TPoint, bool&) { Told = true; };
    Notch(NotchTowardsUser);
    EXPECT_EQ(Panel->Asked, 1);
    EXPECT_EQ(grid->GetRow(), 1);
    EXPECT_FALSE(Told);
}

TEST_F(VezGridWheelTest, ALoneFixedRowIgnoresTheWheel)
{
    // With FixedRowAlways and one row, the only row is fixed row 0, so there is nothing to move to
    // and no event fires.
    grid->SetFixedRowAlways(true);
    grid->SetRowCount(1);
    bool Told = false;
    grid->OnMouseWheelDown = [&](plat::TObject*, plat::TShiftState, plat::TPoint, bool&) { Told = true; };
    Notch(NotchTowardsUser);
    EXPECT_EQ(grid->GetRow(), 0);
    EXPECT_FALSE(Told);
}

TEST_F(VezGridWheelTest, EachPointerOffsetShowsItsPanCursor)
{
    grid->SetIntelliPan(ipBoth);
    // Row 15 and column 4 lie away from every edge, so panning could move in any direction.
    grid->SetRow(15);
    grid->SetCol(4);
    // Offsets within 5 pixels of the origin fall in the dead zone and keep the origin cursor; 30
    // pixels along an axis or a diagonal select that direction's cursor.
    const struct {
        plat::TPoint Offset;
        plat::TCursor Cursor;
    } Cases[] = {
        {{0, 0}, crPanOrigin},     {{5, 5}, crPanOrigin},       {{-5, -5}, crPanOrigin},  {{0, 30}, crPanDown},
        {{-30, 0}, crPanLeft},     {{30, 0}, crPanRight},       {{0, -30}, crPanUp},      {{30, -30}, crPanUpRight},
        {{-30, -30}, crPanUpLeft}, {{30, 30}, crPanDownRight},  {{-30, 30}, crPanDownLeft},
    };
    MiddleClick(Origin);
    ASSERT_TRUE(grid->GetPanning());
    EXPECT_EQ(plat::TheScreen().GetCursor(), crPanOrigin);
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Offset.X) + "," + std::to_string(C.Offset.Y));
        // The current cell is recorded before each offset so that dead-zone cases can show panning
        // did not move it.
        const plat::TGridCoord Before{grid->GetCol(), grid->GetRow()};
        PanTo(C.Offset);
        EXPECT_EQ(plat::TheScreen().GetCursor(), C.Cursor);
        if (C.Cursor == crPanOrigin) {
            EXPECT_EQ((plat::TGridCoord{grid->GetCol(), grid->GetRow()}), Before) << "inside the dead zone";
        }
    }
}

TEST_F(VezGridWheelTest, VerticalPanningNeverScrollsSideways)
{
    grid->SetColCount(30);
    grid->MouseActions().SetWheelAction(waScroll);
    MiddleClick(Origin);
    // The fixture sets no IntelliPan here, so only vertical offsets count: 200 pixels to the side
    // with 3 down stays in the dead zone.
    PanTo({200, 3});
    EXPECT_EQ(plat::TheScreen().GetCursor(), crPanOrigin);
    PanTo({200, 40});
    PanTo({-120, 40});
    EXPECT_EQ(grid->GetLeftCol(), 1);
    // Two ticks 40 pixels below the origin move TopRow from 1 to 3, whatever the sideways offset.
    EXPECT_EQ(grid->GetTopRow(), 3);
    EXPECT_EQ(plat::TheScreen().GetCursor(), crPanDown);
}

TEST_F(VezGridWheelTest, AGridOfFixedRowsOnlyDoesNotPan)
{
    grid->SetFixedRowAlways(true);
    grid->SetRowCount(1);
    MiddleClick(Origin);
    EXPECT_FALSE(grid->GetPanning());
    EXPECT_EQ(plat::TheScreen().GetCursor(), plat::crDefault);
}

TEST_F(VezGridWheelTest, PanningEndsAndPutsBackTheCursorAndHints)
{
    auto* Other = new plat::TEdit(form);
    Other->SetParent(form);
    Other->SetBounds(600, 0, 60, 24);
    const std::vector<std::pair<std::string, std::function<void()>>> Ends = {
        {"middle button", [&] {
             ui.Clock().Advance(1000);
             ui.Simulator().MouseDown(*grid, Origin, plat::mbMiddle);
         }},
        {"quick second middle press", [&] { ui.Simulator().MouseDown(*grid, Origin, plat::mbMiddle); }},
        {"left button", [&] { ui.Simulator().MouseDown(*grid, Origin); }},
        {"key", [&] { ui.Simulator().KeyDown(plat::VK_DOWN); }},
        {"focus lost", [&] { Other->SetFocus(); }},
        {"capture lost", [&] { plat::ReleaseCapture(); }},
        {"hidden", [&] { grid->SetVisible(false); }},
    };
    for (const auto& [Name, End] : Ends) {
        SCOPED_TRACE(Name);
        grid->SetVisible(true);
        grid->SetFocus();
        // A distinct cursor is set before panning so each case can check that panning puts that
        // exact cursor back.
        plat::TheScreen().SetCursor(plat::crHandPoint);
        MiddleClick(Origin);
        ASSERT_TRUE(grid->GetPanning());
        // Hints are turned off for as long as panning lasts.
        EXPECT_FALSE(plat::Application->GetShowHint());
        End();
        EXPECT_FALSE(grid->GetPanning());
        EXPECT_TRUE(plat::Application->GetShowHint());
        EXPECT_EQ(plat::TheScreen().GetCursor(), plat::crHandPoint);
        // Every button and key that may still be down is released, so the next case starts from a
        // clean state.
        ui.Simulator().MouseUp(*grid, Origin, plat::mbMiddle);
        ui.Simulator().MouseUp(*grid, Origin);
        ui.Simulator().KeyUp(plat::VK_DOWN);
        EXPECT_NE(plat::GetCaptureControl(), grid);
        const int Row = grid->GetRow();
        // One more tick with the pointer 60 pixels below the origin must leave the row alone once
        // panning has ended.
        PanTo({0, 60});
        EXPECT_EQ(grid->GetRow(), Row) << "no tick after the end";
    }
}

TEST_F(VezGridWheelTest, PanningEndsWithItsGrid)
{
    plat::TheScreen().SetCursor(plat::crHandPoint);
    MiddleClick(Origin);
    ASSERT_TRUE(grid->GetPanning());
    delete grid;
    grid = nullptr;
    EXPECT_TRUE(plat::Application->GetShowHint());
    EXPECT_EQ(plat::TheScreen().GetCursor(), plat::crHandPoint);
    EXPECT_EQ(plat::GetCaptureControl(), nullptr);
    // Five pan intervals pass after the delete, so a pan timer that outlived the grid would fire
    // here.
    ui.Clock().Advance(5 * PanTickMs);
}

TEST_F(VezGridWheelTest, EachPanMarkShowsAtTheOriginWithItsBackgroundTransparent)
{
    const struct {
        TIntelliPan Pan;
        const char* File;
    } Cases[] = {{ipBoth, "pan_mark_both.png"}, {ipHorizontal, "pan_mark_horizontal.png"},
                 {ipVertical, "pan_mark_vertical.png"}};
    // The grid's look before panning; Escape must bring it back pixel for pixel.
    const QImage Plain = plat::testing::Screenshot(*grid);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.File);
        grid->SetIntelliPan(C.Pan);
        MiddleClick(Origin);
        const QImage Marked = plat::testing::Screenshot(*grid, C.File);
        // The pixel 16 pixels right of and below the origin falls in the mark, where a dark dot is
        // expected.
        const QRgb Centre = Marked.pixel(Origin.X + 16, Origin.Y + 16);
        EXPECT_LT(qGray(Centre), 60) << "the dot in the mark's middle";
        const QRgb Corner = Marked.pixel(Origin.X, Origin.Y);
        // Only the colour bits are compared, so the alpha byte has no effect.
        EXPECT_EQ(Corner & 0xFFFFFF, 0xFFFFFFu) << "the key colour shows white";
        ui.Simulator().KeyDown(plat::VK_ESCAPE);
        ui.Simulator().KeyUp(plat::VK_ESCAPE);
        EXPECT_EQ(plat::testing::Screenshot(*grid), Plain) << "the mark goes with panning";
    }
}

TEST_F(VezGridWheelTest, TheEditorsDoneNoticeReachesTheOwnerAfterTheHandlerReturns)
{
    std::vector<std::string> Log;
    grid->OnEditCellDone = [&](plat::TObject*, int ACol, int ARow) {
        Log.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
    };
    // The notice is queued with column 3 and row 5 as its parameters, so the owner hears nothing
    // until the queue is pumped.
    plat::PostMessage(grid, GridModuleIds().GridEditDone, 3, 5);
    EXPECT_TRUE(Log.empty());
    ui.Pump();
    EXPECT_EQ(Log, (std::vector<std::string>{"3,5"}));

    // With EditOnDblClickOnly, the done notice also closes the open editor and removes goEditing
    // from the options.
    grid->MouseActions().SetEditOnDblClickOnly(true);
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goEditing});
    grid->ShowInplaceEdit();
    ASSERT_TRUE(grid->GetEditorMode());
    plat::PostMessage(grid, GridModuleIds().GridEditDone, 2, 2);
    ui.Pump();
    EXPECT_FALSE(grid->GetEditorMode());
    EXPECT_FALSE(grid->GetOptions().Contains(plat::goEditing));
}

TEST_F(VezGridWheelTest, AStretchedResizeWithoutForcedBarsEndsAtOnResize)
{
    grid->SetColCount(3);
    grid->ColumnSize().SetStretch(true);
    int Resizes = 0;
    grid->OnResize = [&](plat::TObject*) { ++Resizes; };
    // Widening the grid fires OnResize once.
    grid->SetBounds(0, 0, 500, 300);
    EXPECT_EQ(Resizes, 1) << "fired by the grid; the library's size handling is skipped";
    int Total = 0;
    for (int C = 0; C < 3; ++C)
        Total += grid->GetColWidths(C);
    // The stretched columns fill the client width to within three pixels.
    EXPECT_GE(Total, grid->GetClientWidth() - 3);
}

TEST_F(VezGridWheelTest, ACancelledEnhancedMoveLeavesTheDragCursor)
{
    for (const bool Enhanced : {false, true}) {
        SCOPED_TRACE(Enhanced ? "enhanced" : "plain");
        grid->SetEnhRowColMove(Enhanced);
        // The grid is put straight into column moving with a drag cursor, then WM_CANCELMODE is
        // sent; only the enhanced move restores the default cursor and the normal state.
        grid->SetGridState(plat::gsColMoving);
        plat::TheScreen().SetCursor(plat::crDrag);
        grid->Perform(plat::WM_CANCELMODE, 0, 0);
        EXPECT_EQ(plat::TheScreen().GetCursor(), Enhanced ? plat::crDefault : plat::crDrag);
        if (Enhanced) {
            EXPECT_EQ(grid->GetGridState(), plat::gsNormal);
        }
    }
}

TEST_F(VezGridWheelTest, TheUpdateLockComesBackWhenTheSelectionCheckRaises)
{
    grid->OnSelectCell = [](plat::TObject*, int, int, bool&) { throw std::runtime_error("select"); };
    // The wheel message is built by hand: the delta goes in the high word of wParam, and -120 is
    // cast to a 16-bit value.
    plat::TMessage Message{plat::WM_MOUSEWHEEL, plat::MAKEWPARAM(0, static_cast<std::uint16_t>(NotchTowardsUser)),
                           0, 0};
    EXPECT_THROW(grid->Perform(Message), std::runtime_error);
    // The update count returns to 0 even though the OnSelectCell handler threw.
    EXPECT_EQ(grid->GetUpdateCount(), 0);
}

TEST_F(VezGridWheelTest, AGridFreedByTheOwnersEventStopsThere)
{
    // An increment of its own makes the grid fire OnMouseWheelDown itself, once per notch, and
    // that handler deletes the grid.
    grid->MouseActions().SetWheelIncrement(2);
    grid->OnMouseWheelDown = [&](plat::TObject*, plat::TShiftState, plat::TPoint, bool&) {
        // The handler dies with the grid: nothing of it may run after the delete.
        delete std::exchange(grid, nullptr);
    };
    Notch(NotchTowardsUser);
    EXPECT_EQ(grid, nullptr);

    grid = new TProbeGrid(form);
    Show();
    grid->OnEditCellDone = [&](plat::TObject*, int, int) {
        // The handler dies with the grid: nothing of it may run after the delete.
        delete std::exchange(grid, nullptr);
    };
    // EditOnDblClickOnly gives the done notice more to do after OnEditCellDone returns; here the
    // handler has already deleted the grid.
    grid->MouseActions().SetEditOnDblClickOnly(true);
    plat::PostMessage(grid, GridModuleIds().GridEditDone, 1, 1);
    ui.Pump();
    EXPECT_EQ(grid, nullptr);
}

}  // namespace
}  // namespace skelda::grid::testing
