/*
 * Tests of the popup form itself: the window styles it asks for when created, how it answers
 * non-client hit tests near its edges under two sizeable flags, and what happens when it loses
 * activation. The tests run on the memo drop-down fixture. That fixture provides dropDown on form,
 * a control named other that takes activation away when clicked, and Popup(), the drop-down's own
 * popup form. TProbeForm makes the protected CreateParams callable, so the styles can be read
 * without showing a window.
 */
#include "dropdowns/base/TDropDownForm.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TButton.h"
#include "platform/system/TickCount.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/dropdowns/base/MemoDropDownFixture.h"

#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using namespace skelda::dropdowns;
using skelda::dropdowns::testing::MemoDropDownFixture;

namespace {

// Shows the creation parameters the popup asks for.
class TProbeForm : public TDropDownForm {
public:
    using TDropDownForm::TDropDownForm;
    // Fills a fresh TCreateParams through the protected CreateParams, so each call reflects the
    // probe's current shadow flag and linked drop-down.
    TCreateParams Params() const
    {
        TCreateParams params;
        CreateParams(params);
        return params;
    }
};

using DropDownFormTest = MemoDropDownFixture;

TEST_F(DropDownFormTest, ThePopupIsATopmostToolWindowOwnedByTheDropDownsForm)
{
    // SetVezDropDown links the probe to the fixture's drop-down; the WndParent check below expects
    // that drop-down's form as the popup's owner window.
    auto* probe = new TProbeForm(dropDown);
    probe->SetVezDropDown(dropDown);
    // Both shadow settings are tried, so the style and owner checks must hold either way, and only
    // the class style's drop-shadow bit follows the flag.
    for (const bool shadow : {true, false}) {
        probe->SetShadow(shadow);
        const TCreateParams params = probe->Params();
        // Masking four styles shows a bare WS_POPUP with no child bit, caption or thick frame, so
        // any sizing comes from the hit-test answers tested next.
        EXPECT_EQ(params.Style & (WS_POPUP | WS_CHILD | WS_CAPTION | WS_THICKFRAME),
                  static_cast<std::uint32_t>(WS_POPUP));
        EXPECT_EQ(params.ExStyle & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST),
                  static_cast<std::uint32_t>(WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
        EXPECT_EQ(params.WndParent, form);
        EXPECT_EQ((params.WindowClassStyle & CS_DROPSHADOW) != 0, shadow);
    }
    // Unlinking the drop-down leaves the probe with no owner window.
    probe->SetVezDropDown(nullptr);
    EXPECT_EQ(probe->Params().WndParent, nullptr) << "without a drop-down it has no owner";
}

TEST_F(DropDownFormTest, TheEdgesAndCornersOfASizeablePopupAnswerAsSizingBorders)
{
    dropDown->ShowDropDown();
    ASSERT_TRUE(Popup().GetVisible());
    // The cases are given relative to the shown popup's size, so w and h are read only after
    // ShowDropDown.
    const int w = Popup().GetWidth();
    const int h = Popup().GetHeight();
    // Only when both flags are true does any point answer other than HTCLIENT. The bottom-right
    // zone reaches 9 pixels in: w - 9 is still the corner, while w - 10 is only the bottom edge.
    // The other edges and corners reach 4 pixels: offsets 0 to 3 from an edge count, but offset 4
    // does not, so {4, 3} is the top edge and {5, 5} the client.
    struct Case {
        bool Sizeable;
        bool DropDownSizeable;
        TPoint Client;
        int HitTest;
    } const cases[] = {
        // The bottom-right corner is as large as the footer's grip.
        {true, true, {w - 1, h - 1}, HTBOTTOMRIGHT},
        {true, true, {w - 9, h - 9}, HTBOTTOMRIGHT},
        {true, true, {w - 10, h - 1}, HTBOTTOM},
        {true, true, {w - 1, h - 10}, HTRIGHT},
        {true, true, {w - 10, h - 5}, HTCLIENT},
        {true, true, {0, 0}, HTTOPLEFT},
        {true, true, {3, 3}, HTTOPLEFT},
        {true, true, {4, 3}, HTTOP},
        {true, true, {w / 2, 0}, HTTOP},
        {true, true, {w - 1, 3}, HTTOPRIGHT},
        {true, true, {0, h - 1}, HTBOTTOMLEFT},
        {true, true, {3, h / 2}, HTLEFT},
        {true, true, {w - 4, h / 2}, HTRIGHT},
        {true, true, {w / 2, h - 4}, HTBOTTOM},
        {true, true, {5, 5}, HTCLIENT},
        {true, true, {w / 2, h / 2}, HTCLIENT},
        {false, true, {w - 1, h - 1}, HTCLIENT},
        {false, true, {0, 0}, HTCLIENT},
        {true, false, {w - 1, h - 1}, HTCLIENT},
        {true, false, {3, h / 2}, HTCLIENT},
    };
    for (const Case& c : cases) {
        // The trace names the point and whichever flag is off, so a failing row can be found among
        // the twenty.
        SCOPED_TRACE(std::to_string(c.Client.X) + "," + std::to_string(c.Client.Y) + (c.Sizeable ? "" : " form fixed") +
                     (c.DropDownSizeable ? "" : " drop-down fixed"));
        Popup().SetSizeable(c.Sizeable);
        dropDown->SetDropDownSizeable(c.DropDownSizeable);
        // WM_NCHITTEST carries screen coordinates, so the client point is converted before it is
        // packed into lParam.
        const TPoint screen = Popup().ClientToScreen(c.Client);
        EXPECT_EQ(Popup().Perform(WM_NCHITTEST, 0, PointToLParam(screen)), c.HitTest);
    }
    // The popup also asks for arrow keys and all other keys, so dialog navigation does not take
    // them away from it.
    EXPECT_EQ(Popup().Perform(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_WANTALLKEYS));
}

TEST_F(DropDownFormTest, LosingTheActivationClosesThePopupAndRemembersWhenUnlessBlocked)
{
    dropDown->ShowDropDown();
    // With activation blocked, a click elsewhere neither closes the popup nor records a
    // deactivation.
    Popup().SetBlockActivate(true);
    ui.Simulator().Click(*other, {5, 5});
    EXPECT_TRUE(dropDown->GetDroppedDown()) << "kinds block it around their own modal work";
    EXPECT_FALSE(Popup().HasDeActivated());

    Popup().SetBlockActivate(false);
    dropDown->HideDropDown(true);
    // The clock moves on between closing and reopening and again before the click, so the press
    // time read next is a tick of its own.
    ui.Clock().Advance(1000);
    dropDown->ShowDropDown();
    ui.Clock().Advance(40);
    const std::uint32_t pressMs = TickCountMs();
    ui.Simulator().Click(*other, {5, 5});
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_TRUE(Popup().HasDeActivated());
    // The deactivation time recorded is the tick count at the click that took activation away.
    EXPECT_EQ(Popup().GetDeActivateTime(), pressMs);
}

TEST_F(DropDownFormTest, APopupWithoutADropDownHidesItselfOnDeactivation)
{
    // A bare TDropDownForm with no drop-down linked still hides itself when a click activates
    // another window.
    auto* popup = CreateForm<TDropDownForm>(Application);
    popup->SetBounds(300, 300, 100, 80);
    popup->Show();
    ASSERT_TRUE(popup->GetVisible());
    ui.Simulator().Click(*other, {5, 5});
    EXPECT_FALSE(popup->GetVisible());
}

}  // namespace
