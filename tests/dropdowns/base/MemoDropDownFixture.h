#pragma once

// A drop-down kind for tests, whose popup holds a memo, and a shown form that holds one.

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TVezCustomDropDown.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TButton.h"
#include "platform/controls/standard/TMemo.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

namespace skelda::dropdowns::testing {

// The memo takes the focus when the popup opens; the kind counts the wheel notches and sizing
// steps it is told of and lets a test write text unformatted.
class TMemoDropDown : public TVezCustomDropDown {
public:
    explicit TMemoDropDown(plat::TComponent* AOwner) : TVezCustomDropDown(AOwner), Memo(new plat::TMemo(this))
    {
        Memo->SetBounds(0, 0, 180, 100);
    }

    void AfterConstruction() override
    {
        TVezCustomDropDown::AfterConstruction();
        SetControl(Memo);
        SetFocusControl(Memo);
    }

    // Writes the edit's text as it stands, as a cell editor does.
    using TVezCustomDropDown::SetTextUnformatted;

    plat::TMemo* Memo;
    int WheelDowns = 0;
    int WheelUps = 0;
    int SizingSteps = 0;

protected:
    void WheelDown() override { ++WheelDowns; }
    void WheelUp() override { ++WheelUps; }
    void DropDownSizing() override { ++SizingSteps; }
};

// A shown form with a memo drop-down, focused, and a button to click outside it.
class MemoDropDownFixture : public ::testing::Test {
protected:
    MemoDropDownFixture()
    {
        form->SetBounds(100, 100, 500, 400);
        dropDown = CreateDropDown<TMemoDropDown>(form);
        dropDown->SetParent(form);
        dropDown->SetBounds(20, 20, 200, 21);
        other = new plat::TButton(form);
        other->SetParent(form);
        other->SetBounds(20, 300, 80, 25);
        form->Show();
        dropDown->SetFocus();
    }

    TDropDownForm& Popup() const { return *dropDown->GetDropDownForm(); }

    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    TMemoDropDown* dropDown = nullptr;
    plat::TButton* other = nullptr;
};

}  // namespace skelda::dropdowns::testing
