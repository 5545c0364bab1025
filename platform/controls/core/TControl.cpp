/*
 * Implements the base control that all visible controls share: bounds, anchors and alignment
 * requests, properties that follow the parent, the link to an action, and delivery of messages
 * through Perform, the window procedure, WndProc and Dispatch. Mouse input is turned into button,
 * move, wheel and context-menu events, and docking moves a control between host sites. Two
 * function-local statics hold state shared by every control: the release hooks and the references
 * to the control that holds the mouse capture and the one under the cursor. A control being freed
 * clears both through ReleaseLayerReferences before it leaves its parent.
 */
#include "platform/controls/core/TControl.h"

#include "platform/controls/core/DragHooks.h"
#include "platform/controls/core/DragObjects.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/PopupMenuCalls.h"
#include "platform/controls/core/TControlActionLink.h"
#include "platform/controls/core/TCustomAction.h"
#include "platform/controls/core/TSizeConstraints.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/core/WindowHooks.h"
#include "platform/controls/core/WindowHost.h"
#include "platform/core/Exception.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/core/Utf8.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace plat {

namespace {

// Registered hooks paired with ids from NextId, which starts at 1 and only grows, so no id is
// reused and 0 can stand for "no registration" in TReleaseHookRegistration.
struct ReleaseHooks {
    std::vector<std::pair<std::uint64_t, TControl::TReleaseHook>> Hooks;
    std::uint64_t NextId = 1;
};

// A function-local static is built on first use, so hooks can be added before or after any other
// static object is made.
ReleaseHooks& Hooks()
{
    static ReleaseHooks hooks;
    return hooks;
}

// The control that holds the mouse capture and the one under the cursor. SetCaptureControl and
// SetHoverControl change them, and ForgetMouseReferences clears whichever one points at a control
// being freed.
struct MouseReferences {
    TControlRef<> Capture;
    TControlRef<> Hover;
};

MouseReferences& References()
{
    static MouseReferences references;
    return references;
}

// A control being freed neither holds the capture nor is under the cursor any more, and is
// sent nothing about it.
void ForgetMouseReferences(const TControl* Control)
{
    MouseReferences& references = References();
    if (references.Capture.Get() == Control)
        references.Capture = {};
    if (references.Hover.Get() == Control)
        references.Hover = {};
}

}  // namespace

// Appends the hook under a fresh id. ReleaseLayerReferences runs every hook, in the order they
// were added, for each control being freed, until the returned registration is destroyed and
// erases its entry by id.
TReleaseHookRegistration TControl::AddReleaseHook(TReleaseHook Hook)
{
    ReleaseHooks& hooks = Hooks();
    const std::uint64_t id = hooks.NextId++;
    hooks.Hooks.emplace_back(id, std::move(Hook));
    return TReleaseHookRegistration(id);
}

// The current registration moves into the temporary old, whose destructor drops this object's
// previous hook. This object then takes Other's id and sets Other's to 0, so only one object
// removes that hook. The self-move check keeps a registration from dropping its own hook.
TReleaseHookRegistration& TReleaseHookRegistration::operator=(TReleaseHookRegistration&& Other) noexcept
{
    if (this != &Other) {
        TReleaseHookRegistration old(std::move(*this));
        FId = std::exchange(Other.FId, 0);
    }
    return *this;
}

// An id of 0 belongs to an empty or moved-from registration, which has nothing to remove.
TReleaseHookRegistration::~TReleaseHookRegistration()
{
    if (FId != 0)
        std::erase_if(Hooks().Hooks, [this](const auto& entry) { return entry.first == FId; });
}

// The constraints' change callback runs SetBounds again with the current bounds. SetBounds passes
// the width and height through ConstrainWidth and ConstrainHeight, so new limits clamp the control
// at once.
TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner),
      FConstraints(std::make_unique<TSizeConstraints>([this] { SetBounds(FLeft, FTop, FWidth, FHeight); })),
      FFont(std::make_unique<TFont>())
{
    // A font change goes through FontChanged, which stops the control following its parent's font
    // unless the change comes from CMParentFontChanged.
    FFont->OnChange = [this](TObject*) { FontChanged(); };
}

// References are released first, while the control is still one of its parent's children, and only
// then is it detached from the parent.
TControl::~TControl()
{
    ReleaseLayerReferences();
    if (FParent)
        FParent->RemoveControl(this);
}

// Does its work only while FLifeToken is set and resets it at the end, so a second call returns at
// once. Destroying runs first, then the mouse references are dropped, then every release hook sees
// the control.
void TControl::ReleaseLayerReferences()
{
    if (!FLifeToken)
        return;
    Destroying();
    ForgetMouseReferences(this);
    // A copy: a hook may register or drop hooks while it runs.
    const auto hooks = Hooks().Hooks;
    for (const auto& [id, hook] : hooks)
        hook(*this);
    // Last: the layers above still recognised the control by their references.
    FLifeToken.reset();
}

// Setting the same parent again does nothing at all, so no detach or insert messages are sent.
void TControl::SetParent(TWinControl* AParent)
{
    if (FParent == AParent)
        return;
    if (AParent == this)
        throw EInvalidOperation("A control cannot have itself as its parent");
    // A windowed control may not go under one of its own descendants, because that would close a
    // loop in the parent chain that ClientOrigin, Showing and IsEnabledInParents walk upward.
    if (const auto* self = dynamic_cast<const TWinControl*>(this); self && AParent && self->ContainsControl(AParent))
        throw EInvalidOperation("A control cannot have one of its own children as its parent");
    // A window moving from one parent window to another keeps its widget (and the native state
    // in it); otherwise it is made again under the new parent when that has a window.
    const auto* windowed = dynamic_cast<const TWinControl*>(this);
    // The widget is kept only when the control already has one, it leaves a parent, and the new
    // parent has a widget of its own. Moving from no parent, to no parent, or under a parent
    // without a widget does not keep it.
    const bool keepWindow = windowed && windowed->HandleAllocated() && FParent && AParent && AParent->HandleAllocated();
    if (FParent)
        FParent->DetachControl(this, keepWindow);
    if (AParent)
        AParent->InsertControl(this);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Negative sizes become 0 before the constraints apply. For example SetBounds(10, 20, -5, 30)
    // asks the constraints for a width of 0.
    AWidth = FConstraints->ConstrainWidth(std::max(AWidth, 0));
    AHeight = FConstraints->ConstrainHeight(std::max(AHeight, 0));
    // Unchanged bounds, counted after clamping, send no invalidation and no messages.
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    const bool sized = AWidth != FWidth || AHeight != FHeight;
    const bool moved = ALeft != FLeft || ATop != FTop;
    // The old area is invalidated here and the new one after the fields change, so the parent
    // repaints both where the control was and where it is now.
    InvalidateInParent(GetBoundsRect());
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    // Bounds set by the parent's alignment keep the reference the anchors work from.
    if (!FParent || !FParent->FAligning)
        UpdateAnchorRules();
    InvalidateInParent(GetBoundsRect());
    // OnResize, or a child's as this control aligns its own, may free it.
    const TControlRef<> alive(this);
    // WM_WINDOWPOSCHANGED goes out on every change. WM_MOVE follows only if the position changed
    // and WM_SIZE only if the size changed, each one only while the control is still alive.
    Perform(WM_WINDOWPOSCHANGED);
    if (moved && alive)
        Perform(WM_MOVE, 0, MAKELPARAM(FLeft, FTop));
    if (sized && alive)
        Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(GetClientWidth(), GetClientHeight()));
    // An aligned control asks the parent to lay its children out again after its own bounds
    // change.
    if (alive && FAlign != alNone)
        RequestAlign();
}

TRect TControl::GetClientRect() const
{
    return Rect(0, 0, FWidth, FHeight);
}

void TControl::SetClientWidth(int Value)
{
    // Keeps the gap between the full width and the client width. For example, a width of 100 with
    // a client width of 90, set to 50, calls SetWidth(60).
    SetWidth(FWidth - GetClientWidth() + Value);
}

void TControl::SetClientHeight(int Value)
{
    SetHeight(FHeight - GetClientHeight() + Value);
}

// Adds up each control's left and top along the parent chain. A control without a parent gives its
// own left and top. For example, a parent whose origin is (100, 50) and a child at (10, 5) give
// (110, 55).
TPoint TControl::ClientOrigin() const
{
    if (!FParent)
        return {FLeft, FTop};
    const TPoint origin = FParent->ClientOrigin();
    return {origin.X + FLeft, origin.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint Point) const
{
    const TPoint origin = ClientOrigin();
    return {Point.X + origin.X, Point.Y + origin.Y};
}

TPoint TControl::ScreenToClient(TPoint Point) const
{
    const TPoint origin = ClientOrigin();
    return {Point.X - origin.X, Point.Y - origin.Y};
}

TPoint TControl::ClientToClient(TPoint Point, const TControl& Other) const
{
    // Converts between two controls through screen coordinates, so the two need not share a
    // parent.
    return Other.ScreenToClient(ClientToScreen(Point));
}

void TControl::SetAlign(TAlign Value)
{
    if (FAlign == Value)
        return;
    FAlign = Value;
    // Going back to alNone records the bounds that alignment left as the anchors' new starting
    // point.
    if (Value == alNone)
        UpdateAnchorRules();
    RequestAlign();
}

void TControl::SetAnchors(TAnchors Value)
{
    FAnchors = Value;
    // Recorded even when the anchors are unchanged, so the current bounds and parent size become
    // the reference.
    UpdateAnchorRules();
}

void TControl::UpdateAnchorRules()
{
    // Records the bounds and the parent's client size that AnchoredBounds measures from. Without a
    // parent, the last recorded parent size stays.
    FAnchorBounds = GetBoundsRect();
    if (FParent) {
        const TRect client = FParent->GetClientRect();
        FAnchorParentSize = {client.Width(), client.Height()};
    }
}

// On each axis, delta is the parent's client size now minus the recorded size. Both sides
// anchored: the size grows by delta, but not below 0. Only the far side: the control moves by
// delta. Neither side: it moves by half of delta. Only the near side: it stays. For example, with
// left 10, width 50, a recorded width of 200 and a parent now 260 wide, delta is 60: akLeft with
// akRight gives width 110, akRight alone gives left 70, and neither gives left 40. Integer
// division truncates, so a delta of -5 moves the control by -2.
TRect TControl::AnchoredBounds(TSize ParentClientSize) const
{
    auto place = [](int start, int size, int delta, bool nearSide, bool farSide, int& newStart, int& newSize) {
        newStart = start;
        newSize = size;
        if (nearSide && farSide)
            newSize = std::max(size + delta, 0);
        else if (farSide)
            newStart = start + delta;
        else if (!nearSide)
            newStart = start + delta / 2;
    };
    int left = 0, width = 0, top = 0, height = 0;
    place(FAnchorBounds.Left, FAnchorBounds.Width(), ParentClientSize.cx - FAnchorParentSize.cx,
          FAnchors.Contains(akLeft), FAnchors.Contains(akRight), left, width);
    place(FAnchorBounds.Top, FAnchorBounds.Height(), ParentClientSize.cy - FAnchorParentSize.cy,
          FAnchors.Contains(akTop), FAnchors.Contains(akBottom), top, height);
    return Bounds(left, top, width, height);
}

void TControl::RequestAlign()
{
    // The parent realigns with this control as the one that changed. This is skipped without a
    // parent and while the control is being destroyed.
    if (FParent && !IsDestroying())
        FParent->AlignAll(this);
}

void TControl::Loaded()
{
    TComponent::Loaded();
    // Once streaming ends, the action applies with CheckDefaults set, so values that were loaded
    // are kept.
    if (TCustomAction* action = GetAction())
        ActionChange(action, true);
    RequestAlign();
}

TCustomAction* TControl::GetAction() const
{
    return FActionLink ? FActionLink->GetAction() : nullptr;
}

void TControl::SetAction(TCustomAction* Value)
{
    // Clearing the action destroys the link, whose destructor unregisters it from the action.
    if (!Value) {
        FActionLink.reset();
        return;
    }
    if (Value == GetAction())
        return;
    // The link is made when first needed, by the factory GetActionLinkClass returns.
    if (!FActionLink)
        FActionLink = GetActionLinkClass()(*this);
    FActionLink->SetAction(Value);
    // While loading, only properties still at their defaults take the action's values. Otherwise
    // the action overwrites them all.
    ActionChange(Value, ComponentState().Contains(csLoading));
    // Asks to be told when the action is freed, which Notification handles by dropping the link.
    Value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    // An action being freed has already let go of its links (this one reads no action now).
    if (Operation == opRemove && FActionLink && (!FActionLink->GetAction() || AComponent == FActionLink->GetAction()))
        FActionLink.reset();
    // A freed popup menu clears both pointers, so WMContextMenu no longer shows it.
    if (Operation == opRemove && AComponent && AComponent == FPopupMenuComponent) {
        FPopupMenu = nullptr;
        FPopupMenuComponent = nullptr;
    }
}

TControlActionLinkClass TControl::GetActionLinkClass() const
{
    // SetAction calls this factory to make the control's link.
    return &ActionLinkClass<TControlActionLink>;
}

void TControl::ActionChange(TObject* Sender, bool CheckDefaults)
{
    const auto* action = dynamic_cast<const TCustomAction*>(Sender);
    if (!action)
        return;
    // With CheckDefaults set, each property takes the action's value only while it is still at the
    // default: an empty caption, enabled, an empty hint, visible, and help of 0, no keyword and
    // htContext. For example, a loaded control with the caption "Save" and an empty hint keeps
    // "Save" and takes the action's hint.
    if (!CheckDefaults || GetCaption().empty())
        SetCaption(action->GetCaption());
    if (!CheckDefaults || GetEnabled())
        SetEnabled(action->GetEnabled());
    if (!CheckDefaults || GetHint().empty())
        SetHint(action->GetHint());
    if (!CheckDefaults || GetVisible())
        SetVisible(action->GetVisible());
    if (!CheckDefaults || (FHelpContext == 0 && FHelpKeyword.empty() && FHelpType == htContext)) {
        FHelpContext = action->GetHelpContext();
        FHelpKeyword = action->GetHelpKeyword();
        FHelpType = action->GetHelpType();
    }
}

// The control's side of the link to its action lives here, with the control it sets: its header
// declares it and nothing more, so that the action tells its links without reaching the control.

TControlActionLink::~TControlActionLink()
{
    // Unregistering keeps the action from calling a link that no longer exists.
    if (FAction)
        FAction->UnRegisterChanges(this);
}

// Moves the registration from the old action to the new one. Setting the same action again changes
// nothing.
void TControlActionLink::SetAction(TCustomAction* Value)
{
    if (FAction == Value)
        return;
    if (FAction)
        FAction->UnRegisterChanges(this);
    FAction = Value;
    if (FAction)
        FAction->RegisterChanges(this);
}

bool TControlActionLink::Execute()
{
    return FAction && FAction->Execute();
}

bool TControlActionLink::IsCaptionLinked()
{
    // The caption counts as linked only while the control and the action show the same caption.
    // SetCaption below forwards a new caption only in that case, and the other Is...Linked checks
    // with their setters work the same way.
    return FAction && FClient && FClient->GetCaption() == FAction->GetCaption();
}

bool TControlActionLink::IsCheckedLinked()
{
    // Checked, group index and image index count as linked whenever there is an action, but their
    // setters below do nothing for a plain control.
    return FAction != nullptr;
}

bool TControlActionLink::IsEnabledLinked()
{
    return FAction && FClient && FClient->GetEnabled() == FAction->GetEnabled();
}

bool TControlActionLink::IsGroupIndexLinked()
{
    return FAction != nullptr;
}

bool TControlActionLink::IsHelpLinked()
{
    // Help counts as linked only when the context, keyword and type all match the action's.
    return FAction && FClient && FClient->GetHelpContext() == FAction->GetHelpContext() &&
           FClient->GetHelpKeyword() == FAction->GetHelpKeyword() && FClient->GetHelpType() == FAction->GetHelpType();
}

bool TControlActionLink::IsHintLinked()
{
    return FAction && FClient && FClient->GetHint() == FAction->GetHint();
}

bool TControlActionLink::IsImageIndexLinked()
{
    return FAction != nullptr;
}

bool TControlActionLink::IsVisibleLinked()
{
    return FAction && FClient && FClient->GetVisible() == FAction->GetVisible();
}

void TControlActionLink::SetCaption(const std::string& Value)
{
    if (IsCaptionLinked())
        FClient->SetCaption(Value);
}

// A plain control has no checked state, so the value is dropped.
void TControlActionLink::SetChecked(bool) {}

void TControlActionLink::SetEnabled(bool Value)
{
    if (IsEnabledLinked())
        FClient->SetEnabled(Value);
}

void TControlActionLink::SetGroupIndex(int) {}

void TControlActionLink::SetHelpContext(int Value)
{
    if (IsHelpLinked())
        FClient->SetHelpContext(Value);
}

void TControlActionLink::SetHelpKeyword(const std::string& Value)
{
    if (IsHelpLinked())
        FClient->SetHelpKeyword(Value);
}

void TControlActionLink::SetHelpType(THelpType Value)
{
    if (IsHelpLinked())
        FClient->SetHelpType(Value);
}

void TControlActionLink::SetHint(const std::string& Value)
{
    if (IsHintLinked())
        FClient->SetHint(Value);
}

void TControlActionLink::SetImageIndex(int) {}

void TControlActionLink::SetVisible(bool Value)
{
    if (IsVisibleLinked())
        FClient->SetVisible(Value);
}

void TControl::SetVisible(bool Value)
{
    // An unchanged value sends nothing and does not realign.
    if (FVisible == Value)
        return;
    FVisible = Value;
    // A control that hides gives its focus away, whose handlers may free it.
    const TControlRef<> alive(this);
    Perform(CM_VISIBLECHANGED, Value ? 1 : 0);
    if (!alive)
        return;
    // Only a control that survived the visibility change asks its parent to realign and tells its
    // dock host.
    RequestAlign();
    NotifyHostDockSite(CM_VISIBLECHANGED, Value ? 1 : 0, 0);
}

bool TControl::Showing() const
{
    // True only if this control and every parent up the chain are visible; a control without a
    // parent reports false here.
    return FVisible && FParent && FParent->Showing();
}

void TControl::SetEnabled(bool Value)
{
    if (FEnabled == Value)
        return;
    // Changes only this control's own flag. IsEnabledInParents below also takes the parents' flags
    // into account.
    FEnabled = Value;
    Perform(CM_ENABLEDCHANGED);
}

bool TControl::IsEnabledInParents() const
{
    // Walks up the parent chain and stops at the first control that is disabled.
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FEnabled)
            return false;
    return true;
}

void TControl::SetColor(TColor Value)
{
    if (FColor != Value) {
        FColor = Value;
        Perform(CM_COLORCHANGED);
    }
    // An explicit colour stops the control following its parent, even when the value is unchanged.
    // CMParentColorChanged therefore sets the flag back after calling here.
    FParentColor = false;
}

void TControl::SetParentColor(bool Value)
{
    if (FParentColor == Value)
        return;
    FParentColor = Value;
    // Turning the flag on takes the parent's colour at once through CM_PARENTCOLORCHANGED. Turning
    // it off keeps the current colour.
    if (Value && FParent)
        Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentFont(bool Value)
{
    if (FParentFont == Value)
        return;
    FParentFont = Value;
    if (Value && FParent)
        Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetBiDiMode(TBiDiMode Value)
{
    // An explicit mode stops the control following its parent, even when the mode is unchanged.
    FParentBiDiMode = false;
    if (FBiDiMode == Value)
        return;
    FBiDiMode = Value;
    Perform(CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool Value)
{
    if (FParentBiDiMode == Value)
        return;
    FParentBiDiMode = Value;
    if (Value && FParent)
        Perform(CM_PARENTBIDIMODECHANGED);
}

unsigned TControl::DrawTextBiDiModeFlagsReadingOnly() const
{
    // Adds DT_RTLREADING only when the control reads right to left.
    return UseRightToLeftReading() ? static_cast<unsigned>(DT_RTLREADING) : 0u;
}

unsigned TControl::DrawTextBiDiModeFlags(unsigned Flags) const
{
    // For example, DT_RIGHT turns into left alignment, DT_CENTER stays as it is, and 0 (left)
    // turns into DT_RIGHT. The reading flag is then added to each of these.
    if (UseRightToLeftAlignment()) {
        // DT_LEFT is 0: a text without DT_RIGHT or DT_CENTER is left aligned and turns right.
        if ((Flags & DT_RIGHT) != 0)
            Flags &= ~static_cast<unsigned>(DT_RIGHT);
        else if ((Flags & DT_CENTER) == 0)
            Flags |= DT_RIGHT;
    }
    return Flags | DrawTextBiDiModeFlagsReadingOnly();
}

void TControl::CMParentBiDiModeChanged(TMessage&)
{
    if (!FParentBiDiMode || !FParent)
        return;
    // Sets the field directly rather than through SetBiDiMode, which would clear FParentBiDiMode.
    const TBiDiMode parentMode = FParent->GetBiDiMode();
    if (FBiDiMode == parentMode)
        return;
    FBiDiMode = parentMode;
    Perform(CM_BIDIMODECHANGED);
}

void TControl::FontChanged()
{
    // Only a font change made by CMParentFontChanged keeps the control following its parent's
    // font.
    if (!FAdoptingParentFont)
        FParentFont = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetShowHint(bool Value)
{
    // An explicit value stops the control following its parent's setting, even when the value is
    // unchanged.
    FParentShowHint = false;
    if (FShowHint == Value)
        return;
    FShowHint = Value;
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool Value)
{
    if (FParentShowHint == Value)
        return;
    FParentShowHint = Value;
    // Turning the flag on takes the parent's setting at once. Turning it off keeps the current
    // value.
    if (Value && FParent)
        Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetCursor(TCursor Value)
{
    if (FCursor == Value)
        return;
    FCursor = Value;
    Perform(CM_CURSORCHANGED);
}

void TControl::SetPopupMenu(TPopupMenu* Value)
{
    if (FPopupMenu == Value)
        return;
    // Moves the free notification from the old menu to the new one, so only the current menu's
    // freeing reaches Notification.
    if (FPopupMenuComponent)
        FPopupMenuComponent->RemoveFreeNotification(this);
    FPopupMenu = Value;
    // The menu's component comes from the installed calls, which must be set before a control is
    // given a menu.
    FPopupMenuComponent = Value ? GetPopupMenuCalls().AsComponent(*Value) : nullptr;
    if (FPopupMenuComponent)
        FPopupMenuComponent->FreeNotification(this);
}

void TControl::SetText(const std::string& Value)
{
    if (FText == Value)
        return;
    FText = Value;
    Perform(CM_TEXTCHANGED);
    // The dock host gets a pointer into FText, which stays valid only until the text changes
    // again.
    NotifyHostDockSite(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(FText.c_str()));
}

void TControl::BringToFront()
{
    // A child reorders among its parent's children. A control without a parent raises its own
    // widget only if it has one; otherwise nothing happens.
    if (FParent)
        FParent->ChangeZOrder(this, true);
    else if (auto* windowed = dynamic_cast<TWinControl*>(this); windowed && windowed->HandleAllocated())
        windowed->Host()->Widget()->raise();
}

void TControl::SendToBack()
{
    // A control without a parent is not moved.
    if (FParent)
        FParent->ChangeZOrder(this, false);
}

void TControl::InvalidateInParent(const TRect& Rect)
{
    // Only a visible control with a parent and a non-empty area asks the parent to repaint.
    if (FParent && FVisible && !Rect.IsEmpty())
        FParent->InvalidateRect(Rect);
}

void TControl::Invalidate()
{
    InvalidateInParent(GetBoundsRect());
}

void TControl::Update()
{
    // Painting happens in the parent, so a control without a parent has nothing to update.
    if (FParent)
        FParent->Update();
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

bool TControl::GetMouseCapture() const
{
    return GetCaptureControl() == this;
}

void TControl::SetMouseCapture(bool Value)
{
    if (Value)
        SetCaptureControl(this);
    else if (GetCaptureControl() == this)
        SetCaptureControl(nullptr);
}

LRESULT TControl::Perform(unsigned Msg, WPARAM WParam, LPARAM LParam)
{
    // The result starts at 0, so a message no handler answers returns 0.
    TMessage message{Msg, WParam, LParam, 0};
    Perform(message);
    return message.Result;
}

void TControl::Perform(TMessage& Message)
{
    // Window procedure hooks see the message before the control does, and only for windowed
    // controls.
    if (CallWndProcHooksSet())
        if (auto* window = dynamic_cast<TWinControl*>(this))
            CallWndProcHooks(*window, Message);
    if (!FObservesMessages) {
        CallWindowProc(Message);
        return;
    }
    // The copy keeps the WParam and LParam as they were sent, so MessageDelivered gets them with
    // the final result even if a handler changed Message. It is reported only if the control
    // survived and still observes messages.
    TMessage delivered = Message;
    const TControlRef<> alive(this);
    CallWindowProc(Message);
    if (!alive || !FObservesMessages)
        return;
    delivered.Result = Message.Result;
    MessageDelivered(delivered);
}

TControl::TWndMethod TControl::GetWindowProc()
{
    if (FWindowProc)
        return FWindowProc;
    // A subclasser can save what this returns and call it to pass messages on, including to
    // WndProc when nothing was installed.
    return [this](TMessage& Message) { WndProc(Message); };
}

void TControl::CallWindowProc(TMessage& Message)
{
    if (!FWindowProc) {
        WndProc(Message);
        return;
    }
    // A copy: the procedure may put its predecessor back (or free the control) while it runs.
    const TWndMethod Proc = FWindowProc;
    Proc(Message);
}

void TControl::WndProc(TMessage& Message)
{
    // During a drag, the drag runner may take the message, and then the control's own handling is
    // skipped.
    if (IDragRunner* drags = GetDragRunner(); drags && drags->Intercept(*this, Message))
        return;
    Dispatch(Message);
}

void TControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        WMMouseButton(Message);
        return;
    case WM_MOUSEMOVE:
        WMMouseMove(Message);
        return;
    case WM_MOUSEWHEEL:
        WMMouseWheel(Message);
        return;
    case WM_CONTEXTMENU:
        WMContextMenu(Message);
        return;
    case CM_MOUSEENTER:
        // Enter and leave events are not raised while the control is being destroyed.
        if (OnMouseEnter && !IsDestroying())
            OnMouseEnter(this);
        return;
    case CM_MOUSELEAVE:
        if (OnMouseLeave && !IsDestroying())
            OnMouseLeave(this);
        return;
    case WM_SIZE: {
        // OnResize may free the control.
        const TControlRef<> alive(this);
        // OnResize is held back while the control is loading, but the default handling still runs.
        if (!ComponentState().Contains(csLoading))
            Resize();
        if (alive)
            DefaultHandler(Message);
        return;
    }
    case CM_ENABLEDCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_VISIBLECHANGED:
        Invalidate();
        if (Message.Msg == CM_VISIBLECHANGED && !Message.WParam)
            InvalidateInParent(GetBoundsRect());
        return;
    case CM_PARENTFONTCHANGED:
        CMParentFontChanged(Message);
        return;
    case CM_PARENTCOLORCHANGED:
        CMParentColorChanged(Message);
        return;
    case CM_PARENTSHOWHINTCHANGED:
        CMParentShowHintChanged(Message);
        return;
    case CM_PARENTBIDIMODECHANGED:
        CMParentBiDiModeChanged(Message);
        return;
    case CM_BIDIMODECHANGED:
        Invalidate();
        return;
    case CM_CURSORCHANGED:
        // Refreshes the cursor only if the control under the mouse is this one or lies inside it.
        RefreshCursor(this);
        return;
    case WM_CANCELMODE:
        // Cancelling a mode also gives up the mouse capture held by this control.
        SetMouseCapture(false);
        DefaultHandler(Message);
        return;
    default:
        DefaultHandler(Message);
    }
}

// Does nothing at this level, so a message the switch does not handle ends here.
void TControl::DefaultHandler(TMessage&) {}

void TControl::WMMouseButton(TMessage& Message)
{
    const TControlRef<> alive(this);
    // The native handling (a combo opening its list) may reach a handler that frees the control.
    DefaultHandler(Message);
    if (!alive)
        return;
    // The nine button messages run in three groups of three: index 0 to 2 is the left button, 3 to
    // 5 the right and 6 to 8 the middle. The index modulo 3 gives the kind: 0 down, 1 up, 2
    // double-click. For example, WM_RBUTTONUP is index 4, the right button, kind 1.
    const unsigned index = Message.Msg - WM_LBUTTONDOWN;
    const TMouseButton button = index < 3 ? mbLeft : index < 6 ? mbRight : mbMiddle;
    const unsigned kind = index % 3;
    const TWMMouse mouse(Message);
    const TShiftState shift = KeysToShiftState(mouse.Keys());
    const int x = mouse.XPos();
    const int y = mouse.YPos();
    const bool clickEvents = FControlStyle.Contains(csClickEvents);
    if (kind == 1) {
        if (FControlStyle.Contains(csCaptureMouse))
            SetMouseCapture(false);
        // A click needs a left press on this control with csClickEvents, followed by a release
        // inside the client area. Click may free the control, so MouseUp checks first that it is
        // alive.
        if (button == mbLeft && FControlState.Contains(csClicked)) {
            FControlState.Exclude(csClicked);
            if (GetClientRect().Contains({x, y}))
                Click();
        }
        if (alive)
            MouseUp(button, shift, x, y);
        return;
    }
    // A press or a double-click takes the capture when csCaptureMouse is set, and the release of
    // the button gives it back.
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (kind == 0) {
        if (button == mbLeft && clickEvents)
            FControlState.Include(csClicked);
        // In dmAutomatic, a left press starts a drag without Immediate, so it begins only once the
        // mouse moves past the threshold.
        if (button == mbLeft && FDragMode == dmAutomatic)
            BeginDrag(false);
        MouseDown(button, shift, x, y);
        return;
    }
    // A double-click raises DblClick, then MouseDown with ssDouble added to the shift state.
    if (button == mbLeft && clickEvents)
        DblClick();
    if (alive)
        MouseDown(button, shift + TShiftState{ssDouble}, x, y);
}

void TControl::WMMouseMove(TMessage& Message)
{
    const TControlRef<> alive(this);
    // The native handling (a scroll bar's thumb dragged) may reach a handler that frees the control.
    DefaultHandler(Message);
    if (!alive)
        return;
    const TWMMouse mouse(Message);
    MouseMove(KeysToShiftState(mouse.Keys()), mouse.XPos(), mouse.YPos());
}

void TControl::WMMouseWheel(TMessage& Message)
{
    const TWMMouseWheel wheel(Message);
    const TControlRef<> alive(this);
    // A control its handler freed took the wheel: nothing goes on to it or to its parents.
    if (DoMouseWheel(KeysToShiftState(wheel.Keys()), wheel.WheelDelta(), wheel.Pos()) || !alive)
        Message.Result = 1;
    else
        DefaultHandler(Message);
}

void TControl::WMContextMenu(TMessage& Message)
{
    const TPoint screen{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
    // (-1, -1): asked for with the menu key, at no point of the screen.
    const bool fromKeyboard = screen.X == -1 && screen.Y == -1;
    const TControlRef<> alive(this);
    bool handled = false;
    // The handler gets (-1, -1) unchanged for the menu key, or else the click converted to client
    // coordinates. A handler that sets Handled stops the menu.
    DoContextPopup(fromKeyboard ? screen : ScreenToClient(screen), handled);
    if (!alive)
        return;
    if (handled) {
        Message.Result = 1;
        return;
    }
    if (!FPopupMenu) {
        DefaultHandler(Message);
        return;
    }
    // The menu takes the mouse until it closes, and the release of the button that asked for
    // it goes to the menu: a capture held from the press would keep every later mouse message.
    if (TControl* captured = GetCaptureControl()) {
        // The holder may cancel into a handler that frees this control or clears its menu, so both
        // are checked before going on.
        captured->Perform(WM_CANCELMODE);
        if (!alive || !FPopupMenu)
            return;
    }
    Message.Result = 1;
    // A menu asked for from the keyboard opens at the control's client origin on the screen.
    GetPopupMenuCalls().Popup(*FPopupMenu, *this, fromKeyboard ? ClientToScreen({0, 0}) : screen);
}

void TControl::CMParentFontChanged(TMessage&)
{
    if (!FParentFont || !FParent)
        return;
    // The flag keeps FontChanged from clearing FParentFont while the parent's font is copied in,
    // and it is reset even if the copy throws.
    FAdoptingParentFont = true;
    try {
        FFont->Assign(FParent->Font());
    } catch (...) {
        FAdoptingParentFont = false;
        throw;
    }
    FAdoptingParentFont = false;
}

void TControl::CMParentColorChanged(TMessage&)
{
    if (!FParentColor || !FParent)
        return;
    SetColor(FParent->GetColor());
    // SetColor cleared the flag, and it is set back because the colour still comes from the
    // parent.
    FParentColor = true;
}

void TControl::CMParentShowHintChanged(TMessage&)
{
    if (!FParentShowHint || !FParent || FShowHint == FParent->GetShowHint())
        return;
    // Set directly rather than through SetShowHint, which would clear FParentShowHint.
    FShowHint = FParent->GetShowHint();
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::Click()
{
    if (IsDestroying())
        return;
    // OnClick takes precedence: the action runs only when no OnClick handler is set.
    if (OnClick)
        OnClick(this);
    else if (FActionLink)
        FActionLink->Execute();
}

void TControl::DblClick()
{
    if (OnDblClick && !IsDestroying())
        OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // csNoStdEvents keeps OnMouseDown, OnMouseUp and OnMouseMove from being raised.
    if (OnMouseDown && !FControlStyle.Contains(csNoStdEvents))
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseUp && !FControlStyle.Contains(csNoStdEvents))
        OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y)
{
    if (OnMouseMove && !FControlStyle.Contains(csNoStdEvents))
        OnMouseMove(this, Shift, X, Y);
}

void TControl::DoContextPopup(TPoint MousePos, bool& Handled)
{
    if (OnContextPopup)
        OnContextPopup(this, MousePos, Handled);
}

bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos)
{
    bool handled = false;
    if (OnMouseWheel)
        OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
    return handled;
}

void TControl::BeginDrag(bool Immediate, int ThresholdPx)
{
    if (IDragRunner* drags = GetDragRunner())
        drags->Begin(*this, Immediate, ThresholdPx < 0 ? kDefaultDragThresholdPx : ThresholdPx);
}

void TControl::EndDrag(bool Drop)
{
    // Ends the drag only when this control is its source.
    if (Dragging())
        GetDragRunner()->End(Drop);
}

bool TControl::Dragging() const
{
    const IDragRunner* drags = GetDragRunner();
    return drags && drags->IsSource(*this);
}

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept)
{
    // A target accepts by default only when it has an OnDragOver handler, which may still change
    // the answer.
    Accept = static_cast<bool>(OnDragOver);
    if (OnDragOver)
        OnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, int X, int Y)
{
    if (OnDragDrop)
        OnDragDrop(this, Source, X, Y);
}

void TControl::DoStartDrag(TDragObject*& DragObject)
{
    if (OnStartDrag)
        OnStartDrag(this, DragObject);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y)
{
    if (OnEndDrag)
        OnEndDrag(this, Target, X, Y);
}

TWinControl* TControl::GetHostDockSite() const
{
    // The raw host pointer is used only while the host's life token lives, so a freed host reads
    // as null.
    return FHostDockSiteToken.expired() ? nullptr : FHostDockSite;
}

bool TControl::Floating() const
{
    // True only while the control sits in a host that was made for floating and that host still
    // exists.
    return FFloatingDocked && GetHostDockSite();
}

bool TControl::ManualDock(TWinControl* NewDockSite, TControl* DropControl, TAlign ControlSide)
{
    TDragDockObject dock(this);
    dock.DockRect = ScreenBoundsOf(*this);
    dock.DropOnControl = DropControl;
    dock.DropAlign = ControlSide;
    // A null site asks DockTo for a floating host, with the control's screen bounds as its
    // rectangle.
    dock.Floating = NewDockSite == nullptr;
    return DockTo(NewDockSite, dock);
}

bool TControl::DockTo(TWinControl* NewDockSite, TDragDockObject& DockObject)
{
    const TControlRef<> alive(this);
    const TControlRef<TWinControl> target(NewDockSite);
    if (TWinControl* old = GetHostDockSite()) {
        // A nonzero result means the old host refused to let the control go. Either refusal, or
        // the control or the new site being freed, ends docking with false.
        if (old->Perform(CM_UNDOCKCLIENT, reinterpret_cast<WPARAM>(NewDockSite), reinterpret_cast<LPARAM>(this)) != 0)
            return false;
        if (!alive || (NewDockSite && !target))
            return false;
    }
    if (!NewDockSite)
        NewDockSite = MakeFloatingDockHost(*this, DockObject.DockRect);
    const TControlRef<TWinControl> site(NewDockSite);
    const TRect& r = DockObject.DockRect;
    // The drop point is the middle of the dock rectangle. For example, Left 100, Top 100, Right
    // 300, Bottom 200 gives (200, 150).
    const TPoint center{r.Left + r.Width() / 2, r.Top + r.Height() / 2};
    NewDockSite->Perform(CM_DOCKCLIENT, reinterpret_cast<WPARAM>(&DockObject), PointToLParam(center));
    // Docking succeeds only if handling CM_DOCKCLIENT made the new site the control's host.
    if (!alive || !site || GetHostDockSite() != NewDockSite)
        return false;
    FFloatingDocked = DockObject.Floating;
    return true;
}

void TControl::Dock(TWinControl* NewDockSite, const TRect& ARect)
{
    if (!NewDockSite)
        return;
    const TControlRef<> alive(this);
    TWinControl* old = GetHostDockSite();
    // The new site takes the client first. The control records the host only if it survived that.
    NewDockSite->DoAddDockClient(this, ARect);
    if (!alive)
        return;
    FHostDockSite = NewDockSite;
    FHostDockSiteToken = NewDockSite->LifeToken();
    FFloatingDocked = false;
    auto& clients = NewDockSite->FDockClients;
    // The client is listed once at most, so docking again to the same site adds no duplicate.
    if (std::none_of(clients.begin(), clients.end(), [this](const TControlRef<>& c) { return c.Get() == this; }))
        clients.emplace_back(this);
    if (old && old != NewDockSite) {
        // Leaving the old host also clears its references to clients that were freed, and then
        // tells the old host the control has gone.
        std::erase_if(old->FDockClients, [this](const TControlRef<>& c) { return !c || c.Get() == this; });
        old->DoRemoveDockClient(this);
    }
}

void TControl::NotifyHostDockSite(unsigned ClientMsg, WPARAM MsgWParam, LPARAM MsgLParam)
{
    TWinControl* host = GetHostDockSite();
    if (!host || IsDestroying())
        return;
    TDockNotifyRec record{ClientMsg, MsgWParam, MsgLParam};
    // The client's message travels inside a TDockNotifyRec, with the client itself as WParam.
    // There is no notification without a host or while the control is being destroyed.
    host->Perform(CM_DOCKNOTIFICATION, reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(&record));
}

void TControl::Resize()
{
    if (OnResize && !IsDestroying())
        OnResize(this);
}

void SetCaptureControl(TControl* Control)
{
    MouseReferences& references = References();
    TControl* old = references.Capture.Get();
    if (old == Control)
        return;
    // The reference changes before WM_CAPTURECHANGED goes out, so the old holder's handler already
    // sees the new holder in GetCaptureControl and in LParam.
    references.Capture = TControlRef<>(Control);
    if (old)
        old->Perform(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(Control));
}

TControl* GetCaptureControl()
{
    return References().Capture.Get();
}

void ReleaseCapture()
{
    SetCaptureControl(nullptr);
}

void CancelCapture()
{
    // WM_CANCELMODE lets the holder end its mode first, and ReleaseCapture then clears any capture
    // it still holds.
    if (TControl* captured = GetCaptureControl())
        captured->Perform(WM_CANCELMODE);
    ReleaseCapture();
}

void SetHoverControl(TControl* Control)
{
    MouseReferences& references = References();
    TControl* old = references.Hover.Get();
    if (old == Control)
        return;
    references.Hover = TControlRef<>(Control);
    // The old control hears it has been left before the new one hears it has been entered.
    if (old)
        old->Perform(CM_MOUSELEAVE);
    // The enter message is sent only if the leave handler did not point the hover somewhere else.
    if (Control && references.Hover.Get() == Control)
        Control->Perform(CM_MOUSEENTER);
}

TControl* GetHoverControl()
{
    return References().Hover.Get();
}

void RefreshCursor(const TControl* Control)
{
    TControl* hover = GetHoverControl();
    if (!hover)
        return;
    bool affected = false;
    // Walks up from the control under the mouse to find out whether Control is that control or one
    // of its parents.
    for (const TControl* c = hover; c && !affected; c = c->GetParent())
        affected = c == Control;
    if (!affected)
        return;
    // A control without a widget of its own has its parent's window set the cursor.
    TWinControl* window = dynamic_cast<TWinControl*>(hover);
    if (!window)
        window = hover->GetParent();
    if (window && window->HandleAllocated())
        window->Perform(WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

TRect ScreenBoundsOf(const TControl& Control)
{
    // A control with a parent takes its position through the parent's client origin. Without a
    // parent, its left and top are already screen coordinates.
    const TPoint topLeft = Control.GetParent() ? Control.GetParent()->ClientToScreen({Control.GetLeft(), Control.GetTop()})
                                               : TPoint{Control.GetLeft(), Control.GetTop()};
    return Bounds(topLeft.X, topLeft.Y, Control.GetWidth(), Control.GetHeight());
}

TShiftState KeysToShiftState(unsigned Keys)
{
    TShiftState shift;
    if (Keys & MK_SHIFT)
        shift.Include(ssShift);
    if (Keys & MK_CONTROL)
        shift.Include(ssCtrl);
    if (Keys & MK_LBUTTON)
        shift.Include(ssLeft);
    if (Keys & MK_RBUTTON)
        shift.Include(ssRight);
    if (Keys & MK_MBUTTON)
        shift.Include(ssMiddle);
    // The key flags carry no Alt bit, so Alt is read from the keyboard state, where a negative
    // value means the key is down.
    if (GetKeyState(VK_MENU) < 0)
        shift.Include(ssAlt);
    return shift;
}

TShiftState KeyDataToShiftState(std::uint32_t KeyData)
{
    TShiftState shift;
    // Shift and Ctrl come from the keyboard state, and Alt from the KF_ALTDOWN bit of the key
    // data.
    if (GetKeyState(VK_SHIFT) < 0)
        shift.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0)
        shift.Include(ssCtrl);
    if (KeyData & KF_ALTDOWN)
        shift.Include(ssAlt);
    return shift;
}

std::string GetShortHint(const std::string& Hint)
{
    const auto bar = Hint.find('|');
    // Takes the text before the first bar. For example, "Open|Opens a file" gives "Open", and a
    // hint without a bar is returned whole.
    return bar == std::string::npos ? Hint : Hint.substr(0, bar);
}

bool IsAccel(char32_t CharCode, const std::string& Caption)
{
    const int length = Utf8Length(Caption);
    // Only the first lone ampersand decides the result. A doubled ampersand is skipped as literal
    // text, and the code point after a lone one is compared with CharCode, ignoring case. For
    // example, "Save &As" with 'a' gives true.
    for (int i = 1; i < length; ++i) {
        if (Utf8CodePointAt(Caption, i) != U'&')
            continue;
        const char32_t next = Utf8CodePointAt(Caption, i + 1);
        if (next == U'&') {
            ++i;
            continue;
        }
        return Utf8SameText(CodePointToUtf8(next), CodePointToUtf8(CharCode));
    }
    return false;
}

}  // namespace plat
