/*
 * Keeps the single focused windowed control of the layer and moves the focus with messages.
 * SetFocus records the new focus first, then sends WM_KILLFOCUS to the old control and WM_SETFOCUS
 * to the new one, tells the form and the screen, and last moves Qt's focus to match. QtFocusIn
 * brings focus changes made inside Qt back in through SetFocus. A release hook clears the focus
 * and the forms' references when a control is freed.
 */
#include "platform/controls/forms/FocusManager.h"

#include "platform/controls/core/KeyboardFocus.h"
#include "platform/controls/core/WindowHost.h"
#include "platform/controls/forms/PopupActivation.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/forms/TScreen.h"

#include <QWidget>

namespace plat {

namespace {

void FocusControlDestroying(TControl& Control);

struct FocusState {
    TWinControl* Focused = nullptr;
    // Counts focus changes, so that a sequence notices when a handler moved the focus on.
    unsigned Generation = 0;
    // Set while SetFocus moves Qt's focus, so the focus-in this causes is not fed back through
    // QtFocusIn.
    bool MovingQtFocus = false;
    TReleaseHookRegistration Release = TControl::AddReleaseHook(FocusControlDestroying);
};

FocusState& Focus()
{
    static FocusState state;
    return state;
}

// Every reference to a control being freed goes, without messages to it.
void FocusControlDestroying(TControl& Control)
{
    FocusState& state = Focus();
    auto* windowed = dynamic_cast<TWinControl*>(&Control);
    if (!windowed)
        return;
    // Freeing the focused control, or one that contains it, leaves no focus; bumping Generation
    // also stops any SetFocus still under way.
    if (state.Focused && windowed->ContainsControl(state.Focused)) {
        state.Focused = nullptr;
        ++state.Generation;
    }
    TScreen& screen = TheScreen();
    for (int i = 0; i < screen.FormCount(); ++i) {
        TCustomForm* form = screen.Forms(i);
        // The form being freed, and forms already destroying, are left alone.
        if (form != &Control && !form->ComponentState().Contains(csDestroying))
            form->DefocusControl(windowed, true);
    }
}

class TFocusKeeper : public IFocusKeeper {
public:
    TWinControl* Focused() const override { return FocusManager::Focused(); }
    void SetFocus(TWinControl* Target) override { FocusManager::SetFocus(Target); }
    void RemoveFocus(TWinControl* Control) override { FocusManager::RemoveFocus(Control); }
};

}  // namespace

IFocusKeeper& FocusManager::Keeper()
{
    static TFocusKeeper keeper;
    return keeper;
}

TWinControl* FocusManager::Focused()
{
    return Focus().Focused;
}

void FocusManager::SetFocus(TWinControl* Target)
{
    FocusState& state = Focus();
    // Asking for the focus that is already set sends no messages.
    if (state.Focused == Target)
        return;
    TCustomForm* form = Target ? GetParentForm(Target) : nullptr;
    if (form)
        TheScreen().SetActiveForm(form);

    TWinControl* old = state.Focused;
    const TControlRef<TWinControl> oldRef(old);
    const TControlRef<TWinControl> target(Target);
    // Every SetFocus, nested ones from handlers included, takes a new generation. A mismatch after
    // a message means a later call took over, so this one stops; it also stops once the target has
    // been freed.
    const unsigned generation = ++state.Generation;
    auto interrupted = [&] { return state.Generation != generation || (Target && !target); };

    // Recorded before the messages are sent, so handlers already see the new focus.
    state.Focused = Target;
    if (old)
        old->Perform(WM_KILLFOCUS, reinterpret_cast<WPARAM>(Target));
    if (interrupted())
        return;
    // With no target, Qt's focus is cleared from the old widget if that control and its window
    // still exist.
    if (!Target) {
        if (TWinControl* lost = oldRef.Get(); lost && lost->HandleAllocated())
            lost->Host()->Widget()->clearFocus();
        TheScreen().ActiveControlChanged();
        return;
    }
    Target->Perform(WM_SETFOCUS, reinterpret_cast<WPARAM>(oldRef.Get()));
    if (interrupted())
        return;
    if (form)
        form->SetFocusedControl(Target);
    if (interrupted())
        return;
    TheScreen().ActiveControlChanged();
    if (Target->HandleAllocated()) {
        state.MovingQtFocus = true;
        Target->Host()->Widget()->setFocus(Qt::OtherFocusReason);
        state.MovingQtFocus = false;
    }
}

void FocusManager::RemoveFocus(TWinControl* Control)
{
    TCustomForm* form = GetParentForm(Control);
    // The control's form takes the focus when it can, unless the control is the form itself;
    // otherwise nothing keeps the focus.
    if (form && form != Control && form->CanFocus())
        SetFocus(form);
    else
        SetFocus(nullptr);
}

void FocusManager::QtFocusIn(TWinControl* Control)
{
    FocusState& state = Focus();
    // Ignored while SetFocus itself moves Qt's focus, when nothing would change, for controls that
    // cannot focus, and when PopupActivation says the window system's activation is not followed.
    if (state.MovingQtFocus || state.Focused == Control || !Control->CanFocus() ||
        !PopupActivation::FollowsWindowSystemActivation(*Control))
        return;
    SetFocus(Control);
}

}  // namespace plat
