#pragma once

// A shown form with a focused calculator drop-down, a button to click outside it, and the ways
// a test works the calculator: clicks on the keypad by caption, typing, opening and closing.

#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/calculator/TButtonItems.h"
#include "dropdowns/calculator/TCustomButtonPanel.h"
#include "dropdowns/calculator/TVezCalculatorDropdown.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TButton.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/platform/system/numbers/FormatSettingsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace skelda::dropdowns::testing {

class CalculatorFixture : public FormatSettingsFixture {
protected:
    CalculatorFixture()
    {
        form->SetBounds(100, 100, 500, 400);
        other = new plat::TButton(form);
        other->SetParent(form);
        other->SetBounds(20, 300, 80, 25);
        form->Show();
        Renew();
    }

    // A new, focused calculator in place of the old one: nothing pending, memory 0.
    void Renew()
    {
        delete calc;
        Later();
        calc = CreateDropDown<TVezCalculatorDropdown>(form);
        calc->SetParent(form);
        calc->SetBounds(20, 20, 200, 21);
        calc->SetFocus();
    }

    TCustomButtonPanel& Keypad() const { return *calc->GetButtonPanel(); }
    bool Open() const { return calc->GetDroppedDown(); }
    // The key with that caption; the blank key is "".
    int KeyIndex(const std::string& Caption) const
    {
        const TButtonItems& keys = Keypad().Buttons();
        for (int i = 0; i < keys.Count(); ++i)
            if (keys.GetItem(i).GetCaption() == Caption)
                return i;
        ADD_FAILURE() << "no key " << Caption;
        return -1;
    }
    plat::TPoint KeyCentre(int Index) const
    {
        const plat::TRect r = Keypad().GetButtonRect(Index);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    void ClickKey(const std::string& Caption) { ui.Simulator().Click(Keypad(), KeyCentre(KeyIndex(Caption))); }
    void OpenByKeyboard() { ui.Simulator().KeyPress(plat::VK_F4); }
    void OpenByMouse() { ui.Simulator().Click(calc->GetButton()->SpeedButton(), {4, 4}); }
    void Type(const std::string& Text) { ui.Simulator().TypeText(Text); }
    void Press(unsigned Key, plat::TShiftState Shift = {}) { ui.Simulator().KeyPress(Key, Shift); }
    // Lets the popup's reopening delay pass.
    void Later() { ui.Clock().Advance(1000); }
    std::string Display() const { return calc->GetText(); }

    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    TVezCalculatorDropdown* calc = nullptr;
    plat::TButton* other = nullptr;
};

}  // namespace skelda::dropdowns::testing
