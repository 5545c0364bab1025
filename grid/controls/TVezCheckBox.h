#pragma once

#include "platform/controls/core/TCustomControl.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/controls/standard/TCheckBox.h"

namespace skelda::grid {

// The grid's own check box, as the search panel shows it: a themed or classic box at the left or
// right, top, middle or bottom, the caption beside it (with an end ellipsis when it does not
// fit), optionally transparent over its parent. Mouse release, Space and the caption's
// accelerator toggle it; read-only it keeps its state but still clicks. With ReturnIsTab, Enter
// moves the focus on as Tab does. A grayed box toggles to checked.
//
// A box freed by its own click stops at once: after calling out it checks that it is still
// alive before it touches its fields again.
class TVezCheckBox : public plat::TCustomControl {
public:
    explicit TVezCheckBox(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TVezCheckBox"; }

    // taLeftJustify puts the box on the left, taRightJustify on the right.
    plat::TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(plat::TAlignment Value);
    plat::TTextLayout GetButtonVertAlign() const { return FButtonVertAlign; }
    void SetButtonVertAlign(plat::TTextLayout Value);
    bool GetChecked() const { return FState == plat::cbChecked; }
    void SetChecked(bool Value);
    plat::TCheckBoxState GetState() const { return FState; }
    void SetState(plat::TCheckBoxState Value);
    bool GetEllipsis() const { return FEllipsis; }
    void SetEllipsis(bool Value);
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    bool GetReturnIsTab() const { return FReturnIsTab; }
    void SetReturnIsTab(bool Value) { FReturnIsTab = Value; }
    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    // Unless read-only, Checked becomes its opposite (a grayed box becomes checked).
    virtual void Toggle();

    // Pressed: the mouse or Space holds the box down.
    bool GetDown() const { return FDown; }
    bool GetHot() const { return FHot; }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Dispatch(plat::TMessage& Message) override;

protected:
    void Paint() override;
    void Click() override;
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseMove(plat::TShiftState Shift, int X, int Y) override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void KeyUp(unsigned& Key, plat::TShiftState Shift) override;

private:
    bool BoxOnRight() const { return FAlignment == plat::taRightJustify; }
    // Inside the control, its edges included.
    bool Inside(int X, int Y) const;
    void PaintBox(plat::TCanvas& Canvas);
    void PaintCaption(plat::TCanvas& Canvas);
    // The 16 x 16 corner that holds the box.
    void RepaintBoxCorner();
    // Toggles without letting the change click, then clicks.
    void ToggleAndClick();

    plat::TAlignment FAlignment = plat::taLeftJustify;
    plat::TTextLayout FButtonVertAlign = plat::tlTop;
    plat::TCheckBoxState FState = plat::cbUnchecked;
    bool FEllipsis = false;
    bool FReadOnly = false;
    bool FReturnIsTab = false;
    bool FTransparent = false;
    bool FHot = false;
    bool FDown = false;
    bool FMousePressed = false;
    bool FClicksDisabled = false;
};

}  // namespace skelda::grid
