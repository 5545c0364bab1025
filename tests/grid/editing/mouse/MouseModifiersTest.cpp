// The single modifier the grid's own mouse events carry: Alt before Shift before Ctrl.

#include "grid/editing/mouse/MouseModifiers.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace skelda::grid::testing {
namespace {

// Holds the given virtual keys down through the test environment's input, then checks two things.
// SingleModifier must return only the highest-ranked of Alt (VK_MENU), Shift and Ctrl, and
// ShiftDown and CtrlDown must each report their own key regardless of the others. The keys are
// released after each case, so the next case starts with none down.
TEST(MouseModifiersTest, OneModifierWinsByRank)
{
    plat::testing::UiTestEnvironment Env;
    struct Case {
        std::initializer_list<unsigned> Keys;
        plat::TShiftState Expected;
    };
    const Case Cases[] = {
        {{}, {}},
        {{plat::VK_CONTROL}, {plat::ssCtrl}},
        {{plat::VK_SHIFT, plat::VK_CONTROL}, {plat::ssShift}},
        {{plat::VK_MENU, plat::VK_SHIFT, plat::VK_CONTROL}, {plat::ssAlt}},
    };
    for (const Case& C : Cases) {
        for (unsigned Key : C.Keys)
            Env.Input().SetKeyDown(Key, true);
        EXPECT_EQ(SingleModifier(), C.Expected);
        EXPECT_EQ(ShiftDown(), std::find(C.Keys.begin(), C.Keys.end(), plat::VK_SHIFT) != C.Keys.end());
        EXPECT_EQ(CtrlDown(), std::find(C.Keys.begin(), C.Keys.end(), plat::VK_CONTROL) != C.Keys.end());
        for (unsigned Key : C.Keys)
            Env.Input().SetKeyDown(Key, false);
    }
}

}  // namespace
}  // namespace skelda::grid::testing
