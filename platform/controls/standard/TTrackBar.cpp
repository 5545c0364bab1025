/*
 * A painted horizontal slider: a position in FMin .. FMax maps linearly onto a channel between
 * insets, and every way of moving it (keys, dragging the thumb, holding a press on the channel)
 * goes through SetPosition, which clamps and calls OnChange only on a change. Dragging keeps
 * FDragging and FDragOffsetPx across MouseDown, MouseMove and MouseUp; paging keeps FPaging,
 * FPagingX and FPagingUp across MouseDown, MouseMove, the WM_TIMER branch and StopPaging. Range
 * arithmetic is done in long long so that a range spanning most of int does not overflow.
 */
#include "platform/controls/standard/TTrackBar.h"

#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/WindowTimers.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <cstdint>

namespace plat {

namespace {

// Channel thickness, the gap between the thumb and the ticks, and a tick's length.
constexpr int ChannelHeightPx = 6;
constexpr int TickGapPx = 2;
constexpr int TickLengthPx = 3;
// A held press on the channel pages on this timer, as a held scroll arrow repeats.
constexpr std::uintptr_t PagingTimer = 1;
// The first repeat comes after 400 ms, each later one after 100.
constexpr unsigned FirstPagingMs = 400;
constexpr unsigned PagingMs = 100;

}  // namespace

TTrackBar::TTrackBar(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle(GetControlStyle() - TControlStyle{csDoubleClicks});
    SetColor(clBtnFace);
    SetTabStop(true);
    SetBounds(0, 0, 150, 45);
}

void TTrackBar::SetMin(int Value)
{
    // A minimum above the maximum is ignored.
    if (Value == FMin || Value > FMax)
        return;
    FMin = Value;
    Invalidate();
    if (FPosition < FMin)
        SetPosition(FMin);
}

void TTrackBar::SetMax(int Value)
{
    // A maximum below the minimum is ignored.
    if (Value == FMax || Value < FMin)
        return;
    FMax = Value;
    Invalidate();
    if (FPosition > FMax)
        SetPosition(FMax);
}

void TTrackBar::SetPosition(int Value)
{
    Value = std::clamp(Value, FMin, FMax);
    if (Value == FPosition)
        return;
    FPosition = Value;
    Invalidate();
    Changed();
}

void TTrackBar::SetFrequency(int Value)
{
    if (Value == FFrequency)
        return;
    FFrequency = Value;
    Invalidate();
}

void TTrackBar::Changed()
{
    // OnChange does not run while the control is being destroyed.
    if (OnChange && !IsDestroying())
        OnChange(this);
}

// --- geometry ---

int TTrackBar::ChannelLengthPx() const
{
    // A control narrower than both insets gives 0.
    return std::max(GetClientWidth() - 2 * ChannelInsetPx, 0);
}

TRect TTrackBar::ChannelRect() const
{
    // The channel is centred on the thumb's vertical middle.
    const int top = ThumbTopPx + ThumbHeightPx / 2 - ChannelHeightPx / 2;
    return {ChannelInsetPx, top, ChannelInsetPx + ChannelLengthPx(), top + ChannelHeightPx};
}

int TTrackBar::PositionToX(int Value) const
{
    // FMax - FMin could overflow int, hence long long.
    const long long range = static_cast<long long>(FMax) - FMin;
    // An empty range puts every value at the channel's start.
    if (range <= 0)
        return ChannelInsetPx;
    const long long offset = static_cast<long long>(std::clamp(Value, FMin, FMax)) - FMin;
    // With range 10 and a channel 100 long, value 5 lands 50 pixels past the inset.
    return ChannelInsetPx + static_cast<int>(offset * ChannelLengthPx() / range);
}

int TTrackBar::XToPosition(int X) const
{
    const long long length = ChannelLengthPx();
    const long long range = static_cast<long long>(FMax) - FMin;
    if (length == 0 || range <= 0)
        return FMin;
    const long long offsetPx = std::clamp<long long>(X - ChannelInsetPx, 0, length);
    // Rounded to the nearest value, so that the thumb lands where the mouse points.
    const long long value = FMin + (offsetPx * range + length / 2) / length;
    return static_cast<int>(std::clamp<long long>(value, FMin, FMax));
}

TRect TTrackBar::ThumbRect() const
{
    // The thumb is centred on its value's x.
    const int left = PositionToX(FPosition) - ThumbWidthPx / 2;
    return {left, ThumbTopPx, left + ThumbWidthPx, ThumbTopPx + ThumbHeightPx};
}

// --- input ---

void TTrackBar::KeyDown(unsigned& Key, TShiftState Shift)
{
    // OnKeyDown may free the bar, as a drop-down does that closes on Enter and is freed then.
    const TControlRef<> alive(this);
    TCustomControl::KeyDown(Key, Shift);
    if (!alive)
        return;
    // long long so a step past INT_MAX or INT_MIN does not wrap before the clamp.
    const long long position = FPosition;
    long long target = position;
    switch (Key) {
    case VK_LEFT:
    case VK_UP:
        target = position - FLineSize;
        break;
    case VK_RIGHT:
    case VK_DOWN:
        target = position + FLineSize;
        break;
    case VK_PRIOR:
        target = position - FPageSize;
        break;
    case VK_NEXT:
        target = position + FPageSize;
        break;
    case VK_HOME:
        target = FMin;
        break;
    case VK_END:
        target = FMax;
        break;
    default:
        // Other keys change nothing.
        return;
    }
    SetPosition(static_cast<int>(std::clamp<long long>(target, FMin, FMax)));
}

void TTrackBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    const TControlRef<> alive(this);
    // Focus first; SetFocus can run handlers that free the bar, hence the check.
    if (Button == mbLeft && CanFocus() && !Focused())
        SetFocus();
    if (!alive)
        return;
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!alive || Button != mbLeft)
        return;
    const TRect thumb = ThumbRect();
    if (X >= thumb.Left && X < thumb.Right && Y >= thumb.Top && Y < thumb.Bottom) {
        FDragging = true;
        // Keeps the grab point: the thumb does not jump to centre under the pointer on the first
        // move.
        FDragOffsetPx = X - PositionToX(FPosition);
        Invalidate();
        return;
    }
    FPaging = true;
    FPagingX = X;
    // Pages toward the side the press lies on; a press above or below the thumb within its width
    // pages nothing and stops at once.
    FPagingUp = X >= thumb.Right;
    SetTimer(this, PagingTimer, FirstPagingMs);
    // The first page happens now; the timer repeats it.
    if (!PageTowardPointer() && alive)
        StopPaging();
}

bool TTrackBar::PageTowardPointer()
{
    const TRect thumb = ThumbRect();
    // Paging ends once the thumb has reached the pointer, over it or past it: it never turns
    // back toward a pointer it overshot by the last page.
    if (FPagingUp ? FPagingX < thumb.Right : FPagingX >= thumb.Left)
        return false;
    const long long step = FPagingUp ? FPageSize : -static_cast<long long>(FPageSize);
    const int before = FPosition;
    const TControlRef<> alive(this);
    SetPosition(static_cast<int>(std::clamp<long long>(FPosition + step, FMin, FMax)));
    // Also false at an end of the range, where the position no longer changes.
    return alive && FPosition != before;
}

void TTrackBar::StopPaging()
{
    FPaging = false;
    KillTimer(this, PagingTimer);
}

void TTrackBar::MouseMove(TShiftState Shift, int X, int Y)
{
    const TControlRef<> alive(this);
    TCustomControl::MouseMove(Shift, X, Y);
    if (alive && FPaging)
        FPagingX = X;
    if (!alive || !FDragging)
        return;
    // A release the control never heard of (the capture went elsewhere) ends the drag here.
    if (!Shift.Contains(ssLeft)) {
        FDragging = false;
        Invalidate();
        return;
    }
    SetPosition(XToPosition(X - FDragOffsetPx));
}

void TTrackBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // Paging and dragging end before the base's handlers run.
    if (Button == mbLeft)
        StopPaging();
    if (Button == mbLeft && FDragging) {
        FDragging = false;
        Invalidate();
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TTrackBar::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        // Asks for the arrow keys, so they reach KeyDown rather than moving the focus.
        Message.Result = DLGC_WANTARROWS;
        return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TCustomControl::Dispatch(Message);
        // Repaints to draw or remove the focus rectangle.
        Invalidate();
        return;
    case WM_TIMER:
        if (TWMTimer(Message).TimerID() == PagingTimer) {
            // A release the control never heard of (the capture went elsewhere) ends it too.
            if (!FPaging || GetCaptureControl() != this) {
                StopPaging();
                return;
            }
            // Rearmed at the faster rate before paging, which may stop it again through
            // StopPaging.
            SetTimer(this, PagingTimer, PagingMs);
            const TControlRef<> alive(this);
            if (!PageTowardPointer() && alive)
                StopPaging();
            return;
        }
        TCustomControl::Dispatch(Message);
        return;
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
        // Losing the capture or a cancelled mode ends paging.
        StopPaging();
        TCustomControl::Dispatch(Message);
        return;
    default:
        TCustomControl::Dispatch(Message);
    }
}

// --- painting ---

void TTrackBar::Paint()
{
    TCanvas& canvas = Canvas();
    TRect channel = ChannelRect();
    // BF_ADJUST shrinks channel to the area inside the edge before the fill.
    canvas.DrawEdge(channel, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    canvas.Brush().SetColor(clWindow);
    canvas.FillRect(channel);
    DrawTicks(canvas);
    DrawThumb(canvas);
    if (Focused())
        canvas.DrawFocusRect({0, 0, GetClientWidth(), GetClientHeight()});
}

void TTrackBar::DrawTicks(TCanvas& Canvas)
{
    const int top = ThumbTopPx + ThumbHeightPx + TickGapPx;
    Canvas.Pen().SetColor(clBtnText);
    const auto tick = [&](int X, int LengthPx) {
        Canvas.MoveTo(X, top);
        Canvas.LineTo(X, top + LengthPx);
    };
    const long long range = static_cast<long long>(FMax) - FMin;
    // Ticks closer than a pixel apart would paint the channel's length solid (and take as long
    // as the range is wide): the ends stand for them then.
    if (FFrequency > 0 && range / FFrequency <= ChannelLengthPx())
        for (long long value = FMin + static_cast<long long>(FFrequency); value < FMax; value += FFrequency)
            tick(PositionToX(static_cast<int>(value)), TickLengthPx);
    // The ends are drawn a pixel longer.
    tick(PositionToX(FMin), TickLengthPx + 1);
    tick(PositionToX(FMax), TickLengthPx + 1);
}

void TTrackBar::DrawThumb(TCanvas& Canvas)
{
    TRect thumb = ThumbRect();
    // The thumb is lighter while dragged.
    Canvas.Brush().SetColor(FDragging ? clBtnHighlight : clBtnFace);
    Canvas.FillRect(thumb);
    Canvas.DrawEdge(thumb, EDGE_RAISED, BF_RECT);
}

}  // namespace plat
