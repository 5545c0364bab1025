/*
 * Tests how keyboard focus moves among logging controls on one form: the order of the kill, set,
 * exit and enter notices, Tab and Shift+Tab through the tab order, typed and posted Tab keys,
 * controls that claim Tab, and where the focus goes when a control is hidden, disabled or freed.
 * Each control writes "<name>:<event>" into one shared EventLog, with the other party of a focus
 * change after ">". The tests compare that log with the focus reported by FocusManager, the form
 * and Screen.
 */
#include "TestControls.h"

#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/core/Exception.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

class FocusTest : public ::testing::Test {
protected:
    // The name goes both into the log and into SetName, which the Tab test reads back through
    // GetName.
    TLoggingControl* Add(TWinControl& parent, const std::string& name, TRect bounds)
    {
        auto* control = AddControl<TLoggingControl>(parent, bounds, &log, name);
        control->SetName(name);
        return control;
    }

    UiTestEnvironment ui;
    EventLog log;
    TForm* form = new TForm(Application);
};

TEST_F(FocusTest, MovingTheFocusSendsKillSetExitEnterInThatOrder)
{
    TLoggingControl* a = Add(*form, "a", Bounds(0, 0, 50, 20));
    TLoggingControl* panel = Add(*form, "panel", Bounds(0, 30, 200, 100));
    TLoggingControl* inner = Add(*panel, "inner", Bounds(5, 5, 50, 20));
    form->Show();
    a->SetFocus();
    log.Clear();

    // The low-level kill and set come first, then a's exit, then enters from the outside in: the
    // panel before its child.
    inner->SetFocus();
    EXPECT_THAT(log.Entries(), ElementsAre("a:killfocus>inner", "inner:setfocus>a", "a:exit", "panel:enter",
                                           "inner:enter"));
    log.Clear();

    // Coming back out, exits run from the inside out: inner, then panel.
    a->SetFocus();
    EXPECT_THAT(log.Entries(), ElementsAre("inner:killfocus>a", "a:setfocus>inner", "inner:exit", "panel:exit",
                                           "a:enter"));
    EXPECT_EQ(form->GetActiveControl(), a);
    // The form and Screen both report the new active control.
    EXPECT_EQ(Screen->ActiveControl(), a);
}

TEST_F(FocusTest, AHandlerThatMovesTheFocusOnEndsTheSequenceItInterrupted)
{
    TLoggingControl* a = Add(*form, "a", Bounds(0, 0, 50, 20));
    TLoggingControl* b = Add(*form, "b", Bounds(0, 30, 50, 20));
    TLoggingControl* c = Add(*form, "c", Bounds(0, 60, 50, 20));
    form->Show();
    a->SetFocus();
    // b's enter handler moves the focus on to c before the first sequence has finished.
    b->OnEnter = [c](TObject*) { c->SetFocus(); };
    log.Clear();

    b->SetFocus();
    EXPECT_EQ(FocusManager::Focused(), c);
    EXPECT_EQ(form->GetActiveControl(), c);
    // b's enter closes the first sequence, and the second then runs whole: kill and exit for b,
    // set and enter for c.
    EXPECT_THAT(log.Entries(), ElementsAre("a:killfocus>b", "b:setfocus>a", "a:exit", "b:enter", "b:killfocus>c",
                                           "c:setfocus>b", "b:exit", "c:enter"));
}

TEST_F(FocusTest, TabWalksTheTabOrderSkippingWhatCannotTakeTheFocus)
{
    // a is added first, so it holds tab order 0 until b is moved ahead of it.
    Add(*form, "a", Bounds(0, 0, 50, 20));
    TLoggingControl* b = Add(*form, "b", Bounds(0, 30, 50, 20));
    TLoggingControl* disabled = Add(*form, "disabled", Bounds(0, 60, 50, 20));
    TLoggingControl* hidden = Add(*form, "hidden", Bounds(0, 90, 50, 20));
    TLoggingControl* noTabStop = Add(*form, "noTabStop", Bounds(0, 120, 50, 20));
    TLoggingControl* panel = Add(*form, "panel", Bounds(0, 150, 200, 60));
    TLoggingControl* inner = Add(*panel, "inner", Bounds(5, 5, 50, 20));
    disabled->SetEnabled(false);
    hidden->SetVisible(false);
    noTabStop->SetTabStop(false);
    panel->SetTabStop(false);
    // Setting b to 0 moves a and the rest back by one.
    b->SetTabOrder(0);  // b, a, disabled, hidden, noTabStop, panel (inner)
    form->Show();
    EXPECT_EQ(FocusManager::Focused(), b) << "showing focuses the first control in Tab order";

    std::vector<std::string> forward;
    // Four Tabs from b. The first reaches a. The second skips disabled, hidden and noTabStop, and
    // lands on inner, because the panel's lack of a tab stop still lets its child take the focus.
    // The last two wrap round to b and then a.
    for (int i = 0; i < 4; ++i) {
        ui.Simulator().KeyPress(VK_TAB);
        forward.push_back(FocusManager::Focused()->GetName());
    }
    EXPECT_THAT(forward, ElementsAre("a", "inner", "b", "a"));

    // Shift+Tab from a goes back to b.
    ui.Simulator().KeyPress(VK_TAB, {ssShift});
    EXPECT_EQ(FocusManager::Focused(), b);
    // inner's tab order counts within panel, apart from the form's order.
    EXPECT_EQ(inner->GetTabOrder(), 0);
}

TEST_F(FocusTest, AControlThatClaimsTabGetsItAsAKey)
{
    TLoggingControl* a = Add(*form, "a", Bounds(0, 0, 50, 20));
    Add(*form, "b", Bounds(0, 30, 50, 20));
    // DLGC_WANTTAB keeps Tab as a key for a: a stays focused and sees key down, char and key up.
    a->DlgCode = DLGC_WANTTAB;
    form->Show();
    a->SetFocus();
    log.Clear();

    ui.Simulator().KeyPress(VK_TAB);
    EXPECT_EQ(FocusManager::Focused(), a);
    EXPECT_THAT(log.Entries(), ElementsAre("a:keydown", "a:char", "a:keyup"));
}

TEST_F(FocusTest, APostedTabMovesTheFocusAsATypedOneDoes)
{
    TLoggingControl* a = Add(*form, "a", Bounds(0, 0, 50, 20));
    TLoggingControl* b = Add(*form, "b", Bounds(0, 30, 50, 20));
    form->Show();
    a->SetFocus();

    // Posted to the form rather than to the focused control, the Tab still moves the focus from a
    // to b once the queue is pumped.
    PostMessage(form, WM_KEYDOWN, VK_TAB, 0);
    ui.Pump();
    EXPECT_EQ(FocusManager::Focused(), b);

    // A control that claims Tab keeps a posted one as a key, as it keeps a typed one.
    b->DlgCode = DLGC_WANTTAB;
    PostMessage(b, WM_KEYDOWN, VK_TAB, 0);
    ui.Pump();
    EXPECT_EQ(FocusManager::Focused(), b);
}

TEST_F(FocusTest, HidingOrDisablingTheFocusedControlMovesTheFocusToItsForm)
{
    // Both passes run the same steps; each adds a new a and frees it at the end.
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hide" : "disable");
        TLoggingControl* a = Add(*form, "a", Bounds(0, 0, 50, 20));
        form->Show();
        a->SetFocus();
        log.Clear();

        if (hide)
            a->SetVisible(false);
        else
            a->SetEnabled(false);
        EXPECT_EQ(FocusManager::Focused(), form);
        EXPECT_EQ(form->GetActiveControl(), nullptr);
        // Nothing follows ">" and no control is set or entered, since the form itself takes the
        // focus.
        EXPECT_THAT(log.Entries(), ElementsAre("a:killfocus>", "a:exit"));
        delete a;
    }
}

TEST_F(FocusTest, FreeingTheFocusedControlClearsEveryReferenceWithoutMessagesToIt)
{
    TLoggingControl* panel = Add(*form, "panel", Bounds(0, 0, 200, 100));
    TLoggingControl* inner = Add(*panel, "inner", Bounds(5, 5, 50, 20));
    TLoggingControl* other = Add(*form, "other", Bounds(0, 150, 50, 20));
    form->Show();
    inner->SetFocus();
    log.Clear();

    // Freeing the panel also frees inner, which held the focus; neither logs a kill or an exit.
    delete panel;
    EXPECT_EQ(FocusManager::Focused(), nullptr);
    EXPECT_EQ(form->GetActiveControl(), nullptr);
    EXPECT_EQ(Screen->ActiveControl(), nullptr);
    EXPECT_TRUE(log.Entries().empty());

    other->SetFocus();
    // "none" after ">" shows the set notice arrived with no previous focus.
    EXPECT_THAT(log.Entries(), ElementsAre("other:setfocus>none", "other:enter"));
}

TEST_F(FocusTest, AFormThatIsNotShowingKeepsTheControlForWhenItShows)
{
    TLoggingControl* a = Add(*form, "a", Bounds(0, 0, 50, 20));
    TLoggingControl* b = Add(*form, "b", Bounds(0, 30, 50, 20));
    // The form is not shown yet, so SetFocus only records b as the form's active control.
    b->SetFocus();
    EXPECT_EQ(FocusManager::Focused(), nullptr);
    EXPECT_EQ(form->GetActiveControl(), b);

    form->Show();
    // Showing the form gives the focus to the recorded control.
    EXPECT_EQ(FocusManager::Focused(), b);

    a->SetEnabled(false);
    // Focusing a disabled control throws and leaves the focus on b.
    EXPECT_THROW(a->SetFocus(), EInvalidOperation);
    EXPECT_EQ(FocusManager::Focused(), b);
}

}  // namespace
