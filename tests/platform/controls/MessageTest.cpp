/*
 * Tests how messages travel through controls: sends that run at once, posts that wait in the
 * queue, posts dropped for freed controls, replaced window procedures, registered message ids,
 * change notifications, and font and colour inheritance. TMessageProbe logs three stages for its
 * own messages: WndProc, its Dispatch handling and DefaultHandler. The order of the log entries
 * therefore shows which stages a message passed through. MessageTest gives each test a UI
 * environment, an EventLog and a fresh form; ui.Pump delivers the queued posts.
 */
#include "TestControls.h"

#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/core/Exception.h"
#include "platform/testing/UiTestEnvironment.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

// Three consecutive ids above WM_USER; the log shows them as 1, 2 and 3 by subtracting WM_USER.
constexpr unsigned WM_FIRST = WM_USER + 1;
constexpr unsigned WM_SENT = WM_USER + 2;
constexpr unsigned WM_POSTED = WM_USER + 3;

// Logs where each message goes: its own handler, the inherited one, the default handler.
class TMessageProbe : public TCustomControl {
public:
    TMessageProbe(TComponent* AOwner, EventLog& Log) : TCustomControl(AOwner), FLog(Log) {}

    // Messages routed through the window procedure pass here before Dispatch, so a 'wndproc' entry
    // shows a message came that way.
    void WndProc(TMessage& Message) override
    {
        if (IsOurs(Message.Msg))
            FLog.Add("wndproc " + std::to_string(Message.Msg - WM_USER));
        TCustomControl::WndProc(Message);
    }
    void Dispatch(TMessage& Message) override
    {
        switch (Message.Msg) {
        case WM_FIRST:
            FLog.Add("first begins");
            // Queued, not run now: its 'posted' entry appears only after ui.Pump.
            PostMessage(this, WM_POSTED);
            // The send runs WM_SENT to completion and returns 41, so the result here is 42, and
            // 'sent' is logged before 'first ends'.
            Message.Result = SendMessage(this, WM_SENT) + 1;
            FLog.Add("first ends");
            return;
        case WM_SENT:
            FLog.Add("sent");
            Message.Result = 41;
            return;
        case WM_POSTED:
            FLog.Add("posted");
            // WM_POSTED has no handler further up, so the inherited Dispatch ends in
            // DefaultHandler, which logs 'default 3'.
            TCustomControl::Dispatch(Message);  // the inherited handling
            return;
        default:
            TCustomControl::Dispatch(Message);
        }
    }
    void DefaultHandler(TMessage& Message) override
    {
        if (IsOurs(Message.Msg))
            FLog.Add("default " + std::to_string(Message.Msg - WM_USER));
        TCustomControl::DefaultHandler(Message);
    }

private:
    // Only these three ids are logged, which keeps the framework's own traffic out of the log.
    static bool IsOurs(unsigned Msg) { return Msg >= WM_FIRST && Msg <= WM_POSTED; }

    EventLog& FLog;
};

class MessageTest : public ::testing::Test {
protected:
    UiTestEnvironment ui;
    EventLog log;
    TForm* form = new TForm(Application);
};

TEST_F(MessageTest, ASentMessageArrivesAtOnceAPostedOneAfterTheHandlerReturns)
{
    auto* probe = AddControl<TMessageProbe>(*form, Bounds(0, 0, 10, 10), log);

    EXPECT_EQ(probe->Perform(WM_FIRST), 42);
    EXPECT_THAT(log.Entries(), ElementsAre("wndproc 1", "first begins", "wndproc 2", "sent", "first ends"));
    log.Clear();

    ui.Pump();
    // WM_FIRST and WM_SENT stopped in their own cases, so only the posted message reaches
    // DefaultHandler.
    EXPECT_THAT(log.Entries(), ElementsAre("wndproc 3", "posted", "default 3"));
}

TEST_F(MessageTest, PostedMessagesForAFreedControlAreDropped)
{
    auto* probe = AddControl<TMessageProbe>(*form, Bounds(0, 0, 10, 10), log);
    auto* survivor = AddControl<TMessageProbe>(*form, Bounds(0, 0, 10, 10), log);
    PostMessage(probe, WM_POSTED);
    PostMessage(survivor, WM_SENT);
    // Deleting the target before the pump discards its queued WM_POSTED, while the other control's
    // message is still delivered.
    delete probe;

    ui.Pump();
    // WM_SENT is handled in its own case, so no 'default' entry follows it.
    EXPECT_THAT(log.Entries(), ElementsAre("wndproc 2", "sent"));
}

TEST_F(MessageTest, AReplacedWindowProcedureSeesEveryMessageUntilItIsPutBack)
{
    auto* probe = AddControl<TMessageProbe>(*form, Bounds(0, 0, 10, 10), log);
    // Kept so the replacement can forward to it and later restore it; the lambda captures it by
    // reference, so it must outlive the replacement.
    const TControl::TWndMethod Saved = probe->GetWindowProc();
    // The replacement answers one message itself and passes the others on; it puts its
    // predecessor back while it handles a message, which must not cut that message short.
    probe->SetWindowProc([&](TMessage& Message) {
        log.Add("hook " + std::to_string(Message.Msg - WM_USER));
        if (Message.Msg == WM_SENT) {
            Message.Result = 7;
            return;
        }
        if (Message.Msg == WM_POSTED)
            probe->SetWindowProc(Saved);
        Saved(Message);
    });

    // The replacement answers WM_SENT itself, so the probe's WndProc never logs it.
    EXPECT_EQ(probe->Perform(WM_SENT), 7);
    PostMessage(probe, WM_POSTED);
    ui.Pump();
    // With the original procedure back, WM_SENT passes through WndProc and Dispatch again and
    // yields 41.
    EXPECT_EQ(probe->Perform(WM_SENT), 41);
    EXPECT_THAT(log.Entries(), ElementsAre("hook 2", "hook 3", "wndproc 3", "posted", "default 3", "wndproc 2", "sent"));

    // A notice to every child and a broadcast reach the replacement too.
    log.Clear();
    // This replacement forwards nothing, so the probe's own stages stay silent and only the 'hook'
    // entries show which messages arrived.
    probe->SetWindowProc([&](TMessage& Message) { log.Add("hook " + std::to_string(Message.Msg - WM_USER)); });
    form->NotifyControls(WM_FIRST, 0, 0);
    TMessage broadcast{WM_SENT, 0, 0, 0};
    form->Broadcast(broadcast);
    EXPECT_THAT(log.Entries(), ElementsAre("hook 1", "hook 2"));
}

TEST_F(MessageTest, RegisteredMessagesKeepOneIdPerName)
{
    const unsigned gridEditDone = RegisterWindowMessage("GridEditDone");
    EXPECT_GE(gridEditDone, 0xC000u);
    // Names differing only in case share one id.
    EXPECT_EQ(RegisterWindowMessage("GRIDEDITDONE"), gridEditDone);
    EXPECT_NE(RegisterWindowMessage("DTPShiftFocus"), gridEditDone);
    // An empty name is rejected with an exception rather than given an id.
    EXPECT_THROW(RegisterWindowMessage(""), EInvalidArgument);
}

// Keeps the control messages it gets.
class TNotificationProbe : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    void Dispatch(TMessage& Message) override
    {
        // Only CM_ messages are kept: the range starts at CM_BASE and stops before CN_BASE.
        if (Message.Msg >= CM_BASE && Message.Msg < CN_BASE)
            Seen.push_back(Message.Msg);
        TCustomControl::Dispatch(Message);
    }
    std::vector<unsigned> Seen;
};

TEST_F(MessageTest, PropertyChangesAreAnnouncedOncePerChange)
{
    auto* control = AddControl<TNotificationProbe>(*form, Bounds(0, 0, 10, 10));
    struct Case {
        const char* name;
        std::function<void()> change;
        unsigned message;
    };
    const Case cases[] = {
        {"enabled", [&] { control->SetEnabled(false); }, CM_ENABLEDCHANGED},
        {"visible", [&] { control->SetVisible(false); }, CM_VISIBLECHANGED},
        {"colour", [&] { control->SetColor(clRed); }, CM_COLORCHANGED},
        {"font", [&] { control->Font().SetSize(14); }, CM_FONTCHANGED},
        {"text", [&] { control->SetText("caption"); }, CM_TEXTCHANGED},
        {"cursor", [&] { control->SetCursor(crHandPoint); }, CM_CURSORCHANGED},
        {"hint flag", [&] { control->SetShowHint(true); }, CM_SHOWHINTCHANGED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control->Seen.clear();
        // Each change is applied twice; the second call sets the same value again, so exactly one
        // notification must come out of the pair.
        c.change();
        c.change();
        EXPECT_EQ(std::count(control->Seen.begin(), control->Seen.end(), c.message), 1);
    }
}

TEST_F(MessageTest, ChildrenFollowTheParentsFontAndColourUntilGivenTheirOwn)
{
    auto* panel = AddControl<TLoggingControl>(*form, Bounds(0, 0, 100, 100));
    auto* child = AddControl<TLoggingControl>(*panel, Bounds(0, 0, 10, 10));
    // Font inheritance needs no setting here: GetParentFont is checked as already true.
    child->SetParentColor(true);
    EXPECT_TRUE(child->GetParentFont());

    panel->Font().SetSize(16);
    panel->SetColor(clYellow);
    EXPECT_EQ(child->Font().GetSize(), 16);
    EXPECT_EQ(child->GetColor(), clYellow);

    // Giving the child its own font size and colour clears both inheritance flags, so later parent
    // changes no longer reach it.
    child->Font().SetSize(9);
    child->SetColor(clAqua);
    EXPECT_FALSE(child->GetParentFont());
    EXPECT_FALSE(child->GetParentColor());
    panel->Font().SetSize(20);
    panel->SetColor(clRed);
    EXPECT_EQ(child->Font().GetSize(), 9);
    EXPECT_EQ(child->GetColor(), clAqua);

    // A control put on a parent takes the parent's font at once.
    auto* late = AddControl<TLoggingControl>(*panel, Bounds(0, 0, 10, 10));
    EXPECT_EQ(late->Font().GetSize(), 20);
}

}  // namespace
