// Popup menus on controls: a right click (or the menu key) pops up the control's menu, else its
// parent's.

#include "TestControls.h"

#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TMenuItem.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

using namespace plat;
using namespace plat::testing;

namespace {

class PopupMenuTest : public ::testing::Test {
protected:
    // A menu owned by the form with one item, Caption, whose click is logged.
    TPopupMenu* Menu(const std::string& Caption)
    {
        // The menu is owned by the form, and its one item logs "<Caption> clicked" when run.
        auto* menu = new TPopupMenu(form);
        auto* item = new TMenuItem(menu);
        item->SetCaption(Caption);
        item->OnClick = log.Notify(Caption + " clicked");
        menu->Items().Add(item);
        return menu;
    }
    // The caption of the one item of the menu shown last, or "" when none was shown.
    std::string LastShown()
    {
        const auto& shown = ui.Menus().Shown();
        // The first item's caption of the last menu shown; with nothing shown it returns "", which
        // the table cases use to mean no menu.
        return shown.empty() ? std::string() : shown.back().Items.at(0).Caption;
    }

    UiTestEnvironment ui;
    EventLog log;
    TForm* form = new TForm(Application);
};

TEST_F(PopupMenuTest, ARightClickShowsTheMenuAtThePointAndRunsTheChosenItem)
{
    form->SetBounds(0, 0, 300, 200);
    auto* control = AddControl<TLoggingControl>(*form, Bounds(20, 30, 100, 80));
    TPopupMenu* menu = Menu("Copy");
    control->SetPopupMenu(menu);
    form->Show();
    // The choice is set before the press, so that the menu the press shows runs Copy at once, as
    // the log check right after MouseDown shows.
    ui.Menus().Choose("Copy");

    ui.Simulator().MouseMove(*control, {15, 25});
    ui.Simulator().MouseDown(*control, {15, 25}, mbRight);
    ASSERT_EQ(ui.Menus().Shown().size(), 1u);
    // The menu appears at the pressed client point 15,25, mapped to the screen.
    EXPECT_EQ(ui.Menus().Shown()[0].ScreenPos, control->ClientToScreen({15, 25}));
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"Copy clicked"});
    EXPECT_EQ(menu->GetPopupComponent(), control);
    // The right press would capture the mouse; when the menu shows, no control may hold the
    // capture.
    EXPECT_EQ(GetCaptureControl(), nullptr) << "the press's capture ends when the menu takes the mouse";
    ui.Simulator().MouseUp(*control, {15, 25}, mbRight);

    // LParam -1,-1 is the keyboard form of WM_CONTEXTMENU; with no point given, the menu appears
    // at the control's client origin.
    control->Perform(WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1));
    ASSERT_EQ(ui.Menus().Shown().size(), 2u);
    EXPECT_EQ(ui.Menus().Shown()[1].ScreenPos, control->ClientToScreen({0, 0})) << "from the menu key";
}

TEST_F(PopupMenuTest, AControlWithoutAMenuShowsTheNearestParentsMenu)
{
    form->SetBounds(0, 0, 400, 300);
    auto* panel = AddControl<TLoggingControl>(*form, Bounds(0, 0, 300, 200));
    auto* inner = AddControl<TLoggingControl>(*panel, Bounds(10, 10, 80, 80));
    auto* graphic = AddControl<TLoggingGraphic>(*panel, Bounds(100, 10, 50, 50));
    auto* plainGraphic = AddControl<TLoggingGraphic>(*panel, Bounds(100, 100, 50, 50));
    auto* outside = AddControl<TLoggingControl>(*form, Bounds(310, 10, 50, 50));
    panel->SetPopupMenu(Menu("panel"));
    graphic->SetPopupMenu(Menu("graphic"));
    form->Show();

    // Inner and plainGraphic have no menu and fall back to the panel's; outside has no menu, and
    // neither does the form, so nothing shows.
    const struct {
        TControl* Target;
        const char* Shown;
    } Cases[] = {
        {panel, "panel"},
        {inner, "panel"},
        {graphic, "graphic"},
        {plainGraphic, "panel"},
        {outside, ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::string(C.Target->ClassName()) + " at " + std::to_string(C.Target->GetLeft()));
        const std::size_t before = ui.Menus().Shown().size();
        // Moves the clock on between the clicks, so that one right click does not count together
        // with the previous one.
        ui.Clock().Advance(1000);
        ui.Simulator().Click(*C.Target, {5, 5}, mbRight);
        const std::size_t shown = ui.Menus().Shown().size() - before;
        // A non-empty expected caption means exactly one new menu, an empty one means none.
        EXPECT_EQ(shown, *C.Shown ? 1u : 0u);
        if (shown == 1) {
            EXPECT_EQ(LastShown(), C.Shown);
        }
    }
}

TEST_F(PopupMenuTest, OnContextPopupMayHandleTheClickInsteadOfTheMenu)
{
    auto* control = AddControl<TLoggingControl>(*form, Bounds(20, 30, 100, 80));
    control->SetPopupMenu(Menu("Copy"));
    form->Show();
    bool handle = true;
    // The handler gets the client point and decides through Handled: true stops the menu, false
    // lets it show.
    control->OnContextPopup = [&](TObject*, TPoint MousePos, bool& Handled) {
        log.Add("popup " + std::to_string(MousePos.X) + "," + std::to_string(MousePos.Y));
        Handled = handle;
    };

    ui.Simulator().Click(*control, {15, 25}, mbRight);
    EXPECT_TRUE(ui.Menus().Shown().empty());
    handle = false;
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*control, {15, 25}, mbRight);
    EXPECT_EQ(LastShown(), "Copy");
    // The handler runs for both clicks, each time with the client point 15,25.
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"popup 15,25", "popup 15,25"}));
}

TEST_F(PopupMenuTest, AFreedMenuIsForgotten)
{
    auto* control = AddControl<TLoggingControl>(*form, Bounds(20, 30, 100, 80));
    TPopupMenu* menu = Menu("Copy");
    control->SetPopupMenu(menu);
    form->Show();

    // Deleting the menu clears the control's reference, so the next right click shows nothing.
    delete menu;
    EXPECT_EQ(control->GetPopupMenu(), nullptr);
    ui.Simulator().Click(*control, {15, 25}, mbRight);
    EXPECT_TRUE(ui.Menus().Shown().empty());
}

}  // namespace
