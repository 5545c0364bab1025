/*
 * Scrolls a windowed control's children by moving them rather than by moving a view. Each
 * TControlScrollBar keeps one axis's range, position and margin; UpdateScrollBars measures how far
 * the children reach, decides which bars show, clamps both positions again and places the two bar
 * widgets. A change of position becomes ScrollBy, which shifts every child except the bars by the
 * difference, so children's coordinates stay relative to what shows. Drags of the bar widgets
 * arrive through their OnScroll; WM_HSCROLL, WM_VSCROLL and the wheel arrive through Dispatch and
 * DoMouseWheel. GetClientRect subtracts the bars that show, so the page size and the bars' placing
 * depend on FShown being current.
 */
#include "platform/controls/standard/TScrollingWinControl.h"

#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/core/ScrollBarCodes.h"
#include "platform/controls/core/WindowHost.h"
#include "platform/controls/standard/TScrollBar.h"
#include "platform/core/ScopedRestore.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/system/SystemMetrics.h"

#include <QWidget>

#include <algorithm>

namespace plat {

namespace {

// An arrow click moves this far; a notch of the wheel three times as far.
constexpr int kLineStepPx = 8;
constexpr int kWheelLines = 3;
// The delta of one wheel notch: DoMouseWheel scales by it, so a delta of 120 moves 120 * 3 * 8 /
// 120 = 24 pixels and a finer delta of 40 moves 8.
constexpr int kWheelDelta = 120;

// A bar that leaves the focus where it is: clicking the bars of a drop-down's list must not take
// the focus from the edit.
class TControlBarWidget : public TScrollBar {
public:
    using TScrollBar::TScrollBar;

protected:
    // The focus policy is set after the base creates the window, and again on each recreation,
    // since it belongs to the widget.
    void CreateWnd() override
    {
        TScrollBar::CreateWnd();
        Host()->Widget()->setFocusPolicy(Qt::NoFocus);
    }
};

// The vertical bar's thickness is a width (SM_CXVSCROLL), the horizontal bar's a height
// (SM_CYHSCROLL).
int BarThicknessPx(int Kind)
{
    return GetSystemMetrics(Kind == SB_VERT ? SM_CXVSCROLL : SM_CYHSCROLL);
}

// The children's TAlign that stretch along the axis; they fill it and so count only on the other.
bool StretchesAlong(TAlign Align, int Kind)
{
    // alClient stretches along both axes, so such a child never widens the range.
    if (Align == alClient)
        return true;
    // For example an alTop child spans the width: it is skipped when measuring SB_HORZ but counted
    // for SB_VERT.
    return Kind == SB_HORZ ? Align == alTop || Align == alBottom : Align == alLeft || Align == alRight;
}

}  // namespace

// ---- TControlScrollBar ------------------------------------------------------------------------

TControlScrollBar::TControlScrollBar(TScrollingWinControl& Control, int Kind) : FControl(Control), FKind(Kind) {}

// Uses the control's GetClientRect, which has already lost the room of the bars that show.
int TControlScrollBar::PageExtent() const
{
    const TRect client = FControl.GetClientRect();
    return FKind == SB_VERT ? client.Height() : client.Width();
}

// Range 500 with a page of 200 gives 300; a range smaller than the page gives 0, so nothing
// scrolls.
int TControlScrollBar::MaxPosition() const
{
    return std::max(0, FRange - PageExtent());
}

// Moving from 0 to 50 gives a delta of -50, moving the children up (or left) by 50; ShowState runs
// even when nothing moved, so that UpdateScrollBars can resync the widget after the range or page
// changed.
void TControlScrollBar::SetPosition(int Value)
{
    const int position = std::clamp(Value, 0, MaxPosition());
    if (position != FPosition) {
        const int delta = FPosition - position;
        FPosition = position;
        if (FKind == SB_VERT)
            FControl.ScrollBy(0, delta);
        else
            FControl.ScrollBy(delta, 0);
    }
    ShowState();
}

void TControlScrollBar::SetMargin(int Value)
{
    // A negative margin counts as none.
    FMargin = std::max(0, Value);
}

// Only allows the bar; whether it shows (FShown) is decided again by UpdateScrollBars.
void TControlScrollBar::SetVisible(bool Value)
{
    if (FVisible == Value)
        return;
    FVisible = Value;
    FControl.UpdateScrollBars();
}

void TControlScrollBar::Scroll(unsigned Code, int Pos)
{
    // At least 1, so a page step with an empty client area still moves.
    const int page = std::max(1, PageExtent());
    switch (Code) {
    case SB_LINEUP:
        SetPosition(FPosition - kLineStepPx);
        break;
    case SB_LINEDOWN:
        SetPosition(FPosition + kLineStepPx);
        break;
    case SB_PAGEUP:
        SetPosition(FPosition - page);
        break;
    case SB_PAGEDOWN:
        SetPosition(FPosition + page);
        break;
    case SB_THUMBTRACK:
        // Without Tracking a drag moves nothing until SB_THUMBPOSITION at the release.
        if (FTracking)
            SetPosition(Pos);
        break;
    case SB_THUMBPOSITION:
        SetPosition(Pos);
        break;
    case SB_TOP:
        SetPosition(0);
        break;
    case SB_BOTTOM:
        SetPosition(MaxPosition());
        break;
    // Other codes, such as SB_ENDSCROLL, change nothing.
    default:
        break;
    }
}

void TControlScrollBar::ShowState()
{
    // No widget once the destructor has cut the link.
    if (!FBar)
        return;
    const int page = std::max(0, PageExtent());
    // The page first, so that no step of the way has a page beyond the range.
    FBar->SetPageSize(0);
    // The maximum is never below the page: range 0 with a page of 200 gives the widget 0 .. 200
    // and a page of 200.
    FBar->SetParams(FPosition, 0, std::max(FRange - 1, page));
    FBar->SetPageSize(page);
    FBar->SetSmallChange(kLineStepPx);
    FBar->SetLargeChange(std::max(1, page));
}

// ---- TScrollingWinControl ---------------------------------------------------------------------

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner)
    : TWinControl(AOwner), FHorzScrollBar(std::make_unique<TControlScrollBar>(*this, SB_HORZ)),
      FVertScrollBar(std::make_unique<TControlScrollBar>(*this, SB_VERT))
{
    // One widget per axis, owned by the control as a component and hidden until UpdateScrollBars
    // shows it.
    for (TControlScrollBar* bar : {FHorzScrollBar.get(), FVertScrollBar.get()}) {
        auto* widget = new TControlBarWidget(this);
        widget->SetTabStop(false);
        widget->SetKind(bar->Kind() == SB_VERT ? sbVertical : sbHorizontal);
        widget->SetVisible(false);
        widget->OnScroll = [bar](TObject*, TScrollCode Code, int& ScrollPos) {
            // The bar's own thumb follows a drag that does not scroll yet; the control's
            // position decides everything else.
            bar->Scroll(static_cast<unsigned>(Code), ScrollPos);
            // After the scroll, the widget's thumb is set to the clamped position; only an
            // untracked drag leaves it where the user holds it.
            if (Code != scTrack || bar->GetTracking())
                ScrollPos = bar->GetPosition();
        };
        widget->SetParent(this);
        // Linked after SetParent, so IsBar and PlaceBars find the widget from now on.
        bar->FBar = widget;
    }
}

TScrollingWinControl::~TScrollingWinControl()
{
    // The bars go with the owned components; the scroll-bar objects must not reach them then.
    FHorzScrollBar->FBar = nullptr;
    // The owned components are freed by the base destructor after this body; nulling the links
    // keeps ShowState, PlaceBars and IsBar from reaching freed widgets.
    FVertScrollBar->FBar = nullptr;
}

void TScrollingWinControl::SetAutoScroll(bool Value)
{
    if (FAutoScroll == Value)
        return;
    FAutoScroll = Value;
    // Turning AutoScroll off sets both ranges to 0, so MaxPosition is 0 and SetPosition scrolls
    // the children back to where they started.
    UpdateScrollBars();
}

bool TScrollingWinControl::IsBar(const TControl* AControl) const
{
    return AControl == FHorzScrollBar->FBar || AControl == FVertScrollBar->FBar;
}

// An empty control, or one whose children all stretch, gives 0.
int TScrollingWinControl::ChildrenExtent(int Kind) const
{
    const int position = Kind == SB_VERT ? FVertScrollBar->FPosition : FHorzScrollBar->FPosition;
    int extent = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* child = Controls(i);
        if (IsBar(child) || !child->GetVisible() || StretchesAlong(child->GetAlign(), Kind))
            continue;
        const int reach = Kind == SB_VERT ? child->GetTop() + child->GetHeight() : child->GetLeft() + child->GetWidth();
        // A child scrolled by 50 whose top is now 10 and height 30 reaches 40 + 50 = 90 from the
        // unscrolled origin.
        extent = std::max(extent, reach + position);
    }
    return extent;
}

TRect TScrollingWinControl::GetClientRect() const
{
    TRect client = TWinControl::GetClientRect();
    if (FVertScrollBar && FVertScrollBar->FShown)
        client.Right = std::max(client.Left, client.Right - BarThicknessPx(SB_VERT));
    if (FHorzScrollBar && FHorzScrollBar->FShown)
        client.Bottom = std::max(client.Top, client.Bottom - BarThicknessPx(SB_HORZ));
    return client;
}

void TScrollingWinControl::UpdateScrollBars()
{
    // SetPosition and Realign below can move children and align again, which calls back here; the
    // flag makes that nested call return at once, and TScopedRestore clears it on every exit.
    if (FUpdatingScrollBars || IsDestroying())
        return;
    TScopedRestore updating(FUpdatingScrollBars, true);
    TControlScrollBar& horz = *FHorzScrollBar;
    TControlScrollBar& vert = *FVertScrollBar;
    horz.FRange = FAutoScroll ? ChildrenExtent(SB_HORZ) : 0;
    vert.FRange = FAutoScroll ? ChildrenExtent(SB_VERT) : 0;

    // Each bar takes room the other may then lack.
    const TRect full = TWinControl::GetClientRect();
    // With bars 17 thick and a full client area of 200 x 100: a vertical range of 150 shows the
    // vertical bar; a horizontal range of 190 then shows the horizontal bar too, since 190 > 200 -
    // 17.
    bool showVert = vert.FVisible && vert.FRange > full.Height();
    const bool showHorz =
        horz.FVisible && horz.FRange > full.Width() - (showVert ? BarThicknessPx(SB_VERT) : 0);
    // With a vertical range of 90 and a horizontal range of 250, the horizontal bar shows first
    // and leaves 83 rows, so the vertical bar must show after all.
    if (showHorz && !showVert)
        showVert = vert.FVisible && vert.FRange > full.Height() - BarThicknessPx(SB_HORZ);
    // Only a bar appearing or vanishing counts; positions are clamped either way.
    const bool changed = showVert != vert.FShown || showHorz != horz.FShown;
    vert.FShown = showVert;
    horz.FShown = showHorz;

    // A grown client area or a shrunk range may leave the children scrolled too far.
    horz.SetPosition(horz.FPosition);
    vert.SetPosition(vert.FPosition);
    // Placed after FShown is updated, since PlaceBars reads GetClientRect.
    PlaceBars();
    // A bar that appeared or vanished changed the client area, so children are aligned again; the
    // guard keeps that from re-entering.
    if (changed) {
        Invalidate();
        Realign();
    }
}

// Each bar sits just outside the reduced client area along it; the corner square between them is
// left to PaintWindow.
void TScrollingWinControl::PlaceBars()
{
    const TRect client = GetClientRect();
    const int widthPx = BarThicknessPx(SB_VERT);
    const int heightPx = BarThicknessPx(SB_HORZ);
    if (TScrollBar* bar = FVertScrollBar->FBar) {
        bar->SetBounds(client.Right, client.Top, widthPx, client.Height());
        bar->SetVisible(FVertScrollBar->FShown);
        if (FVertScrollBar->FShown)
            bar->BringToFront();
    }
    if (TScrollBar* bar = FHorzScrollBar->FBar) {
        bar->SetBounds(client.Left, client.Bottom, client.Width(), heightPx);
        bar->SetVisible(FHorzScrollBar->FShown);
        if (FHorzScrollBar->FShown)
            bar->BringToFront();
    }
}

void TScrollingWinControl::ScrollBy(int DeltaX, int DeltaY)
{
    if (DeltaX == 0 && DeltaY == 0)
        return;
    // Alignment waits until every child has moved, then runs once.
    DisableAlign();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* child = Controls(i);
        // The bars stay put while the children move.
        if (!IsBar(child))
            child->SetBounds(child->GetLeft() + DeltaX, child->GetTop() + DeltaY, child->GetWidth(),
                             child->GetHeight());
    }
    EnableAlign();
    Invalidate();
}

void TScrollingWinControl::ScrollInView(TControl* AControl)
{
    // Only a visible-area child of this control, never a bar itself.
    if (!AControl || AControl->GetParent() != this || IsBar(AControl))
        return;
    // Measured first so that the range, the bars shown and the client area are current.
    UpdateScrollBars();
    const TRect client = GetClientRect();
    const TRect bounds = AControl->GetBoundsRect();
    // The bar is held by reference, so the loop moves the control's real bars.
    struct Axis {
        TControlScrollBar& Bar;
        int Low;
        int High;
        int Extent;
    };
    for (Axis axis : {Axis{*FHorzScrollBar, bounds.Left, bounds.Right, client.Width()},
                      Axis{*FVertScrollBar, bounds.Top, bounds.Bottom, client.Height()}}) {
        // Bounds are in the current scrolled coordinates, so 0 is the view's start.
        const int low = axis.Low - axis.Bar.FMargin;
        const int high = axis.High + axis.Bar.FMargin;
        // A control larger than the view shows its start.
        if (low < 0)
            axis.Bar.SetPosition(axis.Bar.FPosition + low);
        else if (high > axis.Extent)
            axis.Bar.SetPosition(axis.Bar.FPosition + std::min(high - axis.Extent, low));
    }
}

bool TScrollingWinControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos)
{
    // An OnMouseWheel handler gets the wheel first.
    if (TWinControl::DoMouseWheel(Shift, WheelDelta, MousePos))
        return true;
    // Unhandled when no vertical bar shows, so the wheel can go elsewhere.
    if (!FVertScrollBar->FShown)
        return false;
    // A positive delta (away from the user) lowers the position, scrolling up.
    FVertScrollBar->SetPosition(FVertScrollBar->FPosition - WheelDelta * kWheelLines * kLineStepPx / kWheelDelta);
    return true;
}

void TScrollingWinControl::AdjustClientRect(TRect& Rect) const
{
    TWinControl::AdjustClientRect(Rect);
    // Aligned children share the scrolled area, as large as the children reach.
    Rect = Bounds(Rect.Left - FHorzScrollBar->FPosition, Rect.Top - FVertScrollBar->FPosition,
                  std::max(Rect.Width(), FHorzScrollBar->FRange), std::max(Rect.Height(), FVertScrollBar->FRange));
}

void TScrollingWinControl::AlignControls(TControl* AControl, TRect& Rect)
{
    TWinControl::AlignControls(AControl, Rect);
    // Aligned children may have changed how far the others reach, so the bars are measured again.
    UpdateScrollBars();
}

void TScrollingWinControl::PaintWindow(TPaintContext& Context)
{
    TWinControl::PaintWindow(Context);
    // Painted only when both bars show and there is a painter.
    if (!FHorzScrollBar->FShown || !FVertScrollBar->FShown || !Context.Painter)
        return;
    // The square where both bars meet belongs to neither.
    const TRect client = GetClientRect();
    TCanvas canvas(MakeContextCanvasBackend(Context));
    canvas.SetViewportOrg(Context.Origin);
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(Bounds(client.Right, client.Bottom, BarThicknessPx(SB_VERT), BarThicknessPx(SB_HORZ)));
}

void TScrollingWinControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_HSCROLL:
    case WM_VSCROLL: {
        TControlScrollBar& bar = Message.Msg == WM_VSCROLL ? *FVertScrollBar : *FHorzScrollBar;
        // The code is the low word; the position, the high word, is limited to 16 bits.
        bar.Scroll(LOWORD(Message.WParam), HIWORD(Message.WParam));
        Message.Result = 0;
        return;
    }
    default:
        TWinControl::Dispatch(Message);
    }
}

// ---- TScrollBox -------------------------------------------------------------------------------

TScrollBox::TScrollBox(TComponent* AOwner) : TScrollingWinControl(AOwner)
{
    // Default size 185 x 41 at the current place.
    SetBounds(GetLeft(), GetTop(), 185, 41);
    SetAutoScroll(true);
}

void TScrollBox::SetBorderStyle(TBorderStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    // The border is a window style set in CreateParams, so a change needs a new window, and the
    // client area it leaves changes too.
    RecreateWnd();
    Realign();
}

void TScrollBox::CreateParams(TCreateParams& Params) const
{
    TScrollingWinControl::CreateParams(Params);
    if (FBorderStyle == bsSingle)
        Params.Style |= WS_BORDER;
}

}  // namespace plat
