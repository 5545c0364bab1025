/*
 * A custom-drawn push, check and group button whose behaviour is driven by mouse, keyboard, focus
 * and dialog messages routed through Dispatch. The physical press is tracked in FDown, FMouseDown
 * and FLeftDown. The latched state is kept in FDownChecked and FState. A glow fade runs on
 * FGlowState and the FStepHover and FStepPush steps, advanced by a timer that is created on demand
 * and deleted when the fade ends. Buttons with the same nonzero group index broadcast
 * CM_BUTTONPRESSED through their parent, and a button that goes down pushes the others up. Image
 * lists are watched through change links and free notifications, and a separate timer repeats
 * clicks while the button is held.
 */
#include "pager/glow/TVezCustomGlowButton.h"

#include "foundation/OfficeTheme.h"
#include "foundation/TGDIPPicture.h"
#include "foundation/TVezHintInfo.h"
#include "pager/glow/GlowAnimation.h"
#include "pager/glow/GlowButtonStyles.h"
#include "pager/glow/TGlowButtonAppearance.h"
#include "pager/glow/TShortCutHintWindow.h"
#include "pager/glow/TVezGlowButtonActionLink.h"
#include "platform/controls/core/TCustomAction.h"
#include "platform/controls/forms/DragTarget.h"
#include "platform/controls/core/KeyboardFocus.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/controls/forms/TTimer.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TChangeLink.h"
#include "platform/graphics/TImageList.h"

#include <algorithm>

namespace skelda::pager {

using namespace skelda::foundation;

namespace {

// Percentage points the glow moves per timer tick. A fade from 0 repaints at 20, 40, 60, 80 and
// 100, and the sixth tick ends it.
constexpr int kFadeStep = 20;

// Replaces Target's images with copies of Source's, matching the image size first and then adding
// one bitmap per index, with no mask argument.
void CopyImageListContents(plat::TImageList& Target, const plat::TImageList& Source)
{
    // Copying a list onto itself would clear it before reading it, so that case returns at once.
    if (&Target == &Source)
        return;
    Target.Clear();
    Target.SetWidth(Source.GetWidth());
    Target.SetHeight(Source.GetHeight());
    for (int i = 0; i < Source.GetCount(); ++i) {
        plat::TBitmap image;
        Source.GetBitmap(i, image);
        Target.Add(image, nullptr);
    }
}

}  // namespace

// All owned helper objects exist before the body wires their OnChange callbacks back into the
// button.
TVezCustomGlowButton::TVezCustomGlowButton(plat::TComponent* AOwner)
    : plat::TCustomControl(AOwner),
      FAppearance(std::make_unique<TGlowButtonAppearance>()),
      FIPicture(std::make_unique<TGDIPPicture>()),
      FIDisabledPicture(std::make_unique<TGDIPPicture>()),
      FIHotPicture(std::make_unique<TGDIPPicture>()),
      FOfficeHint(std::make_unique<TVezHintInfo>()),
      FNotes(std::make_unique<plat::TStringList>()),
      FNotesFont(std::make_unique<plat::TFont>()),
      FImageChangeLink(std::make_unique<plat::TChangeLink>()),
      FDisabledImageChangeLink(std::make_unique<plat::TChangeLink>()),
      FHotImageChangeLink(std::make_unique<plat::TChangeLink>())
{
    plat::TControlStyle style = GetControlStyle();
    // A second click is another press, not a double click.
    style.Exclude(plat::csDoubleClicks);
    SetControlStyle(style);
    // Default size is 100 by 41 at the current position.
    SetBounds(GetLeft(), GetTop(), 100, 41);
    SetDoubleBuffered(true);
    // Edits to the main image list repaint only once a window exists, while the disabled and hot
    // list links invalidate unconditionally.
    FImageChangeLink->OnChange = [this](plat::TObject*) {
        if (HandleAllocated())
            Invalidate();
    };
    FDisabledImageChangeLink->OnChange = [this](plat::TObject*) { Invalidate(); };
    FHotImageChangeLink->OnChange = [this](plat::TObject*) { Invalidate(); };
    FNotesFont->SetName("Tahoma");
    FNotesFont->SetSize(8);
    // Replacing the picture or the disabled picture can change the measured size. The hot picture
    // gets no change handler.
    FIPicture->OnChange = [this](plat::TObject*) { UpdateSize(); };
    FIDisabledPicture->OnChange = [this](plat::TObject*) { UpdateSize(); };
    FAppearance->OnChange = [this](plat::TObject*) { AppearanceChanged(); };
    // The "old" copies start out equal to the current layout and drop-down position.
    FOldLayout = FLayout;
    FOldDropDownPosition = FDropDownPosition;
}

TVezCustomGlowButton::~TVezCustomGlowButton()
{
    // The hint window, the timers and the rest of what the button owns go with the component;
    // silence the callbacks that would reach back into a half-freed button.
    FAppearance->OnChange = nullptr;
    FIPicture->OnChange = nullptr;
    FIDisabledPicture->OnChange = nullptr;
    FImageChangeLink->OnChange = nullptr;
    FDisabledImageChangeLink->OnChange = nullptr;
    FHotImageChangeLink->OnChange = nullptr;
    ReleaseLayerReferences();
}

std::string TVezCustomGlowButton::GetVersion() const
{
    const auto nr = static_cast<unsigned>(GetVersionNr());
    return std::to_string((nr >> 24) & 0xFF) + "." + std::to_string((nr >> 16) & 0xFF) + "." +
           std::to_string((nr >> 8) & 0xFF) + "." + std::to_string(nr & 0xFF);
}

// --- Properties -----------------------------------------------------------------------------

void TVezCustomGlowButton::SetAppearance(const TGlowButtonAppearance& Value)
{
    FAppearance->Assign(Value);
    // If the shortcut hint exists, its gradient end colour follows the new appearance.
    RecolorShortCutHint();
}

void TVezCustomGlowButton::SetPicture(const TGDIPPicture& Value)
{
    FIPicture->Assign(Value);
    Invalidate();
}

void TVezCustomGlowButton::SetDisabledPicture(const TGDIPPicture& Value)
{
    FIDisabledPicture->Assign(Value);
    Invalidate();
}

void TVezCustomGlowButton::SetHotPicture(const TGDIPPicture& Value)
{
    // Unlike the other picture setters, this one does not invalidate, so the hot picture shows at
    // the next repaint.
    FIHotPicture->Assign(Value);
}

void TVezCustomGlowButton::SetNotes(const plat::TStrings& Value)
{
    FNotes->Assign(Value);
    Invalidate();
}

void TVezCustomGlowButton::SetNotesFont(const plat::TFont& Value)
{
    FNotesFont->Assign(Value);
    Invalidate();
}

// Moves the change link and free notification from the old list to the new one, so the button
// hears about edits to, and destruction of, only the list it uses. Passing the same list again
// does nothing, and passing null detaches.
void TVezCustomGlowButton::ChangeImageList(plat::TImageList*& Field, plat::TImageList* Value, plat::TChangeLink& Link)
{
    if (Field == Value)
        return;
    if (Field) {
        Field->UnRegisterChanges(&Link);
        Field->RemoveFreeNotification(this);
    }
    Field = Value;
    if (Field) {
        Field->RegisterChanges(&Link);
        Field->FreeNotification(this);
    }
}

void TVezCustomGlowButton::SetImages(plat::TImageList* Value)
{
    ChangeImageList(FImages, Value, *FImageChangeLink);
    // Only the main list affects size; the disabled and hot lists only repaint.
    UpdateSize();
    Invalidate();
}

void TVezCustomGlowButton::SetDisabledImages(plat::TImageList* Value)
{
    ChangeImageList(FDisabledImages, Value, *FDisabledImageChangeLink);
    Invalidate();
}

void TVezCustomGlowButton::SetHotImages(plat::TImageList* Value)
{
    ChangeImageList(FHotImages, Value, *FHotImageChangeLink);
    Invalidate();
}

// FActive decides whether Return presses this button (see DialogKey). If another glow button has
// focus, this one goes inactive; if this one has focus, it is active; with focus elsewhere,
// FActive follows Value.
void TVezCustomGlowButton::SetDefault(bool Value)
{
    FDefault = Value;
    const auto* focused = dynamic_cast<const TVezCustomGlowButton*>(plat::GetKeyboardFocus());
    FActive = focused ? focused == this : Value;
}

void TVezCustomGlowButton::SetImageIndex(int Value)
{
    // An unchanged index skips the resize.
    if (FImageIndex == Value)
        return;
    FImageIndex = Value;
    UpdateSize();
}

void TVezCustomGlowButton::SetImageListType(TImageListType Value)
{
    FImageListType = Value;
    UpdateSize();
}

void TVezCustomGlowButton::SetAllowAllUp(bool Value)
{
    FAllowAllUp = Value;
    // The broadcast lets the group react, but ButtonPressed acts only when this button is down.
    NotifyGroup();
}

void TVezCustomGlowButton::SetAntiAlias(TAntiAlias Value)
{
    FAntiAlias = Value;
    Invalidate();
}

void TVezCustomGlowButton::SetBorderStyle(TGlowBorderStyle Value)
{
    FBorderStyle = Value;
    Invalidate();
}

void TVezCustomGlowButton::SetGroupIndex(int Value)
{
    FGroupIndex = Value;
    NotifyGroup();
}

void TVezCustomGlowButton::SetLayout(TButtonLayout Value)
{
    FLayout = Value;
    Invalidate();
}

void TVezCustomGlowButton::SetPosition(TButtonPosition Value)
{
    FButtonPosition = Value;
    Invalidate();
}

void TVezCustomGlowButton::SetRounded(bool Value)
{
    FRounded = Value;
    Invalidate();
}

void TVezCustomGlowButton::SetShowCaption(bool Value)
{
    FShowCaption = Value;
    UpdateSize();
}

void TVezCustomGlowButton::SetShowDisabled(bool Value)
{
    FShowDisabled = Value;
    Invalidate();
}

void TVezCustomGlowButton::SetSpacing(int Value)
{
    FSpacing = Value;
    Invalidate();
}

void TVezCustomGlowButton::SetTransparent(bool Value)
{
    FTransparent = Value;
    Invalidate();
}

void TVezCustomGlowButton::SetTrimming(StringTrimming Value)
{
    FTrimming = Value;
    Invalidate();
}

void TVezCustomGlowButton::SetWideCaption(const std::string& Value)
{
    if (FWideCaption == Value)
        return;
    FWideCaption = Value;
    UpdateSize();
}

void TVezCustomGlowButton::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    Invalidate();
}

// --- Down, groups ---------------------------------------------------------------------------

void TVezCustomGlowButton::SetDown(bool Value)
{
    // While the button is loading or has no window yet, the wanted state is also stored for Loaded
    // and CreateWnd; the code below still runs.
    if (ComponentState().Contains(plat::csLoading) || !HandleAllocated())
        FInitialDown = Value;
    // A plain button outside any group never latches, so Value is forced to false.
    if (FGroupIndex == 0 && FStyle == bsButton)
        Value = false;
    // A check button toggles freely, ignoring group and AllowAllUp rules, and repaints at once.
    if (FStyle == bsCheck) {
        FDownChecked = Value;
        FState = Value ? absDown : absUp;
        Repaint();
        return;
    }
    // Nothing happens if the button is already in the wanted state. A down button whose AllowAllUp
    // is false cannot be released here, so SetDown(false) on the group's down button is ignored.
    if (Value == FDownChecked || (FDownChecked && !FAllowAllUp))
        return;
    FDownChecked = Value;
    if (Value) {
        // Only a change from absUp needs a repaint. absExclusive marks the button that holds its
        // group down.
        if (FState == absUp)
            Invalidate();
        FState = absExclusive;
        // An action that checks the button keeps its group itself.
        auto* link = dynamic_cast<TVezGlowButtonActionLink*>(ActionLink());
        if (!link || !link->IsCheckedLinked())
            NotifyGroup();
    } else {
        FState = absUp;
        Repaint();
    }
}

void TVezCustomGlowButton::NotifyGroup()
{
    // Group index 0 means no group, and without a parent there is no one to tell.
    if (FGroupIndex == 0 || !GetParent())
        return;
    // WParam carries the group index and LParam the sender; ButtonPressed reads both back.
    plat::TMessage message{plat::CM_BUTTONPRESSED, static_cast<plat::WPARAM>(FGroupIndex),
                           reinterpret_cast<plat::LPARAM>(this), 0};
    // The parent delivers the message to its controls, the sender included, and ButtonPressed
    // ignores its own sender.
    GetParent()->Broadcast(message);
}

void TVezCustomGlowButton::ButtonPressed(plat::TMessage& Message)
{
    auto* sender = reinterpret_cast<TVezCustomGlowButton*>(Message.LParam);
    // Only a button that is down pushes the others of its group up: one that merely joins the
    // group, or changes AllowAllUp, leaves them as they are.
    if (static_cast<int>(Message.WParam) != FGroupIndex || sender == this || !sender || !sender->FDownChecked)
        return;
    // Only a button that is down needs to pop up and repaint.
    if (FDownChecked) {
        FDownChecked = false;
        FState = absUp;
        Repaint();
    }
}

// --- Styles ---------------------------------------------------------------------------------

void TVezCustomGlowButton::AppearanceChanged()
{
    Invalidate();
    RecolorShortCutHint();
}

void TVezCustomGlowButton::RecolorShortCutHint()
{
    if (!FShortCutHint)
        return;
    // The hint is coloured from white to the button's appearance colour.
    FShortCutHint->SetColor(plat::clWhite);
    FShortCutHint->SetColorTo(FAppearance->GetColor());
}

void TVezCustomGlowButton::SetComponentStyle(TZORStyle AStyle)
{
    ApplyGlowButtonStyle(*FAppearance, AStyle);
    Invalidate();
    RecolorShortCutHint();
}

void TVezCustomGlowButton::SetColorTones(const TColorTones& ATones)
{
    FAppearance->ApplyColorTones(ATones);
    // Colour tones switch off the glow animation, because with an interval of 0 StartGlowTimer
    // makes no timer. They also switch off rounded corners.
    GlowAnimationInterval = 0;
    SetRounded(false);
    Font().SetColor(ATones.Background.TextColor);
    Font().SetName(GetDefaultFontName());
}

// --- Glow animation -------------------------------------------------------------------------

void TVezCustomGlowButton::StartGlowTimer()
{
    // Only one fade timer runs at a time. A non-positive interval leaves FTimer null, which
    // LeftButtonUp checks to end a press immediately.
    if (FTimer || GlowAnimationInterval <= 0)
        return;
    // The timer is owned as a component, and Notification clears FTimer if the timer is freed
    // elsewhere.
    FTimer = new plat::TTimer(this);
    FTimer->SetInterval(static_cast<unsigned>(GlowAnimationInterval));
    FTimer->OnTimer = [this](plat::TObject* Sender) { GlowTimerTick(Sender); };
    FTimer->SetEnabled(true);
}

// Moves the current glow's step by FTimeInc and repaints while the step is within 0..100 or still
// heading back into that range.
void TVezCustomGlowButton::GlowTimerTick(plat::TObject*)
{
    if (FGlowState == gsNone)
        return;
    // position is a reference, so the step field itself is moved.
    int& position = FGlowState == gsHover ? FStepHover : FStepPush;
    position += FTimeInc;
    const bool within = position >= 0 && position <= 100;
    // comingBack covers a step that is outside the range but moving toward it, such as 140 falling
    // by 20 to 120.
    const bool comingBack = (position > 100 && FTimeInc < 0) || (position < 0 && FTimeInc > 0);
    if (within || comingBack) {
        Invalidate();
        return;
    }
    // Once past an end, the step is clamped. For example, a hover fade-out goes 80, 60, 40, 20, 0
    // with repaints, then -20 is clamped to 0 and the fade stops.
    position = std::clamp(position, 0, 100);
    // A push fade that finishes on its way down ends the physical press.
    if (FGlowState == gsPush && FTimeInc < 0) {
        FDown = false;
        FLeftDown = false;
    }
    FGlowState = gsNone;
    // FTimer is cleared before the timer is deleted, so the next StartGlowTimer builds a new one.
    plat::TTimer* timer = FTimer;
    FTimer = nullptr;
    delete timer;
}

// --- Pointer --------------------------------------------------------------------------------

bool TVezCustomGlowButton::InsideClient(int X, int Y) const
{
    // The right edge is exclusive but the bottom edge is inclusive. With a 100 by 41 client, (99,
    // 41) counts as inside and (100, 0) does not.
    return X >= 0 && X < GetClientWidth() && Y >= 0 && Y <= GetClientHeight();
}

// FMouseEnter guards against a repeated enter. A press that left while held (FLeftDown) comes back
// down; otherwise the hover glow fades in, unless a push glow is already running.
void TVezCustomGlowButton::MouseEnter()
{
    if (FMouseEnter)
        return;
    FHot = true;
    if (FLeftDown)
        FDown = true;
    StartGlowTimer();
    if (!FDown && FGlowState != gsPush) {
        FTimeInc = kFadeStep;
        FGlowState = gsHover;
    }
    Invalidate();
    FMouseInControl = true;
    FMouseEnter = true;
}

// Both branches fade the hover glow out.
void TVezCustomGlowButton::MouseLeave()
{
    if (!FMouseEnter)
        return;
    FMouseEnter = false;
    FMouseInControl = false;
    FHot = false;
    FInButton = false;
    // When the mouse is still held, the press is suspended with FLeftDown so MouseEnter can
    // restore it. Otherwise the hover step is reset to 100, so the fade-out runs fully from 100
    // down to 0.
    if (FDown && FMouseDown) {
        FDown = false;
        FTimeInc = -kFadeStep;
        FGlowState = gsHover;
        Invalidate();
        FLeftDown = true;
    } else {
        FDown = false;
        FStepHover = 100;
        FTimeInc = -kFadeStep;
        FGlowState = gsHover;
        Invalidate();
    }
    StartGlowTimer();
}

// FInButton follows whether the pointer is over the drop-down part and repaints on each change.
// The face is updated only while a press that began here is being dragged.
void TVezCustomGlowButton::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    plat::TCustomControl::MouseMove(Shift, X, Y);
    const bool inButton = OverDropDownPart(X, Y);
    FMouseInControl = true;
    if (inButton != FInButton) {
        FInButton = inButton;
        Invalidate();
    }
    if (!FDragging)
        return;
    // A latched button shows absExclusive; otherwise the face is down inside the client and up
    // outside it. A latched check button always shows absDown.
    TVezButtonState wanted = FDownChecked ? absExclusive : InsideClient(X, Y) ? absDown : absUp;
    if (FStyle == bsCheck && FDownChecked)
        wanted = absDown;
    if (wanted != FState) {
        FState = wanted;
        Invalidate();
    }
}

void TVezCustomGlowButton::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // alive tells whether the button still exists after calls that can run user handlers; later
    // steps check it before touching fields.
    const plat::TControlRef<TVezCustomGlowButton> alive(this);
    plat::TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!alive || Button != plat::mbLeft)
        return;
    // The repeat timer is made once and then reused. The first tick waits FInitRepeatPause, and
    // negative pauses become 0.
    if (FRepeatClick) {
        if (!FRepeatTimer)
            FRepeatTimer = new plat::TTimer(this);
        FRepeatTimer->OnTimer = [this](plat::TObject* Sender) { RepeatTimerTick(Sender); };
        FRepeatTimer->SetInterval(static_cast<unsigned>(std::max(0, FInitRepeatPause)));
        FRepeatTimer->SetEnabled(true);
    }
    FDown = true;
    FMouseDown = true;
    if (GetTabStop() && CanFocus())
        SetFocus();
    // SetFocus can run enter and exit handlers, hence the second check.
    if (!alive)
        return;
    StartGlowTimer();
    FTimeInc = kFadeStep;
    FGlowState = gsPush;

    // When PressOpensMenu holds, DropFromPress handles the press and no drag starts.
    if (PressOpensMenu(X, Y)) {
        DropFromPress();
        return;
    }
    // For a check button, SetDown toggles the latch first. Either way, a check button's face then
    // shows absDown, and any other button shows absDown only if it is not latched.
    if (FStyle == bsCheck)
        SetDown(!FDownChecked);
    if (!FDownChecked) {
        FState = absDown;
        Invalidate();
    }
    if (FStyle == bsCheck) {
        FState = absDown;
        Repaint();
    }
    // FDragging lets MouseMove and LeftButtonUp treat this as a press that began on this button.
    FDragging = true;
}

// Runs on WM_LBUTTONUP. It starts the push fade-out, settles the group or check state for a press
// that began here, corrects the hover state, and then dispatches to the base class unless that
// already happened.
void TVezCustomGlowButton::LeftButtonUp(plat::TMessage& Message)
{
    const plat::TControlRef<TVezCustomGlowButton> alive(this);
    const plat::TWMMouse mouse(Message);
    const int x = mouse.XPos();
    const int y = mouse.YPos();
    // The push glow now fades out, and its end clears FDown.
    FTimeInc = -kFadeStep;
    FGlowState = gsPush;
    FMouseDown = false;
    FLeftDown = false;
    StartGlowTimer();
    if (!FTimer) {
        // No fade to end the press: it ends now.
        FDown = false;
        FLeftDown = false;
    }
    bool baseRan = false;
    // Only a press tracked by MouseDown is settled here; a menu button without a drop-down part
    // skips this block.
    if ((FDropDownButton || !IsMenuButton()) && FDragging) {
        FDragging = false;
        const bool inside = InsideClient(x, y);
        if (FGroupIndex != 0 && GetAction() && ActionLinksCheckOrGroup()) {
            // The action decides the group's state when the click executes it.
        } else if (FGroupIndex != 0) {
            // A release inside toggles the group latch, subject to SetDown's AllowAllUp rule. A
            // release outside puts a latched button back on its exclusive face.
            if (inside) {
                SetDown(!FDownChecked);
                if (FDownChecked)
                    Invalidate();
            } else {
                if (FDownChecked)
                    FState = absExclusive;
                Invalidate();
            }
        } else {
            // With no group, the face goes up.
            FState = absUp;
            FMouseInControl = false;
            if (FStyle == bsCheck && GetAction()) {
                // The click executes the action, which may check the button itself.
                plat::TCustomControl::Dispatch(Message);
                if (!alive)
                    return;
                const plat::TCustomAction* action = GetAction();
                // If the link binds Checked or GroupIndex, or the action auto-checks, the action
                // owns the checked state and the button returns here.
                if (ActionLinksCheckOrGroup() || (action && action->GetAutoCheck())) {
                    FGotButtonClick = false;
                    Repaint();
                    return;
                }
                // baseRan keeps the base handler from running a second time below.
                baseRan = true;
            }
            // Dragging off undoes a toggle to down. For example, an unchecked box that is pressed
            // (and so checked) and released outside goes back to unchecked, while one pressed from
            // checked stays unchecked.
            if (FStyle == bsCheck && !inside && FDownChecked) {
                SetDown(false);
                FMouseInControl = true;
                Repaint();
            } else if (inside && FState != absDown && FState != absExclusive) {
                Invalidate();
            }
        }
        if (GetEnabled()) {
            // Compared with what the enter and leave handlers last saw: the pointer may have left
            // while the press held the mouse, and the hot face must go with it.
            plat::TControl* under = plat::FindDragTarget(ClientToScreen(plat::Point(x, y)), false);
            const bool pointerIn = under == this;
            // The mouse input's record of the control under the pointer is put right first, so
            // that the pointer's next going reaches this button: a press can come with no move
            // before it (the window system sends none when the pointer comes back to a window),
            // and the record still names this button when the pointer left while it was held.
            if (pointerIn != (plat::GetHoverControl() == this)) {
                plat::SetHoverControl(pointerIn ? this : under);
                if (!alive)
                    return;
            }
            // Sending the enter or leave message runs MouseEnter or MouseLeave through Dispatch,
            // which updates FHot and the glow.
            if (pointerIn != FMouseEnter) {
                FMouseInControl = pointerIn;
                Perform(pointerIn ? plat::CM_MOUSEENTER : plat::CM_MOUSELEAVE);
                if (!alive)
                    return;
            }
        }
    }
    // FGotButtonClick, set on WM_LBUTTONDOWN, is cleared before the base handler sees the release.
    FGotButtonClick = false;
    if (!baseRan)
        plat::TCustomControl::Dispatch(Message);
    if (!alive)
        return;
    // Latching buttons repaint at once, and every button then invalidates.
    if (FStyle == bsCheck || FGroupIndex > 0)
        Repaint();
    Invalidate();
}

void TVezCustomGlowButton::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    const plat::TControlRef<TVezCustomGlowButton> alive(this);
    // The base MouseUp runs user handlers first. A release of any mouse button stops auto-repeat.
    plat::TCustomControl::MouseUp(Button, Shift, X, Y);
    if (alive)
        StopRepeat();
}

// --- Auto-repeat ----------------------------------------------------------------------------

void TVezCustomGlowButton::StopRepeat()
{
    // The timer is disabled rather than freed, so the next press reuses it.
    if (FRepeatTimer)
        FRepeatTimer->SetEnabled(false);
}

void TVezCustomGlowButton::RepeatTimerTick(plat::TObject*)
{
    // Each tick sets the steady pause, so only the first wait uses FInitRepeatPause. For example,
    // pauses of 400 and 100 give clicks at 400, 500, 600 and so on.
    FRepeatTimer->SetInterval(static_cast<unsigned>(std::max(0, FRepeatPause)));
    // No click happens while the press has slid off (FDown false), capture is lost, or the button
    // is disabled; the timer keeps running.
    if (!FDown || !GetMouseCapture() || !GetEnabled())
        return;
    const plat::TControlRef<TVezCustomGlowButton> alive(this);
    // An exception from a click stops the repeat before it propagates, so a failing handler is not
    // run again on each tick.
    try {
        Click();
    } catch (...) {
        if (alive)
            StopRepeat();
        throw;
    }
}

// --- Clicks, keys, focus --------------------------------------------------------------------

void TVezCustomGlowButton::Click()
{
    // The parent form's modal result is set before the click handlers run.
    if (plat::TCustomForm* form = plat::GetParentForm(this))
        form->SetModalResult(FModalResult);
    plat::TCustomControl::Click();
}

void TVezCustomGlowButton::PressAction()
{
    const plat::TControlRef<TVezCustomGlowButton> alive(this);
    // When AnyPressOpensMenu holds, the button drops its menu if it has one and otherwise just
    // clicks. A check button toggles and shows down before its click.
    if (AnyPressOpensMenu()) {
        if (FDropDownMenu)
            DoDropDown();
        else
            Click();
        return;
    }
    if (FStyle == bsCheck) {
        SetDown(!FDownChecked);
        FState = absDown;
        Repaint();
    }
    if (alive)
        Click();
}

// Used by DialogKey for Return and Escape. If the button still exists afterwards, the face goes
// back to up.
void TVezCustomGlowButton::Press()
{
    const plat::TControlRef<TVezCustomGlowButton> alive(this);
    PressAction();
    if (alive)
        FState = absUp;
}

// True when the action link binds Checked or GroupIndex; false when the link is not a
// TVezGlowButtonActionLink.
bool TVezCustomGlowButton::ActionLinksCheckOrGroup()
{
    auto* link = dynamic_cast<TVezGlowButtonActionLink*>(ActionLink());
    if (!link)
        return false;
    const bool checked = link->IsCheckedLinked();
    const bool group = link->IsGroupIndexLinked();
    return checked || group;
}

// Return and Space show the button down until KeyUp, and F4 calls DoDropDown.
void TVezCustomGlowButton::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<TVezCustomGlowButton> alive(this);
    if (Key == plat::VK_RETURN || Key == plat::VK_SPACE) {
        FDown = true;
        FState = absDown;
        Repaint();
    } else if (Key == plat::VK_F4) {
        DoDropDown();
        if (!alive)
            return;
    }
    plat::TCustomControl::KeyDown(Key, Shift);
}

// Any key release lifts the face, whichever key it is.
void TVezCustomGlowButton::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    FDown = false;
    FState = absUp;
    Repaint();
    plat::TCustomControl::KeyUp(Key, Shift);
}

// Space and Return set the modal result and call OnClick directly; Key is tested after the base
// handler has had a chance to change it.
void TVezCustomGlowButton::KeyPress(char32_t& Key)
{
    const plat::TControlRef<TVezCustomGlowButton> alive(this);
    plat::TCustomControl::KeyPress(Key);
    if (!alive || (Key != U' ' && Key != U'\r'))
        return;
    if (plat::TCustomForm* form = plat::GetParentForm(this))
        form->SetModalResult(FModalResult);
    if (OnClick)
        OnClick(this);
}

// Return presses an active button and Escape a cancel button, but only with no modifier keys and
// only if the button can take focus. Otherwise the message goes on to the base class. Result 1
// marks it as handled.
void TVezCustomGlowButton::DialogKey(plat::TMessage& Message)
{
    const plat::TWMKey key(Message);
    const bool plain = plat::KeyDataToShiftState(key.KeyData()).Empty();
    const bool ours = (key.CharCode() == plat::VK_RETURN && FActive) || (key.CharCode() == plat::VK_ESCAPE && FCancel);
    if (!ours || !plain || !CanFocus()) {
        plat::TCustomControl::Dispatch(Message);
        return;
    }
    Message.Result = 1;
    Press();
}

void TVezCustomGlowButton::DialogChar(plat::TMessage& Message)
{
    // Alt plus the caption's accelerator character presses the button, and the wide caption is
    // used when Caption is empty.
    const bool alt = plat::KeyDataToShiftState(static_cast<std::uint32_t>(Message.LParam)).Contains(plat::ssAlt);
    const std::string caption = GetCaption().empty() ? FWideCaption : GetCaption();
    if (!alt || !plat::IsAccel(static_cast<char32_t>(Message.WParam), caption) || !CanFocus()) {
        plat::TCustomControl::Dispatch(Message);
        return;
    }
    Message.Result = 1;
    // Menu buttons and buttons with a drop-down menu open it instead of clicking.
    if (IsMenuButton() || FDropDownMenu)
        DoDropDown();
    else
        Click();
}

// Focus on this button makes it active, and focus on another glow button makes it inactive. Focus
// anywhere else restores the default state, so Return reaches the default button.
void TVezCustomGlowButton::FocusChanged(plat::TMessage& Message)
{
    auto* focused = reinterpret_cast<plat::TControl*>(Message.LParam);
    if (focused == this)
        FActive = true;
    else if (dynamic_cast<TVezCustomGlowButton*>(focused))
        FActive = false;
    else
        FActive = FDefault;
}

void TVezCustomGlowButton::DoEnter()
{
    FHasFocus = true;
    Invalidate();
    plat::TCustomControl::DoEnter();
}

// Losing focus cancels a keyboard press in progress.
void TVezCustomGlowButton::DoExit()
{
    FDown = false;
    FState = absUp;
    FHasFocus = false;
    Invalidate();
    plat::TCustomControl::DoExit();
}

void TVezCustomGlowButton::Dispatch(plat::TMessage& Message)
{
    // For enter and leave messages, the base class runs first, and the glow handlers run only if
    // the button survived it.
    switch (Message.Msg) {
    case plat::CM_MOUSEENTER: {
        const plat::TControlRef<TVezCustomGlowButton> alive(this);
        plat::TCustomControl::Dispatch(Message);
        if (alive)
            MouseEnter();
        return;
    }
    case plat::CM_MOUSELEAVE: {
        const plat::TControlRef<TVezCustomGlowButton> alive(this);
        plat::TCustomControl::Dispatch(Message);
        if (alive)
            MouseLeave();
        return;
    }
    case plat::CM_TEXTCHANGED:
        plat::TCustomControl::Dispatch(Message);
        // A caption change can change the measured size.
        UpdateSize();
        return;
    case plat::CM_DIALOGKEY:
        DialogKey(Message);
        return;
    case plat::CM_DIALOGCHAR:
        DialogChar(Message);
        return;
    case plat::CM_FOCUSCHANGED:
        FocusChanged(Message);
        plat::TCustomControl::Dispatch(Message);
        return;
    case plat::CM_ENABLEDCHANGED:
        // A disabled button never clicks, however long it is held.
        if (!GetEnabled())
            StopRepeat();
        plat::TCustomControl::Dispatch(Message);
        Invalidate();
        return;
    case plat::CM_BUTTONPRESSED:
        ButtonPressed(Message);
        return;
    // Losing mouse capture ends auto-repeat.
    case plat::WM_CAPTURECHANGED:
        StopRepeat();
        plat::TCustomControl::Dispatch(Message);
        return;
    case plat::WM_ERASEBKGND:
        // Erasing is declined but reported as done (Result 1).
        Message.Result = 1;
        return;
    case plat::WM_LBUTTONDOWN:
        // Marks a real button-down for LeftButtonUp, which clears the mark.
        FGotButtonClick = true;
        plat::TCustomControl::Dispatch(Message);
        return;
    case plat::WM_LBUTTONUP:
        LeftButtonUp(Message);
        return;
    case plat::WM_KILLFOCUS:
        FHasFocus = false;
        Invalidate();
        plat::TCustomControl::Dispatch(Message);
        return;
    default:
        plat::TCustomControl::Dispatch(Message);
    }
}

// --- Life -----------------------------------------------------------------------------------

void TVezCustomGlowButton::CreateWnd()
{
    // A new window starts with clean pointer and glow state: every press and hover flag is
    // cleared, capture is released, and any running fade timer is deleted.
    plat::TCustomControl::CreateWnd();
    FActive = FDefault;
    FGlowState = gsNone;
    FLeftDown = false;
    FMouseInControl = false;
    FMouseEnter = false;
    FMouseDown = false;
    FHot = false;
    FDown = false;
    // FState is kept when Down was set before the window existed.
    if (!FInitialDown)
        FState = absUp;
    FDragging = false;
    FFirstPaint = true;
    FStepHover = 0;
    if (GetMouseCapture())
        SetMouseCapture(false);
    delete FTimer;
    FTimer = nullptr;
}

void TVezCustomGlowButton::Loaded()
{
    plat::TCustomControl::Loaded();
    // A Down value stored during loading is applied once loading is over.
    if (FInitialDown != FDownChecked)
        SetDown(FInitialDown);
    if (FAutoSize)
        UpdateSize();
}

// Clears each pointer to a component that is being freed, so no freed list, menu, hint window or
// timer is used afterwards.
void TVezCustomGlowButton::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    plat::TCustomControl::Notification(AComponent, Operation);
    if (Operation != plat::opRemove)
        return;
    // A freed list has let go of its change links already.
    if (AComponent == FImages)
        FImages = nullptr;
    if (AComponent == FDisabledImages)
        FDisabledImages = nullptr;
    if (AComponent == FHotImages)
        FHotImages = nullptr;
    if (AComponent == FDropDownMenu)
        FDropDownMenu = nullptr;
    if (AComponent == FShortCutHint)
        FShortCutHint = nullptr;
    // The fade and repeat timers are owned components too, so their freeing is reported here.
    if (AComponent == FTimer)
        FTimer = nullptr;
    if (AComponent == FRepeatTimer)
        FRepeatTimer = nullptr;
}

// Copies the group index, image index and checked state from the action. The group index is copied
// always when defaults are not being checked, otherwise only when the button has no group. The
// button is remeasured if auto-sizing.
void TVezCustomGlowButton::ActionChange(plat::TObject* Sender, bool CheckDefaults)
{
    plat::TCustomControl::ActionChange(Sender, CheckDefaults);
    const auto* action = dynamic_cast<const plat::TCustomAction*>(Sender);
    if (!action)
        return;
    if (!CheckDefaults || FGroupIndex == 0)
        SetGroupIndex(action->GetGroupIndex());
    // The link records the image index it passed on.
    if (auto* link = dynamic_cast<TVezGlowButtonActionLink*>(ActionLink()))
        link->SetPassedImageIndex(action->GetImageIndex());
    SetImageIndex(action->GetImageIndex());
    SetDown(action->GetChecked());
    if (FAutoSize && GetParent() && HandleAllocated()) {
        // FDoAutoSize is true only for the duration of this MeasureAndResize call.
        FDoAutoSize = true;
        MeasureAndResize();
        FDoAutoSize = false;
        Repaint();
    }
}

plat::TControlActionLinkClass TVezCustomGlowButton::GetActionLinkClass() const
{
    return &plat::ActionLinkClass<TVezGlowButtonActionLink>;
}

// Only another glow button can be assigned from, and any other source is ignored. Properties go
// through their setters, so the same repaint, resize and group steps run as when they are set one
// by one.
void TVezCustomGlowButton::Assign(const plat::TPersistent& Source)
{
    const auto* source = dynamic_cast<const TVezCustomGlowButton*>(&Source);
    if (!source)
        return;
    SetAlign(source->GetAlign());
    SetAction(source->GetAction());
    SetAnchors(source->GetAnchors());
    SetAntiAlias(source->FAntiAlias);
    SetAutoSize(source->FAutoSize);
    SetBorderStyle(source->FBorderStyle);
    SetCancel(source->FCancel);
    SetCaption(source->GetCaption());
    SetDefault(source->FDefault);
    Font().Assign(source->Font());
    SetImageIndex(source->FImageIndex);
    // Contents are copied only between two lists that exist; otherwise this button shares the
    // source's list (or none), so nothing is written into a list that is not there.
    const auto assignList = [this](plat::TImageList* Own, plat::TImageList* Theirs, auto Setter) {
        // The setter path moves change links and free notifications just as setting the list
        // directly does.
        if (Own && Theirs)
            CopyImageListContents(*Own, *Theirs);
        else
            (this->*Setter)(Theirs);
    };
    assignList(FImages, source->FImages, &TVezCustomGlowButton::SetImages);
    assignList(FDisabledImages, source->FDisabledImages, &TVezCustomGlowButton::SetDisabledImages);
    SetDisabledPicture(*source->FIDisabledPicture);
    SetFocusType(source->FFocusType);
    assignList(FHotImages, source->FHotImages, &TVezCustomGlowButton::SetHotImages);
    SetHotPicture(*source->FIHotPicture);
    SetMarginVert(source->FMarginVert);
    SetMarginHorz(source->FMarginHorz);
    SetModalResult(source->FModalResult);
    SetNotes(*source->FNotes);
    SetNotesFont(*source->FNotesFont);
    // The hint info has no setter here, so it is assigned directly.
    FOfficeHint->Assign(*source->FOfficeHint);
    SetParentFont(source->GetParentFont());
    SetPicture(*source->FIPicture);
    SetPosition(source->FButtonPosition);
    SetInitRepeatPause(source->FInitRepeatPause);
    SetRepeatPause(source->FRepeatPause);
    SetRepeatClick(source->FRepeatClick);
    SetRounded(source->FRounded);
    SetShortCutHint(source->FShortCutHintText);
    SetShortCutHintPos(source->FShortCutHintPos);
    SetShowCaption(source->FShowCaption);
    SetShowDisabled(source->FShowDisabled);
    SetSpacing(source->FSpacing);
    SetTransparent(source->FTransparent);
    SetTrimming(source->FTrimming);
    SetWordWrap(source->FWordWrap);
    SetShowHint(source->GetShowHint());
    SetParentShowHint(source->GetParentShowHint());
    SetTabStop(source->GetTabStop());
    SetVisible(source->GetVisible());
}

// --- Shortcut hint --------------------------------------------------------------------------

void TVezCustomGlowButton::ShowShortCutHint()
{
    // On first use, the hint window is created, registered for free notification, hidden and
    // coloured from the appearance.
    if (!FShortCutHint) {
        FShortCutHint = new TShortCutHintWindow(this);
        FShortCutHint->FreeNotification(this);
        FShortCutHint->SetVisible(false);
        RecolorShortCutHint();
    }
    FShortCutHint->SetCaption(FShortCutHintText);
    TShortCutHintPos position = FShortCutHintPos;
    // The handler may change the placement and is given the button's size state.
    if (OnGetShortCutHintPos)
        OnGetShortCutHintPos(this, FButtonSizeState, position);
    // The hint text is measured with a maximum width of 200.
    const plat::TRect size = FShortCutHint->CalcHintRect(200, FShortCutHintText, nullptr);
    plat::TSize hint{size.Width(), size.Height()};
    FShortCutHint->Canvas().Font().Assign(FShortCutHint->Font());
    // The hint is at least as wide as "O" plus 8. For example, a TextWidth of 7 gives a minimum
    // width of 15.
    hint.cx = std::max(hint.cx, FShortCutHint->Canvas().TextWidth("O") + 8);
    // The placement is computed from the button's screen origin and its size.
    const plat::TPoint at =
        ShortCutHintPlacement(position, ClientToScreen(plat::Point(0, 0)), {GetWidth(), GetHeight()}, hint);
    FShortCutHint->ActivateHint(plat::Bounds(at.X, at.Y, hint.cx, hint.cy), FShortCutHintText);
}

void TVezCustomGlowButton::HideShortCutHint()
{
    // Hiding releases the hint's window handle, and the hint object is kept for the next show.
    if (FShortCutHint)
        FShortCutHint->ReleaseHandle();
}

}  // namespace skelda::pager
