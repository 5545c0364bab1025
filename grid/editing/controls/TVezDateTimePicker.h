#pragma once

#include "grid/editing/controls/TCustomDateTimePicker.h"
#include "grid/editing/controls/TEditorLabel.h"
#include "platform/controls/forms/TPopupMenu.h"

#include <memory>
#include <vector>

namespace skelda::grid {

enum TVezDateTimeKind { dkDate, dkTime, dkDateTime };

// A date picker that edits the time of day in a time picker of its own, placed inside at its
// right end (dkDateTime); both are kept in step. It carries a caption label, and its AutoTab
// runs through the date fields and on into the time picker. Times are whole seconds.
//
// A handler of an event the time picker fired may change the kind: the time picker is then
// hidden at once and freed once its event has returned.
class TVezDateTimePicker : public TCustomDateTimePicker {
public:
    static constexpr std::uint32_t kVersion = 0x01020001;

    explicit TVezDateTimePicker(plat::TComponent* AOwner);
    ~TVezDateTimePicker() override;

    std::string ClassName() const override { return "TVezDateTimePicker"; }

    std::string GetVersion() const { return VersionText(kVersion); }
    // The version is the control's own.
    void SetVersion(const std::string&) {}

    TVezDateTimeKind GetKind() const { return FKind; }
    void SetKind(TVezDateTimeKind Value);
    // With the time picker's time.
    plat::TDateTime GetDateTime();
    // The date and the time of day to the second, in both pickers.
    virtual void SetDateTime(plat::TDateTime Value);
    plat::TDateTime GetDate() const { return Date(); }
    // Keeps the time of day.
    void SetDate(plat::TDateTime Value);
    plat::TDateTime GetTime() const;
    void SetTime(plat::TDateTime Value);
    const std::string& GetTimeFormat() const { return FTimeFormat; }
    void SetTimeFormat(const std::string& Value);
    void SetAutoTab(bool Value) override;
    void SetBorderStyle(plat::TBorderStyle Value) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetParent(plat::TWinControl* AParent) override;
    void SetEnabled(bool Value) override;

    // nullptr unless the kind is dkDateTime.
    TCustomDateTimePicker* TimePicker() const { return FTimePicker.Get(); }
    // The least width at which the time part leaves the date's text clear, for the present value,
    // formats and font; the width itself without a time part.
    int WidthShowingBothPx() const;

    plat::TLabel* PickerLabel() const { return FLabel.Label(); }
    std::string GetLabelCaption() const { return FLabel.GetCaption(); }
    void SetLabelCaption(const std::string& Value);
    TLabelPosition GetLabelPosition() const { return FLabel.GetPosition(); }
    void SetLabelPosition(TLabelPosition Value) { FLabel.SetPosition(Value); }
    int GetLabelMargin() const { return FLabel.GetMargin(); }
    void SetLabelMargin(int Value) { FLabel.SetMargin(Value); }
    bool GetLabelTransparent() const { return FLabel.GetTransparent(); }
    void SetLabelTransparent(bool Value) { FLabel.SetTransparent(Value); }
    bool GetLabelAlwaysEnabled() const { return FLabel.GetAlwaysEnabled(); }
    void SetLabelAlwaysEnabled(bool Value);
    bool GetFocusLabel() const { return FLabel.GetFocusLabel(); }
    void SetFocusLabel(bool Value) { FLabel.SetFocusLabel(Value); }
    plat::TFont& LabelFont() { return FLabel.Font(); }
    void SetLabelFont(const plat::TFont& Value) { FLabel.SetFont(Value); }

    void Dispatch(plat::TMessage& Message) override;

    // The time picker's change, after OnChange.
    plat::TNotifyEvent OnTimeChange;
    // Sender is the picker.
    plat::TNotifyEvent OnLabelClick;
    plat::TNotifyEvent OnLabelDblClick;

protected:
    virtual void FireChange();
    virtual void FireClick();
    virtual void TimePickerKeyPress(char32_t& Key);
    // A key going down in the time part: the owner sees it (OnKeyDown) as one of the picker's own.
    virtual void TimePickerKeyDown(unsigned& Key, plat::TShiftState Shift);
    void DoShiftFocus() override;
    bool SuppressCustomLook() const override { return false; }
    void RememberBeforeDigit() override;
    void Loaded() override;
    void CreateWnd() override;
    void DoEnter() override;
    void DoExit() override;
    void PaintWindow(plat::TPaintContext& Context) override;

private:
    void CreateTimePicker();
    void UpdateTimePicker();
    // Frees the time picker now, or once the events it is firing have returned.
    void RetireTimePicker();
    void FreeRetiredTimePickers();
    int TextWidthPx(const std::string& Text) const;
    int TimePickerWidthPx(const TCustomDateTimePicker& Picker) const;
    void PlaceTimePicker(TCustomDateTimePicker& Picker, int WidthPx);
    bool TimePickerEnabled() const;
    unsigned FreeRetiredMessage() const;

    TVezDateTimeKind FKind = dkDateTime;
    std::string FTimeFormat;
    std::uint16_t Fy = 0;
    std::uint16_t Fm = 0;
    std::uint16_t Fd = 0;
    TEditorLabel FLabel;
    bool FParentFnt = false;
    bool FIgnoreTimePickerCheck = false;
    bool FFirstRun = true;
    plat::TControlRef<TCustomDateTimePicker> FTimePicker;
    // Events of the time picker under way; it is not freed while one runs.
    int FTimePickerEvents = 0;
    std::vector<plat::TControlRef<TCustomDateTimePicker>> FRetired;
};

}  // namespace skelda::grid
