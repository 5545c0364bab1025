// The track bar drop-down: its popup, the Up and Down keys and dragging over the edit, the
// range the track bar keeps, the strict conversion of the edit's text, and its look.

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/trackbar/TVezTrackBarDropDown.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TButton.h"
#include "platform/controls/standard/TTrackBar.h"
#include "platform/core/Exception.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace plat;
using namespace plat::testing;
using namespace skelda::dropdowns;
using ::testing::ElementsAre;

namespace {

// Each test gets a 500 by 400 form with the drop-down focused at 20,20 and 200 by 21. A button
// sits far below it, and clicking the button moves focus and the pointer off the drop-down.
// OnTrackChange appends "track N" to the log, and tests clear the log before the steps whose
// events they check.
class TrackBarDropDownTest : public ::testing::Test {
protected:
    TrackBarDropDownTest()
    {
        form->SetBounds(100, 100, 500, 400);
        dropDown = CreateDropDown<TVezTrackBarDropDown>(form);
        dropDown->SetParent(form);
        dropDown->SetBounds(20, 20, 200, 21);
        // The position is read inside the handler, so each entry holds the value after that
        // change, as in "track 1" for the first drag step.
        dropDown->OnTrackChange = [this](TObject*) { log.Add("track " + std::to_string(dropDown->GetPosition())); };
        other = new TButton(form);
        other->SetParent(form);
        other->SetBounds(20, 300, 80, 25);
        form->Show();
        // Keyboard tests send keys without naming a target, so they rely on the drop-down holding
        // focus from here on.
        dropDown->SetFocus();
    }

    // These helpers dereference what the drop-down returns, and each test calls them only after
    // the popup has been opened.
    TDropDownForm& Popup() const { return *dropDown->GetDropDownForm(); }
    TTrackBar& Bar() const { return *dropDown->GetTrackBar(); }
    // Where the track bar's thumb stands for Value, in the bar's client pixels.
    TPoint ThumbAt(int Value) const
    {
        // Y is the middle of the thumb's height. A press at this point lands on the thumb when the
        // bar stands at Value, and on the channel otherwise, which is what the paging test relies
        // on.
        return {Bar().PositionToX(Value), TTrackBar::ThumbTopPx + TTrackBar::ThumbHeightPx / 2};
    }

    // Members are built in declaration order, so the test environment exists before the form's
    // initializer creates the form.
    UiTestEnvironment ui;
    EventLog log;
    TForm* form = new TForm(Application);
    TVezTrackBarDropDown* dropDown = nullptr;
    TButton* other = nullptr;
};

TEST_F(TrackBarDropDownTest, AClickOpensTheTrackBarUnderTheEditAndAClickElsewhereKeepsItsValue)
{
    EXPECT_EQ(dropDown->GetText(), "0");
    ui.Simulator().Click(*dropDown, {30, 10});
    ASSERT_TRUE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetTrackBar()->GetParent(), &Popup());
    EXPECT_EQ(Popup().GetHeader(), nullptr) << "no bars";
    EXPECT_EQ(Popup().GetFooter(), nullptr);
    // As wide as the edit, inside the 1-pixel border; the track bar's 40 pixels are below the
    // popup's least height.
    EXPECT_EQ(Popup().GetWidth(), 202);
    EXPECT_EQ(Popup().GetHeight(), 50);

    // Dragging the thumb from 0 to 3 fires one change per value passed, and the edit's text
    // follows each one.
    ui.Simulator().Drag(Bar(), ThumbAt(0), ThumbAt(3), 3);
    EXPECT_EQ(dropDown->GetPosition(), 3);
    EXPECT_EQ(dropDown->GetText(), "3") << "the edit follows the thumb";
    EXPECT_THAT(log.Entries(), ElementsAre("track 1", "track 2", "track 3"));

    ui.Clock().Advance(1000);
    // Closing by an outside click keeps the dragged value, unlike Escape in the next test.
    ui.Simulator().Click(*other, {5, 5});
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetPosition(), 3);
    EXPECT_EQ(dropDown->GetText(), "3");
}

TEST_F(TrackBarDropDownTest, KeysOpenThePopupMoveTheThumbOnceAndEscapeGivesBackTheValueOfTheOpening)
{
    dropDown->SetFrequency(2);
    dropDown->SetPosition(4);
    ui.Simulator().KeyPress(VK_F4);
    ASSERT_TRUE(dropDown->GetDroppedDown());
    EXPECT_EQ(Bar().GetPosition(), 4);
    EXPECT_EQ(Bar().GetFrequency(), 2);
    EXPECT_EQ(FocusManager::Focused(), &Bar());
    log.Clear();

    // Down is handled by the drop-down itself, so it moves by Frequency: 4 + 2 = 6. Right goes to
    // the track bar and moves by the line size of 1.
    ui.Simulator().KeyPress(VK_DOWN);
    EXPECT_EQ(dropDown->GetPosition(), 6) << "one step of Frequency, not one more of the track bar";
    ui.Simulator().KeyPress(VK_RIGHT);
    EXPECT_EQ(dropDown->GetPosition(), 7) << "the track bar's own keys";
    ui.Simulator().KeyPress(VK_UP);
    EXPECT_EQ(dropDown->GetPosition(), 5);
    EXPECT_THAT(log.Entries(), ElementsAre("track 6", "track 7", "track 5"));

    // Escape restores 4, the position at the time of opening rather than the last value, and gives
    // focus back to the edit.
    ui.Simulator().KeyPress(VK_ESCAPE);
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetPosition(), 4);
    EXPECT_EQ(dropDown->GetText(), "4");
    EXPECT_EQ(FocusManager::Focused(), dropDown);

    ui.Simulator().KeyPress(VK_DOWN, TShiftState{ssAlt});
    ASSERT_TRUE(dropDown->GetDroppedDown());
    // End moves to Max, which is 10 by default, and Enter closes the popup while keeping it.
    ui.Simulator().KeyPress(VK_END);
    ui.Simulator().KeyPress(VK_RETURN);
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetPosition(), 10) << "Enter keeps the value";
}

TEST_F(TrackBarDropDownTest, TheTrackBarsArrowKeysStepByLineSize)
{
    const struct {
        const char* Name;
        int Position;
        int LineSize;
        unsigned Key;
        int Expected;
    } Cases[] = {
        {"Right by 3", 4, 3, VK_RIGHT, 7},
        {"Left by 3", 4, 3, VK_LEFT, 1},
        {"Right past Max stops at Max", 9, 3, VK_RIGHT, 10},
        {"Left past Min stops at Min", 2, 3, VK_LEFT, 0},
        {"Right by the default 1", 4, 1, VK_RIGHT, 5},
    };
    // Each case opens the popup with F4 and closes it with Enter, so the next case starts closed.
    // Steps that would leave the range are clamped: 9 + 3 = 12 stops at 10, and 2 - 3 = -1 stops
    // at 0.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        dropDown->SetPosition(C.Position);
        dropDown->SetLineSize(C.LineSize);
        // The line size is set on the drop-down while it is closed and reaches the bar when the
        // popup opens.
        ui.Simulator().KeyPress(VK_F4);
        ASSERT_TRUE(dropDown->GetDroppedDown());
        EXPECT_EQ(Bar().GetLineSize(), C.LineSize);
        ui.Simulator().KeyPress(C.Key);
        EXPECT_EQ(dropDown->GetPosition(), C.Expected);
        EXPECT_EQ(dropDown->GetText(), std::to_string(C.Expected));
        ui.Simulator().KeyPress(VK_RETURN);
        ASSERT_FALSE(dropDown->GetDroppedDown());
    }
}

TEST_F(TrackBarDropDownTest, AHeldPressOnTheChannelPagesOnTheRepeatTimerUntilTheThumbReachesThePointer)
{
    dropDown->SetMax(40);
    dropDown->SetPageSize(4);
    dropDown->SetPosition(0);
    dropDown->ShowDropDown();
    ASSERT_TRUE(dropDown->GetDroppedDown());
    log.Clear();

    // Held over 30: 4 at the press, 8 after 400 ms, then one page every 100 ms until the thumb
    // covers or passes the pointer.
    ui.Simulator().MouseDown(Bar(), ThumbAt(30));
    // The timeline is 0 ms: 4, 400 ms: 8, 500 ms: 12, 600 ms: 16.
    EXPECT_EQ(dropDown->GetPosition(), 4) << "the first page at the press";
    ui.Clock().Advance(399);
    EXPECT_EQ(dropDown->GetPosition(), 4);
    ui.Clock().Advance(1);
    EXPECT_EQ(dropDown->GetPosition(), 8);
    ui.Clock().Advance(200);
    EXPECT_EQ(dropDown->GetPosition(), 16);
    ui.Clock().Advance(2000);
    const int reached = dropDown->GetPosition();
    // PositionToX gives the thumb's centre, so subtracting half the width and adding the whole
    // width gives its right edge.
    const auto thumbRight = [this](int Value) {
        return Bar().PositionToX(Value) - TTrackBar::ThumbWidthPx / 2 + TTrackBar::ThumbWidthPx;
    };
    // Paging stops at the first multiple of 4 whose thumb edge passes the pointer's x.
    EXPECT_GT(thumbRight(reached), ThumbAt(30).X) << "the thumb reached the pointer at " << reached;
    EXPECT_LE(thumbRight(reached - 4), ThumbAt(30).X) << "and not a page before";
    EXPECT_EQ(reached % 4, 0);
    EXPECT_EQ(dropDown->GetText(), std::to_string(reached));
    ui.Simulator().MouseUp(Bar(), ThumbAt(30));
    ui.Clock().Advance(1000);
    EXPECT_EQ(dropDown->GetPosition(), reached);

    // Back toward 2, released after two repeats: the paging ends with the release.
    ui.Simulator().MouseDown(Bar(), ThumbAt(2));
    // There is one page at the press and repeats at 400 and 500 ms, so three pages of 4 take off
    // 12. The release then stops the timer.
    ui.Clock().Advance(500);
    EXPECT_EQ(dropDown->GetPosition(), reached - 12);
    ui.Simulator().MouseUp(Bar(), ThumbAt(2));
    ui.Clock().Advance(1000);
    EXPECT_EQ(dropDown->GetPosition(), reached - 12) << "no page after the release";
}

TEST_F(TrackBarDropDownTest, UpLowersAndDownRaisesByFrequencyUnlessTheStepLeavesTheRange)
{
    const struct {
        const char* Name;
        int Position;
        int Frequency;
        bool EditorEnabled;
        unsigned Key;
        int Expected;
    } Cases[] = {
        {"Up at Min", 0, 1, false, VK_UP, 0},
        {"Down from Min", 0, 1, false, VK_DOWN, 1},
        {"Down past Max", 9, 2, false, VK_DOWN, 9},
        {"Down onto Max", 8, 2, false, VK_DOWN, 10},
        {"Up from 9 by 2", 9, 2, false, VK_UP, 7},
        {"Up past Min", 1, 2, false, VK_UP, 1},
        {"Up in an editable edit", 5, 1, true, VK_UP, 5},
        {"Down in an editable edit", 5, 1, true, VK_DOWN, 5},
    };
    // Unlike the clamped track bar keys, a step that would leave the range is not taken at all: 9
    // + 2 = 11 leaves 9, not 10. When the edit is editable, the arrows leave the position alone,
    // and they never open the popup.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Editing is turned off before setting position and frequency and only then set for the
        // case, so the previous case's editable state is not in force during this setup.
        dropDown->SetEditorEnabled(false);
        dropDown->SetPosition(C.Position);
        dropDown->SetFrequency(C.Frequency);
        dropDown->SetEditorEnabled(C.EditorEnabled);
        ui.Simulator().KeyPress(C.Key);
        EXPECT_EQ(dropDown->GetPosition(), C.Expected);
        EXPECT_EQ(dropDown->GetText(), std::to_string(C.Expected));
        EXPECT_FALSE(dropDown->GetDroppedDown());
    }
}

TEST_F(TrackBarDropDownTest, DraggingOverTheEditStepsOncePerPageOfPixels)
{
    const struct {
        const char* Name;
        int PageSize;
        std::vector<int> Moves;
        int Expected;
    } Cases[] = {
        {"5 pixels at once, page 2", 2, {55}, 7},
        {"1 pixel per move, page 2", 2, {51, 52, 53, 54, 55, 56}, 5},
        {"5 pixels left at once, page 2", 2, {45}, 3},
        {"page 0 counts as 1", 0, {53}, 8},
        {"a negative page counts as 1", -4, {52, 51}, 6},
        {"past Max", 1, {90}, 10},
        {"past Min", 1, {10}, 0},
    };
    // Each move counts from the move before it: whole pages of pixels, truncated, with one
    // position per page and the remainder dropped. Moving 5 px with a page of 2 gives +2, 1 px
    // gives 0, and -5 px gives -2. With a page of 1, +2 and then -1 gives 6.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case starts closed, with its press a second after the previous case's.
        dropDown->HideDropDown(false);
        ui.Clock().Advance(1000);
        dropDown->SetPosition(5);
        dropDown->SetPageSize(C.PageSize);
        ui.Simulator().MouseDown(*dropDown, {50, 10});
        for (const int x : C.Moves)
            ui.Simulator().MouseMove(*dropDown, {x, 10});
        ui.Simulator().MouseUp(*dropDown, {C.Moves.back(), 10});
        EXPECT_EQ(dropDown->GetPosition(), C.Expected);
        // Moving 30 px further after the release must not step, so the drag ends with MouseUp.
        ui.Simulator().MouseMove(*dropDown, {C.Moves.back() + 30, 10});
        EXPECT_EQ(dropDown->GetPosition(), C.Expected) << "the release ends the drag";
    }
}

TEST_F(TrackBarDropDownTest, TheTrackBarRefusesAnEmptyRangeAndClampsThePosition)
{
    // Setting Min above Max, or Max below Min, is refused and the old bound stays.
    dropDown->SetMin(11);
    EXPECT_EQ(dropDown->GetMin(), 0);
    dropDown->SetMax(-1);
    EXPECT_EQ(dropDown->GetMax(), 10);
    dropDown->SetPosition(50);
    EXPECT_EQ(dropDown->GetPosition(), 10);
    EXPECT_EQ(dropDown->GetText(), "10");
    // Lowering Max below the position drags the position and the edit's text down with it.
    dropDown->SetMax(6);
    EXPECT_EQ(dropDown->GetPosition(), 6) << "a narrower range takes the value along";
    EXPECT_EQ(dropDown->GetText(), "6");
}

TEST_F(TrackBarDropDownTest, TextThatIsNoIntegerRaisesAndKeepsThePosition)
{
    dropDown->SetPosition(4);
    try {
        // SetTextUnformatted converts strictly: text that is not an integer throws EConvertError
        // with this message and leaves the position as it was.
        dropDown->SetTextUnformatted("abc");
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid integer value");
    }
    EXPECT_EQ(dropDown->GetPosition(), 4);
    dropDown->SetText("7");
    EXPECT_EQ(dropDown->GetPosition(), 7) << "a number written into the edit moves the value";
}

TEST_F(TrackBarDropDownTest, ClosedAndOpenInThreeStyles)
{
    const struct {
        skelda::foundation::TZORStyle Style;
        const char* Name;
    } Cases[] = {
        {skelda::foundation::tsOffice2007Luna, "tsOffice2007Luna"},
        {skelda::foundation::tsWindows7, "tsWindows7"},
        {skelda::foundation::tsOffice2010Black, "tsOffice2010Black"},
    };
    dropDown->SetPosition(7);
    // Each style is checked on the closed control and on the opened popup, and the popup is hidden
    // again before the next style.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        dropDown->SetComponentStyle(C.Style);
        const QImage closed = Screenshot(*dropDown, std::string("trackbar-closed-") + C.Name + ".png");
        ASSERT_FALSE(closed.isNull());
        dropDown->ShowDropDown();
        ASSERT_TRUE(dropDown->GetDroppedDown());
        const QImage open = Screenshot(Popup(), std::string("trackbar-open-") + C.Name + ".png");
        ASSERT_FALSE(open.isNull());
        // The thumb's face over position 7, the channel's inside over position 2.
        const TPoint offset = Bar().ClientToClient({0, 0}, Popup());
        const TPoint thumb = ThumbAt(7);
        const TPoint channel = ThumbAt(2);
        // In every style the thumb's face at 7 is drawn in clBtnFace, and the channel's inside at
        // 2 in clWindow.
        EXPECT_EQ(PixelAt(open, offset.X + thumb.X, offset.Y + thumb.Y), ColorToRGB(clBtnFace));
        EXPECT_EQ(PixelAt(open, offset.X + channel.X, offset.Y + channel.Y), ColorToRGB(clWindow));
        dropDown->HideDropDown(false);
    }
}

}  // namespace
