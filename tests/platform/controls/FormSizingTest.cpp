// Sizing a borderless form by its bottom-right corner: where its hit test names the corner, or
// through a grip that hands the press to the form; Constraints hold on every way of sizing.

#include "TestControls.h"

#include "platform/controls/core/TSizeConstraints.h"
#include "platform/controls/forms/TApplication.h"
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

    void Dispatch(TMessage& Message) override
    {
        switch (Message.Msg) {
        case WM_NCHITTEST: {
            const TPoint pos = ScreenToClient({GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
            const bool corner = pos.X >= GetClientWidth() - 10 && pos.Y >= GetClientHeight() - 10;
            Message.Result = corner ? HTBOTTOMRIGHT : HTCLIENT;
            return;
        }
        case WM_SIZING: {
            auto& rect = *reinterpret_cast<TRect*>(Message.LParam);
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
    std::function<void(TRect&)> Adjust;
};

class FormSizingTest : public ::testing::Test {
protected:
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

    EXPECT_THAT(form->Proposed, ElementsAre(Rect(100, 100, 320, 260), Rect(100, 100, 340, 280)))
        << "in screen coordinates, from the rectangle the drag started with";
    EXPECT_EQ(form->GetBoundsRect(), Bounds(100, 100, 240, 180));
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_TRUE(log.Entries().empty()) << "the press was the frame's, not the form's";

    // Moves after the release size nothing; a press inside is the form's own.
    ui.Simulator().MouseMove(*form, {20, 20});
    ui.Simulator().Click(*form, {20, 20});
    EXPECT_EQ(form->Proposed.size(), 2u);
    EXPECT_THAT(log.Entries(), ElementsAre("form press"));
}

TEST_F(FormSizingTest, WhatTheSizingHandlerChangesIsApplied)
{
    // Whole steps of 25 pixels, and never narrower than 150.
    form->Adjust = [](TRect& rect) {
        rect.Right = rect.Left + std::max(rect.Width() / 25 * 25, 150);
    };
    ui.Simulator().Drag(*form, {195, 145}, {235, 155}, 2);
    EXPECT_EQ(form->GetWidth(), 225);
    EXPECT_EQ(form->GetHeight(), 160);

    // The corner stops at the top-left one.
    ui.Simulator().Drag(*form, {220, 155}, {20, -100}, 1);
    EXPECT_EQ(form->Proposed.back(), Rect(100, 100, 125, 100));
    EXPECT_EQ(form->GetBoundsRect(), Bounds(100, 100, 150, 0));
}

TEST_F(FormSizingTest, ConstraintsHoldWhileTheCornerFollowsThePointer)
{
    form->Constraints().SetMaxWidth(230);
    form->Constraints().SetMinHeight(120);
    ui.Simulator().MouseMove(*form, {195, 145});
    ui.Simulator().MouseDown(*form, {195, 145});
    ui.Simulator().MouseMove(*form, {275, 95});
    EXPECT_EQ(form->GetBoundsRect(), Bounds(100, 100, 230, 120));
    // Back from beyond the limits, the size follows the pointer again at once.
    ui.Simulator().MouseMove(*form, {185, 165});
    EXPECT_EQ(form->GetBoundsRect(), Bounds(100, 100, 190, 170));
    ui.Simulator().MouseUp(*form, {185, 165});
}

TEST_F(FormSizingTest, AGripStartsTheSameDragByHandingThePressToTheForm)
{
    auto* grip = AddControl<TLoggingControl>(*form, Bounds(180, 130, 20, 20));
    grip->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        form->Perform(WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, PointToLParam(grip->ClientToScreen({x, y})));
    };
    ui.Simulator().Drag(*grip, {10, 10}, {40, 30}, 2);
    EXPECT_THAT(form->Proposed, ElementsAre(Rect(100, 100, 315, 260), Rect(100, 100, 330, 270)));
    EXPECT_EQ(form->GetBoundsRect(), Bounds(100, 100, 230, 170));
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(FormSizingTest, LosingTheCaptureEndsTheDrag)
{
    auto* other = AddControl<TLoggingControl>(*form, Bounds(0, 0, 20, 20));
    ui.Simulator().MouseMove(*form, {195, 145});
    ui.Simulator().MouseDown(*form, {195, 145});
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
    limits.OnChange = log.Notify("change");

    struct Case {
        const char* name;
        std::function<void()> set;
        TRect expected;
        std::vector<int> limits;  // min width, min height, max width, max height
    };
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
