#pragma once

#include "dropdowns/base/DropDownTypes.h"
#include "platform/controls/core/TCustomControl.h"

#include <functional>
#include <memory>

namespace plat {
class TImageList;
}  // namespace plat

namespace skelda::dropdowns {

class TButtonAppearance;
class TButtonItem;
class TButtonItems;
class TVezCustomDropDown;

enum TButtonPanelType { plCalculator, plCustom };

// Index is the clicked key's position in Buttons.
using TCalculatorButtonClickEvent = std::function<void(plat::TObject* Sender, int Index)>;

// A panel of glossy keys: plCalculator makes and arranges the 28 keys of the calculator keypad;
// plCustom paints and hit-tests the keys its owner supplies, at the rectangles the owner gave
// them. A key under the mouse is hot, a key held by the mouse is pressed, each drawn with a halo
// that reaches 8 pixels beyond the key; a disabled key never becomes either.
//
// Cost: a change of the hot or pressed key repaints only the two keys concerned (the old one is
// invalidated with its halo, the new one drawn at once); a paint draws every key.
// Errors: arranging plCalculator keys needs all 28 of them; fewer raise the collection's index
// error (plat::EListError).
class TCustomButtonPanel : public plat::TCustomControl {
public:
    explicit TCustomButtonPanel(plat::TComponent* AOwner);
    ~TCustomButtonPanel() override;

    std::string ClassName() const override { return "TCustomButtonPanel"; }

    TButtonItems& Buttons() { return *FButtons; }
    const TButtonItems& Buttons() const { return *FButtons; }
    // Replaces the keys by copies of Value's.
    void SetButtons(const TButtonItems& Value);
    TButtonAppearance& ButtonAppearance() { return *FButtonAppearance; }
    const TButtonAppearance& ButtonAppearance() const { return *FButtonAppearance; }
    // Copies Value.
    void SetButtonAppearance(const TButtonAppearance& Value);
    TItemLayout GetButtonLayout() const { return FButtonLayout; }
    void SetButtonLayout(TItemLayout Value) { FButtonLayout = Value; }
    TSelectionColorStyle GetItemColorStyle() const { return FItemColorStyle; }
    void SetItemColorStyle(TSelectionColorStyle Value) { FItemColorStyle = Value; }
    plat::TImageList* GetImages() const { return FImages; }
    // Arranges the keys anew; forgotten when the image list is freed.
    void SetImages(plat::TImageList* Value);
    TButtonPanelType GetButtonPanelType() const { return FButtonPanelType; }
    // A change arranges the keys anew.
    void SetButtonPanelType(TButtonPanelType Value);
    // Stored only; forgotten when the edit is freed.
    plat::TControl* GetEdit() const { return FEdit; }
    void SetEdit(plat::TControl* Value);
    // The drop-down whose popup holds the panel; nullptr for a panel that stands alone.
    TVezCustomDropDown* GetVezDropDown() const { return FVezDropDown; }
    void SetVezDropDown(TVezCustomDropDown* Value) { FVezDropDown = Value; }
    int GetCaptionGap() const { return FCaptionGap; }
    void SetCaptionGap(int Value) { FCaptionGap = Value; }

    // The key under the mouse and the key held by the mouse; -1 for none.
    int GetButtonHot() const { return FButtonHot; }
    int GetButtonDown() const { return FButtonDown; }
    // Nothing when Index is already the hot (pressed) key or names a disabled key; otherwise
    // the old key is repainted and the new one drawn at once.
    void SetButtonHot(int Index);
    void SetButtonDown(int Index);

    // The key's rectangle; (-1, -1, -1, -1) for an index outside the keys.
    plat::TRect GetButtonRect(int Index) const;
    // The first key, in collection order, whose rectangle holds the point (right and bottom
    // edges outside); -1 for none.
    int ButtonAtPos(int X, int Y) const;
    // Every key in collection order; the hot one only when IncludeHot.
    void DrawButtons(plat::TCanvas& Canvas, bool IncludeHot);

    virtual void DrawButton(int Index, plat::TCanvas& Canvas);
    // The client rectangle less the 8-pixel inset on every side.
    virtual plat::TRect GetButtonArea() const;
    // The size one key needs for the largest picture and caption of all keys, by ButtonLayout.
    virtual plat::TSize GetButtonSize();
    virtual void ClearButtons();
    virtual void ResetButtons();
    // With no keys: the calculator keypad for plCalculator, then ArrangeButtons.
    virtual void CreateDefaultButtons();
    // The calculator keypad's geometry in the button area; nothing for plCustom or no keys.
    virtual void ArrangeButtons();
    // Marks the key and its halo for repainting.
    virtual void InvalidateButton(int Index);
    virtual void ButtonClick(int Index);

    void Dispatch(plat::TMessage& Message) override;

    TCalculatorButtonClickEvent OnButtonClick;

protected:
    void Loaded() override;
    void Notification(plat::TComponent* AComponent, plat::TOperation Operation) override;
    void Paint() override;
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseMove(plat::TShiftState Shift, int X, int Y) override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;

private:
    bool IsButtonEnabled(int Index) const;
    // Moves the hot or pressed mark from Current to Index as SetButtonHot describes.
    void MoveMark(int& Current, int Index);

    std::unique_ptr<TButtonItems> FButtons;
    std::unique_ptr<TButtonAppearance> FButtonAppearance;
    TItemLayout FButtonLayout = ilCaptionRight;
    TSelectionColorStyle FItemColorStyle = scCustom;
    int FButtonHot = -1;
    int FButtonDown = -1;
    int FOffSetX = 8;
    int FOffSetY = 8;
    int FButtonOffSetX = 4;
    int FButtonOffSetY = 4;
    plat::TImageList* FImages = nullptr;
    int FCaptionGap = 0;
    plat::TControl* FEdit = nullptr;
    TButtonPanelType FButtonPanelType = plCalculator;
    TVezCustomDropDown* FVezDropDown = nullptr;
};

}  // namespace skelda::dropdowns
