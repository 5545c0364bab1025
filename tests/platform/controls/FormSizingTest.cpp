// Sizing a borderless form by an edge or a corner: where its hit test names it, or through a grip
// that hands the press to the form; Constraints hold on every way of sizing, and Escape puts the
// size back.

#include "TestControls.h"

#include "platform/controls/core/TSizeConstraints.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// A popup-like form: the last 10 pixels of both edges are its sizing corner. It records the
// rectangle each WM_SIZING proposed, and Adjust may change it.
class TCornerForm : public TForm {
public:
    using TForm::TForm;

    // Handles the hit test and WM_SIZING itself and passes every other message to TForm::Dispatch,
    // so neither of those two messages reaches the base class.
    void Dispatch(TMessage& Message) override
    {
        switch (Message.Msg) {
        case WM_NCHITTEST: {
            // LParam carries the pointer in screen coordinates. For the borderless 200 x 150 form
            // at (100, 100), screen (295, 245) becomes client (195, 145), which lies in the corner
            // because 195 >= 190 and 145 >= 140.
            const TPoint pos = ScreenToClient({GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
            const bool corner = pos.X >= GetClientWidth() - 10 && pos.Y >= GetClientHeight() - 10;
            Message.Result = corner ? HTBOTTOMRIGHT : HTCLIENT;
            return;
        }
        case WM_SIZING: {
            // LParam points at the proposed rectangle. Proposed keeps it as it was proposed,
            // before Adjust runs, and whatever Adjust writes through this reference is what the
            // form takes.
            auto& rect = *reinterpret_cast<TRect*>(Message.LParam);
            // The hit test answers only HTBOTTOMRIGHT, so each WM_SIZING here must carry
            // WMSZ_BOTTOMRIGHT.
            EXPECT_EQ(Message.WParam, WMSZ_BOTTOMRIGHT);
            Proposed.push_back(rect);
            if (Adjust)
                Adjust(rect);
            return;
        }
        default:
            TForm::Dispatch(Message);
        }
    }

    std::vector<TRect> Proposed;
    // Empty by default, so the proposed rectangle is used unchanged.
    std::function<void(TRect&)> Adjust;
};

// A form whose 10-pixel frame strip answers Edge to the hit test; it records the WM_SIZING codes.
class TEdgeForm : public TForm {
public:
    using TForm::TForm;

    void Dispatch(TMessage& Message) override
    {
        switch (Message.Msg) {
        case WM_NCHITTEST: {
            const TPoint pos = ScreenToClient({GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
            // Inside means at least 10 pixels from every edge. The whole frame strip answers the
            // one code in Edge, so a case picks the edge it drags by setting Edge, not by where it
            // presses.
            const bool inside =
                pos.X >= 10 && pos.Y >= 10 && pos.X < GetClientWidth() - 10 && pos.Y < GetClientHeight() - 10;
            Message.Result = inside ? HTCLIENT : Edge;
            return;
        }
        case WM_SIZING:
            // Returns without touching the rectangle, so only the sizing loop's own clamping and
            // the constraints apply.
            Codes.push_back(static_cast<unsigned>(Message.WParam));
            return;
        default:
            TForm::Dispatch(Message);
        }
    }

    // Set by each case before its drag.
    int Edge = HTBOTTOMRIGHT;
    std::vector<unsigned> Codes;
};

class FormSizingTest : public ::testing::Test {
protected:
    // A borderless form has no frame of its own, so only the form's hit test can start sizing.
    // OnMouseDown logs only a press the form itself receives, which tells a frame press from a
    // client press.
    FormSizingTest()
    {
        form->SetBorderStyle(bsNone);
        form->SetBounds(100, 100, 200, 150);
        form->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { log.Add("form press"); };
        form->Show();
    }

    UiTestEnvironment ui;
    EventLog log;
    TCornerForm* form = new TCornerForm(Application);
};

TEST_F(FormSizingTest, DraggingTheCornerProposesEachStepAndTakesTheRectangleTheFormLeaves)
{
    ui.Simulator().MouseMove(*form, {195, 145});
    ui.Simulator().MouseDown(*form, {195, 145});
    EXPECT_EQ(GetCaptureControl(), form) << "the drag holds the layer's capture";
    for (const TPoint to : {TPoint{215, 155}, TPoint{235, 175}})
        ui.Simulator().MouseMove(*form, to);
    ui.Simulator().MouseUp(*form, {235, 175});

    // The press at form point (195, 145) is screen (295, 245). The move to (215, 155) is 20 right
    // and 10 down, so the bottom right of 300, 250 becomes 320, 260. The second step adds 40 and
    // 30, giving 340, 280.
    EXPECT_THAT(form->Proposed, ElementsAre(Rect(100, 100, 320, 260), Rect(100, 100, 340, 280)))
        << "in screen coordinates, from the rectangle the drag started with";
    // Bounds takes a width and a height: 240 x 180 is the last proposal.
    EXPECT_EQ(form->GetBoundsRect(), Bounds(100, 100, 240, 180));
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_TRUE(log.Entries().empty()) << "the press was the frame's, not the form's";

    // Moves after the release size nothing; a press inside is the form's own.
    ui.Simulator().MouseMove(*form, {20, 20});
    // (20, 20) answers HTCLIENT, so this press goes to OnMouseDown and no WM_SIZING follows.
    ui.Simulator().Click(*form, {20, 20});
    EXPECT_EQ(form->Proposed.size(), 2u);
    EXPECT_THAT(log.Entries(), ElementsAre("form press"));
}

TEST_F(FormSizingTest, WhatTheSizingHandlerChangesIsApplied)
{
    // Whole steps of 25 pixels, and never narrower than 150.
    form->Adjust = [](TRect& rect) {
        // For the first drag the last proposal is 240 wide: 240 / 25 * 25 = 225, which is above
        // 150, so the width becomes 225. The height, 150 + 10 = 160, is left alone.
        rect.Right = rect.Left + std::max(rect.Width() / 25 * 25, 150);
    };
    ui.Simulator().Drag(*form, {195, 145}, {235, 155}, 2);
    EXPECT_EQ(form->GetWidth(), 225);
    EXPECT_EQ(form->GetHeight(), 160);

    // The corner stops at the top-left one.
    ui.Simulator().Drag(*form, {220, 155}, {20, -100}, 1);
    // The form is now 225 x 160, so the press at (220, 155) is in its corner. Moving by (-200,
    // -255) would put the bottom at 260 - 255 = 5, above the top, so it stops at 100. The right,
    // 325 - 200 = 125, stays right of the left edge. This is the rectangle before Adjust widens 25
    // to 150.
    EXPECT_EQ(form->Proposed.back(), Rect(100, 100, 125, 100));
    // Adjust sets the width to 150 but not the height, which the clamp left at 0.
    EXPECT_EQ(form->GetBoundsRect(), Bounds(100, 100, 150, 0));
}

TEST_F(FormSizingTest, ConstraintsHoldWhileTheCornerFollowsThePointer)
{
    form->Constraints().SetMaxWidth(230);
    form->Constraints().SetMinHeight(120);
    ui.Simulator().MouseMove(*form, {195, 145});
    ui.Simulator().MouseDown(*form, {195, 145});
    // (275, 95) is 80 right and 50 up, asking for 280 x 100. That is held at the maximum width 230
    // and the minimum height 120.
    ui.Simulator().MouseMove(*form, {275, 95});
    EXPECT_EQ(form->GetBoundsRect(), Bounds(100, 100, 230, 120));
    // Back from beyond the limits, the size follows the pointer again at once.
    ui.Simulator().MouseMove(*form, {185, 165});
    // (185, 165) is 10 left and 20 down from the press, giving 190 x 170, inside both limits. The
    // size comes from the pointer's offset from the press, not from the size that was held.
    EXPECT_EQ(form->GetBoundsRect(), Bounds(100, 100, 190, 170));
    ui.Simulator().MouseUp(*form, {185, 165});
}

TEST_F(FormSizingTest, AGripStartsTheSameDragByHandingThePressToTheForm)
{
    // The grip covers form points (180, 130) to (200, 150), over the sizing corner, so presses
    // there reach the grip rather than the form's hit test.
    auto* grip = AddControl<TLoggingControl>(*form, Bounds(180, 130, 20, 20));
    grip->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        // The grip's client point is turned into screen coordinates, which WM_NCLBUTTONDOWN takes.
        // HTBOTTOMRIGHT makes the form run the same drag as a press on its corner.
        form->Perform(WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, PointToLParam(grip->ClientToScreen({x, y})));
    };
    ui.Simulator().Drag(*grip, {10, 10}, {40, 30}, 2);
    // The drag goes 30 right and 20 down in two steps, (15, 10) then (30, 20), applied to the
    // bottom right of 300, 250.
    EXPECT_THAT(form->Proposed, ElementsAre(Rect(100, 100, 315, 260), Rect(100, 100, 330, 270)));
    EXPECT_EQ(form->GetBoundsRect(), Bounds(100, 100, 230, 170));
    // The capture the drag took is released when the grip is released too.
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST(FormEdgeSizingTest, EachEdgeAndCornerMovesItselfAndLeavesTheFacingOnesInPlace)
{
    UiTestEnvironment ui;
    auto* form = new TEdgeForm(Application);
    form->SetBorderStyle(bsNone);
    form->Show();
    struct Case {
        const char* Name;
        int Edge;
        unsigned Code;
        TPoint Press;  // in the 200 x 150 form at (100, 100)
        TPoint By;
        TSize Minimum;
        TRect Expected;
    };
    // Left and top moves shift the origin and change the size by the opposite amount: top left by
    // (20, 10) gives left 120, top 110 and 180 x 140. With a 150 x 120 minimum, the same corner
    // moved by (100, 100) stops at the bottom right 300, 250 minus the minimum, so left 150 and
    // top 130. A left edge dragged past the right one stops on it at width 0.
    const Case cases[] = {
        {"left", HTLEFT, WMSZ_LEFT, {5, 75}, {-20, 30}, {}, Bounds(80, 100, 220, 150)},
        {"right", HTRIGHT, WMSZ_RIGHT, {195, 75}, {20, 30}, {}, Bounds(100, 100, 220, 150)},
        {"top", HTTOP, WMSZ_TOP, {100, 5}, {30, -20}, {}, Bounds(100, 80, 200, 170)},
        {"bottom", HTBOTTOM, WMSZ_BOTTOM, {100, 145}, {30, 20}, {}, Bounds(100, 100, 200, 170)},
        {"top left", HTTOPLEFT, WMSZ_TOPLEFT, {5, 5}, {20, 10}, {}, Bounds(120, 110, 180, 140)},
        {"top right", HTTOPRIGHT, WMSZ_TOPRIGHT, {195, 5}, {20, 10}, {}, Bounds(100, 110, 220, 140)},
        {"bottom left", HTBOTTOMLEFT, WMSZ_BOTTOMLEFT, {5, 145}, {-20, 10}, {}, Bounds(80, 100, 220, 160)},
        {"bottom right", HTBOTTOMRIGHT, WMSZ_BOTTOMRIGHT, {195, 145}, {20, 10}, {}, Bounds(100, 100, 220, 160)},
        {"top left held by the minimum: the bottom right stays", HTTOPLEFT, WMSZ_TOPLEFT, {5, 5}, {100, 100},
         {150, 120}, Bounds(150, 130, 150, 120)},
        {"left past the right edge", HTLEFT, WMSZ_LEFT, {5, 75}, {300, 0}, {}, Bounds(300, 100, 0, 150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        form->SetBounds(100, 100, 200, 150);
        // A zero Minimum, from the empty braces, sets no limit, so the limits from the case before
        // are cleared.
        form->Constraints().SetMinWidth(c.Minimum.cx);
        form->Constraints().SetMinHeight(c.Minimum.cy);
        form->Edge = c.Edge;
        form->Codes.clear();
        // One step: the simulator's points are the form's, which moves with its left and top
        // edges.
        ui.Simulator().Drag(*form, c.Press, {c.Press.X + c.By.X, c.Press.Y + c.By.Y}, 1);
        EXPECT_EQ(form->GetBoundsRect(), c.Expected);
        // Asserted so that back() is never read from an empty vector.
        ASSERT_FALSE(form->Codes.empty());
        EXPECT_EQ(form->Codes.back(), c.Code);
        // Each one-step drag must give its capture back before the next case starts.
        EXPECT_EQ(GetCaptureControl(), nullptr);
    }
}

TEST_F(FormSizingTest, EscapePutsTheSizeBackAndEndsTheDragWithoutReachingTheFocusedControl)
{
    // The focused edit shows that the Escape goes to the drag rather than to the focused control.
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(10, 10, 100, 21);
    edit->OnKeyDown = [this](TObject*, unsigned&, TShiftState) { log.Add("edit key"); };
    edit->SetFocus();
    ui.Simulator().MouseMove(*form, {195, 145});
    ui.Simulator().MouseDown(*form, {195, 145});
    ui.Simulator().MouseMove(*form, {235, 175});
    // The restore check below proves nothing unless the drag really changed the size to 240 x 180
    // first.
    ASSERT_EQ(form->GetBoundsRect(), Bounds(100, 100, 240, 180));
    ui.Simulator().KeyDown(VK_ESCAPE);

    EXPECT_EQ(form->GetBoundsRect(), Bounds(100, 100, 200, 150));
    EXPECT_FALSE(form->Sizing());
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_TRUE(log.Entries().empty()) << "the drag took the key";
    const std::size_t steps = form->Proposed.size();
    // The drag ended with Escape, so this move and release must neither resize the form nor add a
    // proposal.
    ui.Simulator().MouseMove(*form, {255, 195});
    ui.Simulator().MouseUp(*form, {255, 195});
    EXPECT_EQ(form->GetBoundsRect(), Bounds(100, 100, 200, 150)) << "the drag is over";
    EXPECT_EQ(form->Proposed.size(), steps);
}

TEST_F(FormSizingTest, LosingTheCaptureEndsTheDrag)
{
    auto* other = AddControl<TLoggingControl>(*form, Bounds(0, 0, 20, 20));
    ui.Simulator().MouseMove(*form, {195, 145});
    ui.Simulator().MouseDown(*form, {195, 145});
    // Capture passes to another control and is then released, so the form loses it before any
    // move. The moves and the release after that must size nothing.
    SetCaptureControl(other);
    ReleaseCapture();
    ui.Simulator().MouseMove(*form, {235, 175});
    ui.Simulator().MouseUp(*form, {235, 175});
    EXPECT_TRUE(form->Proposed.empty());
    EXPECT_EQ(form->GetBoundsRect(), Bounds(100, 100, 200, 150));
}

// Limits of a control's size: 0 is none, they never cross, every SetBounds and every change of
// them keeps the size within.
TEST(SizeConstraintsTest, EverySizingKeepsWithinTheLimits)
{
    UiTestEnvironment ui;
    EventLog log;
    auto* form = new TForm(Application);
    auto* control = AddControl<TLoggingControl>(*form, Bounds(10, 20, 100, 50));
    TSizeConstraints& limits = control->Constraints();
    // Notify logs each limit change. The final check expects one entry per limit setter call and
    // none for SetBounds or SetHeight.
    limits.OnChange = log.Notify("change");

    struct Case {
        const char* name;
        std::function<void()> set;
        TRect expected;
        std::vector<int> limits;  // min width, min height, max width, max height
    };
    // The cases run in order on one control, each from the state the one before left. SetBounds(5,
    // 6, 30, 40) gets width 120 from the minimum, and SetMaxWidth(80) then lowers both the width
    // and the minimum width to 80.
    const Case cases[] = {
        {"a minimum grows the present size at once", [&] { limits.SetMinWidth(120); }, Bounds(10, 20, 120, 50),
         {120, 0, 0, 0}},
        {"SetBounds below the minimum", [&] { control->SetBounds(5, 6, 30, 40); }, Bounds(5, 6, 120, 40),
         {120, 0, 0, 0}},
        {"a maximum below the minimum takes it down", [&] { limits.SetMaxWidth(80); }, Bounds(5, 6, 80, 40),
         {80, 0, 80, 0}},
        {"a maximum above the size", [&] { limits.SetMaxHeight(60); }, Bounds(5, 6, 80, 40), {80, 0, 80, 60}},
        {"a minimum above the maximum takes it up", [&] { limits.SetMinHeight(70); }, Bounds(5, 6, 80, 70),
         {80, 70, 80, 70}},
        {"no maximum any more", [&] { limits.SetMaxHeight(0); }, Bounds(5, 6, 80, 70), {80, 70, 80, 0}},
        {"SetBounds above it then stands", [&] { control->SetHeight(300); }, Bounds(5, 6, 80, 300),
         {80, 70, 80, 0}},
        {"negative counts as no limit", [&] { limits.SetMinWidth(-5); }, Bounds(5, 6, 80, 300), {0, 70, 80, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        EXPECT_EQ(control->GetBoundsRect(), c.expected);
        EXPECT_THAT((std::vector<int>{limits.GetMinWidth(), limits.GetMinHeight(), limits.GetMaxWidth(),
                                      limits.GetMaxHeight()}),
                    ElementsAreArray(c.limits));
    }
    EXPECT_EQ(log.Entries().size(), 6u) << "one change for each limit set";
}

}  // namespace
