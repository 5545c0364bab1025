#pragma once

#include "platform/controls/core/TWinControl.h"

#include <memory>

namespace plat {

class TScrollBar;
class TScrollingWinControl;

// One scroll bar of a scrolling control (SB_HORZ or SB_VERT). Range is the extent of the
// children in pixels along the bar's axis, measured by the control; Position (0 .. Range less
// the client extent) is how far the children are moved; the bar shows while Visible holds and
// Range exceeds the client extent. Margin is the room a ScrollInView keeps beyond a control.
class TControlScrollBar {
public:
    TControlScrollBar(TScrollingWinControl& Control, int Kind);

    int Kind() const { return FKind; }

    // Clamped to 0 .. the largest position; moving scrolls the children by the difference.
    int GetPosition() const { return FPosition; }
    void SetPosition(int Value);
    int GetRange() const { return FRange; }
    int GetMargin() const { return FMargin; }
    void SetMargin(int Value);
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value);
    // Dragging the thumb scrolls at once (SB_THUMBTRACK) rather than at its release.
    bool GetTracking() const { return FTracking; }
    void SetTracking(bool Value) { FTracking = Value; }
    // Whether the bar shows now.
    bool IsScrollBarVisible() const { return FShown; }

private:
    friend class TScrollingWinControl;

    // A request of WM_VSCROLL / WM_HSCROLL (SB_LINEUP ...); Pos is the thumb's position.
    void Scroll(unsigned Code, int Pos);
    // The client extent along the bar's axis: what one page shows.
    int PageExtent() const;
    int MaxPosition() const;
    // Gives the bar widget the range, page and position.
    void ShowState();

    TScrollingWinControl& FControl;
    int FKind;
    int FPosition = 0;
    int FRange = 0;
    int FMargin = 0;
    bool FVisible = true;
    bool FTracking = false;
    bool FShown = false;
    // The bar the user works; a child of the control that neither scrolls nor counts in the
    // range.
    TScrollBar* FBar = nullptr;
};

// A windowed control that scrolls its children: with AutoScroll it measures how far they reach
// right and down and shows a scroll bar for an axis they overflow. The bars take room from the
// client area (17 pixels, SM_CXVSCROLL / SM_CYHSCROLL) and answer WM_VSCROLL and WM_HSCROLL with
// the usual codes, the wheel scrolling the vertical bar. Scrolling moves every child by the
// change of Position (ScrollBy), so children keep positions relative to the scrolled area.
//
// An arrow of a bar moves 8 pixels, its track a page (the client extent), a notch of the wheel
// 24 pixels. A WM_VSCROLL or WM_HSCROLL carries a thumb position of 16 bits, as the message
// has room for; the bars' own drags pass positions of any size.
//
// The bars are two TScrollBar children of the control, kept above the others and left out of
// the measuring and scrolling; they never take the focus. The platform tells a parent nothing
// when a child without Align is added, moves or sizes: code that does so calls Realign, which
// measures again (sizing the control, aligning children and ScrollInView do it themselves).
// Cost: measuring walks the children once; scrolling moves each child once.
class TScrollingWinControl : public TWinControl {
public:
    explicit TScrollingWinControl(TComponent* AOwner);
    ~TScrollingWinControl() override;

    std::string ClassName() const override { return "TScrollingWinControl"; }

    bool GetAutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool Value);
    TControlScrollBar& HorzScrollBar() { return *FHorzScrollBar; }
    const TControlScrollBar& HorzScrollBar() const { return *FHorzScrollBar; }
    TControlScrollBar& VertScrollBar() { return *FVertScrollBar; }
    const TControlScrollBar& VertScrollBar() const { return *FVertScrollBar; }

    // Scrolls so that AControl, a child, shows whole with the bars' margins, as far as it fits.
    void ScrollInView(TControl* AControl);
    // Moves every child by (DeltaX, DeltaY) and the painted area with them.
    void ScrollBy(int DeltaX, int DeltaY);

    // The client area less the room of the bars that show.
    TRect GetClientRect() const override;

    void Dispatch(TMessage& Message) override;

protected:
    // Measures the children again and updates both bars (after a child moved or sized, and
    // after the control sized).
    void UpdateScrollBars();
    // The wheel scrolls the vertical bar when an OnMouseWheel handler left it.
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
    void AdjustClientRect(TRect& Rect) const override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void PaintWindow(TPaintContext& Context) override;

private:
    friend class TControlScrollBar;

    // How far the children reach along the axis, measured from the unscrolled origin.
    int ChildrenExtent(int Kind) const;
    bool IsBar(const TControl* AControl) const;
    void PlaceBars();

    bool FAutoScroll = false;
    bool FUpdatingScrollBars = false;
    std::unique_ptr<TControlScrollBar> FHorzScrollBar;
    std::unique_ptr<TControlScrollBar> FVertScrollBar;
};

// A scrolling control for forms: a single-line frame (bsSingle) or none, AutoScroll on.
class TScrollBox : public TScrollingWinControl {
public:
    explicit TScrollBox(TComponent* AOwner);

    std::string ClassName() const override { return "TScrollBox"; }

    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);

protected:
    void CreateParams(TCreateParams& Params) const override;

private:
    TBorderStyle FBorderStyle = bsSingle;
};

}  // namespace plat
