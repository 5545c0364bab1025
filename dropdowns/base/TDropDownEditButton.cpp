/*
 * Paints and hosts the drop button of a drop-down edit. The container, TDropDownEditButton, makes
 * one TVezDropDownSpeedButton its child, keeps its own width at BWidth with the button filling it,
 * and turns a left release over the button into OnClick. At each paint the button looks up its
 * container and, through it, the TDropDownEditButtonHost holding the container; either may be
 * absent. The arrow face tries custom colours, then a glyph, then theme drawing, then the classic
 * face; the push-button face is themed, flat or classic.
 */
#include "dropdowns/base/TDropDownEditButton.h"

#include "dropdowns/base/DropDownDrawing.h"
#include "dropdowns/base/TDropDownEditButtonHost.h"
#include "foundation/OfficeTheme.h"
#include "foundation/drawing/ThemedParts.h"
#include "foundation/drawing/TransparentBitmaps.h"
#include "platform/controls/core/Messages.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/ThemeParts.h"
#include "platform/system/Environment.h"
#include "platform/system/PlatformInformation.h"

namespace skelda::dropdowns {

namespace {

// The arrow every drop-down face draws: a small filled triangle pointing down.
void DrawArrow(plat::TCanvas& Canvas, plat::TColor Color)
{
    Canvas.Pen().SetColor(Color);
    Canvas.Brush().SetColor(Color);
    // The triangle is 6 pixels wide at y 7 and meets its tip at (8, 10), in fixed client
    // coordinates, so it sits near the top-left of a button of any size.
    Canvas.Polygon({{5, 7}, {11, 7}, {8, 10}});
}

// Disabled outranks pressed, which outranks hot, so a disabled button under the mouse still draws
// disabled.
int ThemeState(bool Enabled, bool Pressed, bool Hot)
{
    if (!Enabled)
        return plat::PBS_DISABLED;
    if (Pressed)
        return plat::PBS_PRESSED;
    return Hot ? plat::PBS_HOT : plat::PBS_NORMAL;
}

}  // namespace

TVezDropDownSpeedButton::TVezDropDownSpeedButton(plat::TComponent* AOwner) : plat::TSpeedButton(AOwner)
{
    // Theme drawing also needs this version check; IsThemed combines it with the availability
    // test.
    FIsWinXP = plat::Env().Platform->GetCommonControlsVersion().Major > 5;
}

void TVezDropDownSpeedButton::SetButtonStyle(TButtonStyle Value)
{
    FButtonStyle = Value;
    Invalidate();
}

void TVezDropDownSpeedButton::SetEtched(bool Value)
{
    if (Value == FEtched)
        return;
    FEtched = Value;
    Invalidate();
}

void TVezDropDownSpeedButton::SetFocused(bool Value)
{
    if (Value == FFocused)
        return;
    FFocused = Value;
    Invalidate();
}

void TVezDropDownSpeedButton::Dispatch(plat::TMessage& Message)
{
    plat::TSpeedButton::Dispatch(Message);
    // The base class handles the message first; entering or leaving only flips FHot and repaints,
    // so the hot colours follow the mouse.
    if (Message.Msg == plat::CM_MOUSEENTER || Message.Msg == plat::CM_MOUSELEAVE) {
        FHot = Message.Msg == plat::CM_MOUSEENTER;
        Invalidate();
    }
}

bool TVezDropDownSpeedButton::IsThemed() const
{
    return FIsWinXP && foundation::ThemedControlsAvailable();
}

void TVezDropDownSpeedButton::Paint()
{
    // Any style other than bsDropDown paints as a push button.
    if (FButtonStyle == bsDropDown)
        DrawDropDownStyle();
    else
        DrawButtonStyle();
}

void TVezDropDownSpeedButton::DrawDropDownStyle()
{
    plat::TCanvas& canvas = Canvas();
    const plat::TButtonState state = State();
    // FUp lets a held button draw released.
    const bool pressed = (state == plat::bsDown || state == plat::bsExclusive) && !FUp;
    const plat::TRect client = GetClientRect();
    const auto* container = dynamic_cast<const TDropDownEditButton*>(GetParent());
    // The host is looked up through the container, so a button outside a container, or a container
    // outside a host, has no host, and the code below falls back to its own state.
    const auto* dropDown = container ? dynamic_cast<const TDropDownEditButtonHost*>(container->GetParent()) : nullptr;

    // Custom colours apply only when the container sets ButtonColor; pressed beats hot, so holding
    // the button under the mouse shows the Down pair.
    if (container && container->ButtonColor != plat::clNone) {
        plat::TColor face = container->ButtonColor;
        plat::TColor arrow = container->ButtonTextColor;
        if (pressed) {
            face = container->ButtonColorDown;
            arrow = container->ButtonTextColorDown;
        } else if (FHot) {
            face = container->ButtonColorHot;
            arrow = container->ButtonTextColorHot;
        }
        canvas.Brush().SetColor(face);
        canvas.Pen().SetColor(face);
        canvas.FillRect(client);
        // The edit's border colour runs on along the button's left edge.
        if (dropDown && dropDown->GetBorderColor() != plat::clNone) {
            canvas.Pen().SetColor(dropDown->GetBorderColor());
            canvas.MoveTo(client.Left, client.Top);
            canvas.LineTo(client.Left, client.Bottom);
        }
        DrawArrow(canvas, arrow);
        return;
    }

    // A glyph replaces the arrow: a filled, outlined box with the glyph at the top-left corner.
    if (!Glyph().GetEmpty()) {
        canvas.Brush().SetColor(plat::clBtnFace);
        canvas.Pen().SetColor(0x808080);
        canvas.Rectangle(client);
        foundation::DrawBitmapAutoTransparent(canvas, 0, 0, Glyph());
        return;
    }

    // A read-only drop-down cannot open, and its button shows so.
    const bool enabled = dropDown ? dropDown->GetDropButtonEnabled() : GetEnabled();
    if (IsThemed()) {
        plat::TRect face = client;
        // The themed face is shifted 1 pixel right; on older systems it also grows 1 pixel up and
        // down and 2 pixels to the right, so a 16x20 client gives a face from (1,-1) to (19,21).
        if (foundation::IsVistaOrLater())
            face = plat::Rect(face.Left + 1, face.Top, face.Right + 1, face.Bottom);
        else
            face = plat::Rect(face.Left + 1, face.Top - 1, face.Right + 3, face.Bottom + 1);
        // A false result from DrawThemedPart falls through to the classic face below.
        if (foundation::DrawThemedPart(canvas, "combobox", plat::CP_DROPDOWNBUTTON, ThemeState(enabled, pressed, FHot), face))
            return;
    }
    // The base paint draws the button; the two L-shaped lines then redraw its top and left edges,
    // an outer one in the button-face colour and an inner white one, each stopping short of the
    // right and bottom.
    plat::TSpeedButton::Paint();
    canvas.Pen().SetColor(plat::clBtnFace);
    canvas.MoveTo(GetWidth() - 2, 0);
    canvas.LineTo(0, 0);
    canvas.LineTo(0, GetHeight() - 1);
    canvas.Pen().SetColor(plat::clWhite);
    canvas.MoveTo(GetWidth() - 3, 1);
    canvas.LineTo(1, 1);
    canvas.LineTo(1, GetHeight() - 2);
    DrawArrow(canvas, enabled ? plat::clBlack : plat::clGrayText);
}

void TVezDropDownSpeedButton::DrawButtonStyle()
{
    plat::TCanvas& canvas = Canvas();
    const auto* container = dynamic_cast<const TDropDownEditButton*>(GetParent());
    const auto* dropDown = container ? dynamic_cast<const TDropDownEditButtonHost*>(container->GetParent()) : nullptr;
    // The caption takes the host's font; without a host the canvas keeps its own.
    if (dropDown)
        canvas.Font().Assign(dropDown->DropButtonFont());
    const plat::TButtonState state = State();
    const bool down = state == plat::bsDown || state == plat::bsExclusive;
    const bool pressed = down && !FUp;
    // The shift follows the raw down state, while the theme state uses pressed; with SetUp(true)
    // on a held button the face draws released but the glyph and caption still move 1 pixel.
    const int shift = down ? 1 : 0;
    const plat::TRect client = GetClientRect();
    const plat::TBitmap& glyph = Glyph();
    const std::string caption = GetText();

    const bool themed = IsThemed();
    if (themed) {
        // The canvas's current brush fills first; where the themed part does not paint, that fill
        // shows.
        canvas.FillRect(client);
        // The part is drawn one pixel larger than the control on the right and bottom; if it
        // cannot be drawn, a plain button-face fill stands in.
        if (!foundation::DrawThemedPart(canvas, "button", plat::BP_PUSHBUTTON, ThemeState(GetEnabled(), pressed, FHot),
                                  plat::Rect(0, 0, GetWidth() + 1, GetHeight() + 1))) {
            canvas.Brush().SetColor(plat::clBtnFace);
            canvas.FillRect(client);
        }
    } else if (GetFlat()) {
        canvas.FillRect(client);
        canvas.Brush().SetColor(plat::clBtnFace);
        canvas.FillRect(client);
        // The edge rect grows one pixel right and down; a down button gets a flat edge instead of
        // a raised or etched one.
        plat::TRect edge = plat::Rect(client.Left, client.Top, client.Right + 1, client.Bottom + 1);
        canvas.DrawEdge(edge, FEtched ? plat::EDGE_ETCHED : plat::EDGE_RAISED,
                        plat::BF_RECT | (down ? plat::BF_FLAT : 0u));
    } else {
        // The classic style leaves glyph and caption to the base paint, hence the early return.
        plat::TSpeedButton::Paint();
        return;
    }

    if (!glyph.GetEmpty()) {
        if (themed) {
            const plat::TRect area = plat::Rect(client.Left + 2, client.Top + 2, client.Right - 2, client.Bottom - 2);
            int x = area.Left;
            // The glyph is centred horizontally only when there is no caption: a 20-wide client
            // gives a 16-wide area from 2, so a 10-wide glyph lands at x = 2 + 3 = 5, plus the
            // shift.
            if (caption.empty() && glyph.GetWidth() < area.Width())
                x += (area.Width() - glyph.GetWidth()) / 2;
            int y = area.Top;
            if (glyph.GetHeight() < area.Height())
                y += (area.Height() - glyph.GetHeight()) / 2;
            foundation::DrawBitmapAutoTransparent(canvas, x + shift, y + shift, glyph);
        } else {
            // The classic glyph area is inset 3 pixels on each side and moved with the shift.
            const plat::TRect area = plat::Rect(client.Left + 3 + shift, client.Top + 3 + shift,
                                                client.Right - 3 + shift, client.Bottom - 3 + shift);
            DrawTransparentGlyph(canvas, glyph, plat::clBtnFace, area);
        }
    }
    if (caption.empty())
        return;
    // A clear brush keeps the caption from painting a box over the face; the solid style is put
    // back after drawing.
    canvas.Brush().SetStyle(plat::bsClear);
    if (themed && !glyph.GetEmpty()) {
        // Beside a themed glyph the caption is left-aligned past it: a 16-wide glyph starts the
        // text at x 20, one pixel higher than the client.
        plat::TRect text =
            plat::Rect(client.Left + 2 + glyph.GetWidth() + 2, client.Top - 1, client.Right, client.Bottom - 1);
        canvas.DrawText(caption, text, plat::DT_SINGLELINE | plat::DT_VCENTER | plat::DT_LEFT);
    } else {
        // Otherwise the caption is centred in the client inset 3 pixels across and 1 down, moved
        // with the shift.
        plat::TRect text = plat::Rect(client.Left + 3 + shift, client.Top + 1 + shift, client.Right - 3 + shift,
                                      client.Bottom - 1 + shift);
        canvas.DrawText(caption, text, plat::DT_SINGLELINE | plat::DT_VCENTER | plat::DT_CENTER);
    }
    canvas.Brush().SetStyle(plat::bsSolid);
}

TDropDownEditButton::TDropDownEditButton(plat::TComponent* AOwner) : plat::TWinControl(AOwner)
{
    // The container takes no child controls but its own button, gets no automatic caption, and is
    // opaque.
    plat::TControlStyle style = GetControlStyle();
    style.Exclude(plat::csAcceptsControls).Exclude(plat::csSetCaption).Include(plat::csOpaque);
    SetControlStyle(style);
    // The button must exist before SetBounds, which sizes it through AdjustButtonSize; the 16
    // asked for is replaced by FBWidth, giving a 17x25 container and button unless the component
    // is loading.
    CreateSpeedButton();
    FButton->SetButtonStyle(bsDropDown);
    SetBounds(0, 0, 16, 25);
}

void TDropDownEditButton::CreateSpeedButton()
{
    FButton = new TVezDropDownSpeedButton(this);
    FButton->OnMouseUp = [this](plat::TObject* Sender, plat::TMouseButton Button, plat::TShiftState Shift, int X,
                                int Y) { ButtonMouseUp(Sender, Button, Shift, X, Y); };
    FButton->SetParent(this);
    // The inner button starts with the container's enabled state; Dispatch keeps them in step
    // afterwards.
    FButton->SetEnabled(GetEnabled());
    FButton->SetText("");
}

plat::TBitmap& TDropDownEditButton::Glyph() const
{
    return FButton->Glyph();
}

void TDropDownEditButton::SetGlyph(const plat::TBitmap& Value)
{
    FButton->Glyph().Assign(Value);
}

std::string TDropDownEditButton::GetButtonCaption() const
{
    return FButton->GetText();
}

void TDropDownEditButton::SetButtonCaption(const std::string& Value)
{
    FButton->SetText(Value);
}

int TDropDownEditButton::GetNumGlyphs() const
{
    return FButton->GetNumGlyphs();
}

void TDropDownEditButton::SetNumGlyphs(int Value)
{
    FButton->SetNumGlyphs(Value);
}

void TDropDownEditButton::SetBWidth(int Value)
{
    FBWidth = Value;
    // Re-setting the current bounds runs AdjustButtonSize, so SetBWidth(20) at once makes the
    // container and its button 20 wide.
    SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TDropDownEditButton::AdjustButtonSize(int& Width, int& Height)
{
    // While loading outside the designer, sizes are left alone; Loaded applies them once loading
    // ends.
    if (!FButton || (ComponentState().Contains(plat::csLoading) && !ComponentState().Contains(plat::csDesigning)))
        return;
    // The requested width is always overridden by BWidth; the requested height is kept and passed
    // to the button.
    Width = FBWidth;
    FButton->SetBounds(0, 0, FBWidth, Height);
}

void TDropDownEditButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    AdjustButtonSize(AWidth, AHeight);
    plat::TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TDropDownEditButton::FitToButton()
{
    int width = GetWidth();
    int height = GetHeight();
    AdjustButtonSize(width, height);
    // The base SetBounds is called directly and only on a real change, so a repeat pass that finds
    // equal sizes does nothing.
    if (width != GetWidth() || height != GetHeight())
        plat::TWinControl::SetBounds(GetLeft(), GetTop(), width, height);
}

void TDropDownEditButton::Loaded()
{
    plat::TWinControl::Loaded();
    FitToButton();
}

void TDropDownEditButton::SetFocusControl(plat::TWinControl* Value)
{
    // The old control is unregistered before the new one is registered, so only the current focus
    // control reports its removal.
    if (Value == FFocusControl)
        return;
    if (FFocusControl)
        FFocusControl->RemoveFreeNotification(this);
    FFocusControl = Value;
    if (FFocusControl)
        FFocusControl->FreeNotification(this);
}

void TDropDownEditButton::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    plat::TWinControl::Notification(AComponent, Operation);
    // Clearing the pointer here keeps the container from holding a control that is being removed.
    if (Operation == plat::opRemove && AComponent == FFocusControl)
        FFocusControl = nullptr;
}

void TDropDownEditButton::Dispatch(plat::TMessage& Message)
{
    plat::TWinControl::Dispatch(Message);
    switch (Message.Msg) {
    case plat::CM_ENABLEDCHANGED:
        // In the designer the inner button keeps its own enabled state.
        if (!ComponentState().Contains(plat::csDesigning))
            FButton->SetEnabled(GetEnabled());
        break;
    case plat::WM_SIZE:
        FitToButton();
        break;
    default:
        break;
    }
}

void TDropDownEditButton::ButtonMouseUp(plat::TObject* Sender, plat::TMouseButton Button, plat::TShiftState, int X,
                                        int Y)
{
    // A press dragged off the button and released elsewhere is no click.
    if (Button == plat::mbLeft && Sender == FButton && FButton->GetClientRect().Contains({X, Y}) && OnClick)
        OnClick(this);
}

}  // namespace skelda::dropdowns
