/*
 * Paints and drives a windowless button that can be flat or raised, act as a check button or join
 * an exclusive group, show a drop-down part, and follow a theme or a table of colour looks. Paint
 * first settles FState from the enabled, down and style flags, then draws the face (flat gradients
 * or a raised frame), a checked fill, a drop-down arrow, and finally glyph and caption through
 * LayOutButtonContent. The mouse handlers move FState between up, down and exclusive while
 * FDragging marks a press in progress; MouseUp toggles and clicks. Grouped buttons share their
 * state by broadcasting CM_BUTTONPRESSED to the parent's controls, and an action link keeps
 * Checked and GroupIndex in step with the button. Every handler that calls out checks through a
 * TControlRef that the button still exists.
 */
#include "grid/controls/TVezGridButton.h"

#include "grid/controls/GridButtonLayout.h"
#include "foundation/drawing/ButtonGradient.h"
#include "foundation/drawing/GlyphPictures.h"
#include "foundation/drawing/ThemedParts.h"
#include "foundation/drawing/TransparentBitmaps.h"

#include "platform/controls/core/Messages.h"
#include "platform/controls/core/TCustomAction.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/core/ChangeValue.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/ThemeParts.h"

#include <array>

namespace skelda::grid {

using namespace foundation;

namespace {

// The class library's message that the desktop's theme changed, besides WM_THEMECHANGED.
constexpr unsigned kThemeChangedNotice = 0xB035;
// The drop-down part's width at the right edge.
constexpr int kDropDownPartPx = 12;
// Ellipse width and height of the corners that RoundRect draws.
constexpr int kRoundedCornerPx = 5;

// Each pair is a fill's start and end colour as handed to DrawButtonFill; the two borders frame
// the pressed and hot faces.
struct TButtonLook {
    plat::TColor Color, ColorTo;
    plat::TColor Hot, HotTo;
    plat::TColor Down, DownTo;
    plat::TColor Checked, CheckedTo;
    plat::TColor BorderDown, BorderHot;
    bool Rounded;
};

// The looks ApplyButtonLook knows: 0 a rounded light look with borders of its own, 1 and 5 on
// the button face, 2 to 4 the blue, olive and silver desktop schemes, 6 a yellow one.
constexpr std::array<TButtonLook, 7> kButtonLooks = {{
    {0xEDF1F1, 0xDFEBEB, 0xFAFCFC, 0xE5ECED, 0xE0E6E7, 0xD8E0E1, 0xFFFFFF, plat::clNone, 0xAF987A, 0xC3CECE, true},
    {plat::clBtnFace, plat::clNone, 0xEED2C1, plat::clNone, 0xE2B598, plat::clNone, 0xE8E6E1, plat::clNone, 0xC56A31,
     0xC56A31, false},
    {0xFDEADA, 0xE4AE88, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x8ED3FF, 0x8ED3FF, 0x55ADFF, 0x000000, 0x000000, false},
    {0xCFF0EA, 0x8CC0B1, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x8ED3FF, 0x8ED3FF, 0x55ADFF, 0x000000, 0x000000, false},
    {0xECE2E1, 0xB39698, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x8ED3FF, 0x8ED3FF, 0x55ADFF, 0x000000, 0x000000, false},
    {plat::clBtnFace, plat::clNone, plat::clBtnFace, plat::clNone, 0xD8D3D2, plat::clNone, 0xCAC7C7, plat::clNone,
     plat::clNone, plat::clNone, false},
    {0xCAFFFF, 0xA6FFFF, 0xA8F0FD, 0x7CE9FC, 0x4DE0FB, 0x7AE9FC, 0xB5E6F2, 0x9CDDED, 0x808080, 0x808080, false},
}};

// Draws only the frame: a clear brush keeps the fill inside, and the solid brush is restored for
// the painters that follow.
void Outline(plat::TCanvas& Canvas, const plat::TRect& Rect, plat::TColor Color, bool Rounded)
{
    Canvas.Brush().SetStyle(plat::bsClear);
    Canvas.Pen().SetStyle(plat::psSolid);
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetColor(Color);
    if (Rounded)
        Canvas.RoundRect(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, kRoundedCornerPx, kRoundedCornerPx);
    else
        Canvas.Rectangle(Rect);
    Canvas.Brush().SetStyle(plat::bsSolid);
}

}  // namespace

TVezGridButton::TVezGridButton(plat::TComponent* AOwner)
    : plat::TGraphicControl(AOwner),
      FGlyph(std::make_unique<plat::TBitmap>()),
      FGlyphHot(std::make_unique<plat::TBitmap>()),
      FGlyphDown(std::make_unique<plat::TBitmap>()),
      FGlyphDisabled(std::make_unique<plat::TBitmap>()),
      FShade(std::make_unique<plat::TBitmap>())
{
    SetBounds(0, 0, 23, 22);
    SetControlStyle(plat::TControlStyle{plat::csCaptureMouse, plat::csDoubleClicks});
    SetColor(plat::clBtnFace);
    // Only changes to the main glyph repaint; the other glyphs are read at the next paint.
    FGlyph->OnChange = [this](plat::TObject*) { Invalidate(); };
}

TVezGridButton::~TVezGridButton()
{
    // Unhooks the glyph's callback and the menu's free notification, so that neither calls into
    // this button after it is gone.
    FGlyph->OnChange = nullptr;
    if (FDropDownMenu)
        FDropDownMenu->RemoveFreeNotification(this);
}

void TVezGridButton::SetColorTo(plat::TColor Value)
{
    FColorTo = Value;
    Invalidate();
}

void TVezGridButton::SetColorChecked(plat::TColor Value)
{
    FColorChecked = Value;
    Invalidate();
}

void TVezGridButton::SetColorCheckedTo(plat::TColor Value)
{
    FColorCheckedTo = Value;
    Invalidate();
}

void TVezGridButton::SetBorderColor(plat::TColor Value)
{
    FBorderColor = Value;
    Invalidate();
}

void TVezGridButton::SetFlat(bool Value)
{
    if (plat::ChangeValue(FFlat, Value))
        Invalidate();
}

void TVezGridButton::SetRounded(bool Value)
{
    FRounded = Value;
    Invalidate();
}

void TVezGridButton::SetShaded(bool Value)
{
    if (!plat::ChangeValue(FShaded, Value))
        return;
    // While loading, the glyph may not be set yet; Loaded builds the shade then.
    if (FShaded && !ComponentState().Contains(plat::csLoading))
        MakeShade();
    Invalidate();
}

void TVezGridButton::SetShowCaption(bool Value)
{
    if (plat::ChangeValue(FShowCaption, Value))
        Invalidate();
}

void TVezGridButton::SetStyle(TVezGridButtonStyle Value)
{
    FStyle = Value;
    Invalidate();
}

void TVezGridButton::SetDown(bool Value)
{
    // An ungrouped push button cannot stay down, so any request to set it down is turned into up.
    if (FGroupIndex == 0 && FStyle == tasButton)
        Value = false;
    // A check button keeps its own down state and takes no part in group exclusivity.
    if (FStyle == tasCheck) {
        FDown = Value;
        Invalidate();
        return;
    }
    // Unchanged, or going up in a group where one button must stay down: nothing happens.
    if (Value == FDown || (FDown && !FAllowAllUp))
        return;
    FDown = Value;
    if (!Value) {
        FState = plat::bsUp;
        Invalidate();
        return;
    }
    if (FState == plat::bsUp)
        Invalidate();
    // Going down broadcasts to the group. For example, if A and B are in group 1 with A down and B
    // goes down, A's ButtonPressed sets A up.
    FState = plat::bsExclusive;
    UpdateExclusive();
}

void TVezGridButton::SetGroupIndex(int Value)
{
    // The broadcast also passes this button's AllowAllUp to its peers, since ButtonPressed copies
    // it from the sender.
    if (plat::ChangeValue(FGroupIndex, Value))
        UpdateExclusive();
}

void TVezGridButton::SetAllowAllUp(bool Value)
{
    if (plat::ChangeValue(FAllowAllUp, Value))
        UpdateExclusive();
}

void TVezGridButton::SetDropDownButton(bool Value)
{
    FDropDownButton = Value;
    Invalidate();
}

void TVezGridButton::SetDropDownMenu(plat::TPopupMenu* Value)
{
    if (FDropDownMenu == Value)
        return;
    if (FDropDownMenu)
        FDropDownMenu->RemoveFreeNotification(this);
    FDropDownMenu = Value;
    // The free notification lets Notification clear the pointer when the menu is freed.
    if (Value)
        Value->FreeNotification(this);
}

void TVezGridButton::SetGlyph(const plat::TBitmap& Value)
{
    FGlyph->Assign(Value);
    // The disabled glyph is made only while empty: once it holds a picture, later glyphs leave it
    // as it is.
    if (FGlyphDisabled->GetEmpty())
        MakeDisabledGlyph(*FGlyph, *FGlyphDisabled);
    // A shade made from the glyph before would lie under the new one in the wrong shape.
    if (FShaded && !ComponentState().Contains(plat::csLoading))
        MakeShade();
    Invalidate();
}

void TVezGridButton::SetGlyphHot(const plat::TBitmap& Value)
{
    FGlyphHot->Assign(Value);
}

void TVezGridButton::SetGlyphDown(const plat::TBitmap& Value)
{
    FGlyphDown->Assign(Value);
}

void TVezGridButton::SetGlyphDisabled(const plat::TBitmap& Value)
{
    FGlyphDisabled->Assign(Value);
}

void TVezGridButton::SetLayout(plat::TButtonLayout Value)
{
    if (plat::ChangeValue(FLayout, Value))
        Invalidate();
}

void TVezGridButton::SetMargin(int Value)
{
    // Values below -1 are ignored.
    if (Value >= -1 && plat::ChangeValue(FMargin, Value))
        Invalidate();
}

void TVezGridButton::SetSpacing(int Value)
{
    if (plat::ChangeValue(FSpacing, Value))
        Invalidate();
}

void TVezGridButton::SetAutoThemeAdapt(bool Value)
{
    FAutoThemeAdapt = Value;
    // Turning adaptation off keeps the colours that are already set.
    if (Value)
        AdaptToTheme();
}

void TVezGridButton::ApplyButtonLook(int Look)
{
    // Out-of-range looks are ignored, with no colour changed.
    if (Look < 0 || Look >= static_cast<int>(kButtonLooks.size()))
        return;
    const TButtonLook& look = kButtonLooks[static_cast<std::size_t>(Look)];
    SetColor(look.Color);
    SetColorTo(look.ColorTo);
    // The hot and down colours are written directly, with no repaint of their own; the setters
    // that follow repaint.
    FColorHot = look.Hot;
    FColorHotTo = look.HotTo;
    FColorDown = look.Down;
    FColorDownTo = look.DownTo;
    SetColorChecked(look.Checked);
    SetColorCheckedTo(look.CheckedTo);
    FBorderDownColor = look.BorderDown;
    FBorderHotColor = look.BorderHot;
    // Every look drops the outline colour and makes the button flat.
    SetBorderColor(plat::clNone);
    SetRounded(look.Rounded);
    SetFlat(true);
}

void TVezGridButton::AdaptToTheme()
{
    // Desktop schemes 1 to 3 choose looks 2 to 4; any other scheme, including an unthemed desktop,
    // chooses look 1.
    switch (GetXPColorScheme()) {
    case 1: ApplyButtonLook(2); break;
    case 2: ApplyButtonLook(3); break;
    case 3: ApplyButtonLook(4); break;
    default: ApplyButtonLook(1); break;
    }
}

void TVezGridButton::MakeShade()
{
    // With no glyph, the previous shade stays.
    if (!FGlyph->GetEmpty())
        MakeGlyphShade(*FGlyph, *FShade);
}

void TVezGridButton::Loaded()
{
    plat::TGraphicControl::Loaded();
    // Builds the shade that SetShaded and SetGlyph skipped while loading, and applies the theme
    // now that the stored colours are in.
    if (FShaded)
        MakeShade();
    if (FAutoThemeAdapt)
        AdaptToTheme();
}

void TVezGridButton::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    plat::TGraphicControl::Notification(AComponent, Operation);
    if (Operation == plat::opRemove && AComponent == FDropDownMenu)
        FDropDownMenu = nullptr;
}

void TVezGridButton::UpdateExclusive()
{
    // Ungrouped or parentless buttons have no peers to tell.
    if (FGroupIndex == 0 || !GetParent())
        return;
    // WParam carries the group index and LParam the sender. The broadcast reaches the sender too,
    // which ButtonPressed ignores.
    plat::TMessage message{plat::CM_BUTTONPRESSED, static_cast<plat::WPARAM>(FGroupIndex),
                           reinterpret_cast<plat::LPARAM>(static_cast<plat::TControl*>(this)), 0};
    GetParent()->Broadcast(message);
}

void TVezGridButton::ButtonPressed(const plat::TMessage& Message)
{
    // Other kinds of buttons broadcast the same notice; only grid buttons are peers.
    auto* sender = dynamic_cast<TVezGridButton*>(reinterpret_cast<plat::TControl*>(Message.LParam));
    // Only other grid buttons in the same group respond.
    if (!sender || sender == this || static_cast<int>(Message.WParam) != FGroupIndex)
        return;
    const plat::TControlRef<TVezGridButton> alive(this);
    const plat::TControlRef<TVezGridButton> source(sender);
    // Only a down peer releases, and only when the sender is down.
    if (sender->FDown && FDown) {
        FDown = false;
        FState = plat::bsUp;
        // Clearing the action's Checked can run outside handlers, so both buttons are rechecked
        // afterwards.
        if (ActionLink() && ActionLink()->GetAction())
            ActionLink()->GetAction()->SetChecked(false);
        if (!alive)
            return;
        Invalidate();
    }
    // The group's AllowAllUp follows the sender even when nothing was released.
    if (source)
        FAllowAllUp = source->FAllowAllUp;
}

void TVezGridButton::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    const plat::TControlRef<> alive(this);
    plat::TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (!alive || Button != plat::mbLeft || !GetEnabled())
        return;
    // A press on the rightmost 12 px of a drop-down button opens the menu instead of pressing the
    // button.
    if (FDropDownButton && X >= GetWidth() - kDropDownPartPx) {
        FState = plat::bsUp;
        Invalidate();
        DropDown();
        return;
    }
    // A grouped button that is already down keeps its exclusive look while pressed; a check button
    // always shows pressed.
    if (!FDown || FStyle == tasCheck) {
        FState = plat::bsDown;
        Invalidate();
    }
    // From here MouseMove tracks the press and MouseUp decides whether it clicks.
    FDragging = true;
}

void TVezGridButton::DropDown()
{
    const plat::TControlRef<> alive(this);
    // OnDropDown runs first, so it can set or change the menu before the popup shows.
    if (OnDropDown)
        OnDropDown(this);
    if (!alive || !FDropDownMenu)
        return;
    // The menu opens at the button's bottom-left corner, in screen coordinates.
    const plat::TPoint corner = ClientToScreen({0, GetHeight()});
    FDropDownMenu->Popup(corner.X, corner.Y);
}

void TVezGridButton::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    const plat::TControlRef<> alive(this);
    plat::TGraphicControl::MouseMove(Shift, X, Y);
    if (!alive)
        return;
    // Without a press in progress, a move only updates the hot state.
    if (!FDragging) {
        UpdateTracking();
        return;
    }
    const bool inside = GetClientRect().Contains({X, Y});
    // While pressed, a down button stays exclusive; otherwise it shows down only while the pointer
    // is inside, and a down check button always shows down.
    plat::TButtonState state = FDown ? plat::bsExclusive : inside ? plat::bsDown : plat::bsUp;
    if (FStyle == tasCheck && FDown)
        state = plat::bsDown;
    if (state != FState) {
        FState = state;
        Invalidate();
    }
}

void TVezGridButton::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    const plat::TControlRef<> alive(this);
    plat::TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!alive || !FDragging)
        return;
    FDragging = false;
    const bool inside = X >= 0 && X < GetClientWidth() && Y >= 0 && Y <= GetClientHeight();
    // An ungrouped push button always springs back up on release.
    if (FGroupIndex == 0) {
        FState = plat::bsUp;
        // A press that ends outside leaves a check button as it was, as it does not click.
        if (FStyle == tasCheck && inside)
            SetDown(!FDown);
        Invalidate();
    } else if (inside) {
        // In a group, SetDown may refuse to go up when AllowAllUp is off; the broadcast it sends
        // may free this button.
        SetDown(!FDown);
        if (!alive)
            return;
        if (FDown)
            Invalidate();
    } else {
        // Released outside: the button returns to its down or up look without a click.
        FState = FDown ? plat::bsExclusive : plat::bsUp;
        Invalidate();
    }
    if (inside) {
        Click();
        if (!alive)
            return;
    }
    // Brings the hot state up to date, since leaves were ignored while dragging.
    UpdateTracking();
}

void TVezGridButton::UpdateTracking()
{
    if (!GetEnabled())
        return;
    // Sends itself the enter or leave message when the hover control disagrees with
    // FMouseInControl, such as after a click or a change of Enabled.
    const bool over = plat::GetHoverControl() == this;
    if (over != FMouseInControl)
        Perform(over ? plat::CM_MOUSEENTER : plat::CM_MOUSELEAVE);
}

void TVezGridButton::MouseEnter()
{
    // No hot state while disabled, in automatic drag, or while any control holds the capture.
    if (!GetEnabled() || GetDragMode() == plat::dmAutomatic || plat::GetCaptureControl())
        return;
    FMouseInControl = true;
    Invalidate();
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TVezGridButton::MouseLeave()
{
    // Stays hot during a press; MouseUp's UpdateTracking settles it afterwards.
    if (FDragging)
        return;
    FMouseInControl = false;
    Invalidate();
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TVezGridButton::Dispatch(plat::TMessage& Message)
{
    switch (Message.Msg) {
    case plat::CM_BUTTONPRESSED:
        // Handled here alone: the base control does not see group notices.
        ButtonPressed(Message);
        return;
    case plat::CM_DIALOGCHAR:
        // The accelerator clicks only a button that is enabled, visible and on a showing parent;
        // either way the message goes no further.
        if (plat::IsAccel(static_cast<char32_t>(Message.WParam), GetText()) && GetEnabled() && GetVisible() &&
            GetParent() && GetParent()->Showing()) {
            Message.Result = 1;
            Click();
        }
        return;
    case plat::CM_MOUSEENTER:
        MouseEnter();
        return;
    case plat::CM_MOUSELEAVE:
        MouseLeave();
        return;
    case plat::WM_LBUTTONDBLCLK: {
        const plat::TControlRef<> alive(this);
        plat::TGraphicControl::Dispatch(Message);
        // Double clicks raise DblClick only on a button that is down after the base handling.
        if (alive && FDown)
            DblClick();
        return;
    }
    case plat::CM_ENABLEDCHANGED: {
        const plat::TControlRef<> alive(this);
        plat::TGraphicControl::Dispatch(Message);
        if (!alive)
            return;
        UpdateTracking();
        Invalidate();
        return;
    }
    case plat::CM_FONTCHANGED:
    case plat::CM_TEXTCHANGED:
    case plat::CM_SYSCOLORCHANGE:
        Invalidate();
        break;
    case plat::WM_THEMECHANGED:
    case kThemeChangedNotice:
        // Recolours on a theme change only when adaptation is on; the message still reaches the
        // base control.
        if (FAutoThemeAdapt)
            AdaptToTheme();
        break;
    default:
        break;
    }
    plat::TGraphicControl::Dispatch(Message);
}

void TVezGridButton::ActionChange(plat::TObject* Sender, bool CheckDefaults)
{
    plat::TGraphicControl::ActionChange(Sender, CheckDefaults);
    const auto* action = dynamic_cast<const plat::TCustomAction*>(Sender);
    if (!action)
        return;
    // When only defaults are checked, the action fills in a group index or down state that is not
    // set yet and leaves ones already set.
    if (!CheckDefaults || FGroupIndex == 0)
        SetGroupIndex(action->GetGroupIndex());
    if (!CheckDefaults || !FDown)
        SetDown(action->GetChecked());
}

plat::TControlActionLinkClass TVezGridButton::GetActionLinkClass() const
{
    return &plat::ActionLinkClass<TVezGridButtonActionLink>;
}

void TVezGridButton::SettleState()
{
    // Disabled wins over every other state and ends any press in progress.
    if (!IsEnabledInParents()) {
        FState = plat::bsDisabled;
        FDragging = false;
        return;
    }
    // After re-enabling, a down grouped button comes back exclusive and any other button comes
    // back up.
    if (FState == plat::bsDisabled)
        FState = FDown && FGroupIndex != 0 ? plat::bsExclusive : plat::bsUp;
    if (FStyle == tasCheck && FDown)
        FState = plat::bsDown;
}

void TVezGridButton::Paint()
{
    SettleState();
    plat::TCanvas& canvas = Canvas();
    plat::TRect area = GetClientRect();
    if (FFlat)
        PaintFlatFace(canvas, area);
    else
        PaintRaisedFace(canvas, area);

    // The checked fill is grown by one pixel to cover the face's border; on a flat hovered button
    // the hot face shows instead.
    if (FState == plat::bsExclusive && (!FFlat || !FMouseInControl))
        DrawButtonFill(canvas, FColorChecked, FColorCheckedTo, plat::InflatedRect(area, 1, 1),
                       FDown ? FBorderDownColor : FBorderColor);

    if (FDropDownButton) {
        const int right = GetClientWidth();
        const int middle = GetClientHeight() / 2;
        const plat::TColor arrow = Font().GetColor();
        canvas.Brush().SetStyle(plat::bsSolid);
        canvas.Brush().SetColor(arrow);
        canvas.Pen().SetColor(arrow);
        // A small downward triangle 8 to 4 px from the right edge; the content area then loses the
        // 12 px drop-down part.
        canvas.Polygon({{right - 8, middle - 1}, {right - 4, middle - 1}, {right - 6, middle + 1}});
        area.Right -= kDropDownPartPx;
    }
    PaintContent(canvas, area);
}

void TVezGridButton::PaintFlatFace(plat::TCanvas& Canvas, plat::TRect& Area)
{
    const bool designing = ComponentState().Contains(plat::csDesigning);
    // Area is narrowed by one pixel here for the border and by one more at the end. For a rounded
    // 23 x 22 button, the content gets 19 x 18.
    if (FBorderDownColor == plat::clNone || FRounded)
        Area = plat::InflatedRect(Area, -1, -1);
    const bool checked = FStyle == tasCheck && FDown;
    // Not hovered, disabled or at design time: the resting face, or the checked fill for a down
    // check button.
    if (!FMouseInControl || FState == plat::bsDisabled || designing) {
        if (checked) {
            DrawButtonFill(Canvas, FColorChecked, FColorCheckedTo, Area, FBorderDownColor);
        } else {
            const plat::TColor border = FRounded ? plat::clNone : FState == plat::bsDown ? FBorderDownColor : FBorderColor;
            // The border goes with the fill only when there is a gradient end colour; a set border
            // colour is outlined separately.
            DrawButtonFill(Canvas, GetColor(), FColorTo, Area, FColorTo == plat::clNone ? plat::clNone : border);
            if (FBorderColor != plat::clNone)
                Outline(Canvas, FRounded ? plat::InflatedRect(Area, 1, 1) : Area, FBorderColor, FRounded);
        }
    } else {
        plat::TColor from = FColorHot;
        plat::TColor to = FColorHotTo;
        plat::TColor border = FBorderHotColor;
        // Hovered: a down check button not being pressed keeps its checked colours, a pressed one
        // takes the down colours, and any other takes the hot colours.
        if (checked && !FDragging) {
            from = FColorChecked;
            to = FColorCheckedTo;
            border = FBorderDownColor;
        } else if (FState == plat::bsDown) {
            from = FColorDown;
            to = FColorDownTo;
            border = FBorderDownColor;
        }
        DrawButtonFill(Canvas, from, to, Area, FRounded ? plat::clNone : border);
        // A rounded face is filled without a border, then outlined on the grown rectangle so that
        // RoundRect's corners frame it.
        if (FRounded) {
            Area = plat::InflatedRect(Area, 1, 1);
            border = FState == plat::bsDown ? FBorderDownColor : FBorderHotColor;
            if (border != plat::clNone)
                Outline(Canvas, Area, border, true);
        }
        // Divides the drop-down part from the face with a line in the border colour.
        if (FDropDownButton && border != plat::clNone) {
            Canvas.Pen().SetColor(border);
            Canvas.MoveTo(Area.Right - kDropDownPartPx, Area.Top);
            Canvas.LineTo(Area.Right - kDropDownPartPx, Area.Bottom);
        }
    }
    Area = plat::InflatedRect(Area, -1, -1);
}

void TVezGridButton::PaintRaisedFace(plat::TCanvas& Canvas, const plat::TRect& Area)
{
    const bool pushed = FState == plat::bsDown || FState == plat::bsExclusive;
    // Themed only with AutoXPStyle on; if the themed draw fails, the classic frame is drawn.
    if (FAutoXPStyle && IsThemedComCtl()) {
        const int state = pushed ? plat::PBS_PRESSED : FMouseInControl ? plat::PBS_HOT : plat::PBS_NORMAL;
        if (DrawThemedPart(Canvas, "button", plat::BP_PUSHBUTTON, state, Area))
            return;
    }
    // Area itself is left as it is, so content lays out over the whole raised face.
    plat::TRect face = Area;
    Canvas.DrawFrameControl(face, plat::DFC_BUTTON, plat::DFCS_BUTTONPUSH | (pushed ? plat::DFCS_PUSHED : 0u));
}

const plat::TBitmap& TVezGridButton::GlyphForState() const
{
    const bool pressed = FState == plat::bsDown || FState == plat::bsExclusive;
    // Picks the disabled, then pressed, then hot picture; an empty one falls back to the main
    // glyph. Hot is never shown at design time.
    if (FState == plat::bsDisabled && !FGlyphDisabled->GetEmpty())
        return *FGlyphDisabled;
    if (pressed && !FGlyphDown->GetEmpty())
        return *FGlyphDown;
    if (FMouseInControl && !pressed && FState != plat::bsDisabled && !ComponentState().Contains(plat::csDesigning) &&
        !FGlyphHot->GetEmpty())
        return *FGlyphHot;
    return *FGlyph;
}

void TVezGridButton::PaintContent(plat::TCanvas& Canvas, plat::TRect Area)
{
    const plat::TBitmap& glyph = GlyphForState();
    const plat::TSize glyphSize = glyph.GetEmpty() ? plat::TSize{} : plat::TSize{glyph.GetWidth(), glyph.GetHeight()};
    const std::string caption = GetText();
    const unsigned bidi = DrawTextBiDiModeFlagsReadingOnly();
    Canvas.Font().Assign(Font());
    plat::TSize captionSize;
    if (!caption.empty()) {
        // The caption is measured single-line against the area's width, with DT_CALCRECT, which
        // measures without drawing.
        plat::TRect measured = plat::Rect(0, 0, Area.Width(), 0);
        Canvas.DrawText(caption, measured, plat::DT_CALCRECT | plat::DT_SINGLELINE | bidi);
        captionSize = {measured.Width(), measured.Height()};
    }
    TButtonContentPlaces places = LayOutButtonContent({Area.Width(), Area.Height()}, glyphSize, captionSize, FLayout,
                                                      FMargin, FSpacing, UseRightToLeftReading());
    // With no caption, the glyph goes to the area's top-left corner instead of its laid-out place.
    if (caption.empty())
        places.Glyph = {0, 0};

    const bool pressed = FState == plat::bsDown || FState == plat::bsExclusive;
    const bool hovering = FMouseInControl && FState != plat::bsDisabled && !pressed;
    // A raised face pressed in shifts its content one pixel down and right; a flat one does not
    // shift.
    const plat::TPoint offset = !FFlat && pressed ? plat::TPoint{1, 1} : plat::TPoint{};
    const plat::TPoint glyphAt{Area.Left + places.Glyph.X + offset.X, Area.Top + places.Glyph.Y + offset.Y};
    if (!glyph.GetEmpty()) {
        if (FShaded && hovering && !FShade->GetEmpty()) {
            // The shade lies 2 px down and right of the glyph when there is a caption, and right
            // under it when there is none.
            const int shadePx = caption.empty() ? 0 : 2;
            DrawBitmapAutoTransparent(Canvas, glyphAt.X + shadePx, glyphAt.Y + shadePx, *FShade);
        }
        // On a flat, shaded, hovered button the glyph is lifted one pixel up and left over its
        // shade.
        const int liftPx = FFlat && FShaded && hovering ? 1 : 0;
        DrawBitmapAutoTransparent(Canvas, glyphAt.X - liftPx, glyphAt.Y - liftPx, glyph);
    }

    if (!FShowCaption || caption.empty())
        return;
    plat::TRect textRect = plat::Bounds(Area.Left + places.Caption.X + offset.X, Area.Top + places.Caption.Y + offset.Y,
                                        captionSize.cx, captionSize.cy);
    const unsigned format = plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE | bidi;
    Canvas.Brush().SetStyle(plat::bsClear);
    // A disabled caption is embossed: a highlight copy one pixel down and right, then the shadow
    // colour over it.
    if (FState == plat::bsDisabled) {
        plat::TRect highlight = plat::MovedRect(textRect, 1, 1);
        Canvas.Font().SetColor(plat::clBtnHighlight);
        Canvas.DrawText(caption, highlight, format);
        Canvas.Font().SetColor(plat::clBtnShadow);
    }
    Canvas.DrawText(caption, textRect, format);
    Canvas.Brush().SetStyle(plat::bsSolid);
}

void TVezGridButtonActionLink::AssignClient(plat::TControl& AClient)
{
    plat::TControlActionLink::AssignClient(AClient);
    // FClient is null when the client is not a grid button; the link's checks below then answer
    // false.
    FClient = dynamic_cast<TVezGridButton*>(&AClient);
}

bool TVezGridButtonActionLink::IsCheckedLinked()
{
    // Linked only while the action's Checked already matches the button's Down.
    return plat::TControlActionLink::IsCheckedLinked() && FClient && GetAction()->GetChecked() == FClient->GetDown();
}

bool TVezGridButtonActionLink::IsGroupIndexLinked()
{
    // Linked only while the action's group index already matches the button's.
    return GetAction() && FClient && GetAction()->GetGroupIndex() == FClient->GetGroupIndex();
}

void TVezGridButtonActionLink::SetChecked(bool Value)
{
    if (IsCheckedLinked())
        FClient->SetDown(Value);
}

void TVezGridButtonActionLink::SetGroupIndex(int Value)
{
    if (IsGroupIndexLinked())
        FClient->SetGroupIndex(Value);
}

}  // namespace skelda::grid
