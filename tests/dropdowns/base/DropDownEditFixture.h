#pragma once

// What the tests of the drop-down's edit share: the test environment, known number separators,
// a shown form holding a focused drop-down, and typing through the input simulator.

#include "dropdowns/base/TVezCustomDropDown.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/platform/system/numbers/FormatSettingsFixture.h"

#include <string>

namespace skelda::dropdowns::testing {

// The base as a kind sees it: the number getter and setters are the kinds' to use.
class TNumberDropDown : public TVezCustomDropDown {
public:
    using TVezCustomDropDown::TVezCustomDropDown;
    using TVezCustomDropDown::GetFloatValue;
    using TVezCustomDropDown::SetFloatValue;
    using TVezCustomDropDown::SetIntValue;
    using TVezCustomDropDown::GetEditRect;
    using TVezCustomDropDown::GetMinHeight;
};

class DropDownEditFixture : public FormatSettingsFixture {
protected:
    DropDownEditFixture()
    {
        form->SetBounds(100, 100, 400, 300);
        dropDown = CreateDropDown<TNumberDropDown>(form);
        dropDown->SetParent(form);
        dropDown->SetBounds(20, 40, 200, 21);
        form->Show();
        dropDown->SetFocus();
    }

    // A fresh edit of that type: prefix and suffix set first, then the precision and the type,
    // the value (formatted) and the caret behind the value.
    void Prepare(TDropDownEditType Type, const std::string& Value, const std::string& Prefix = "",
                 const std::string& Suffix = "", int Precision = 0)
    {
        dropDown->SetPrefix(Prefix);
        dropDown->SetSuffix(Suffix);
        // Only some types take a precision: it is set on a plain edit first.
        dropDown->SetEditType(etString);
        dropDown->SetText("");
        dropDown->SetPrecision(Precision);
        dropDown->SetEditType(Type);
        dropDown->SetText(Value);
        CaretToValueEnd();
    }
    void CaretToValueEnd()
    {
        dropDown->SetSelStart(static_cast<int>(dropDown->GetPrefix().size() + dropDown->GetText().size()));
    }
    void Type(const std::string& Text) { ui.Simulator().TypeText(Text); }
    void Press(unsigned Key, plat::TShiftState Shift = {}) { ui.Simulator().KeyPress(Key, Shift); }
    std::string Raw() const { return dropDown->GetEditText(); }
    int Caret() const { return dropDown->GetSelStart(); }

    plat::testing::UiTestEnvironment ui;
    plat::testing::EventLog log;
    plat::TForm* form = new plat::TForm(plat::Application);
    TNumberDropDown* dropDown = nullptr;
};

}  // namespace skelda::dropdowns::testing
