#pragma once

// A shown form holding a focused colour picker 120 x 21 with the sixteen default colours, and a
// button to click outside it.

#include "dropdowns/colorpicker/TCustomColorSelector.h"
#include "dropdowns/colorpicker/TVezColorCubePanel.h"
#include "dropdowns/colorpicker/TVezColorPickerDropDown.h"
#include "dropdowns/colorpicker/TVezColorSpectrumPanel.h"
#include "platform/controls/core/VirtualKeys.h"
#include "tests/dropdowns/base/SelectorPickerFixture.h"

#include <gtest/gtest.h>

namespace skelda::dropdowns::testing {

// The default colours' indexes the tests name.
constexpr int BlackEntry = 0;
constexpr int RedEntry = 9;
constexpr int LimeEntry = 10;
constexpr int BlueEntry = 12;
constexpr int WhiteEntry = 15;

class ColorPickerFixture : public SelectorPickerFixture<TVezColorPickerDropDown> {
protected:
    ColorPickerFixture() : SelectorPickerFixture(21) { picker->AddDefaultColors(); }

    // Opens the popup with F4, a second apart from the last closing so that nothing is held back.
    void Open()
    {
        ui.Clock().Advance(1000);
        Press(plat::VK_F4);
        ASSERT_TRUE(picker->GetDroppedDown());
    }
    void ClickAt(plat::TControl& Target, const plat::TRect& R)
    {
        ui.Simulator().Click(Target, {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
    }
    void ClickEntry(int Index) { ClickAt(Panel(), Panel().GetItemRect(Index)); }
};

}  // namespace skelda::dropdowns::testing
