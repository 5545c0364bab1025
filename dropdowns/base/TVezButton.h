#pragma once

#include "dropdowns/base/DropDownTypes.h"
#include "platform/controls/core/TCustomControl.h"

#include <string>

namespace plat {
class TImageList;
class TTimer;
}  // namespace plat

namespace skelda::dropdowns {

class TDropDownBarHost;
class TVezButtonAppearance;

// The flat push button of a drop-down's header and footer bars. Its face lets the parent show
// through and is drawn in the colours of a shared TVezButtonAppearance it does not own (nothing
// is drawn, and nothing sized, while none is set), in the first that applies of: disabled,
// pressed with the cursor inside, checked, hot (cursor inside or focused), normal.
//
// Buttons of one GroupIndex (not 0) on one parent work like radio buttons; a tasCheck button
// toggles Down on each click. A click sets the form's ModalResult to the button's; with a
// drop-down attached, results 1, 6, 8 and 10 close its popup accepting the value and 2, 3, 5, 7
// and 9 close it cancelled. Enter and Space click as well but fire no OnClick; the caption's
// accelerator clicks as the mouse does.
class TVezButton : public plat::TCustomControl {
public:
    explicit TVezButton(plat::TComponent* AOwner);
    ~TVezButton() override;

    std::string ClassName() const override { return "TVezButton"; }

    TVezButtonAppearance* GetAppearance() const { return FAppearance; }
    void SetAppearance(TVezButtonAppearance* Value);
    // Forgotten when the image list is freed.
    plat::TImageList* GetImages() const { return FImages; }
    void SetImages(plat::TImageList* Value);
    int GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);

    int GetGroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value) { FGroupIndex = Value; }
    bool GetAllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value) { FAllowAllUp = Value; }
    TVezButtonStyle GetStyle() const { return FStyle; }
    void SetStyle(TVezButtonStyle Value) { FStyle = Value; }
    bool GetDown() const { return FDown; }
    // A plain button outside a group is never down; a down group member without AllowAllUp
    // cannot be raised by setting it; going down raises the group's other down member.
    void SetDown(bool Value);
    TVezButtonState GetState() const { return FState; }

    int GetModalResult() const { return FModalResult; }
    void SetModalResult(int Value) { FModalResult = Value; }
    TDropDownBarHost* GetVezDropDown() const { return FVezDropDown; }
    void SetVezDropDown(TDropDownBarHost* Value) { FVezDropDown = Value; }

    bool GetMouseInControl() const { return FMouseInControl; }
    plat::TTimer& UnHotTimer() { return *FUnHotTimer; }
    // Whether the button is handling a message or a click now: what frees it must wait.
    bool InEvent() const { return FEventDepth > 0; }
    // Fired when the button is done with the outermost message or click it handled: the
    // moment to do what had to wait.
    plat::TNotifyEvent OnEventOver;

    // Width and height from the caption in Appearance's font and the image: 8 and 4 pixels more.
    void SizeToContent();

    void Click() override;
    void WndProc(plat::TMessage& Message) override;
    void Dispatch(plat::TMessage& Message) override;

protected:
    // Draws the face, image and caption on the canvas.
    virtual void DrawButton();

    void Paint() override;
    void Loaded() override;
    void Notification(plat::TComponent* AComponent, plat::TOperation Operation) override;
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseMove(plat::TShiftState Shift, int X, int Y) override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;

private:
    class TEventScope;

    void UpdateExclusive();
    void CMButtonPressed(const plat::TMessage& Message);
    void UpdateTracking();
    void MouseEnter();
    void MouseLeave();
    void UnHotTimerTick();
    // The state the face shows for the enabled state and Down as they are now.
    void SettleState();
    // Closes the drop-down's popup for a result that closes it.
    void CloseDropDown();

    int FGroupIndex = 0;
    bool FDown = false;
    bool FAllowAllUp = false;
    TVezButtonStyle FStyle = tasButton;
    TVezButtonState FState = absUp;
    bool FInitialDown = false;
    bool FMouseInControl = false;
    bool FMouseDownInControl = false;
    // While pressed: whether the cursor is over the button.
    bool FPressedInside = false;
    bool FDragging = false;
    bool FInternalClick = false;
    int FEventDepth = 0;
    plat::TTimer* FUnHotTimer = nullptr;
    TVezButtonAppearance* FAppearance = nullptr;
    plat::TImageList* FImages = nullptr;
    int FImageIndex = -1;
    int FModalResult = 0;
    TDropDownBarHost* FVezDropDown = nullptr;
};

}  // namespace skelda::dropdowns
