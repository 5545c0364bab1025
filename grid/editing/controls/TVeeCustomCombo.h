#pragma once

#include "grid/editing/controls/EditorFrameDrawing.h"
#include "grid/editing/controls/TEditorLabel.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/controls/standard/TComboBox.h"

#include <string>

namespace skelda::grid {

// A combo box that can draw its own frame over the native one: a flat look, a border or focus
// border colour, a coloured drop-down button with hot and pressed faces, a colour while focused,
// and a caption label placed around it. Typing completion is the combo box's own AutoComplete.
// Colours of clNone are unset.
class TVeeCustomCombo : public plat::TComboBox {
public:
    explicit TVeeCustomCombo(plat::TComponent* AOwner);
    ~TVeeCustomCombo() override;

    std::string ClassName() const override { return "TVeeCustomCombo"; }

    bool GetAutoFocus() const { return FAutoFocus; }
    void SetAutoFocus(bool Value) { FAutoFocus = Value; }
    bool GetFlat() const { return FFlat; }
    void SetFlat(bool Value);
    // Kept for the form; nothing is drawn from it.
    bool GetEtched() const { return FEtched; }
    void SetEtched(bool Value);
    int GetButtonWidth() const { return FButtonWidth; }
    // Only 14 to 32 pixels are taken.
    void SetButtonWidth(int Value);
    bool GetFocusBorder() const { return FFocusBorder; }
    void SetFocusBorder(bool Value) { FFocusBorder = Value; }
    // Above 0 the width of the open list; 0 leaves the native width.
    int GetDropWidth() const { return FDropWidth; }
    void SetDropWidth(int Value);
    bool GetIsWinXP() const { return FIsWinXP; }
    void SetIsWinXP(bool Value) { FIsWinXP = Value; }
    bool GetIsVista() const { return FIsVista; }
    void SetIsVista(bool Value) { FIsVista = Value; }
    plat::TColor GetFlatLineColor() const { return FFlatLineColor; }
    void SetFlatLineColor(plat::TColor Value);
    bool GetFlatParentColor() const { return FFlatParentColor; }
    void SetFlatParentColor(bool Value);
    plat::TColor GetFocusColor() const { return FFocusColor; }
    void SetFocusColor(plat::TColor Value) { FFocusColor = Value; }
    plat::TColor GetFocusBorderColor() const { return FFocusBorderColor; }
    void SetFocusBorderColor(plat::TColor Value) { FFocusBorderColor = Value; }
    plat::TColor GetBorderColor() const { return FBorderColor; }
    void SetBorderColor(plat::TColor Value);
    bool GetDisabledBorder() const { return FDisabledBorder; }
    void SetDisabledBorder(bool Value) { FDisabledBorder = Value; }
    // The drop-down button's own colours (all unset draws the theme's or the classic button).
    TDropButtonColors& ButtonColors() { return FButtonColors; }

    // The label (made on the first caption).
    plat::TLabel* ComboLabel() const { return FLabel.Label(); }
    std::string GetLabelCaption() const { return FLabel.GetCaption(); }
    void SetLabelCaption(const std::string& Value) { FLabel.SetCaption(Value); }
    TLabelPosition GetLabelPosition() const { return FLabel.GetPosition(); }
    void SetLabelPosition(TLabelPosition Value) { FLabel.SetPosition(Value); }
    int GetLabelMargin() const { return FLabel.GetMargin(); }
    void SetLabelMargin(int Value) { FLabel.SetMargin(Value); }
    bool GetLabelTransparent() const { return FLabel.GetTransparent(); }
    void SetLabelTransparent(bool Value) { FLabel.SetTransparent(Value); }
    bool GetLabelAlwaysEnabled() const { return FLabel.GetAlwaysEnabled(); }
    void SetLabelAlwaysEnabled(bool Value) { FLabel.SetAlwaysEnabled(Value); }
    bool GetFocusLabel() const { return FLabel.GetFocusLabel(); }
    void SetFocusLabel(bool Value) { FLabel.SetFocusLabel(Value); }
    plat::TFont& LabelFont() { return FLabel.Font(); }
    void SetLabelFont(const plat::TFont& Value) { FLabel.SetFont(Value); }

    // While loading the colour is also the one the combo returns to when it stops being flat.
    void SetColor(plat::TColor Value);
    void SetEnabled(bool Value) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetParent(plat::TWinControl* AParent) override;

    // Chooses the item of that text; nothing when there is none.
    void SelectItem(const std::string& AString);
    // Records the present colour as the one to return to when the focus leaves.
    void Init();

    bool GetButtonHover() const { return FButtonHover; }
    bool GetMouseInControl() const { return FMouseInControl; }
    bool GetHasFocus() const { return FHasFocus; }

    void Dispatch(plat::TMessage& Message) override;

    // After the list closed.
    plat::TNotifyEvent OnDropUp;

protected:
    void Loaded() override;
    void DoEnter() override;
    void DoExit() override;
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseMove(plat::TShiftState Shift, int X, int Y) override;
    void DropDown() override;
    void CloseUp() override;
    void PaintWindow(plat::TPaintContext& Context) override;

private:
    bool Designing() const;
    bool Loading() const;
    void FocusGained();
    void FocusLost();
    void MouseEntered();
    void MouseLeft();
    bool NeedsFocusBorder() const;
    bool IsActiveLook() const;
    bool UsesOwnPaint() const;
    void PaintButton(plat::TCanvas& Canvas);
    void DrawBorders(plat::TCanvas& Canvas);
    void DrawButtonFrame(plat::TCanvas& Canvas);
    TDropButtonState ButtonState() const;
    plat::TColor ParentBrushColor() const;

    bool FAutoFocus = false;
    bool FFlat = false;
    bool FEtched = false;
    plat::TColor FOldColor = plat::clWindow;
    plat::TColor FLoadedColor = plat::clWindow;
    bool FOldParentColor = false;
    int FButtonWidth;
    bool FFocusBorder = false;
    bool FMouseInControl = false;
    bool FMouseDown = false;
    int FDropWidth = 0;
    bool FIsWinXP = false;
    bool FButtonHover = false;
    TEditorLabel FLabel;
    plat::TColor FFlatLineColor = plat::clNone;
    bool FFlatParentColor = true;
    plat::TColor FFocusColor = plat::clNone;
    plat::TColor FFocusBorderColor = plat::clNone;
    plat::TColor FBorderColor = plat::clNone;
    bool FDisabledBorder = true;
    plat::TColor FNormalColor = plat::clNone;
    bool FHasFocus = false;
    TDropButtonColors FButtonColors;
    bool FIsVista = false;
};

// The combo box as forms use it.
class TVeeComboBox : public TVeeCustomCombo {
public:
    explicit TVeeComboBox(plat::TComponent* AOwner) : TVeeCustomCombo(AOwner) {}

    std::string ClassName() const override { return "TVeeComboBox"; }
};

}  // namespace skelda::grid
