#pragma once

#include "dropdowns/base/TVezCustomDropDown.h"
#include "platform/controls/standard/TTrackBar.h"

namespace skelda::dropdowns {

// A read-only numeric drop-down whose popup holds a horizontal track bar. Position is the value;
// the edit shows it and follows every move of the thumb. Besides the popup, Up lowers and Down
// raises Position by Frequency (a step that would leave Min .. Max is not taken), and dragging
// the mouse sideways over the edit moves it by one for every PageSize pixels.
//
// Without a track bar (at design time) the setters store their value unchanged; with one,
// Position, Min and Max read back what the track bar took: a clamped position, the old Min or
// Max when the new one would empty the range.
//
// Change converts the edit's text strictly: a text that is no decimal integer raises
// EConvertError "'<text>' is not a valid integer value" and Position keeps its value.
class TVezTrackBarDropDown : public TVezCustomDropDown {
public:
    explicit TVezTrackBarDropDown(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TVezTrackBarDropDown"; }

    void AfterConstruction() override;

    int GetMin() const { return FMin; }
    void SetMin(int Value);
    int GetMax() const { return FMax; }
    void SetMax(int Value);
    int GetFrequency() const { return FFrequency; }
    void SetFrequency(int Value);
    int GetPosition() const { return FPosition; }
    void SetPosition(int Value);
    int GetPageSize() const { return FPageSize; }
    void SetPageSize(int Value);
    // The step of the track bar's arrow keys in the popup.
    int GetLineSize() const { return FLineSize; }
    void SetLineSize(int Value);
    // The popup's content; nullptr at design time.
    plat::TTrackBar* GetTrackBar() const { return FTrackBar; }

    void Dispatch(plat::TMessage& Message) override;

    plat::TNotifyEvent OnTrackChange;

protected:
    void CreateDropDownForm() override;
    void BeforeDropDown() override;
    void ControlKeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void Change() override;
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseMove(plat::TShiftState Shift, int X, int Y) override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;

private:
    void TrackBarChange(plat::TObject* Sender);
    // Up and Down on the edit; true when the key was one of them.
    bool StepByKey(unsigned Key);

    plat::TTrackBar* FTrackBar = nullptr;
    int FMin = 0;
    int FFrequency = 1;
    int FPageSize = 2;
    int FLineSize = 1;
    int FMax = 10;
    int FPosition = 0;
    bool FMouseDraging = false;
    int FMouseX = 0;
};

}  // namespace skelda::dropdowns
