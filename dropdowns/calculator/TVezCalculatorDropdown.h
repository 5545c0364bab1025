#pragma once

#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/calculator/TButtonAppearance.h"
#include "dropdowns/calculator/TButtonItems.h"
#include "dropdowns/calculator/TCalculatorDisplay.h"
#include "dropdowns/calculator/TCustomButtonPanel.h"
#include "dropdowns/calculator/TKeypadCalculator.h"

#include <functional>
#include <memory>

namespace skelda::dropdowns {

// A drop-down whose value is a number and whose popup holds a calculator keypad. The keypad,
// the keys typed in the edit and the keys typed in the open popup drive one desk calculator
// (TKeypadCalculator) that writes every result into the edit through its number formatting, so
// the edit always shows the calculator's display.
//
// With the popup closed, "+", "-", "*", "/", "%", "=", Enter and "C" typed in the edit act on
// the calculator; with it open they reach the calculator through the popup. Digits, the decimal
// separator and Backspace edit the display as text (Backspace in the open popup is the Back
// key); the keypad's digits and point are typed the same way, so that a number is entered alike
// by keys and clicks at every precision: decimals past the precision are refused, a digit due to
// start a new number replaces the display. A deletion that leaves no number leaves "0". The
// accumulator, the pending operation and the memory survive closing the popup.
//
// The keypad comes with the popup form. Nothing raises out of input. Closing the popup by
// Escape or by a click elsewhere keeps the calculator's display: it is the value being worked on.
class TVezCalculatorDropdown : public TVezCustomDropDown, private TCalculatorDisplay {
public:
    explicit TVezCalculatorDropdown(plat::TComponent* AOwner);
    ~TVezCalculatorDropdown() override;

    std::string ClassName() const override { return "TVezCalculatorDropdown"; }

    void AfterConstruction() override;

    // "=": settles what is pending (Enter in a grid cell).
    void CalcResult();
    // The edit's key filter and keyboard calculator: operators act on the calculator while the
    // popup is closed; digits, the decimal separator, Backspace and "-" go on to the edit, all
    // else becomes 0.
    void KeyPress(char32_t& Key) override;

    // The display as a number, 0 for none; an empty display first becomes "0".
    long double GetValue();
    // Writes Value ("%g") through the text writer.
    void SetValue(long double Value);
    bool GetShowThousandSeparator() const { return FShowThousandSeparator; }
    // Switches between grouped (etMoney) and plain (etFloat) digits and writes the number anew.
    void SetShowThousandSeparator(bool Value);
    // Copied into the keypad each time the popup opens.
    TButtonAppearance& CalcButtonAppearance() { return *FCalcButtonAppearance; }
    void SetCalcButtonAppearance(const TButtonAppearance& Value);
    // The keypad; nullptr until the popup form is made.
    TCustomButtonPanel* GetButtonPanel() const { return FVezButtonPanel; }
    const TKeypadCalculator& Calculator() const { return FCalculator; }

    // The base's style, then the keypad's colours from the drop button's appearance.
    void SetComponentStyle(foundation::TZORStyle AStyle) override;
    void DoHideDropDown(bool Cancelled) override;

    void Dispatch(plat::TMessage& Message) override;

protected:
    // Held back while a key is worked (HoldingChange).
    void Change() override;
    void CreateDropDownForm() override;
    void BeforeDropDown() override;
    void DoShowDropDown() override;
    void DropDownKeyPress(char32_t& Key) override;
    void DropDownKeyDown(unsigned& Key, plat::TShiftState Shift) override;
    // Runs before every keypad click and every character typed in the open popup.
    virtual void BeforeCalcKey() {}

private:
    // TCalculatorDisplay.
    std::string DisplayText() const override;
    void SetDisplayText(const std::string& Text) override;
    void ShowNumber(double Value) override;
    void TypeKey(char32_t Ch) override;
    void ToggleSign() override;
    double CurrentValue() const override;
    bool DisplayFull() const override;
    void MarkModified() override;

    // A calculator operation by its key.
    using TOperation = void (TKeypadCalculator::*)();

    // Holds the edit's change notices back while the calculator works a key and gives one
    // afterwards, so that an OnChange handler that frees this drop-down finds the key done (a
    // key may write the display more than once, and a character typed into the edit changes it
    // from inside the native field). False when a handler freed this drop-down.
    bool HoldingChange(const std::function<void()>& Work);

    bool PopupClosed() const;
    bool PopupOpen() const;
    // A character the calculator takes before the edit's filter: true when it is done with.
    bool CalculatorChar(char32_t Ch);
    // A digit or separator typed in front of the display's minus goes in behind it instead.
    void KeepCaretBehindSign();
    // The decimal separator typed: true when it is done with.
    bool DecimalSeparatorTyped();
    void ButtonPanelClick(plat::TObject* Sender, int Index);
    // The operation of "%", "*", "+", "-", "/" and "="; nullptr for other keys.
    static TOperation OperationOf(char32_t Key);
    // What a character typed in the open popup does after the edit had it.
    void DoPopupChar(char32_t Key);
    // The display reads "0" when a deletion left no number in it.
    void ZeroWhenNoNumber();
    // A digit typed now starts a new number in place of the display: one is due after a result,
    // the display is no number, or it reads zero with the caret in its integer part.
    bool NewNumberDue() const;
    // The display becomes Digit with the caret behind it.
    void StartNumber(char32_t Digit);
    // The display reads zero and the caret is in its integer part (or the display is selected):
    // a digit typed now starts the number.
    bool ZeroBeforeDecimals() const;
    // Puts the caret right after the first character of the value.
    void CaretAfterFirstChar();
    // Puts the caret behind the part of the display that Written became.
    void CaretBehind(const std::string& Written);

    std::unique_ptr<TButtonAppearance> FCalcButtonAppearance;
    TKeypadCalculator FCalculator;
    TCustomButtonPanel* FVezButtonPanel = nullptr;
    bool FCalcClosed = true;
    bool FShowThousandSeparator = false;
    // How many keys are being worked with the change notices held, and whether one came.
    int FChangesHeld = 0;
    bool FChangePending = false;
    // The display when the popup opened: a cancel that finds another one keeps it.
    std::string FDisplayAtDropDown;
};

}  // namespace skelda::dropdowns
