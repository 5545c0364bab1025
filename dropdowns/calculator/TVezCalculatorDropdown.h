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
// separator and Backspace (the Back key) are the calculator's entry keys wherever they come
// from, the keypad's and the keyboard's alike, with the editor on or off (a keypad-only field):
// the number keyed is the number used (TKeypadCalculator says how an entry is keyed). One Enter
// is one "=". A deletion by the Delete key that leaves no number leaves "0". The accumulator, the
// pending operation and the memory survive closing the popup.
//
// The keypad comes with the popup form. Nothing raises out of input. Closing the popup by Enter,
// Tab, F4 or a click elsewhere keeps the calculator's display; Escape puts back the display and
// the pending operation of the opening.
class TVezCalculatorDropdown : public TVezCustomDropDown, private TCalculatorDisplay {
public:
    explicit TVezCalculatorDropdown(plat::TComponent* AOwner);
    ~TVezCalculatorDropdown() override;

    std::string ClassName() const override { return "TVezCalculatorDropdown"; }

    void AfterConstruction() override;

    // "=": settles what is pending (Enter in a grid cell).
    void CalcResult();
    // A character typed into the closed edit: operators act on the calculator, digits, the
    // decimal separator and Backspace are its entry keys. OnKeyPress hears the entry keys first
    // and may refuse them, as it does those typed into the open popup. Key ends as 0: the edit
    // types nothing itself.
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
    int DisplayCaret() const override;
    int DisplaySelLength() const override;
    void ShowEntry(const std::string& Entry, int CaretInEntry) override;
    int Precision() const override { return GetPrecision(); }
    double CurrentValue() const override;
    bool DisplayFull() const override;
    void MarkModified() override;

    // A calculator operation by its key.
    using TOperation = void (TKeypadCalculator::*)();

    // Holds the edit's change notices back while the calculator works a key and gives one
    // afterwards, so that an OnChange handler that frees this drop-down finds the key done (a
    // key may write the display more than once). False when a handler freed this drop-down.
    bool HoldingChange(const std::function<void()>& Work);

    bool PopupClosed() const;
    bool PopupOpen() const;
    // The calculator's entry key of a typed character (a digit, the decimal separator or
    // Backspace); -1 for none.
    static int EntryKeyOf(char32_t Ch);
    void ButtonPanelClick(plat::TObject* Sender, int Index);
    // The operation of "%", "*", "+", "-", "/" and "="; nullptr for other keys.
    static TOperation OperationOf(char32_t Key);
    // What a character typed in the open popup does.
    void DoPopupChar(char32_t Key);
    // A digit, the decimal separator or Backspace typed, into the edit or the open popup alike:
    // OnKeyPress hears it first and may refuse it.
    void TypeEntryKey(char32_t Key);
    // The display reads "0" when a deletion left no number in it.
    void ZeroWhenNoNumber();

    std::unique_ptr<TButtonAppearance> FCalcButtonAppearance;
    TKeypadCalculator FCalculator;
    TCustomButtonPanel* FVezButtonPanel = nullptr;
    bool FCalcClosed = true;
    bool FShowThousandSeparator = false;
    // How many keys are being worked with the change notices held, and whether one came.
    int FChangesHeld = 0;
    bool FChangePending = false;
    // The display and the chain when the popup opened: what a cancel puts back.
    std::string FDisplayAtDropDown;
    TKeypadCalculator::TChain FChainAtDropDown;
    // The key-down of an Enter ran "=" and closed the popup: its character is no second "=".
    bool FEnterDone = false;
};

}  // namespace skelda::dropdowns
