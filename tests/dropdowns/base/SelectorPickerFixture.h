#pragma once

// A shown form holding a focused picker whose popup is an item selector, a button to click
// outside it, and the log of the picker's selections.

#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TVezCustomItemSelector.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TButton.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::dropdowns::testing {

// TPicker: a drop-down with OnSelect and the popup's selector as GetItemSelector().
template <typename TPicker>
class SelectorPickerFixture : public ::testing::Test {
protected:
    // The picker 120 pixels wide and HeightPx high at (20, 20) of a 500 x 400 form.
    explicit SelectorPickerFixture(int HeightPx)
    {
        form->SetBounds(100, 100, 500, 400);
        picker = CreateDropDown<TPicker>(form);
        picker->SetParent(form);
        picker->SetBounds(20, 20, 120, HeightPx);
        other = new plat::TButton(form);
        other->SetParent(form);
        other->SetBounds(20, 330, 80, 25);
        form->Show();
        picker->SetFocus();
        picker->OnSelect = log.Notify("select");
    }

    TDropDownForm& Popup() const { return *picker->GetDropDownForm(); }
    TCustomItemSelector& Panel() const { return *picker->GetItemSelector()->ItemSelectorPanel(); }
    void ClickDropButton(plat::TPoint Pos = {4, 4}) { ui.Simulator().Click(picker->GetButton()->SpeedButton(), Pos); }
    void Press(unsigned Key, plat::TShiftState Shift = {}) { ui.Simulator().KeyPress(Key, Shift); }
    // The events logged since the last call.
    std::vector<std::string> Events()
    {
        std::vector<std::string> entries = log.Entries();
        log.Clear();
        return entries;
    }

    plat::testing::UiTestEnvironment ui;
    plat::testing::EventLog log;
    plat::TForm* form = new plat::TForm(plat::Application);
    TPicker* picker = nullptr;
    plat::TButton* other = nullptr;
};

}  // namespace skelda::dropdowns::testing
