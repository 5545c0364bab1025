/*
 * Shared base for the detail drop-down tests. Its constructor builds, shows and focuses the form,
 * and its helpers drive input through the UI simulator. Further helpers reach the popup form, its
 * item selector and that selector's panel, where item rectangles and the hot item are read.
 */
#pragma once

// A shown form holding a focused detail drop-down with a few items, a button to click outside
// it, and a log of the drop-down's events.

#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TVezCustomItemSelector.h"
#include "dropdowns/detail/TVezDetailDropDown.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TButton.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace skelda::dropdowns::testing {

class DetailDropDownFixture : public ::testing::Test {
protected:
    DetailDropDownFixture()
    {
        form->SetBounds(100, 100, 500, 400);
        dropDown = CreateDropDown<TVezDetailDropDown>(form);
        dropDown->SetParent(form);
        dropDown->SetBounds(20, 20, 200, 21);
        other = new plat::TButton(form);
        other->SetParent(form);
        other->SetBounds(20, 300, 80, 25);
        form->Show();
        dropDown->SetFocus();
        // Logs the text the drop-down shows when the event fires, such as "select Apricot".
        dropDown->OnSelect = [this](plat::TObject*) { log.Add("select " + dropDown->GetText()); };
    }

    void SetCaptions(std::initializer_list<const char*> Captions)
    {
        // Replaces every item with the given captions, in order.
        dropDown->GetItems().Clear();
        for (const char* caption : Captions)
            dropDown->GetItems().Add().SetCaption(caption);
    }

    void Type(const std::string& Text) { ui.Simulator().TypeText(Text); }
    void Press(unsigned Key, plat::TShiftState Shift = {}) { ui.Simulator().KeyPress(Key, Shift); }
    // (4, 4) is a point inside the speed button, in its own coordinates.
    void ClickDropButton() { ui.Simulator().Click(dropDown->GetButton()->SpeedButton(), {4, 4}); }
    TDropDownForm& Popup() const { return *dropDown->GetDropDownForm(); }
    TVezCustomItemSelector& Selector() const { return *dropDown->GetItemSelector(); }
    TCustomItemSelector& Panel() const { return *Selector().ItemSelectorPanel(); }
    // The middle of an item on the selector's panel.
    plat::TPoint ItemCentre(int Index) const
    {
        const plat::TRect r = Panel().GetItemRect(Index);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    std::string SelectedText() const { return dropDown->GetSelText(); }

    plat::testing::UiTestEnvironment ui;
    plat::testing::EventLog log;
    // Members are set up in declaration order, so ui and log exist before this form is created.
    plat::TForm* form = new plat::TForm(plat::Application);
    TVezDetailDropDown* dropDown = nullptr;
    plat::TButton* other = nullptr;
};

}  // namespace skelda::dropdowns::testing
