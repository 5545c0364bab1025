/*
 * Decides when activation follows the window system while a popup form is active, and activates
 * forms on mouse presses. IsWithin walks from a window through its parents, and then the owners of
 * top-level windows, looking for a given window. The other methods apply that walk to the active
 * form reported by the screen.
 */
#include "platform/controls/forms/PopupActivation.h"

#include "platform/controls/forms/ModalStack.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/forms/TScreen.h"

namespace plat {

namespace {

TWinControl& TopLevelOf(const TWinControl& Window)
{
    const TWinControl* top = &Window;
    while (top->GetParent())
        top = top->GetParent();
    return const_cast<TWinControl&>(*top);
}

}  // namespace

bool PopupActivation::IsWithin(const TWinControl& Window, const TWinControl& Owner)
{
    // Each step takes the parent, or the owner once there is no parent.
    for (const TWinControl* w = &Window; w; w = w->GetParent() ? w->GetParent() : w->OwnerWindow())
        if (w == &Owner)
            return true;
    return false;
}

TCustomForm* PopupActivation::ActivePopupOwnedBy(const TWinControl& Window)
{
    TCustomForm* active = TheScreen().ActiveForm();
    if (!active || !active->IsOwnedPopup() || !active->OwnerWindow())
        return nullptr;
    // The popup counts only when its owner lies within the top-level window that holds Window.
    return IsWithin(*active->OwnerWindow(), TopLevelOf(Window)) ? active : nullptr;
}

bool PopupActivation::FollowsWindowSystemActivation(const TWinControl& Window)
{
    return !ActivePopupOwnedBy(Window) && ModalStack::AcceptsInput(&Window);
}

void PopupActivation::MousePressed(TWinControl& Window)
{
    auto* form = dynamic_cast<TCustomForm*>(&TopLevelOf(Window));
    TCustomForm* active = TheScreen().ActiveForm();
    // A press in the active form, or in a form within it, changes nothing.
    if (!form || form == active || (active && IsWithin(*form, *active)))
        return;
    if (!form->Showing() || !form->GetEnabled() || form->TakesNoActivation() || !ModalStack::AcceptsInput(form))
        return;
    form->Activate();
}

void PopupActivation::ApplicationDeactivated()
{
    // Only an owned popup loses activation when the application does; any other form stays active.
    if (TCustomForm* active = TheScreen().ActiveForm(); active && active->IsOwnedPopup())
        TheScreen().SetActiveForm(nullptr);
}

}  // namespace plat
