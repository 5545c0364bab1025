#include "dropdowns/base/TDropDownForm.h"

#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/base/TVezFooter.h"
#include "dropdowns/base/TVezHeader.h"
#include "foundation/drawing/DropDownGradient.h"
#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/system/TickCount.h"

#include <algorithm>
#include <optional>

namespace skelda::dropdowns {

namespace {

constexpr int GradientBands = 80;
// How far from the bottom-right corner a press still sizes a sizeable popup by that corner (it
// is where the footer's grip is), and how far from an edge a press sizes by the edge, or by one
// of the other corners where two edges meet.
constexpr int SizingCornerPx = 10;
constexpr int SizingEdgePx = 4;

// Brings a bar up to date with its settings; a bar is made on the first opening that shows it
// and kept from then on.
template <typename TBar>
TBar* UpdateBar(TDropDownForm& Form, TBar* Bar, const TDropDownBarAppearance& Settings, TVezCustomDropDown& DropDown,
                plat::TAlign Align)
{
    if (Bar) {
        Bar->SetVezDropDown(&DropDown);
        Bar->BuildButtons();
        Bar->SetVisible(Settings.GetVisible());
    } else if (Settings.GetVisible()) {
        Bar = new TBar(&Form);
        Bar->SetParent(&Form);
        Bar->SetHeight(Settings.GetHeight());
        Bar->SetVezDropDown(&DropDown);
        Bar->BuildButtons();
        Bar->SetAlign(Align);
    }
    return Bar;
}

}  // namespace

TDropDownForm::TDropDownForm(plat::TComponent* AOwner) : plat::TForm(AOwner)
{
    SetBorderStyle(plat::bsNone);
}

TDropDownForm::~TDropDownForm() = default;

void TDropDownForm::CreateParams(plat::TCreateParams& Params) const
{
    plat::TForm::CreateParams(Params);
    Params.Style = plat::WS_POPUP;
    // No task-bar entry of its own, above everything, and owned by the drop-down's form so that
    // the window system keeps that form active while the popup shows.
    Params.ExStyle |= plat::WS_EX_TOOLWINDOW | plat::WS_EX_TOPMOST;
    if (FVezDropDown)
        if (plat::TCustomForm* form = plat::GetParentForm(FVezDropDown))
            Params.WndParent = form;
    // Kept for the window class; nothing here draws a shadow.
    if (FShadow)
        Params.WindowClassStyle |= plat::CS_DROPSHADOW;
    else
        Params.WindowClassStyle &= ~static_cast<std::uint32_t>(plat::CS_DROPSHADOW);
}

void TDropDownForm::AdjustClientRect(plat::TRect& Rect) const
{
    plat::TForm::AdjustClientRect(Rect);
    if (!FVezDropDown)
        return;
    const int border = FVezDropDown->GetDropDownBorderWidth();
    Rect = plat::Rect(Rect.Left + border, Rect.Top + border, Rect.Right - border, Rect.Bottom - border);
}

void TDropDownForm::PaintWindow(plat::TPaintContext& Context)
{
    plat::TForm::PaintWindow(Context);
    if (!Context.Painter)
        return;
    plat::TCanvas canvas(plat::MakeContextCanvasBackend(Context));
    canvas.SetViewportOrg(Context.Origin);
    canvas.IntersectClipRect(Context.ClipRect);
    DrawBackground(canvas);
}

void TDropDownForm::DrawBackground(plat::TCanvas& Canvas)
{
    if (!FVezDropDown)
        return;
    const TVezCustomDropDown& dropDown = *FVezDropDown;
    const plat::TRect client = GetClientRect();
    // The face covers the border's strip too, so that a border without a colour leaves no
    // unpainted ring.
    const plat::TColor color = dropDown.GetDropDownColor();
    const plat::TColor colorTo = dropDown.GetDropDownColorTo();
    if (color != plat::clNone && colorTo != plat::clNone) {
        foundation::DrawDropDownGradient(Canvas, color, colorTo, dropDown.GetDropDownGradient() == gdHorizontal, client,
                                   GradientBands);
    } else if (color != plat::clNone) {
        Canvas.Brush().SetColor(color);
        Canvas.FillRect(client);
    }
    const int border = dropDown.GetDropDownBorderWidth();
    const plat::TColor borderColor = dropDown.GetDropDownBorderColor();
    if (border < 1 || borderColor == plat::clNone)
        return;
    const plat::TRect frame =
        plat::Rect(client.Left + border / 2, client.Top + border / 2, client.Right, client.Bottom);
    Canvas.Brush().SetStyle(plat::bsClear);
    Canvas.Pen().SetColor(borderColor);
    Canvas.Pen().SetWidth(border);
    Canvas.Rectangle(frame);
    Canvas.Pen().SetWidth(1);
    Canvas.Brush().SetStyle(plat::bsSolid);
}

void TDropDownForm::InitializeAndUpdate()
{
    if (!FVezDropDown)
        return;
    TVezCustomDropDown& dropDown = *FVezDropDown;
    FHeader = UpdateBar(*this, FHeader, dropDown.GetDropDownHeader(), dropDown, plat::alTop);
    if (FHeader) {
        FHeader->OnDrawBackGround = dropDown.OnDrawHeader;
        FHeader->OnGetText = dropDown.OnGetHeaderText;
    }
    FFooter = UpdateBar(*this, FFooter, dropDown.GetDropDownFooter(), dropDown, plat::alBottom);
    if (FFooter) {
        FFooter->OnDrawBackGround = dropDown.OnDrawFooter;
        FFooter->OnGetText = dropDown.OnGetFooterText;
    }
}

bool TDropDownForm::OwnsWindow(plat::HWND Handle) const
{
    const plat::HWND self = plat::WindowHandleOf(const_cast<TDropDownForm&>(*this));
    for (plat::HWND window = Handle; window != 0; window = plat::ParentOrOwnerWindow(window))
        if (window == self)
            return true;
    return false;
}

void TDropDownForm::WMActivate(plat::TMessage& Message)
{
    if (FBlockActivate || plat::LOWORD(Message.WParam) != plat::WA_INACTIVE || !GetVisible())
        return;
    FDeActivate = plat::TickCountMs();
    FDeActivated = true;
    // A window the popup owns (a dialog opened from it) may take the activation; anything else
    // ends the popup.
    if (OwnsWindow(static_cast<plat::HWND>(Message.LParam)))
        return;
    if (FVezDropDown)
        FVezDropDown->DoHideDropDown(FCancelOnDeActivate);
    else
        Hide();
}

bool TDropDownForm::SizesByMouse() const
{
    return FSizeable && (!FVezDropDown || FVezDropDown->GetDropDownSizeable());
}

void TDropDownForm::WMNCHitTest(plat::TMessage& Message)
{
    // Only the sizing edges are special; every other point is the client's, so that presses
    // reach the popup's controls.
    Message.Result = plat::HTCLIENT;
    if (!SizesByMouse())
        return;
    const plat::TPoint p = ScreenToClient({plat::GET_X_LPARAM(Message.LParam), plat::GET_Y_LPARAM(Message.LParam)});
    const int w = GetWidth();
    const int h = GetHeight();
    if (p.X > w - SizingCornerPx && p.Y > h - SizingCornerPx) {
        Message.Result = plat::HTBOTTOMRIGHT;
        return;
    }
    const bool left = p.X < SizingEdgePx;
    const bool right = p.X >= w - SizingEdgePx;
    const bool top = p.Y < SizingEdgePx;
    const bool bottom = p.Y >= h - SizingEdgePx;
    if (top)
        Message.Result = left ? plat::HTTOPLEFT : right ? plat::HTTOPRIGHT : plat::HTTOP;
    else if (bottom)
        Message.Result = left ? plat::HTBOTTOMLEFT : plat::HTBOTTOM;
    else if (left)
        Message.Result = plat::HTLEFT;
    else if (right)
        Message.Result = plat::HTRIGHT;
}

void TDropDownForm::WMSizing(plat::TMessage& Message)
{
    // The user sizes the popup no further than the work area of its monitor; the edges that do
    // not move are inside it already.
    auto& rect = *reinterpret_cast<plat::TRect*>(Message.LParam);
    const std::optional<plat::TMonitor> monitor = plat::Screen->MonitorNearest({GetLeft(), GetTop()});
    const plat::TRect work = monitor ? monitor->WorkareaRect : plat::Screen->WorkAreaRect();
    rect.Left = std::max(rect.Left, work.Left);
    rect.Top = std::max(rect.Top, work.Top);
    rect.Right = std::min(rect.Right, work.Right);
    rect.Bottom = std::min(rect.Bottom, work.Bottom);
    if (OnSizing)
        OnSizing(this);
}

void TDropDownForm::Dispatch(plat::TMessage& Message)
{
    switch (Message.Msg) {
    case plat::WM_NCHITTEST:
        WMNCHitTest(Message);
        return;
    case plat::WM_GETDLGCODE:
        Message.Result = plat::DLGC_WANTARROWS | plat::DLGC_WANTALLKEYS;
        return;
    default:
        break;
    }
    plat::TForm::Dispatch(Message);
    switch (Message.Msg) {
    case plat::WM_ACTIVATE:
        WMActivate(Message);
        break;
    case plat::WM_SIZE:
        Invalidate();
        break;
    case plat::WM_SIZING:
        WMSizing(Message);
        break;
    default:
        break;
    }
}

}  // namespace skelda::dropdowns
