// The scrolling control and the scroll box: range from the children, the bars, scrolling by
// code, by the bars and by the wheel.

#include "StandardFixture.h"

#include "platform/controls/core/Messages.h"
#include "platform/controls/core/ScrollBarCodes.h"
#include "platform/controls/standard/TPanel.h"
#include "platform/controls/standard/TScrollBar.h"
#include "platform/controls/standard/TScrollingWinControl.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;

namespace {

// The width in pixels that the expectations give each scroll bar.
constexpr int kBarPx = 17;

class ScrollingWinControlTest : public StandardFixture {
protected:
    // The form is not shown here; tests that use the mouse show it themselves.
    ScrollingWinControlTest()
    {
        form->SetBounds(0, 0, 500, 400);
        box = AddControl<TScrollBox>(*form, Bounds(10, 10, 202, 152));
        box->SetBorderStyle(bsSingle);
    }

    // A panel at Bounds inside the box; the box measures again, as code moving a child must ask.
    TPanel* AddChild(TRect Bounds)
    {
        auto* child = AddControl<TPanel>(*box, Bounds);
        box->Realign();
        return child;
    }

    // The bar the user works on one side of the box.
    TScrollBar& BarControl(TScrollBarKind Kind) const
    {
        // The bars are looked up among the box's child controls by kind; EListError is thrown when
        // no such child exists.
        for (int i = 0; i < box->ControlCount(); ++i)
            if (auto* bar = dynamic_cast<TScrollBar*>(box->Controls(i)); bar && bar->GetKind() == Kind)
                return *bar;
        throw EListError("no bar");
    }

    TScrollBox* box = nullptr;
};

TEST_F(ScrollingWinControlTest, BarsShowForTheAxesTheChildrenOverflow)
{
    // The box's client area is 200 x 150 inside its single-line frame.
    struct Case {
        const char* name;
        TRect child;
        bool vert;
        bool horz;
        int rangeX;
        int rangeY;
    };
    // Range is the child's right and bottom edge: "both" gives 20+450 and 30+400. A 140-high child
    // fits in 150 but not in the 133 left under a bar (150-17); a 190-wide child likewise does not
    // fit in 183.
    const Case cases[] = {
        {"fits", Bounds(0, 0, 200, 150), false, false, 200, 150},
        {"too tall", Bounds(0, 0, 100, 400), true, false, 100, 400},
        {"too wide", Bounds(0, 0, 450, 100), false, true, 450, 100},
        {"both", Bounds(20, 30, 450, 400), true, true, 470, 430},
        // Fits alone, but not beside the bar the other axis needs.
        {"wide, then too tall for the bar below", Bounds(0, 0, 450, 140), true, true, 450, 140},
        {"tall, then too wide for the bar beside", Bounds(0, 0, 190, 400), true, true, 190, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPanel* child = AddChild(c.child);
        EXPECT_EQ(box->VertScrollBar().IsScrollBarVisible(), c.vert);
        EXPECT_EQ(box->HorzScrollBar().IsScrollBarVisible(), c.horz);
        EXPECT_EQ(box->HorzScrollBar().GetRange(), c.rangeX);
        EXPECT_EQ(box->VertScrollBar().GetRange(), c.rangeY);
        // Each bar shown takes 17 pixels from the other axis's client size.
        EXPECT_EQ(box->GetClientWidth(), 200 - (c.vert ? kBarPx : 0));
        EXPECT_EQ(box->GetClientHeight(), 150 - (c.horz ? kBarPx : 0));
        // Deleting the child and realigning must clear both bars, so every case starts from an
        // empty box.
        delete child;
        box->Realign();
        EXPECT_FALSE(box->VertScrollBar().IsScrollBarVisible());
        EXPECT_FALSE(box->HorzScrollBar().IsScrollBarVisible());
    }
}

TEST_F(ScrollingWinControlTest, BarComesAndGoesWithTheClientRoom)
{
    AddChild(Bounds(0, 0, 100, 300));
    EXPECT_TRUE(box->VertScrollBar().IsScrollBarVisible());
    // A height of 302 gives a 300-pixel client area, which holds the 300-high child exactly.
    box->SetHeight(302);
    EXPECT_FALSE(box->VertScrollBar().IsScrollBarVisible());
    EXPECT_EQ(box->GetClientWidth(), 200);
    // 250 leaves a 248-pixel client area, below 300.
    box->SetHeight(250);
    EXPECT_TRUE(box->VertScrollBar().IsScrollBarVisible());

    // A hidden bar never shows, and without AutoScroll nothing is measured.
    box->VertScrollBar().SetVisible(false);
    // Hiding the bar overrides the need for it.
    EXPECT_FALSE(box->VertScrollBar().IsScrollBarVisible());
    box->VertScrollBar().SetVisible(true);
    box->SetAutoScroll(false);
    EXPECT_FALSE(box->VertScrollBar().IsScrollBarVisible());
    // With AutoScroll off the range stays 0.
    EXPECT_EQ(box->VertScrollBar().GetRange(), 0);
}

TEST_F(ScrollingWinControlTest, PositionStaysInRangeAndMovesTheChildren)
{
    // The lower panel ends at 320 + 80 = 400, so the range is 400.
    TPanel* top = AddChild(Bounds(0, 0, 100, 300));
    TPanel* lower = AddChild(Bounds(0, 320, 100, 80));
    TControlScrollBar& bar = box->VertScrollBar();
    ASSERT_EQ(bar.GetRange(), 400);

    // A negative position is clamped to 0.
    bar.SetPosition(-5);
    EXPECT_EQ(bar.GetPosition(), 0);
    // Every child moves up by the position: the lower panel goes from 320 to 260.
    bar.SetPosition(60);
    EXPECT_EQ(top->GetTop(), -60);
    EXPECT_EQ(lower->GetTop(), 260);
    // The largest position is range minus client height: 400 - 150 = 250.
    bar.SetPosition(1000);
    EXPECT_EQ(bar.GetPosition(), 400 - 150) << "the last page shows the bottom";
    EXPECT_EQ(lower->GetTop() + lower->GetHeight(), 150);

    // Growing the box leaves nothing to scroll past: the children come back.
    box->SetHeight(402);
    // A 400-pixel client area holds the whole range, so the position clamps to 0.
    EXPECT_EQ(bar.GetPosition(), 0);
    EXPECT_EQ(top->GetTop(), 0);

    // ScrollBy moves the children by dx and dy: the lower panel goes from 320 to 327.
    box->ScrollBy(5, 7);
    EXPECT_EQ(top->GetLeft(), 5);
    EXPECT_EQ(top->GetTop(), 7);
    EXPECT_EQ(lower->GetTop(), 327);
}

TEST_F(ScrollingWinControlTest, ScrollRequestsAndThumbTracking)
{
    AddChild(Bounds(0, 0, 100, 1000));
    TControlScrollBar& bar = box->VertScrollBar();
    // One page is the client height, 150 here, since the 100-pixel-wide child needs no horizontal
    // bar.
    const int pagePx = box->GetClientHeight();
    struct Case {
        unsigned code;
        int thumb;
        bool tracking;
        int from;
        int to;
    };
    // One line is 8 pixels. PAGEUP from 100 by 150 clamps at 0. THUMBPOSITION takes the thumb
    // value; THUMBTRACK does so only while tracking.
    const Case cases[] = {
        {SB_LINEDOWN, 0, false, 100, 108},
        {SB_LINEUP, 0, false, 100, 92},
        {SB_PAGEDOWN, 0, false, 100, 100 + pagePx},
        {SB_PAGEUP, 0, false, 100, 0},
        {SB_TOP, 0, false, 100, 0},
        {SB_BOTTOM, 0, false, 100, 1000 - pagePx},
        {SB_THUMBPOSITION, 40, false, 100, 40},
        {SB_THUMBTRACK, 40, false, 100, 100},
        {SB_THUMBTRACK, 40, true, 100, 40},
        {SB_ENDSCROLL, 0, false, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code << " tracking " << c.tracking);
        // Tracking and position are set for each case, so the cases do not depend on each other.
        bar.SetTracking(c.tracking);
        bar.SetPosition(c.from);
        // MAKEWPARAM puts the code in the low word and the thumb in the high word.
        box->Perform(WM_VSCROLL, MAKEWPARAM(static_cast<int>(c.code), c.thumb), 0);
        EXPECT_EQ(bar.GetPosition(), c.to);
    }
}

TEST_F(ScrollingWinControlTest, TheBarsAnswerTheMouseAndTheWheelScrolls)
{
    TPanel* child = AddChild(Bounds(0, 0, 100, 1000));
    // The form is shown so that the bar widgets exist and take mouse input.
    form->Show();
    TControlScrollBar& bar = box->VertScrollBar();
    TScrollBar& widget = BarControl(sbVertical);
    // The vertical bar sits right of the client area and spans the full 150 pixels, as there is no
    // horizontal bar.
    EXPECT_EQ(widget.GetBoundsRect(), Rect(box->GetClientWidth(), 0, box->GetClientWidth() + kBarPx, 150));

    // The down arrow at the bottom of the bar.
    ui.Simulator().Click(widget, {kBarPx / 2, widget.GetHeight() - 5});
    // 5 pixels above the bar's bottom is the down arrow: one 8-pixel line moves the box, the child
    // and the widget alike.
    EXPECT_EQ(bar.GetPosition(), 8);
    EXPECT_EQ(child->GetTop(), -8);
    EXPECT_EQ(widget.GetPosition(), 8);

    // Dragging the thumb down: without tracking the children wait for the release.
    bar.SetPosition(0);
    const int x = kBarPx / 2;
    ui.Simulator().MouseMove(widget, {x, 25});
    // At position 0 the thumb lies near the top of the bar, so a press at y 25 takes the thumb.
    ui.Simulator().MouseDown(widget, {x, 25});
    ui.Simulator().MouseMove(widget, {x, 60});
    EXPECT_EQ(bar.GetPosition(), 0);
    EXPECT_EQ(child->GetTop(), 0);
    ui.Simulator().MouseUp(widget, {x, 60});
    // Whatever the drag to y 60 maps to, it becomes the reference for the tracking run.
    const int released = bar.GetPosition();
    EXPECT_GT(released, 0);
    EXPECT_EQ(child->GetTop(), -released);

    bar.SetTracking(true);
    bar.SetPosition(0);
    ui.Simulator().MouseMove(widget, {x, 25});
    ui.Simulator().MouseDown(widget, {x, 25});
    ui.Simulator().MouseMove(widget, {x, 60});
    // With tracking, the same drag sets the same position before the release.
    EXPECT_EQ(bar.GetPosition(), released) << "tracking moves with the thumb";
    EXPECT_EQ(child->GetTop(), -released);
    ui.Simulator().MouseUp(widget, {x, 60});
    EXPECT_EQ(bar.GetPosition(), released);
    EXPECT_FALSE(widget.Focused()) << "the bars leave the focus where it is";

    // The wheel reaches the focused control first and goes up to the box.
    box->SetFocus();
    bar.SetPosition(100);
    ui.Simulator().Wheel(*box, {50, 50}, -120);
    // The wheel value -120 is one notch: 3 lines of 8 pixels, so 100 + 24.
    EXPECT_EQ(bar.GetPosition(), 124) << "three lines a notch towards the user";
    ui.Simulator().Wheel(*box, {50, 50}, 240);
    // Two notches the other way: 124 - 48.
    EXPECT_EQ(bar.GetPosition(), 76);
}

TEST_F(ScrollingWinControlTest, ScrollInViewKeepsTheMargin)
{
    AddChild(Bounds(0, 0, 100, 1000));
    TPanel* target = AddChild(Bounds(0, 500, 100, 40));
    // 300 pixels high, taller than the 150-pixel client area.
    TPanel* tall = AddChild(Bounds(110, 700, 50, 300));
    TControlScrollBar& bar = box->VertScrollBar();
    bar.SetMargin(10);
    const int clientPx = box->GetClientHeight();

    // The target lies below the view, so the box scrolls until its bottom (540) plus the 10-pixel
    // margin meets the client bottom.
    box->ScrollInView(target);
    EXPECT_EQ(target->GetTop() + target->GetHeight() + 10, clientPx) << "from above: its bottom and margin at the bottom";
    box->ScrollInView(target);
    EXPECT_EQ(target->GetTop() + target->GetHeight() + 10, clientPx) << "in view: nothing moves";

    // At position 800 the target lies above the view.
    bar.SetPosition(800);
    box->ScrollInView(target);
    EXPECT_EQ(target->GetTop(), 10) << "from below: its top and margin at the top";

    bar.SetPosition(0);
    // When a control is too tall to fit, its top is placed at the margin.
    box->ScrollInView(tall);
    EXPECT_EQ(tall->GetTop(), 10) << "taller than the view: its top shows";
}

TEST_F(ScrollingWinControlTest, ScrollBoxFrame)
{
    EXPECT_TRUE(box->GetAutoScroll());
    EXPECT_EQ(box->GetClientRect(), Rect(0, 0, 200, 150));
    box->SetBorderStyle(bsNone);
    // Without a border the client area is the full 202x152.
    EXPECT_EQ(box->GetClientRect(), Rect(0, 0, 202, 152));
    AddChild(Bounds(0, 0, 100, 400));
    box->SetBorderStyle(bsSingle);
    // Restoring the border with a 400-high child brings the vertical bar, which takes 17 pixels of
    // width.
    EXPECT_EQ(box->GetClientRect(), Rect(0, 0, 200 - kBarPx, 150));
}

}  // namespace
