/*
 * Tests a balloon tooltip's timing and its text request, using one tool window that the balloon
 * subclasses. The fixture adds that window as the balloon's only tool and a second window that is
 * never registered, so the pointer has somewhere to go off the tool. The tests drive pointer moves
 * and a simulated clock. The balloon asks its tool for text with a TTN_GETDISPINFO notification,
 * and the tool answers from its Text field and counts each request. The tests check the initial,
 * auto-pop and reshow delays, hiding on leave or on TTM_POP, an empty answer, and either window
 * being freed while a show is pending.
 */
#include "TestControls.h"

#include "platform/controls/core/Notifications.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TBalloonToolTip.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;

namespace {

// A tool window that answers the balloon's text request as an owner does.
class TToolControl : public TLoggingControl {
public:
    using TLoggingControl::TLoggingControl;
    // Only the text request is answered here, and it returns early so the logging base never sees
    // it; every other message goes to the base unchanged.
    void Dispatch(TMessage& Message) override
    {
        // LParam is read as a header before the code is checked; the null test keeps a message
        // whose LParam is zero from being read.
        const auto* header = reinterpret_cast<TNMHdr*>(Message.LParam);
        if (Message.Msg == WM_NOTIFY && header && header->Code == TTN_GETDISPINFO) {
            ++Requests;
            // Once the code is TTN_GETDISPINFO, the same LParam is the whole display-info block,
            // so the answer is written straight into the balloon's structure.
            auto& info = *reinterpret_cast<TNMTTDispInfo*>(Message.LParam);
            // The pointer stays valid only while Text is not changed, which is why tests change
            // Text before the next request and not during one.
            info.Text = Text.c_str();
            info.Icon = TTI_WARNING;
            // Runs after the answer is filled in, so a test can free the balloon from inside its
            // own request.
            if (OnRequest)
                OnRequest();
            return;
        }
        TLoggingControl::Dispatch(Message);
    }
    std::string Text = "Muf 14.2 MHz";
    // Counts the text requests; the tests use it to tell whether the balloon got as far as trying
    // to show.
    int Requests = 0;
    std::function<void()> OnRequest;
};

// Fields are built before SetUp in declaration order: the environment, then the form owned by the
// application, then the balloon owned by the form.
class BalloonToolTipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form->SetBounds(100, 100, 400, 300);
        // tool is the balloon's only tool; other is never added, so moving onto it is leaving the
        // tool.
        tool = AddControl<TToolControl>(*form, Bounds(10, 10, 200, 100));
        other = AddControl<TToolControl>(*form, Bounds(250, 10, 100, 100));
        form->Show();
        TToolInfo info;
        // With TTF_SUBCLASS the balloon hears the tool window's own mouse messages, so the tests
        // only move the pointer and never pass anything to the balloon.
        info.Flags = TTF_IDISHWND | TTF_SUBCLASS;
        info.Window = tool;
        info.Id = 1;
        info.Rect = tool->GetClientRect();
        // TTM_ADDTOOLW answers 1 when the tool was added; EXPECT rather than ASSERT lets SetUp go
        // on to set the title.
        EXPECT_EQ(tip->Perform(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)), 1);
        tip->Perform(TTM_SETTITLEW, TTI_INFO, reinterpret_cast<LPARAM>("Band"));
    }

    UiTestEnvironment ui;
    TForm* form = new TForm(Application);
    TToolControl* tool = nullptr;
    TToolControl* other = nullptr;
    TBalloonToolTip* tip = new TBalloonToolTip(form);
};

TEST_F(BalloonToolTipTest, ShowsAfterTheInitialDelayWithTheOwnersTextAndPopsByDelayLeaveOrOrder)
{
    // 300 ms before showing and 1000 ms before the auto-pop.
    tip->Perform(TTM_SETDELAYTIME, TTDT_INITIAL, 300);
    tip->Perform(TTM_SETDELAYTIME, TTDT_AUTOPOP, 1000);
    tip->Perform(TTM_SETDELAYTIME, TTDT_RESHOW, -1);
    EXPECT_EQ(tip->GetReshowDelayMs(), TBalloonToolTip::DefaultReshowDelayMs) << "-1 keeps the tooltip's own";

    ui.Simulator().MouseMove(*tool, {20, 20});
    // At 299 of the 300 ms the balloon must still be hidden and the owner not yet asked.
    ui.Clock().Advance(299);
    EXPECT_FALSE(tip->IsShowing());
    EXPECT_EQ(tool->Requests, 0) << "the text is asked for only when the balloon shows";
    // The last millisecond: at exactly 300 ms the balloon shows and makes its one request.
    ui.Clock().Advance(1);
    ASSERT_TRUE(tip->IsShowing());
    EXPECT_TRUE(tip->GetVisible());
    EXPECT_EQ(tool->Requests, 1);
    // The balloon's top lies below the pointer's screen point, so it does not sit over the point
    // it was shown for.
    EXPECT_GT(tip->GetTop(), tool->ClientToScreen({20, 20}).Y);

    // 1000 ms after showing, the auto-pop delay hides it.
    ui.Clock().Advance(1000);
    EXPECT_FALSE(tip->IsShowing()) << "auto-pop";

    // Auto-popped, the balloon stays away while the pointer moves on over the tool...
    ui.Simulator().MouseMove(*tool, {22, 20});
    // A full second over the tool after an auto-pop brings neither a show nor a new request.
    ui.Clock().Advance(1000);
    EXPECT_FALSE(tip->IsShowing());
    EXPECT_EQ(tool->Requests, 1);
    // ...until the order to hide; popped while the pointer stays, the next waits the reshow delay.
    tip->Perform(TTM_POP);
    ui.Simulator().MouseMove(*tool, {24, 20});
    ui.Clock().Advance(TBalloonToolTip::DefaultReshowDelayMs);
    EXPECT_TRUE(tip->IsShowing());
    // A pop of a showing balloon also hides its window, checked through GetVisible rather than
    // IsShowing.
    tip->Perform(TTM_POP);
    EXPECT_FALSE(tip->GetVisible());

    // A second show and hide, this time ended by leaving rather than by TTM_POP.
    ui.Simulator().MouseMove(*tool, {26, 20});
    ui.Clock().Advance(TBalloonToolTip::DefaultReshowDelayMs);
    EXPECT_TRUE(tip->IsShowing());
    // Moving onto the unregistered window hides the balloon at once, with no clock advance.
    ui.Simulator().MouseMove(*other, {20, 20});
    EXPECT_FALSE(tip->IsShowing()) << "leaving the tool";
    // Five seconds over the other window bring nothing back.
    ui.Clock().Advance(5000);
    EXPECT_FALSE(tip->IsShowing());

    // Leaving ends the wait after an auto-pop as well: back over the tool, the initial delay.
    ui.Simulator().MouseMove(*tool, {20, 20});
    // 300 ms to show, then 1000 ms to auto-pop.
    ui.Clock().Advance(300 + 1000);
    EXPECT_FALSE(tip->IsShowing()) << "auto-pop";
    // Leaving and coming back restarts the whole 300 ms initial delay, checked at 299 and 300.
    ui.Simulator().MouseMove(*other, {20, 20});
    ui.Simulator().MouseMove(*tool, {20, 20});
    ui.Clock().Advance(299);
    EXPECT_FALSE(tip->IsShowing());
    ui.Clock().Advance(1);
    EXPECT_TRUE(tip->IsShowing());
}

TEST_F(BalloonToolTipTest, AnEmptyTextOrAnOwnerThatFreesTheTooltipShowsNothing)
{
    // With an empty answer the tool is asked once after the initial delay, but no balloon appears.
    tool->Text.clear();
    ui.Simulator().MouseMove(*tool, {20, 20});
    ui.Clock().Advance(TBalloonToolTip::DefaultInitialDelayMs);
    EXPECT_EQ(tool->Requests, 1);
    EXPECT_FALSE(tip->IsShowing());
    // The tool is not asked again on every move while the pointer stays over it.
    for (int x = 21; x < 24; ++x) {
        // Three more moves, each followed by a full initial delay, leave the count at 1.
        ui.Simulator().MouseMove(*tool, {x, 20});
        ui.Clock().Advance(TBalloonToolTip::DefaultInitialDelayMs);
    }
    EXPECT_EQ(tool->Requests, 1);

    tool->Text = "x";
    // The second request frees the balloon from within the owner's answer; tip is nulled so the
    // check below can see it happened.
    tool->OnRequest = [this] {
        delete tip;
        tip = nullptr;
    };
    // Leaving and returning ends the stay over the tool, so the balloon asks again after the
    // initial delay.
    ui.Simulator().MouseMove(*other, {20, 20});
    ui.Simulator().MouseMove(*tool, {20, 20});
    ui.Clock().Advance(TBalloonToolTip::DefaultInitialDelayMs);
    EXPECT_EQ(tool->Requests, 2);
    // A count of 2 shows the second request was made, and a null tip shows the balloon was freed
    // during it.
    EXPECT_EQ(tip, nullptr);
}

TEST_F(BalloonToolTipTest, AToolWindowFreedBeforeTheDelayEndsShowsNothing)
{
    ui.Simulator().MouseMove(*tool, {20, 20});
    // The tool is freed after the pointer entered it, while the initial delay is still running.
    delete tool;
    tool = nullptr;
    // The balloon drops its reference to the freed tool window at once.
    EXPECT_EQ(tip->GetToolWindow(), nullptr);
    ui.Clock().Advance(TBalloonToolTip::DefaultInitialDelayMs);
    EXPECT_FALSE(tip->IsShowing());
    // other was never added as a tool, so moving over it shows nothing either.
    ui.Simulator().MouseMove(*other, {20, 20});
    ui.Clock().Advance(TBalloonToolTip::DefaultInitialDelayMs);
    EXPECT_FALSE(tip->IsShowing());
}

}  // namespace
