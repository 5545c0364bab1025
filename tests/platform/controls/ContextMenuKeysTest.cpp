// The context menu asked for from the keyboard: Shift+F10 and the menu key show a control's
// popup menu through the menu service at the control's top-left corner, as a right click shows
// it at the point, native fields included; a key a handler took asks for nothing.

#include "TestControls.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TMenuItem.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/controls/standard/TMemo.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace plat;
using namespace plat::testing;

namespace {

// The form sits at 50,50, so a client point and its screen point differ and the checked menu
// positions test the conversion.
class ContextMenuKeysTest : public ::testing::Test {
protected:
    ContextMenuKeysTest() { form->SetBounds(50, 50, 400, 300); }

    // Builds a popup menu owned by the form with one item; the item's caption tells whose menu the
    // service was asked to show.
    TPopupMenu* Menu(const std::string& Caption)
    {
        auto* menu = new TPopupMenu(form);
        auto* item = new TMenuItem(menu);
        item->SetCaption(Caption);
        menu->Items().Add(item);
        return menu;
    }

    UiTestEnvironment ui;
    TForm* form = new TForm(Application);
};

TEST_F(ContextMenuKeysTest, EveryWayOfAskingShowsTheControlsMenuThroughTheService)
{
    auto* control = AddControl<TLoggingControl>(*form, Bounds(20, 30, 100, 80));
    control->SetTabStop(true);
    auto* memo = new TMemo(form);
    memo->SetBounds(150, 30, 150, 80);
    memo->SetParent(form);
    // plain has no popup menu, so every way of asking must leave the service's shown list
    // unchanged.
    auto* plain = AddControl<TLoggingControl>(*form, Bounds(20, 150, 100, 80));
    plain->SetTabStop(true);
    control->SetPopupMenu(Menu("control"));
    memo->SetPopupMenu(Menu("memo"));
    form->Show();

    // The right click carries its own client point 7,9. The two key requests ignore their argument
    // and go to whichever control holds the focus.
    const std::function<void(TWinControl&)> rightClick = [&](TWinControl& Target) {
        ui.Simulator().Click(Target, {7, 9}, mbRight);
    };
    const std::function<void(TWinControl&)> shiftF10 = [&](TWinControl&) {
        ui.Simulator().KeyPress(VK_F10, TShiftState{ssShift});
    };
    const std::function<void(TWinControl&)> menuKey = [&](TWinControl&) { ui.Simulator().KeyPress(VK_APPS); };
    const struct {
        const char* Name;
        TWinControl* Target;
        // Held by reference to the named lambdas above, which outlive the Cases array.
        const std::function<void(TWinControl&)>& Ask;
        const char* Shown;
        TPoint ClientPos;
    } Cases[] = {
        {"right click", control, rightClick, "control", {7, 9}},
        {"Shift+F10", control, shiftF10, "control", {0, 0}},
        {"menu key", control, menuKey, "control", {0, 0}},
        {"right click in the memo", memo, rightClick, "memo", {7, 9}},
        {"Shift+F10 in the memo", memo, shiftF10, "memo", {0, 0}},
        {"menu key in the memo", memo, menuKey, "memo", {0, 0}},
        {"right click without a menu", plain, rightClick, "", {}},
        {"Shift+F10 without a menu", plain, shiftF10, "", {}},
        {"menu key without a menu", plain, menuKey, "", {}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        ui.Clock().Advance(1000);
        // Focus goes to the target first, because Shift+F10 and the menu key reach only the
        // focused control.
        C.Target->SetFocus();
        // The shown list keeps growing across cases, so each case compares against its own size
        // before the request, not against zero.
        const std::size_t before = ui.Menus().Shown().size();
        C.Ask(*C.Target);
        const auto& shown = ui.Menus().Shown();
        // An empty Shown string marks a case that expects no menu.
        if (*C.Shown == '\0') {
            EXPECT_EQ(shown.size(), before);
            continue;
        }
        ASSERT_EQ(shown.size(), before + 1) << "one menu";
        EXPECT_EQ(shown.back().Items.at(0).Caption, C.Shown);
        // A key request places the menu at the control's client 0,0 and a right click at the
        // clicked point, both converted to screen coordinates.
        EXPECT_EQ(shown.back().ScreenPos, C.Target->ClientToScreen(C.ClientPos));
    }
}

TEST_F(ContextMenuKeysTest, AKeyAHandlerTookAsksForNoMenu)
{
    auto* control = AddControl<TLoggingControl>(*form, Bounds(20, 30, 100, 80));
    control->SetTabStop(true);
    control->SetPopupMenu(Menu("control"));
    // Both handlers zero the key, which marks it as taken, on key down and on key up.
    control->OnKeyDown = [](TObject*, unsigned& Key, TShiftState) { Key = 0; };
    control->OnKeyUp = [](TObject*, unsigned& Key, TShiftState) { Key = 0; };
    form->Show();
    control->SetFocus();

    ui.Simulator().KeyPress(VK_F10, TShiftState{ssShift});
    ui.Simulator().KeyPress(VK_APPS);
    // Plain F10 is included as well; with every key taken, none of the three reaches the menu
    // service.
    ui.Simulator().KeyPress(VK_F10);
    EXPECT_TRUE(ui.Menus().Shown().empty());
}

}  // namespace
