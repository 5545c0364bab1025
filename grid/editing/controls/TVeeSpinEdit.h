#pragma once

#include "grid/editing/controls/SpinControlTypes.h"
#include "grid/editing/controls/TVeeSpinButton.h"
#include "grid/editing/controls/TVezTimerSpeedButton.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/controls/standard/TMaskEdit.h"
#include "platform/graphics/TBitmap.h"
#include "platform/system/DateTime.h"

namespace skelda::grid {

// A one-line edit of an integer, a float, a date or a time (SpinType) with a spin button at its
// right edge. The buttons, Up and Down and Page Up and Down step the value: a date by the field
// under the caret, a time by hours, minutes or seconds likewise, round the clock. Values are
// read from the text (text that does not parse reads as the type's fallback, never raising),
// written through clamping to their limits (none while both limits are equal) and clamped
// again when the focus leaves. Typed characters pass IsValidChar or are dropped with a beep.
class TVeeSpinEdit : public plat::TCustomMaskEdit {
public:
    explicit TVeeSpinEdit(plat::TComponent* AOwner);
    ~TVeeSpinEdit() override;

    std::string ClassName() const override { return "TVeeSpinEdit"; }

    TVeeSpinButton& Button() const { return *FButton; }

    // Empty text reads 0, text that is no integer MinValue.
    int GetValue() const;
    void SetValue(int Value);
    // Text that is no number reads MinFloatValue.
    double GetFloatValue() const;
    void SetFloatValue(double Value);
    // "0" or empty text reads the current date and time, text that is no date MinDateValue.
    plat::TDateTime GetDateValue() const;
    void SetDateValue(plat::TDateTime Value);
    // Text that is no time reads 0.
    plat::TDateTime GetTimeValue() const;
    void SetTimeValue(plat::TDateTime Value);

    int GetMinValue() const { return FMinValue; }
    void SetMinValue(int Value) { FMinValue = Value; }
    int GetMaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value) { FMaxValue = Value; }
    double GetMinFloatValue() const { return FMinFloatValue; }
    void SetMinFloatValue(double Value) { FMinFloatValue = Value; }
    double GetMaxFloatValue() const { return FMaxFloatValue; }
    void SetMaxFloatValue(double Value) { FMaxFloatValue = Value; }
    plat::TDateTime GetMinDateValue() const { return FMinDateValue; }
    void SetMinDateValue(plat::TDateTime Value) { FMinDateValue = Value; }
    plat::TDateTime GetMaxDateValue() const { return FMaxDateValue; }
    void SetMaxDateValue(plat::TDateTime Value) { FMaxDateValue = Value; }
    int GetIncrement() const { return FIncrement; }
    void SetIncrement(int Value) { FIncrement = Value; }
    double GetIncrementFloat() const { return FIncrementFloat; }
    void SetIncrementFloat(double Value) { FIncrementFloat = Value; }
    double GetIncrementFloatPage() const { return FIncrementFloatPage; }
    void SetIncrementFloatPage(double Value) { FIncrementFloatPage = Value; }
    // Hours 0 .. 23, minutes and seconds 0 .. 59; a step with another value raises EConvertError.
    int GetIncrementHours() const { return FIncrementHours; }
    void SetIncrementHours(int Value) { FIncrementHours = Value; }
    int GetIncrementMinutes() const { return FIncrementMinutes; }
    void SetIncrementMinutes(int Value) { FIncrementMinutes = Value; }
    int GetIncrementSeconds() const { return FIncrementSeconds; }
    void SetIncrementSeconds(int Value) { FIncrementSeconds = Value; }
    // Off: typing, Delete, paste and cut do nothing; stepping still works.
    bool GetEditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value) { FEditorEnabled = Value; }
    TSpinDirection GetDirection() const { return FDirection; }
    void SetDirection(TSpinDirection Value);
    TVeeSpinType GetSpinType() const { return FSpinType; }
    void SetSpinType(TVeeSpinType Value);
    int GetPrecision() const { return FPrecision; }
    void SetPrecision(int Value);
    bool GetReturnIsTab() const { return FReturnIsTab; }
    void SetReturnIsTab(bool Value) { FReturnIsTab = Value; }
    bool GetIsWinXP() const { return FIsWinXP; }
    void SetIsWinXP(bool Value);
    // The keypad's decimal key types the locale's decimal separator.
    bool GetExcelStyleDecimalSeparator() const { return FExcelStyleDecimalSeparator; }
    void SetExcelStyleDecimalSeparator(bool Value) { FExcelStyleDecimalSeparator = Value; }
    bool GetShowSeconds() const { return FShowSeconds; }
    void SetShowSeconds(bool Value) { FShowSeconds = Value; }
    TEditAlign GetEditAlign() const { return FEditAlign; }
    void SetEditAlign(TEditAlign Value);
    bool GetSpinFlat() const { return FSpinFlat; }
    void SetSpinFlat(bool Value);
    bool GetSpinTransparent() const { return FSpinTransparent; }
    void SetSpinTransparent(bool Value);
    bool GetCtl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value);

    // The smallest height the text fits in.
    int MinHeightPx() const;

    virtual void StepUp(bool Page);
    virtual void StepDown(bool Page);
    virtual bool IsValidChar(char32_t& Key);
    virtual void UpClick(plat::TObject* Sender);
    virtual void DownClick(plat::TObject* Sender);

    void Dispatch(plat::TMessage& Message) override;

protected:
    void CreateWnd() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void DoEnter() override;
    void DoExit() override;
    void Resize() override;
    void Loaded() override;

private:
    void Step(bool Up, bool Page);
    void SetEditRect();
    void RewriteValue();
    bool OutsideLimits() const;
    std::string TimeText(plat::TDateTime Value) const;

    int FMinValue = 0;
    int FMaxValue = 100;
    double FMinFloatValue = 0;
    double FMaxFloatValue = 100;
    plat::TDateTime FMinDateValue = 0;
    plat::TDateTime FMaxDateValue = 0;
    plat::TDateTime FDateValue = 0;
    plat::TDateTime FTimeValue = 0;
    int FIncrement = 1;
    double FIncrementFloat = 0.1;
    TVeeSpinButton* FButton = nullptr;
    bool FEditorEnabled = true;
    TSpinDirection FDirection = spVertical;
    TVeeSpinType FSpinType = sptNormal;
    int FPrecision = 0;
    bool FReturnIsTab = false;
    bool FIsWinXP = false;
    bool FExcelStyleDecimalSeparator = false;
    bool FShowSeconds = true;
    int FIncrementSeconds = 1;
    int FIncrementMinutes = 1;
    int FIncrementHours = 1;
    TEditAlign FEditAlign = eaLeft;
    bool FSpinFlat = false;
    bool FSpinTransparent = false;
    double FIncrementFloatPage = 1.0;
    bool FCtl3D = true;
};

}  // namespace skelda::grid
