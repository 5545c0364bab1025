#pragma once

#include "dropdowns/base/DropDownTypes.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/standard/TSpeedButton.h"
#include "platform/graphics/Colors.h"

#include <string>

namespace skelda::dropdowns {

// The drop button's face: an arrow (bsDropDown) or a push button with caption and glyph
// (bsButton), in the container's custom colours, themed, or classic.
class TVezDropDownSpeedButton : public plat::TSpeedButton {
public:
    explicit TVezDropDownSpeedButton(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TVezDropDownSpeedButton"; }

    TButtonStyle GetButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TButtonStyle Value);
    bool GetEtched() const { return FEtched; }
    void SetEtched(bool Value);
    bool GetFocused() const { return FFocused; }
    void SetFocused(bool Value);
    bool GetHot() const { return FHot; }
    // Draw released even while pressed.
    void SetUp(bool Value) { FUp = Value; }

    void Dispatch(plat::TMessage& Message) override;

protected:
    void Paint() override;

private:
    void DrawDropDownStyle();
    void DrawButtonStyle();
    bool IsThemed() const;

    bool FEtched = false;
    bool FFocused = false;
    bool FHot = false;
    bool FUp = false;
    bool FIsWinXP = false;
    TButtonStyle FButtonStyle = bsDropDown;
};

// The windowed container at the edit's right edge that holds the drop button. It is always
// BWidth wide, the inner button filling it, and fires OnClick on a left-button release over the
// inner button.
class TDropDownEditButton : public plat::TWinControl {
public:
    explicit TDropDownEditButton(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TDropDownEditButton"; }

    TVezDropDownSpeedButton& SpeedButton() const { return *FButton; }
    // The width the drop-down dictates.
    int GetBWidth() const { return FBWidth; }
    void SetBWidth(int Value);

    plat::TBitmap& Glyph() const;
    void SetGlyph(const plat::TBitmap& Value);
    std::string GetButtonCaption() const;
    void SetButtonCaption(const std::string& Value);
    int GetNumGlyphs() const;
    void SetNumGlyphs(int Value);
    plat::TWinControl* GetFocusControl() const { return FFocusControl; }
    void SetFocusControl(plat::TWinControl* Value);

    plat::TColor ButtonColor = plat::clNone;
    plat::TColor ButtonColorHot = plat::clNone;
    plat::TColor ButtonColorDown = plat::clNone;
    // Kept, not drawn.
    plat::TColor ButtonBorderColor = plat::clNone;
    plat::TColor ButtonTextColor = plat::clNone;
    plat::TColor ButtonTextColorHot = plat::clNone;
    plat::TColor ButtonTextColorDown = plat::clNone;

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Dispatch(plat::TMessage& Message) override;

    plat::TNotifyEvent OnClick;

protected:
    void Loaded() override;
    void Notification(plat::TComponent* AComponent, plat::TOperation Operation) override;

private:
    void CreateSpeedButton();
    void AdjustButtonSize(int& Width, int& Height);
    // Sizes the inner button and takes the width it dictates, once the container has a size.
    void FitToButton();
    void ButtonMouseUp(plat::TObject* Sender, plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y);

    TVezDropDownSpeedButton* FButton = nullptr;
    plat::TWinControl* FFocusControl = nullptr;
    int FBWidth = 17;
};

}  // namespace skelda::dropdowns
