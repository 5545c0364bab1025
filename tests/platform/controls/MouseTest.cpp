/*
 * Tests mouse handling with the UI test environment's simulator and clock. It covers click and
 * double-click pairing, routing to windowless children, capture, enter and leave, the wheel,
 * cursors, disabled controls, drag targets, the held-input queries, and the CM_CANCELMODE sent
 * before a press away from the focused control. MouseTest gives each test a form and an EventLog;
 * LogMouse wires a control's down, up, click and double-click events into that log under a name.
 * Controls built with the log and a name write raw message entries such as 'c:ldown' instead. Time
 * moves only when ui.Clock() is advanced, which is how tests keep separate presses from pairing
 * into double clicks.
 */
#include "TestControls.h"

#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/DragTarget.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class MouseTest : public ::testing::Test {
protected:
    void LogMouse(TControl& control, const std::string& name)
    {
        // Down entries note ssDouble, which marks the second press of a double click.
        control.OnMouseDown = [this, name](TObject*, TMouseButton, TShiftState shift, int x, int y) {
            log.Add(name + " down " + std::to_string(x) + "," + std::to_string(y) +
                    (shift.Contains(ssDouble) ? " double" : ""));
        };
        control.OnMouseUp = [this, name](TObject*, TMouseButton, TShiftState, int x, int y) {
            log.Add(name + " up " + std::to_string(x) + "," + std::to_string(y));
        };
        control.OnClick = log.Notify(name + " click");
        control.OnDblClick = log.Notify(name + " dblclick");
    }

    UiTestEnvironment ui;
    EventLog log;
    TForm* form = new TForm(Application);
};

TEST_F(MouseTest, ADoubleClickGivesDownUpDblclkUp)
{
    // Passing the log and a name makes the control record raw button messages such as 'c:ldown'
    // and 'c:lup'.
    auto* control = AddControl<TLoggingControl>(*form, Bounds(10, 10, 100, 50), &log, "c");
    form->Show();
    log.Clear();

    ui.Simulator().DoubleClick(*control, {5, 6});
    std::vector<std::string> buttons;
    // Only left-button entries are compared; any other logged messages are left out.
    for (const std::string& entry : log.Entries())
        if (entry.starts_with("c:l"))
            buttons.push_back(entry);
    // The second press arrives as a double-click message, not as a second down.
    EXPECT_THAT(buttons, ElementsAre("c:ldown", "c:lup", "c:ldblclk", "c:lup"));
}

TEST_F(MouseTest, TwoClicksMakeADoubleClickOnlyCloseInTimeAndPlace)
{
    struct Case {
        const char* name;
        int pauseMs;
        TPoint second;
        bool doubleClicks;
        std::vector<std::string> expected;
    };
    // The cases trace the thresholds: a 500 ms pause still pairs and 501 does not; (22,18) is 2
    // pixels off on each axis and pairs, while (23,20) is 3 pixels off and does not.
    const Case cases[] = {
        {"at once", 0, {20, 20}, true,
         {"c down 20,20", "c click", "c up 20,20", "c dblclick", "c down 20,20 double", "c up 20,20"}},
        {"just in time and near", 500, {22, 18}, true,
         {"c down 20,20", "c click", "c up 20,20", "c dblclick", "c down 22,18 double", "c up 22,18"}},
        {"too late", 501, {20, 20}, true,
         {"c down 20,20", "c click", "c up 20,20", "c down 20,20", "c click", "c up 20,20"}},
        {"too far", 0, {23, 20}, true,
         {"c down 20,20", "c click", "c up 20,20", "c down 23,20", "c click", "c up 23,20"}},
        {"control without double clicks", 0, {20, 20}, false,
         {"c down 20,20", "c click", "c up 20,20", "c down 20,20", "c click", "c up 20,20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh control, deleted at the end, so one case's clicks cannot pair
        // with the next case's.
        auto* control = AddControl<TLoggingControl>(*form, Bounds(10, 10, 100, 50));
        if (!c.doubleClicks)
            control->SetControlStyle(control->GetControlStyle() - TControlStyle{csDoubleClicks});
        LogMouse(*control, "c");
        form->Show();
        log.Clear();

        ui.Simulator().Click(*control, {20, 20});
        ui.Clock().Advance(c.pauseMs);
        ui.Simulator().Click(*control, c.second);
        // In a pairing case OnDblClick fires before the second down, that down carries ssDouble,
        // and no second click is reported.
        EXPECT_THAT(log.Entries(), ElementsAreArray(c.expected));
        delete control;
        // Moves time well past the pairing window before the next case's first click.
        ui.Clock().Advance(1000);
    }
}

TEST_F(MouseTest, AWindowlessChildGetsTheMouseOverItInItsOwnCoordinates)
{
    auto* parent = AddControl<TLoggingControl>(*form, Bounds(10, 10, 200, 100));
    auto* child = AddControl<TLoggingGraphic>(*parent, Bounds(50, 20, 40, 30));
    LogMouse(*parent, "parent");
    LogMouse(*child, "child");
    form->Show();

    // The parent's 55,25 lies inside the child placed at 50,20, so the child gets the press at 5,5
    // in its own coordinates.
    ui.Simulator().Click(*parent, {55, 25});
    ui.Simulator().Click(*parent, {5, 5});
    // Once disabled, the windowless child no longer takes the press, and the parent gets it at its
    // own 55,25.
    child->SetEnabled(false);
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*parent, {55, 25});
    EXPECT_THAT(log.Entries(), ElementsAre("child down 5,5", "child click", "child up 5,5", "parent down 5,5",
                                           "parent click", "parent up 5,5", "parent down 55,25", "parent click",
                                           "parent up 55,25"));
}

TEST_F(MouseTest, TheCaptureKeepsTheMouseUntilTheButtonGoesUp)
{
    auto* a = AddControl<TLoggingControl>(*form, Bounds(0, 0, 100, 100));
    auto* b = AddControl<TLoggingControl>(*form, Bounds(150, 0, 100, 100));
    LogMouse(*a, "a");
    LogMouse(*b, "b");
    std::vector<TPoint> moves;
    a->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { moves.push_back({x, y}); };
    form->Show();

    // The press starts capture on a.
    ui.Simulator().MouseDown(*a, {10, 10});
    EXPECT_EQ(GetCaptureControl(), a);
    // While a holds the capture, a move over b goes to a in a's coordinates: b sits 150 pixels to
    // the right, so b's 10,10 is 160,10 for a.
    ui.Simulator().MouseMove(*b, {10, 10});
    ui.Simulator().MouseUp(*b, {10, 10});
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_THAT(moves, ElementsAre(TPoint{160, 10}));
    EXPECT_THAT(log.Entries(), ElementsAre("a down 10,10", "a up 160,10")) << "released outside: no click";
}

TEST_F(MouseTest, EnterAndLeaveFollowTheControlUnderTheCursor)
{
    auto* a = AddControl<TLoggingControl>(*form, Bounds(0, 0, 100, 100));
    auto* graphic = AddControl<TLoggingGraphic>(*a, Bounds(10, 10, 20, 20));
    auto* b = AddControl<TLoggingControl>(*form, Bounds(150, 0, 100, 100));
    a->OnMouseEnter = log.Notify("enter a");
    a->OnMouseLeave = log.Notify("leave a");
    graphic->OnMouseEnter = log.Notify("enter graphic");
    graphic->OnMouseLeave = log.Notify("leave graphic");
    b->OnMouseEnter = log.Notify("enter b");
    b->OnMouseLeave = log.Notify("leave b");
    form->Show();

    // Moving within a raises nothing new; only crossing into the windowless child and then into b
    // changes which control is entered.
    ui.Simulator().MouseMove(*a, {50, 50});
    ui.Simulator().MouseMove(*a, {60, 50});
    ui.Simulator().MouseMove(*a, {15, 15});
    ui.Simulator().MouseMove(*b, {5, 5});
    ui.Simulator().Leave(*b);
    // Entering the graphic leaves a, so enter and leave never nest for a parent and its child.
    EXPECT_THAT(log.Entries(), ElementsAre("enter a", "leave a", "enter graphic", "leave graphic", "enter b",
                                           "leave b"));
}

TEST_F(MouseTest, TheWheelGoesToTheFocusedControlThenUpItsParentsUntilOneTakesIt)
{
    auto* panel = AddControl<TLoggingControl>(*form, Bounds(0, 0, 200, 200));
    auto* inner = AddControl<TLoggingControl>(*panel, Bounds(10, 10, 50, 50));
    auto* elsewhere = AddControl<TLoggingControl>(*form, Bounds(250, 0, 50, 50));
    auto logWheel = [this](TControl& control, const std::string& name, bool takes) {
        control.OnMouseWheel = [this, name, takes](TObject*, TShiftState, int delta, TPoint, bool& handled) {
            log.Add(name + " " + std::to_string(delta));
            handled = takes;
        };
    };
    logWheel(*inner, "inner", false);
    logWheel(*panel, "panel", true);
    logWheel(*form, "form", true);
    logWheel(*elsewhere, "elsewhere", true);
    form->Show();
    inner->SetFocus();

    // The wheel turns over elsewhere, yet it starts at the focused inner. Inner leaves handled
    // false, so panel gets it and takes it, and neither form nor elsewhere logs anything.
    ui.Simulator().Wheel(*elsewhere, {5, 5}, -120);
    EXPECT_THAT(log.Entries(), ElementsAre("inner -120", "panel -120"));
}

TEST_F(MouseTest, TheCursorIsTheOneOfTheControlUnderIt)
{
    auto* panel = AddControl<TLoggingControl>(*form, Bounds(0, 0, 200, 200));
    panel->SetCursor(crHandPoint);
    auto* beam = AddControl<TLoggingGraphic>(*panel, Bounds(100, 100, 50, 50));
    beam->SetCursor(crIBeam);
    auto* plain = AddControl<TLoggingGraphic>(*panel, Bounds(10, 100, 50, 50));
    form->Show();
    // Windowless controls have no widget of their own, so the cursors they ask for show on the
    // panel's widget.
    const QWidget* widget = panel->Handle();

    ui.Simulator().MouseMove(*panel, {5, 5});
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
    ui.Simulator().MouseMove(*panel, {110, 110});
    EXPECT_EQ(widget->cursor().shape(), Qt::IBeamCursor);
    ui.Simulator().MouseMove(*plain, {5, 5});
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor) << "a control without a cursor shows its parent's";
    // A cursor changed after the form is shown takes effect at the next move over the control.
    beam->SetCursor(crCross);
    ui.Simulator().MouseMove(*beam, {5, 5});
    EXPECT_EQ(widget->cursor().shape(), Qt::CrossCursor);
}

TEST_F(MouseTest, DisabledControlsGetNoMouseInput)
{
    auto* panel = AddControl<TLoggingControl>(*form, Bounds(0, 0, 200, 200));
    auto* inner = AddControl<TLoggingControl>(*panel, Bounds(10, 10, 50, 50));
    LogMouse(*inner, "inner");
    form->Show();
    // Only the parent is disabled; the child inside it, still enabled, gets no press either.
    panel->SetEnabled(false);

    ui.Simulator().Click(*inner, {5, 5});
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MouseTest, TheDragTargetIsTheInnermostControlUnderAScreenPoint)
{
    form->SetClientWidth(300);
    form->SetClientHeight(200);
    auto* panel = AddControl<TLoggingControl>(*form, Bounds(10, 10, 150, 150));
    auto* inner = AddControl<TLoggingControl>(*panel, Bounds(10, 10, 50, 50));
    auto* graphic = AddControl<TLoggingGraphic>(*panel, Bounds(80, 10, 30, 30));
    auto* disabled = AddControl<TLoggingControl>(*panel, Bounds(10, 80, 30, 30));
    disabled->SetEnabled(false);
    auto* hidden = AddControl<TLoggingControl>(*panel, Bounds(80, 80, 30, 30));
    hidden->Hide();
    form->Show();

    struct Case {
        const char* name;
        TControl* in;
        TPoint at;
        bool allowDisabled;
        TControl* expected;
    };
    // The panel sits at 10,10 and is 150 x 150. Its point 70,70 lies outside inner (10-60),
    // graphic (from x 80), disabled (from y 80) and hidden (80-110), so the panel itself is the
    // target.
    const Case cases[] = {
        {"a windowed child of a windowed child", inner, {5, 5}, false, inner},
        {"a windowless child", graphic, {5, 5}, false, graphic},
        {"the panel between its children", panel, {70, 70}, false, panel},
        {"the form beside the panel", form, {200, 100}, false, form},
        {"a disabled control gives its parent", disabled, {5, 5}, false, panel},
        {"unless disabled ones are allowed", disabled, {5, 5}, true, disabled},
        {"a hidden control gives its parent", panel, {85, 85}, true, panel},
    };
    // In the last case hidden's 80-110 square covers 85,85, yet even with disabled controls
    // allowed the target is the panel.
    for (const Case& c : cases)
        EXPECT_EQ(FindDragTarget(c.in->ClientToScreen(c.at), c.allowDisabled), c.expected) << c.name;

    // A point outside every form yields nullptr.
    EXPECT_EQ(FindDragTarget(form->ClientToScreen({-50, -50}), true), nullptr) << "no form there";
    form->Hide();
    EXPECT_EQ(FindDragTarget(inner->ClientToScreen({5, 5}), false), nullptr) << "a hidden form has no targets";
}

}  // namespace

namespace {

// What GetAsyncKeyState and GetKeyboardState see while a button and a modifier are held: the
// input state the adapters keep, asked in the middle of a press as the grid's drag code asks it.
TEST_F(MouseTest, TheKeyboardStateSeesTheHeldButtonAndModifiers)
{
    auto* control = AddControl<TLoggingControl>(*form, Bounds(10, 10, 100, 50), &log, "c");
    form->Show();
    ui.Simulator().MouseDown(*control, {5, 6}, mbLeft, {ssShift});
    // A negative result means the button is held.
    EXPECT_LT(GetAsyncKeyState(VK_LBUTTON), 0);
    const TKeyboardState held = GetKeyboardState();
    // Bit 0x80 of a key's byte marks the key as down.
    EXPECT_EQ(held[VK_LBUTTON] & 0x80, 0x80);
    // A held left button shows up as ssLeft next to the modifier.
    EXPECT_EQ(KeyboardStateToShiftState(held), (TShiftState{ssShift, ssLeft}));
    ui.Simulator().MouseUp(*control, {5, 6});
    // After the release, both queries report nothing held.
    EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0);
    EXPECT_EQ(KeyboardStateToShiftState(GetKeyboardState()), TShiftState{});
}

// Logs each CM_CANCELMODE it gets with the name of the control it names.
class TCancelModeProbe : public TLoggingControl {
public:
    // Passes the name 'focused' to the logging base, so its raw entries read 'focused:ldown'.
    TCancelModeProbe(TComponent* AOwner, EventLog& Log) : TLoggingControl(AOwner, &Log, "focused"), FLog(Log) {}

    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == CM_CANCELMODE) {
            // LParam carries the pressed control, or zero when there is none; WParam is logged as
            // it stands.
            const auto* pressed = reinterpret_cast<const TControl*>(Message.LParam);
            FLog.Add("cancelmode " + std::to_string(Message.WParam) + " " + (pressed ? pressed->GetName() : "none"));
            // The callback runs before the inherited handling, so a test can act on the cancel
            // before the press goes on.
            if (OnCancelMode)
                OnCancelMode();
        }
        TLoggingControl::Dispatch(Message);
    }

    // Optional callback run on each CM_CANCELMODE.
    std::function<void()> OnCancelMode;

private:
    EventLog& FLog;
};

// A press away from the focused control reaches that control first, once, naming what was
// pressed; a press on the control or on something inside it does not.
TEST_F(MouseTest, APressAwayFromTheFocusedControlCancelsItsModeFirst)
{
    auto* focused = AddControl<TCancelModeProbe>(*form, Bounds(10, 10, 100, 50), log);
    // Placed inside focused, so pressing it counts as pressing the focused control.
    auto* inside = AddControl<TLoggingGraphic>(*focused, Bounds(60, 10, 20, 20), &log, "inside");
    auto* other = AddControl<TLoggingControl>(*form, Bounds(10, 80, 100, 50), &log, "other");
    auto* label = AddControl<TLoggingGraphic>(*form, Bounds(150, 10, 40, 20), &log, "label");
    inside->SetName("inside");
    other->SetName("other");
    label->SetName("label");
    form->Show();

    struct Case {
        const char* name;
        TControl* target;
        TMouseButton button;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"the other window", other, mbLeft, {"cancelmode 0 other", "other:ldown"}},
        {"the other window's right button", other, mbRight, {"cancelmode 0 other", "other:rdown"}},
        {"a windowless control beside it", label, mbLeft, {"cancelmode 0 label", "label:ldown"}},
        {"the focused control", focused, mbLeft, {"focused:ldown"}},
        {"a windowless control inside it", inside, mbLeft, {"inside:ldown"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Focus is set again in every case, so each press starts with this control holding it.
        focused->SetFocus();
        // Keeps this press from pairing with the previous case's press into a double click.
        ui.Clock().Advance(1000);
        log.Clear();
        ui.Simulator().MouseDown(*c.target, {5, 5}, c.button);
        std::vector<std::string> seen;
        // Only the cancel entries and the down entries are compared, in the order they came.
        for (const std::string& entry : log.Entries())
            if (entry.starts_with("cancelmode") || entry.ends_with("down"))
                seen.push_back(entry);
        EXPECT_EQ(seen, c.expected);
        // Releasing ends the press before the next case.
        ui.Simulator().MouseUp(*c.target, {5, 5}, c.button);
    }
}

// Closing what was open may free what the press was on: the press then goes nowhere.
TEST_F(MouseTest, APressOnAControlFreedByTheCancelModeGoesNowhere)
{
    auto* focused = AddControl<TCancelModeProbe>(*form, Bounds(10, 10, 100, 50), log);
    auto* other = AddControl<TLoggingControl>(*form, Bounds(10, 80, 100, 50), &log, "other");
    other->SetName("other");
    // The cancel deletes the control that is about to be pressed.
    focused->OnCancelMode = [&] { delete other; };
    form->Show();
    focused->SetFocus();
    log.Clear();

    ui.Simulator().MouseDown(*other, {5, 5});
    // Only the cancel entry appears: the freed control logs no press.
    EXPECT_THAT(log.Entries(), ElementsAre("cancelmode 0 other"));
    // Focus stays where it was, since the press went nowhere.
    EXPECT_TRUE(focused->Focused());
}

}  // namespace
