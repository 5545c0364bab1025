// Owned popups: the layer makes them the active form and takes the activation away from them on
// the user's input, while the window system keeps their owner active.

#include "TestControls.h"

#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QApplicationStateChangeEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

// A popup as a drop-down makes it: borderless, a tool window on top, owned by a form. Like the
// drop-down's, it hides when it loses the activation to a window that it does not own
// (following parents and owners from that window).
class TTestPopup : public TForm {
public:
    // Puts the popup at 110..229 by 140..219, inside the owner form that the fixture places at
    // 100,100 with size 300 by 200.
    TTestPopup(TComponent* AOwner, TWinControl* OwnerWindow) : TForm(AOwner), FOwnerWindow(OwnerWindow)
    {
        SetBorderStyle(bsNone);
        SetBounds(110, 140, 120, 80);
    }

    // One record for each WM_ACTIVATE: the low word of WParam, active or inactive, and the other
    // window from LParam; the defaulted == lets ElementsAre compare records.
    struct Activation {
        unsigned State;
        HWND Other;
        bool operator==(const Activation&) const = default;
    };
    std::vector<Activation> Activations;
    // When false, the popup stays visible when it loses the activation; the test with a popup
    // owned by this one sets it so.
    bool ClosesWhenLeft = true;

    void Dispatch(TMessage& Message) override
    {
        // The form handles the message first; the record and any hiding come after its own
        // handling.
        TForm::Dispatch(Message);
        if (Message.Msg != WM_ACTIVATE)
            return;
        const auto other = static_cast<HWND>(Message.LParam);
        Activations.push_back({LOWORD(Message.WParam), other});
        // It hides only when it is deactivated towards a window outside its own chain; when the
        // other window is 0, Owns returns false, so the popup hides as well.
        if (LOWORD(Message.WParam) == WA_INACTIVE && ClosesWhenLeft && GetVisible() && !Owns(other))
            Hide();
    }

protected:
    void CreateParams(TCreateParams& Params) const override
    {
        TForm::CreateParams(Params);
        Params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
        // Naming the owner window makes the popup an owned window; the owner may also be one of a
        // form's controls, as a later test shows.
        Params.WndParent = FOwnerWindow;
    }

private:
    // Walks from Window through parents and owners until the handle is null; a null Window gives
    // false at once.
    bool Owns(HWND Window)
    {
        for (HWND h = Window; h; h = ParentOrOwnerWindow(h))
            if (h == WindowHandleOf(*this))
                return true;
        return false;
    }

    TWinControl* FOwnerWindow;
};

class PopupActivationTest : public ::testing::Test {
protected:
    // The owner form is shown and its edit focused, so the owner is the active form before any
    // popup appears.
    PopupActivationTest()
    {
        ownerForm->SetBounds(100, 100, 300, 200);
        ownerForm->Show();
        ownerEdit->SetFocus();
    }

    HWND HandleOf(TWinControl& Window) { return WindowHandleOf(Window); }
    QWidget* NativeWindowOf(TWinControl& Window) { return Window.Handle(); }

    UiTestEnvironment ui;
    EventLog log;
    TForm* ownerForm = new TForm(Application);
    TLoggingControl* ownerEdit = AddControl<TLoggingControl>(*ownerForm, Bounds(10, 10, 100, 20), &log, "ownerEdit");
    // Created but not shown: each test decides when the popup shows.
    TTestPopup* popup = new TTestPopup(Application, ownerForm);
    // The list is the popup's only control, and the tests expect it to take the focus whenever the
    // popup becomes active.
    TLoggingControl* popupList = AddControl<TLoggingControl>(*popup, Bounds(0, 0, 120, 60), &log, "popupList");
};

TEST_F(PopupActivationTest, AShownPopupIsTheActiveFormOwnedByItsFormAndGetsTheKeysAndTheWheel)
{
    popup->Show();

    ASSERT_TRUE(popup->IsOwnedPopup());
    EXPECT_EQ(Screen->ActiveForm(), popup);
    EXPECT_EQ(FocusManager::Focused(), popupList);
    // Showing yields exactly one activation, which names the owner form as the window that lost
    // it.
    EXPECT_THAT(popup->Activations, ElementsAre(TTestPopup::Activation{WA_ACTIVE, HandleOf(*ownerForm)}));
    EXPECT_EQ(ParentOrOwnerWindow(HandleOf(*popup)), HandleOf(*ownerForm));

    // The window system keeps the owner active and the popup above it, out of the task bar.
    QWindow* native = NativeWindowOf(*popup)->windowHandle();
    EXPECT_EQ(native->transientParent(), NativeWindowOf(*ownerForm)->windowHandle());
    // The tool-tip window type keeps the popup out of the task bar and above its owner, while Qt's
    // focus window stays the owner.
    EXPECT_EQ(native->type(), Qt::ToolTip);
    EXPECT_NE(QGuiApplication::focusWindow(), native);

    log.Clear();
    // The keys and the wheel reach the popup's list even though Qt's focus is on the owner.
    ui.Simulator().TypeText("a");
    ui.Simulator().Wheel(*popupList, {5, 5}, -120);
    EXPECT_THAT(log.Entries(), ElementsAre("popupList:keydown", "popupList:char", "popupList:keyup", "popupList:wheel"));
}

TEST_F(PopupActivationTest, ParentOrOwnerWindowLeadsFromAWindowToWhatHoldsOrOwnsIt)
{
    auto* unowned = new TForm(Application);
    // An owner named by one of its controls is its top-level window.
    auto* ownedByControl = new TTestPopup(Application, ownerEdit);
    // Creates the windows without showing them, so their handles exist for the comparisons.
    ownedByControl->HandleNeeded();
    popup->HandleNeeded();

    struct Case {
        const char* name;
        HWND window;
        HWND expected;
    };
    // A control as owner resolves to its form; an unowned form and an unknown handle both lead to
    // 0.
    const Case cases[] = {
        {"child to its parent", HandleOf(*popupList), HandleOf(*popup)},
        {"popup to its owner", HandleOf(*popup), HandleOf(*ownerForm)},
        {"owned by a control", HandleOf(*ownedByControl), HandleOf(*ownerForm)},
        {"unowned top-level window", HandleOf(*unowned), 0},
        {"unknown handle", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParentOrOwnerWindow(c.window), c.expected);
    }
    EXPECT_FALSE(unowned->IsOwnedPopup());
}

TEST_F(PopupActivationTest, APressOnAnotherWindowDeactivatesThePopupAndStillReachesItsControl)
{
    auto* other = new TForm(Application);
    other->SetBounds(500, 100, 200, 100);
    auto* otherButton = AddControl<TTestButton>(*other, Bounds(10, 10, 80, 20));
    other->Show();
    auto* ownerButton = AddControl<TTestButton>(*ownerForm, Bounds(10, 40, 80, 20));
    // A native edit has no click count, so the press is seen arriving by the focus moving to it.
    auto* ownerNative = AddControl<TNativeEdit>(*ownerForm, Bounds(10, 70, 80, 20));

    struct Case {
        const char* name;
        TWinControl* pressed;
        TCustomForm* form;
        std::function<bool()> pressArrived;
    };
    const Case cases[] = {
        {"a button of the owner", ownerButton, ownerForm, [&] { return ownerButton->Clicks == 1; }},
        {"an edit of the owner", ownerNative, ownerForm, [&] { return FocusManager::Focused() == ownerNative; }},
        {"a button of another form", otherButton, other, [&] { return otherButton->Clicks == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets the counts, shows the popup again and clears its records, so it sees
        // only the deactivation from its one press.
        ownerButton->Clicks = otherButton->Clicks = 0;
        popup->Show();
        popup->Activations.clear();

        ui.Simulator().Click(*c.pressed, {5, 5});

        // Exactly one deactivation is recorded, and it names the form that was pressed.
        EXPECT_THAT(popup->Activations, ElementsAre(TTestPopup::Activation{WA_INACTIVE, HandleOf(*c.form)}));
        EXPECT_FALSE(popup->GetVisible());
        EXPECT_EQ(Screen->ActiveForm(), c.form);
        EXPECT_TRUE(c.pressArrived());
    }
}

TEST_F(PopupActivationTest, APressOnThePopupOrAWindowItOwnsLeavesItActive)
{
    // A second popup owned by the first; with ClosesWhenLeft off, presses on it do not hide it.
    auto* owned = new TTestPopup(Application, popup);
    owned->ClosesWhenLeft = false;
    owned->SetBounds(240, 140, 100, 60);
    auto* ownedButton = AddControl<TTestButton>(*owned, Bounds(0, 0, 80, 20));
    popup->Show();
    owned->Show();
    // Showing owned deactivates the popup, but Owns finds the popup in owned's chain, so it stays
    // visible.
    EXPECT_TRUE(popup->GetVisible()) << "the window being activated is the popup's own";
    // Focusing the list makes the popup the active form again before the presses.
    popupList->SetFocus();
    ASSERT_EQ(Screen->ActiveForm(), popup);
    ASSERT_TRUE(owned->GetVisible());
    popup->Activations.clear();

    ui.Simulator().Click(*popupList, {5, 5});
    ui.Simulator().Click(*ownedButton, {5, 5});

    // Neither a press on the popup's own list nor one on the window it owns produces any
    // WM_ACTIVATE for the popup.
    EXPECT_TRUE(popup->Activations.empty());
    EXPECT_EQ(Screen->ActiveForm(), popup);
    EXPECT_EQ(ownedButton->Clicks, 1);
}

TEST_F(PopupActivationTest, TheApplicationGoingInactiveDeactivatesAPopupButNoOtherForm)
{
    // The same state change that Qt sends to the application object when the whole application
    // loses focus.
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &inactive);
    EXPECT_EQ(Screen->ActiveForm(), ownerForm) << "a form the window system activates keeps the activation";

    popup->Show();
    popup->Activations.clear();
    QCoreApplication::sendEvent(QCoreApplication::instance(), &inactive);

    // No window of the application takes the activation, so the other window is 0, and the popup
    // hides.
    EXPECT_THAT(popup->Activations, ElementsAre(TTestPopup::Activation{WA_INACTIVE, 0}));
    EXPECT_FALSE(popup->GetVisible());
}

TEST_F(PopupActivationTest, AModalFormFromThePopupGetsTheKeysWhileThePopupWaitsHiddenAndComesBack)
{
    // Logs every hide, so the test can show that the popup never hid while the dialog ran.
    popup->OnHide = log.Notify("popup hidden");
    popup->Show();
    // The native geometry is kept to check that the popup comes back at the same place.
    const QRect nativeBounds = NativeWindowOf(*popup)->geometry();
    auto* dialog = new TForm(Application);
    dialog->SetBorderStyle(bsDialog);
    auto* dialogEdit = AddControl<TLoggingControl>(*dialog, Bounds(0, 0, 50, 20), &log, "dialogEdit");
    auto* ok = AddControl<TTestButton>(*dialog, Bounds(0, 30, 50, 20));
    // As the default button with mrOk, OK is pressed by the Return key, and ShowModal then returns
    // mrOk.
    ok->Default = true;
    ok->ModalResult = mrOk;
    // The idle step runs inside ShowModal's loop, once the dialog is showing.
    ui.Queue().WhenIdle([&] {
        // The window system activating a form that the modal form blocks changes nothing.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(NativeWindowOf(*ownerForm), &activate);
        EXPECT_EQ(Screen->ActiveForm(), dialog);
        EXPECT_EQ(FocusManager::Focused(), dialogEdit);
        // While the dialog runs, the popup is its owner.
        EXPECT_EQ(ParentOrOwnerWindow(HandleOf(*dialog)), HandleOf(*popup));
        // The popup still reports itself visible, while its native window is hidden.
        EXPECT_TRUE(popup->GetVisible());
        EXPECT_FALSE(NativeWindowOf(*popup)->isVisible());
        log.Clear();
        ui.Simulator().TypeText("x");
        ui.Simulator().KeyPress(VK_RETURN);
    });

    EXPECT_EQ(dialog->ShowModal(), mrOk);

    // Only the first three entries are checked; the Return key and the closing may add more after
    // them.
    ASSERT_GE(log.Entries().size(), 3u);
    EXPECT_THAT(std::vector(log.Entries().begin(), log.Entries().begin() + 3),
                ElementsAre("dialogEdit:keydown", "dialogEdit:char", "dialogEdit:keyup"));
    EXPECT_THAT(log.Entries(), ::testing::Not(::testing::Contains("popup hidden")));
    EXPECT_TRUE(popup->GetVisible());
    EXPECT_TRUE(NativeWindowOf(*popup)->isVisible());
    EXPECT_EQ(NativeWindowOf(*popup)->geometry(), nativeBounds);
    EXPECT_EQ(Screen->ActiveForm(), popup);
    EXPECT_EQ(FocusManager::Focused(), popupList);
    // Once ShowModal returns, the dialog has no owner.
    EXPECT_EQ(ParentOrOwnerWindow(HandleOf(*dialog)), 0u) << "owned by the popup only while it ran";
}

// The same rule with events as the window system delivers them: to the owner's window, which
// keeps Qt's activation and focus while the popup shows.
TEST_F(PopupActivationTest, OnQtsWindowPathKeysAtTheOwnerReachThePopupAndAPressOnTheOwnerClosesIt)
{
    auto* ownerButton = AddControl<TTestButton>(*ownerForm, Bounds(10, 40, 80, 20));
    // Waits until the owner's window is exposed, so that QTest's key and mouse events reach a real
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(NativeWindowOf(*ownerForm)));
    QWindow* ownerWindow = NativeWindowOf(*ownerForm)->windowHandle();
    popup->Show();
    // Showing the popup leaves Qt's focus window on the owner.
    ASSERT_EQ(QGuiApplication::focusWindow(), ownerWindow);

    // The window system activating the owner again (its window, then the widget with Qt's
    // focus) is no reason to leave the popup.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(NativeWindowOf(*ownerForm), &activate);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(NativeWindowOf(*ownerEdit), &focusIn);
    ASSERT_EQ(Screen->ActiveForm(), popup);
    ASSERT_EQ(FocusManager::Focused(), popupList);

    log.Clear();
    QTest::keyClick(ownerWindow, Qt::Key_B);
    std::vector<std::string> keys = log.Entries();
    // Paint entries can fall between the key entries on this path, so they are removed before the
    // comparison.
    std::erase_if(keys, [](const std::string& entry) { return entry.ends_with(":paint"); });
    EXPECT_THAT(keys, ElementsAre("popupList:keydown", "popupList:char", "popupList:keyup"));

    // QTest clicks in the window's coordinates, so the button's 5,5 is mapped into the owner
    // form's widget.
    const QPoint onButton = NativeWindowOf(*ownerButton)->mapTo(NativeWindowOf(*ownerForm), QPoint(5, 5));
    QTest::mouseClick(ownerWindow, Qt::LeftButton, Qt::NoModifier, onButton);
    // The last record is the deactivation caused by the press on the owner.
    EXPECT_THAT(popup->Activations.back(), (TTestPopup::Activation{WA_INACTIVE, HandleOf(*ownerForm)}));
    EXPECT_FALSE(popup->GetVisible());
    EXPECT_EQ(ownerButton->Clicks, 1);
}

}  // namespace
