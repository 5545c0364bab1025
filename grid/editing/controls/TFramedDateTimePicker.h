#pragma once

#include "grid/editing/controls/EditorFrameDrawing.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/controls/standard/TDateTimePicker.h"

#include <cstdint>
#include <string>

namespace skelda::grid {

// "1.2.0.1" for 0x01020001: the four bytes from the highest, in decimal.
std::string VersionText(std::uint32_t Version);

// A date-time picker with the editor controls' own frame: with MetroStyle a flat look whose
// drop-down button is drawn over the native one (themed, classic or in the button colours),
// the border rules of the combo box editor, and without Ctl3D a flat frame around the window.
// Colours of clNone are unset.
class TFramedDateTimePicker : public plat::TDateTimePicker {
public:
    TFramedDateTimePicker(plat::TComponent* AOwner, plat::TColor BorderColorDefault, bool Ctl3DDefault);

    plat::TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    virtual void SetBorderStyle(plat::TBorderStyle Value);
    plat::TColor GetBorderColor() const { return FBorderColor; }
    void SetBorderColor(plat::TColor Value);
    TDropButtonColors& ButtonColors() { return FButtonColors; }
    int GetButtonWidth() const { return FButtonWidth; }
    bool GetIsWinXP() const { return FIsWinXP; }
    bool GetMetroStyle() const { return FMetroStyle; }
    void SetMetroStyle(bool Value);
    plat::TColor GetFocusBorderColor() const { return FFocusBorderColor; }
    void SetFocusBorderColor(plat::TColor Value) { FFocusBorderColor = Value; }
    bool GetDisabledBorder() const { return FDisabledBorder; }
    void SetDisabledBorder(bool Value) { FDisabledBorder = Value; }
    bool GetFocusBorder() const { return FFocusBorder; }
    void SetFocusBorder(bool Value) { FFocusBorder = Value; }
    bool GetCtl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value);
    bool GetButtonHover() const { return FButtonHover; }
    bool GetHasFocus() const { return FHasFocus; }

    void Dispatch(plat::TMessage& Message) override;

protected:
    // The embedded time part draws none of the own look.
    virtual bool SuppressCustomLook() const { return false; }
    // Where the native button's area starts, left of the button, with themes active.
    virtual int OverpaintIndentPx() const = 0;
    // The flat frame without Ctl3D needs a border colour.
    virtual bool FlatBorderNeedsColor() const { return false; }
    // Without Ctl3D the painted window gets a frame of its own too.
    virtual bool FramesWindowWithoutCtl3D() const { return false; }
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseMove(plat::TShiftState Shift, int X, int Y) override;
    void DoEnter() override;
    void DoExit() override;
    void PaintWindow(plat::TPaintContext& Context) override;

private:
    bool Designing() const;
    bool IsActiveLook() const;
    TDropButtonState ButtonState() const;
    plat::TColor ParentBrushColor() const;
    void DrawFlatBorder(plat::TCanvas& Canvas);
    void PaintMetroButton(plat::TCanvas& Canvas);
    void FrameWindow(plat::TCanvas& Canvas);
    void DrawBorders(plat::TCanvas& Canvas);
    void DrawButtonFrame(plat::TCanvas& Canvas);

    plat::TBorderStyle FBorderStyle = plat::bsNone;
    plat::TColor FBorderColor;
    TDropButtonColors FButtonColors;
    int FButtonWidth;
    bool FButtonHover = false;
    bool FMouseInControl = false;
    bool FMouseDown = false;
    bool FIsWinXP;
    bool FMetroStyle = false;
    plat::TColor FFocusBorderColor = plat::clNone;
    bool FDisabledBorder = false;
    bool FHasFocus = false;
    bool FFocusBorder = false;
    bool FCtl3D;
};

}  // namespace skelda::grid
