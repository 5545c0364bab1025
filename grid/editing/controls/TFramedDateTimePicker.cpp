/*
 * Draws a flat or Metro-style frame and drop button over the platform date-time picker, after its
 * native painting. Hover, button hover, mouse-down and focus are kept in fields by the message and
 * event overrides, and most of these changes invalidate so PaintWindow redraws with the new look.
 * PaintWindow runs DrawFlatBorder, then, on Vista or later and outside plain Ctl3D, the Metro
 * button, the window frame and DrawBorders with DrawButtonFrame, in that order. Subclasses steer
 * it through SuppressCustomLook, OverpaintIndentPx, FramesWindowWithoutCtl3D and
 * FlatBorderNeedsColor.
 */
#include "grid/editing/controls/TFramedDateTimePicker.h"

#include "foundation/drawing/ThemedParts.h"
#include "grid/editing/controls/PlatformProbes.h"
#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/core/ChangeValue.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/system/SystemMetrics.h"

namespace skelda::grid {

using namespace foundation;

std::string VersionText(std::uint32_t Version)
{
    return std::to_string(Version >> 24) + "." + std::to_string((Version >> 16) & 0xFF) + "." +
           std::to_string((Version >> 8) & 0xFF) + "." + std::to_string(Version & 0xFF);
}

// The drop button is taken as one vertical scroll bar wide plus 2 pixels; FIsWinXP is read once
// here and Dispatch uses that value.
TFramedDateTimePicker::TFramedDateTimePicker(plat::TComponent* AOwner, plat::TColor BorderColorDefault,
                                             bool Ctl3DDefault)
    : plat::TDateTimePicker(AOwner), FBorderColor(BorderColorDefault),
      FButtonWidth(plat::GetSystemMetrics(plat::SM_CXVSCROLL) + 2), FIsWinXP(IsWinXPOrLater()), FCtl3D(Ctl3DDefault)
{
    SetDoubleBuffered(true);
}

bool TFramedDateTimePicker::Designing() const
{
    return ComponentState().Contains(plat::csDesigning);
}

plat::TColor TFramedDateTimePicker::ParentBrushColor() const
{
    return GetParent() ? GetParent()->GetColor() : plat::clBtnFace;
}

void TFramedDateTimePicker::SetBorderStyle(plat::TBorderStyle Value)
{
    // ChangeValue stores the value and reports a change, so setting the current value again
    // repaints nothing.
    if (plat::ChangeValue(FBorderStyle, Value))
        Invalidate();
}

void TFramedDateTimePicker::SetBorderColor(plat::TColor Value)
{
    if (plat::ChangeValue(FBorderColor, Value))
        Invalidate();
}

void TFramedDateTimePicker::SetMetroStyle(bool Value)
{
    if (plat::ChangeValue(FMetroStyle, Value))
        Invalidate();
}

void TFramedDateTimePicker::SetCtl3D(bool Value)
{
    if (plat::ChangeValue(FCtl3D, Value))
        Invalidate();
}

void TFramedDateTimePicker::Dispatch(plat::TMessage& Message)
{
    if (Message.Msg == plat::CM_MOUSEENTER || Message.Msg == plat::CM_MOUSELEAVE) {
        const bool entered = Message.Msg == plat::CM_MOUSEENTER;
        // Messages naming a child control pass on without changing the hover state.
        if (plat::TCMMouseEnterLeave(Message).Control() == nullptr) {
            // A disabled picker never takes the hover look; leaving also clears the button hover,
            // which MouseMove would otherwise leave set.
            FMouseInControl = entered && GetEnabled();
            if (!entered)
                FButtonHover = false;
            if (FIsWinXP)
                Invalidate();
        }
    }
    plat::TDateTimePicker::Dispatch(Message);
}

void TFramedDateTimePicker::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    FMouseDown = true;
    plat::TDateTimePicker::MouseDown(Button, Shift, X, Y);
}

void TFramedDateTimePicker::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    FMouseDown = false;
    plat::TDateTimePicker::MouseUp(Button, Shift, X, Y);
}

void TFramedDateTimePicker::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    // Hover means X strictly inside the rightmost FButtonWidth pixels; e.g. width 120, button 19:
    // X from 102 to 119.
    if (plat::ChangeValue(FButtonHover, GetWidth() - FButtonWidth < X && X < GetWidth()))
        Invalidate();
    plat::TDateTimePicker::MouseMove(Shift, X, Y);
}

void TFramedDateTimePicker::DoEnter()
{
    FHasFocus = true;
    Invalidate();
    plat::TDateTimePicker::DoEnter();
}

void TFramedDateTimePicker::DoExit()
{
    FHasFocus = false;
    Invalidate();
    plat::TDateTimePicker::DoExit();
}

bool TFramedDateTimePicker::IsActiveLook() const
{
    return FMouseInControl || Focused();
}

TDropButtonState TFramedDateTimePicker::ButtonState() const
{
    return {GetEnabled(), FButtonHover, FMouseDown, DroppedDown()};
}

void TFramedDateTimePicker::PaintWindow(plat::TPaintContext& Context)
{
    plat::TDateTimePicker::PaintWindow(Context);
    // Native painting always runs first; the overlay is skipped without a painter or when a
    // subclass suppresses it.
    if (!Context.Painter || SuppressCustomLook())
        return;
    plat::TCanvas canvas(plat::MakeContextCanvasBackend(Context));
    DrawFlatBorder(canvas);
    // After the flat border nothing more is drawn for a plain Ctl3D picker or before Vista.
    if ((FCtl3D && !FMetroStyle) || !IsVistaOrLater())
        return;
    if (FMetroStyle && GetKind() == plat::dtkDate && CommonControlsThemed())
        PaintMetroButton(canvas);
    if (FramesWindowWithoutCtl3D() && !FCtl3D)
        FrameWindow(canvas);
    DrawBorders(canvas);
}

void TFramedDateTimePicker::DrawFlatBorder(plat::TCanvas& Canvas)
{
    // No flat border in Ctl3D mode, nor when the subclass needs a colour and none is set.
    if (FCtl3D || (FlatBorderNeedsColor() && FBorderColor == plat::clNone))
        return;
    plat::TColor pen = FBorderColor;
    // With no border style the outer ring takes the parent's colour; with themed controls a fixed
    // disabled-border colour replaces FBorderColor.
    if (FBorderStyle == plat::bsNone)
        pen = ParentBrushColor();
    else if (ThemedControlsAvailable())
        pen = kDisabledThemedBorder;
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(pen);
    const plat::TRect window = plat::Rect(0, 0, GetWidth(), GetHeight());
    Canvas.FrameRect(window);
    // bsSingle paints the inner ring in the parent colour, and bsNone paints it with pen, already
    // the parent colour; other styles keep only the outer ring.
    if (FBorderStyle == plat::bsNone || FBorderStyle == plat::bsSingle) {
        Canvas.Brush().SetColor(FBorderStyle == plat::bsSingle ? ParentBrushColor() : pen);
        Canvas.FrameRect(plat::Rect(1, 1, GetWidth() - 1, GetHeight() - 1));
    }
}

void TFramedDateTimePicker::PaintMetroButton(plat::TCanvas& Canvas)
{
    const int right = GetClientWidth();
    const bool themed = ThemedControlsAvailable();
    // The strip cleared with the control colour is wider than the button by OverpaintIndentPx when
    // themed, else inset by 2 and 4 pixels; the button is then drawn over it.
    const plat::TRect area = themed ? plat::Rect(right - FButtonWidth - OverpaintIndentPx(), 1, right, GetHeight())
                                    : plat::Rect(right - FButtonWidth - 2, 4, right - 2, GetHeight() - 4);
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(GetColor());
    Canvas.FillRect(area);
    const plat::TRect button = plat::Rect(right - FButtonWidth, 1, right - 1, GetHeight() - 1);
    // Own face colours win over theming; the face starts 2 pixels in and the arrow sits at 5, 7
    // from its corner.
    if (FButtonColors.Color != plat::clNone) {
        const plat::TRect face = plat::Rect(button.Left + 2, button.Top, button.Right, button.Bottom);
        PaintColouredDropButton(Canvas, face, {face.Left + 5, face.Top + 7}, FButtonColors, ButtonState());
    } else if (themed) {
        PaintThemedDropButton(Canvas, button, ButtonState());
    } else {
        PaintClassicDropButton(Canvas, button, GetEnabled());
    }
}

void TFramedDateTimePicker::FrameWindow(plat::TCanvas& Canvas)
{
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(FBorderColor == plat::clNone ? ParentBrushColor() : FBorderColor);
    Canvas.FrameRect(plat::Rect(0, 0, GetWidth(), GetHeight()));
    // Without theming the frame is two pixels thick.
    if (!ThemedControlsAvailable())
        Canvas.FrameRect(plat::Rect(1, 1, GetWidth() - 1, GetHeight() - 1));
}

void TFramedDateTimePicker::DrawBorders(plat::TCanvas& Canvas)
{
    // Metro only, and never at design time.
    if (!FMetroStyle || Designing())
        return;
    // An enabled picker with neither border colour set keeps the native border, button frame
    // included.
    if (GetEnabled() && FBorderColor == plat::clNone && FFocusBorderColor == plat::clNone)
        return;
    TEditorBorderLook look;
    look.Enabled = GetEnabled();
    look.ThemedDraw = ThemedControlsAvailable();
    look.DisabledBorder = FDisabledBorder;
    look.Focused = Focused();
    look.Flat = true;
    look.NeedsFocusBorder = FFocusBorder && IsActiveLook() && !Designing();
    look.BorderColor = FBorderColor;
    look.FocusBorderColor = FFocusBorderColor;
    look.ParentColor = ParentBrushColor();
    look.Color = GetColor();
    look.ButtonWidthPx = FButtonWidth;
    DrawEditorBorder(Canvas, plat::Rect(0, 0, GetWidth(), GetHeight()), look);
    DrawButtonFrame(Canvas);
}

void TFramedDateTimePicker::DrawButtonFrame(plat::TCanvas& Canvas)
{
    const int clientWidth = GetClientWidth();
    plat::TRect frame = plat::Rect(clientWidth - FButtonWidth, 2, GetWidth() - 2, GetHeight() - 2);
    // While hovered or focused the button gets an edge, sunken and flat while dropped down, raised
    // otherwise; else a plain button-face frame.
    if (IsActiveLook()) {
        Canvas.DrawEdge(frame, DroppedDown() ? plat::BDR_SUNKENOUTER : plat::BDR_RAISEDINNER,
                        plat::BF_RECT | (DroppedDown() ? plat::BF_FLAT : 0u));
        return;
    }
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(plat::clBtnFace);
    Canvas.FrameRect(frame);
}

}  // namespace skelda::grid
