/*
 * Implements the form: its registration with the screen, window styles from the border and form
 * settings, activation and keyboard focus, the modal loop, closing and deferred release, dialog
 * keys, and message observers. Activation goes through TheScreen().SetActiveForm; Activate then
 * gives focus to the active control or the first one found, and SetFocusedControl sends CM_EXIT
 * and CM_ENTER along the parent chains. ShowModal pushes the form on ModalStack, hides owned
 * popups through THiddenPopups and pumps the message queue until FModalResult is set, undoing its
 * changes on every way out. Many steps hold TControlRef guards because the handlers they call may
 * free the form or its controls.
 */
#include "platform/controls/forms/TForm.h"

#include "platform/controls/core/ExceptionBoundary.h"
#include "platform/controls/core/KeyboardFocus.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/core/WindowHost.h"
#include "platform/controls/forms/IButtonControl.h"
#include "platform/controls/forms/IFormRunner.h"
#include "platform/controls/forms/ModalStack.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/services/MessageQueue.h"
#include "platform/controls/services/UiServices.h"
#include "platform/core/Exception.h"

#include <QWidget>

#include <algorithm>

namespace plat {

namespace {

// The owned popups' windows while a modal form runs: a popup stays above its owner, so it
// would cover the modal form and stand in the way of the pointer. Hide takes their native
// windows off the screen (their forms stay Visible and hear nothing); Restore puts back, where
// they were, those whose forms still show.
class THiddenPopups {
public:
    // Skips the modal form itself and every form that is not a showing owned popup with a native
    // window. Only the widget is hidden, so the form's Visible stays as it was.
    void Hide(const TCustomForm& Modal)
    {
        for (int i = 0; i < TheScreen().FormCount(); ++i) {
            TCustomForm* form = TheScreen().Forms(i);
            if (form == &Modal || !form->IsOwnedPopup() || !form->Showing() || !form->HandleAllocated())
                continue;
            form->Host()->Widget()->hide();
            FHidden.emplace_back(form);
        }
    }

    void Restore()
    {
        // A popup freed while the modal form ran reads as null and is skipped, as is one that
        // stopped showing or lost its window.
        for (const TControlRef<TCustomForm>& popup : FHidden)
            if (TCustomForm* form = popup.Get(); form && form->Showing() && form->HandleAllocated())
                form->Host()->Widget()->show();
        FHidden.clear();
    }

private:
    std::vector<TControlRef<TCustomForm>> FHidden;
};

}  // namespace

TCustomForm* GetParentForm(const TControl* Control)
{
    const TControl* top = Control;
    while (top && top->GetParent())
        top = top->GetParent();
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner)
{
    // A new form starts hidden, 320×240 at the origin, and is listed with the screen from
    // construction on.
    InitVisible(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
    TheScreen().AddForm(this);
}

TCustomForm::~TCustomForm()
{
    // OnDestroy runs only when AfterConstruction ran, and before the form leaves the modal stack
    // and the screen's list.
    if (FCreated && OnDestroy)
        Guarded(this, [this] { OnDestroy(this); });
    ReleaseLayerReferences();
    ModalStack::Remove(this);
    TheScreen().RemoveForm(this);
}

void TCustomForm::AfterConstruction()
{
    // OnCreate runs at most once; FCreated also gates OnDestroy.
    if (FCreated)
        return;
    FCreated = true;
    if (OnCreate)
        OnCreate(this);
}

void TCustomForm::CreateParams(TCreateParams& Params) const
{
    TWinControl::CreateParams(Params);
    // Replaces the inherited style, then adds the border style's bits.
    Params.Style = WS_CLIPCHILDREN;
    Params.ExStyle = 0;
    switch (FBorderStyle) {
    case bsNone:
        Params.Style |= WS_POPUP;
        break;
    case bsSingle:
        Params.Style |= WS_CAPTION;
        break;
    case bsSizeable:
        Params.Style |= WS_CAPTION | WS_THICKFRAME;
        break;
    case bsDialog:
        Params.Style |= WS_POPUP | WS_CAPTION;
        Params.ExStyle |= WS_EX_DLGMODALFRAME;
        break;
    case bsToolWindow:
        Params.Style |= WS_CAPTION;
        Params.ExStyle |= WS_EX_TOOLWINDOW;
        break;
    case bsSizeToolWin:
        Params.Style |= WS_CAPTION | WS_THICKFRAME;
        Params.ExStyle |= WS_EX_TOOLWINDOW;
        break;
    }
    // Example: bsDialog with biMinimize gets a system menu but no minimize box; only bsSingle and
    // bsSizeable take the boxes.
    if (FBorderStyle != bsNone && FBorderIcons.Contains(biSystemMenu)) {
        Params.Style |= WS_SYSMENU;
        if (FBorderStyle == bsSingle || FBorderStyle == bsSizeable) {
            if (FBorderIcons.Contains(biMinimize))
                Params.Style |= WS_MINIMIZEBOX;
            if (FBorderIcons.Contains(biMaximize))
                Params.Style |= WS_MAXIMIZEBOX;
        }
    }
    if (FFormStyle == fsStayOnTop)
        Params.ExStyle |= WS_EX_TOPMOST;
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value)
{
    if (FBorderStyle == Value)
        return;
    FBorderStyle = Value;
    // Style changes need a new window, since CreateParams is read when the window is made.
    RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons Value)
{
    if (FBorderIcons == Value)
        return;
    FBorderIcons = Value;
    RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle Value)
{
    if (FFormStyle == Value)
        return;
    FFormStyle = Value;
    RecreateWnd();
}

void TCustomForm::SetWindowState(TWindowState Value)
{
    if (FWindowState == Value)
        return;
    FWindowState = Value;
    // Without a window or while hidden, only the value is stored.
    if (!HandleAllocated() || !GetVisible())
        return;
    QWidget* widget = Host()->Widget();
    switch (Value) {
    case wsMinimized:
        widget->showMinimized();
        break;
    case wsMaximized:
        widget->showMaximized();
        break;
    case wsNormal:
        widget->showNormal();
        break;
    }
}

bool TCustomForm::Active() const
{
    return TheScreen().ActiveForm() == this;
}

void TCustomForm::SetActiveControl(TWinControl* Control)
{
    // Throws for the form itself or a control outside it. A null control moves the focus to the
    // form when the form is active and holds the focus.
    if (Control && (Control == this || !ContainsControl(Control)))
        throw EInvalidOperation("%s is not a control of this form", {Control->GetName()});
    if (!Control) {
        FActiveControl = nullptr;
        if (Active() && ContainsControl(GetKeyboardFocus()) && CanFocus())
            SetKeyboardFocus(this);
        return;
    }
    // Before the form shows, or while it loads, the control is only recorded, with no focusability
    // check.
    if (!Showing() || ComponentState().Contains(csLoading)) {
        FActiveControl = Control;
        return;
    }
    if (!Control->CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    FActiveControl = Control;
    if (Active())
        SetKeyboardFocus(Control);
}

void TCustomForm::FocusControl(TWinControl* Control)
{
    // Activate is needed only when the form was not active, since SetActiveControl already moves
    // the focus on an active form.
    const bool wasActive = Active();
    SetActiveControl(Control);
    if (!wasActive && Showing())
        Activate();
}

void TCustomForm::SetFocusedControl(TWinControl* Control)
{
    if (IsDestroying())
        return;
    const TControlRef<TWinControl> target(Control);
    // FActiveControl follows the focus except when the form itself takes it.
    if (Control != this)
        FActiveControl = Control;
    if (FFocusedControl == Control)
        return;
    TWinControl* previous = FFocusedControl;
    FFocusedControl = Control;
    // True when the target was freed or a handler moved the focus elsewhere; the nested move has
    // then sent its own notifications, so this one stops.
    auto moved = [&] { return !target || FFocusedControl != Control; };

    // Leave the controls that do not hold the new one, innermost first.
    for (TWinControl* c = previous; c && c != this && !c->ContainsControl(Control);) {
        const TControlRef<TWinControl> left(c);
        TWinControl* parent = c->GetParent();
        c->Perform(CM_EXIT);
        if (moved() || !left)
            return;
        c = parent;
    }
    // Enter the controls that hold the new one, outermost first.
    std::vector<TControlRef<TWinControl>> entered;
    // Collected as references before any CM_ENTER, since a handler may free a control on the path.
    for (TWinControl* c = Control; c && c != this && !(previous && c->ContainsControl(previous)); c = c->GetParent())
        entered.emplace_back(c);
    for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
        if (TWinControl* c = it->Get())
            c->Perform(CM_ENTER);
        if (moved())
            return;
    }
    // Sent only when every exit and enter completed without the focus moving elsewhere.
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(Control));
}

void TCustomForm::DefocusControl(TWinControl* Control, bool Removing)
{
    // When a control holding the focus is removed, the focus goes to its parent if that is in the
    // form, else to the form.
    if (Removing && FFocusedControl && Control->ContainsControl(FFocusedControl))
        FFocusedControl = Control->GetParent() && ContainsControl(Control->GetParent()) ? Control->GetParent() : this;
    if (FActiveControl && Control->ContainsControl(FActiveControl))
        FActiveControl = nullptr;
}

void TCustomForm::Activate()
{
    if (IsDestroying() || !Showing())
        return;
    // The form that loses the activation may close a drop-down whose owner frees this form.
    const TControlRef<TCustomForm> alive(this);
    TheScreen().SetActiveForm(this);
    // A form that already holds the keyboard focus keeps it where it is.
    if (!alive || ContainsControl(GetKeyboardFocus()))
        return;
    if (FActiveControl && FActiveControl->CanFocus())
        SetKeyboardFocus(FActiveControl);
    else
        FocusFirstControl();
}

void TCustomForm::FocusFirstControl()
{
    // Falls back to the form itself when FindNextControl finds nothing and the form can take the
    // focus.
    if (TWinControl* first = FindNextControl(nullptr, true, true))
        SetKeyboardFocus(first);
    else if (CanFocus())
        SetKeyboardFocus(this);
}

void TCustomForm::Show()
{
    SetVisible(true);
    BringToFront();
    // A form whose window takes no activation shows without becoming active.
    if (!TakesNoActivation())
        Activate();
}

void TCustomForm::Hide()
{
    SetVisible(false);
}

void TCustomForm::CMShowingChanged(bool Showing)
{
    const TControlRef<> alive(this);
    if (Showing) {
        // The position is applied only on the first show, so the user's later moves survive hiding
        // and showing.
        if (!FShown) {
            FShown = true;
            ApplyPosition();
        }
        DoShow();
        if (alive && !TakesNoActivation())
            Activate();
        return;
    }
    DoHide();
    if (!alive)
        return;
    // Hiding the active form leaves no form active, then activates the form
    // TheScreen().LastActiveForm gives for it.
    if (Active()) {
        TheScreen().SetActiveForm(nullptr);
        if (TCustomForm* next = TheScreen().LastActiveForm(this))
            next->Activate();
    }
}

bool TCustomForm::TakesNoActivation() const
{
    // Read from CreateParams, so a subclass that overrides CreateParams decides.
    TCreateParams params;
    CreateParams(params);
    return params.ExStyle & WS_EX_NOACTIVATE;
}

void TCustomForm::ApplyPosition()
{
    TRect area;
    switch (FPosition) {
    case poScreenCenter:
        area = TheScreen().WorkAreaRect();
        break;
    case poDesktopCenter:
        area = TheScreen().DesktopRect();
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        const IFormRunner* runner = GetFormRunner();
        TCustomForm* over = FPosition == poMainFormCenter ? (runner ? runner->MainForm() : nullptr)
                                                          : dynamic_cast<TCustomForm*>(Owner());
        // Owner centring falls back to the work area when the owner is not a form or is this form.
        area = over && over != this ? over->GetBoundsRect() : TheScreen().WorkAreaRect();
        break;
    }
    default:
        return;
    }
    // Example: work area 0,0,1920,1040 and a 320×240 form give left 800, top 400.
    SetBounds(area.Left + (area.Width() - GetWidth()) / 2, area.Top + (area.Height() - GetHeight()) / 2, GetWidth(),
              GetHeight());
}

TModalResult TCustomForm::ShowModal()
{
    // Throws for a visible, disabled or already modal form.
    if (GetVisible() || !GetEnabled() || FModal)
        throw EInvalidOperation("Cannot make a visible window modal");
    CancelCapture();
    if (IFormRunner* runner = GetFormRunner())
        runner->CancelHint();
    const TControlRef<TCustomForm> previous(TheScreen().ActiveForm());
    const TControlRef<TCustomForm> self(this);
    FModal = true;
    // The forms showing when the loop starts go to ModalStack::Push with the form.
    std::vector<TWinControl*> showing;
    for (int i = 0; i < TheScreen().FormCount(); ++i)
        if (TCustomForm* other = TheScreen().Forms(i); other != this && other->Showing())
            showing.push_back(other);
    ModalStack::Push(this, showing);
    FModalResult = mrNone;
    // The form that was active owns the modal form while it runs, as the active window owned
    // a modal dialog on the platform: a popup that opens one finds itself in the owner chain of
    // the window being activated and stays open (docs/popup-activation.md).
    SetOwnerWindow(previous.Get());
    THiddenPopups popups;
    popups.Hide(*this);
    // Works whether or not the form survived: its state is undone only when alive, while the
    // popups come back in both cases.
    auto restore = [&] {
        if (self) {
            FModal = false;
            ModalStack::Remove(this);
            Hide();
            SetOwnerWindow(nullptr);
        }
        popups.Restore();
        if (!self)
            return;
        if (TCustomForm* form = previous.Get(); form && form != this && form->Showing())
            form->Activate();
    };
    try {
        Show();
        while (self && FModalResult == mrNone) {
            // Waits for a message; false means none can come any more, so the loop throws instead
            // of hanging.
            if (!Messages().ProcessOne(true))
                throw EInvalidOperation("Nothing is left to end the modal loop of %s", {ClassName()});
            if (!self)
                break;
            // A terminating application ends the modal loop with mrCancel.
            if (const IFormRunner* runner = GetFormRunner(); runner && runner->Terminated())
                FModalResult = mrCancel;
            // CloseModal may put mrNone back, which keeps the loop running.
            if (FModalResult != mrNone)
                CloseModal();
        }
    } catch (...) {
        restore();
        throw;
    }
    // A form freed during its loop answers mrCancel.
    if (!self) {
        restore();
        return mrCancel;
    }
    const TModalResult result = FModalResult;
    restore();
    return result;
}

void TCustomForm::CloseModal()
{
    TCloseAction action = caNone;
    // A refused close query leaves caNone, so the result goes back to mrNone; caFree keeps the
    // result but releases the form.
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (action == caNone)
        FModalResult = mrNone;
    else if (action == caFree)
        Release();
}

bool TCustomForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close()
{
    // A modal form only sets the result; the loop's CloseModal then asks OnCloseQuery and OnClose.
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
    // An MDI child minimizes when it has a minimize icon, otherwise does nothing; other forms
    // hide. OnClose may change this.
    TCloseAction action = FFormStyle == fsMDIChild ? (FBorderIcons.Contains(biMinimize) ? caMinimize : caNone) : caHide;
    const TControlRef<> alive(this);
    DoClose(action);
    if (!alive || action == caNone)
        return;
    // Closing the main form ends the program instead of hiding or freeing it.
    if (IFormRunner* runner = GetFormRunner(); runner && runner->MainForm() == this) {
        runner->Terminate();
        return;
    }
    switch (action) {
    case caHide:
        Hide();
        break;
    case caMinimize:
        SetWindowState(wsMinimized);
        break;
    case caFree:
        Release();
        break;
    default:
        break;
    }
}

void TCustomForm::Release()
{
    // Posts CM_RELEASE only once; the form is deleted when that message is handled, so the running
    // handler finishes on a live form.
    if (FReleasing)
        return;
    FReleasing = true;
    PostMessage(this, CM_RELEASE);
}

void TCustomForm::DoClose(TCloseAction& Action)
{
    if (OnClose && !IsDestroying())
        OnClose(this, Action);
}

void TCustomForm::DoShow()
{
    if (OnShow && !IsDestroying())
        OnShow(this);
}

void TCustomForm::DoHide()
{
    if (OnHide && !IsDestroying())
        OnHide(this);
}

void TCustomForm::DoActivate()
{
    if (OnActivate && !IsDestroying())
        OnActivate(this);
}

void TCustomForm::DoDeactivate()
{
    if (OnDeactivate && !IsDestroying())
        OnDeactivate(this);
}

void TCustomForm::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DIALOGKEY:
        CMDialogKey(Message);
        return;
    case WM_CLOSE:
        Close();
        return;
    case WM_NCLBUTTONDOWN:
        // A press on a sizing edge starts FSizing instead of reaching the base class.
        if (TFormSizing::SizesFrom(static_cast<int>(Message.WParam))) {
            FSizing.Begin({GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)}, static_cast<int>(Message.WParam));
            return;
        }
        TWinControl::Dispatch(Message);
        return;
    case CM_RELEASE:
        delete this;
        return;
    case CM_VISIBLECHANGED: {
        const bool showing = Message.WParam != 0;
        // The window is made before the base class shows it; CMShowingChanged follows unless the
        // form was freed or is being destroyed.
        if (showing)
            HandleNeeded();
        const TControlRef<> alive(this);
        TWinControl::Dispatch(Message);
        if (alive && !IsDestroying())
            CMShowingChanged(showing);
        return;
    }
    default:
        TWinControl::Dispatch(Message);
    }
}

void TCustomForm::CMDialogKey(TMessage& Message)
{
    const TWMKey key(Message);
    const TShiftState shift = KeyDataToShiftState(key.KeyData());
    switch (key.CharCode()) {
    case VK_TAB:
        // Tab without Ctrl or Alt moves from the focused control, or else from the active control;
        // Shift moves backwards.
        if (!shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
            TWinControl* focused = GetKeyboardFocus();
            SelectNext(ContainsControl(focused) ? focused : FActiveControl, !shift.Contains(ssShift), true);
            Message.Result = 1;
            return;
        }
        break;
    case VK_RETURN:
    case VK_ESCAPE:
        // Enter and Escape count only without modifiers; if no button takes them, they go on to
        // the base class.
        if (shift.Empty()) {
            PressButton(key.CharCode() == VK_ESCAPE, Message);
            if (Message.Result)
                return;
        }
        break;
    default:
        break;
    }
    TWinControl::Dispatch(Message);
}

void TCustomForm::PressButton(bool Cancel, TMessage& Message)
{
    auto usable = [](TControl* c) { return c->Showing() && c->IsEnabledInParents(); };
    IButtonControl* button = nullptr;
    // Enter first tries the focused button; Escape always searches for a Cancel button.
    if (!Cancel) {
        TWinControl* focused = GetKeyboardFocus();
        if (ContainsControl(focused))
            button = dynamic_cast<IButtonControl*>(focused);
    }
    if (!button) {
        std::vector<TControl*> pending{this};
        while (!pending.empty() && !button) {
            TControl* c = pending.back();
            pending.pop_back();
            auto* candidate = dynamic_cast<IButtonControl*>(c);
            if (candidate && usable(c) && (Cancel ? candidate->GetCancel() : candidate->GetDefault()))
                button = candidate;
            // Children go on the stack in reverse, so the depth-first search visits them in index
            // order and stops at the first usable match.
            if (auto* parent = dynamic_cast<TWinControl*>(c))
                for (int i = parent->ControlCount() - 1; i >= 0; --i)
                    pending.push_back(parent->Controls(i));
        }
    }
    if (!button)
        return;
    // Result is set before Press, so the key counts as handled whatever Press does.
    Message.Result = 1;
    button->Press();
}

}  // namespace plat

namespace plat {

TFormMessageObserverRegistration::TFormMessageObserverRegistration(TCustomForm* Form, std::uint64_t Id)
    : FForm(Form), FId(Id)
{
}

TFormMessageObserverRegistration::TFormMessageObserverRegistration(TFormMessageObserverRegistration&& Other) noexcept
    : FForm(std::exchange(Other.FForm, {})), FId(std::exchange(Other.FId, 0))
{
}

TFormMessageObserverRegistration& TFormMessageObserverRegistration::operator=(
    TFormMessageObserverRegistration&& Other) noexcept
{
    // A self-move changes nothing; otherwise the current registration is removed first.
    if (this != &Other) {
        Reset();
        FForm = std::exchange(Other.FForm, {});
        FId = std::exchange(Other.FId, 0);
    }
    return *this;
}

TFormMessageObserverRegistration::~TFormMessageObserverRegistration()
{
    Reset();
}

void TFormMessageObserverRegistration::Reset()
{
    // The reference is null once the form is gone; the observer is then not removed.
    if (TCustomForm* form = FForm.Get())
        form->RemoveMessageObserver(FId);
    FForm = {};
    FId = 0;
}

TFormMessageObserverRegistration TCustomForm::AddMessageObserver(TMessageObserver Observer)
{
    return AddObserver(std::move(Observer), false);
}

TFormMessageObserverRegistration TCustomForm::AddMessageObserverBefore(TMessageObserver Observer)
{
    return AddObserver(std::move(Observer), true);
}

TFormMessageObserverRegistration TCustomForm::AddObserver(TMessageObserver Observer, bool Before)
{
    // Ids come from a per-form counter, so removal by id hits only its own entry.
    const std::uint64_t id = FNextMessageObserverId++;
    FMessageObservers.push_back({id, Before, std::make_shared<TMessageObserver>(std::move(Observer))});
    SetObservesMessages(true);
    return TFormMessageObserverRegistration(this, id);
}

void TCustomForm::RemoveMessageObserver(std::uint64_t Id)
{
    std::erase_if(FMessageObservers, [Id](const TObserverEntry& entry) { return entry.Id == Id; });
    // Observing stops once the last observer is removed.
    SetObservesMessages(!FMessageObservers.empty());
}

void TCustomForm::WndProc(TMessage& Message)
{
    // Before-observers run first; a form freed by one of them gets no further handling.
    if (!FMessageObservers.empty() && !TellObservers(Message, true))
        return;
    if (FSizing.Intercept(Message))
        return;
    TWinControl::WndProc(Message);
}

void TCustomForm::MessageDelivered(const TMessage& Message)
{
    // After-observers hear each message once it has been delivered.
    TellObservers(Message, false);
}

bool TCustomForm::TellObservers(const TMessage& Message, bool Before)
{
    // A copy, each observer kept alive by it while it runs: an observer may remove itself or
    // another one, or free the form.
    const auto observers = FMessageObservers;
    const TControlRef<TCustomForm> alive(this);
    for (const TObserverEntry& entry : observers) {
        if (entry.Before != Before)
            continue;
        // An observer removed by an earlier one in the same pass is skipped.
        const bool registered = std::any_of(FMessageObservers.begin(), FMessageObservers.end(),
                                            [id = entry.Id](const TObserverEntry& e) { return e.Id == id; });
        if (registered)
            (*entry.Observer)(*this, Message);
        if (!alive)
            return false;
    }
    return true;
}

void TCustomForm::Resize()
{
    // Exceptions from resizing stop here and go to HandleExceptionAtBoundary instead of leaving
    // Resize.
    try {
        TWinControl::Resize();
    } catch (...) {
        HandleExceptionAtBoundary(this);
    }
}

}  // namespace plat
