#pragma once

#include "platform/controls/core/TControlActionLink.h"
#include "platform/controls/core/TGraphicControl.h"
#include "platform/controls/standard/TButtonGlyph.h"

#include <memory>

namespace plat {
class TBitmap;
class TPopupMenu;
}  // namespace plat

namespace skelda::grid {

enum TVezGridButtonStyle { tasButton, tasCheck };

// The grid's flat speed button, as the search panel shows it: gradient faces for the normal,
// hot, down and checked looks (a table of looks, ApplyButtonLook, that can follow the desktop's
// colour scheme), a glyph for each state with a grey shade under the mouse, a check style that
// toggles Down, radio-like groups on one parent (GroupIndex) and an optional drop-down part on
// the right that pops up DropDownMenu.
//
// A button freed by its own click, drop-down or group notice stops at once: every handler that
// calls out checks that the button is still alive before it touches its fields again.
class TVezGridButton : public plat::TGraphicControl {
public:
    explicit TVezGridButton(plat::TComponent* AOwner);
    ~TVezGridButton() override;

    std::string ClassName() const override { return "TVezGridButton"; }

    plat::TColor GetColorTo() const { return FColorTo; }
    void SetColorTo(plat::TColor Value);
    plat::TColor GetColorHot() const { return FColorHot; }
    void SetColorHot(plat::TColor Value) { FColorHot = Value; }
    plat::TColor GetColorHotTo() const { return FColorHotTo; }
    void SetColorHotTo(plat::TColor Value) { FColorHotTo = Value; }
    plat::TColor GetColorDown() const { return FColorDown; }
    void SetColorDown(plat::TColor Value) { FColorDown = Value; }
    plat::TColor GetColorDownTo() const { return FColorDownTo; }
    void SetColorDownTo(plat::TColor Value) { FColorDownTo = Value; }
    plat::TColor GetColorChecked() const { return FColorChecked; }
    void SetColorChecked(plat::TColor Value);
    plat::TColor GetColorCheckedTo() const { return FColorCheckedTo; }
    void SetColorCheckedTo(plat::TColor Value);
    plat::TColor GetBorderColor() const { return FBorderColor; }
    void SetBorderColor(plat::TColor Value);
    plat::TColor GetBorderDownColor() const { return FBorderDownColor; }
    void SetBorderDownColor(plat::TColor Value) { FBorderDownColor = Value; }
    plat::TColor GetBorderHotColor() const { return FBorderHotColor; }
    void SetBorderHotColor(plat::TColor Value) { FBorderHotColor = Value; }

    bool GetFlat() const { return FFlat; }
    void SetFlat(bool Value);
    bool GetRounded() const { return FRounded; }
    void SetRounded(bool Value);
    // Switched on (not while loading), the shade picture is made again from the glyph.
    bool GetShaded() const { return FShaded; }
    void SetShaded(bool Value);
    bool GetShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value);
    TVezGridButtonStyle GetStyle() const { return FStyle; }
    void SetStyle(TVezGridButtonStyle Value);

    // A plain button without a group is never down; a down member of a group without
    // AllowAllUp cannot be raised by setting it. Going down raises the group's other down one.
    bool GetDown() const { return FDown; }
    void SetDown(bool Value);
    int GetGroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);
    // Passed to the whole group: every member takes over the value of the one it was set on.
    bool GetAllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    bool GetDropDownButton() const { return FDropDownButton; }
    void SetDropDownButton(bool Value);
    // Popped up under the drop-down part; forgotten when the menu is freed.
    plat::TPopupMenu* GetDropDownMenu() const { return FDropDownMenu; }
    void SetDropDownMenu(plat::TPopupMenu* Value);

    // The glyphs; changing the normal glyph's picture repaints. Setting the normal glyph also
    // makes the disabled one from it while that is empty.
    plat::TBitmap& Glyph() { return *FGlyph; }
    void SetGlyph(const plat::TBitmap& Value);
    plat::TBitmap& GlyphHot() { return *FGlyphHot; }
    void SetGlyphHot(const plat::TBitmap& Value);
    plat::TBitmap& GlyphDown() { return *FGlyphDown; }
    void SetGlyphDown(const plat::TBitmap& Value);
    plat::TBitmap& GlyphDisabled() { return *FGlyphDisabled; }
    void SetGlyphDisabled(const plat::TBitmap& Value);
    // The grey shadow drawn under a shaded glyph while the mouse is over the button.
    const plat::TBitmap& ShadePicture() const { return *FShade; }

    plat::TButtonLayout GetLayout() const { return FLayout; }
    void SetLayout(plat::TButtonLayout Value);
    // -1 centres glyph and caption; values below -1 are ignored.
    int GetMargin() const { return FMargin; }
    void SetMargin(int Value);
    int GetSpacing() const { return FSpacing; }
    void SetSpacing(int Value);

    // Switched on, the look follows the desktop's colour scheme now, at load and on every
    // theme change.
    bool GetAutoThemeAdapt() const { return FAutoThemeAdapt; }
    void SetAutoThemeAdapt(bool Value);
    // A button that is not flat draws the theme's push button when a theme is on.
    bool GetAutoXPStyle() const { return FAutoXPStyle; }
    void SetAutoXPStyle(bool Value) { FAutoXPStyle = Value; }

    // Sets the face and border colours of look 0 to 6 (kButtonLooks); other numbers change
    // nothing.
    void ApplyButtonLook(int Look);

    // What the face shows now.
    plat::TButtonState GetState() const { return FState; }
    bool MouseInControl() const { return FMouseInControl; }

    void Dispatch(plat::TMessage& Message) override;

    plat::TNotifyEvent OnDropDown;

protected:
    void Loaded() override;
    void Notification(plat::TComponent* AComponent, plat::TOperation Operation) override;
    void Paint() override;
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseMove(plat::TShiftState Shift, int X, int Y) override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void ActionChange(plat::TObject* Sender, bool CheckDefaults) override;
    plat::TControlActionLinkClass GetActionLinkClass() const override;

private:
    // The state the face is painted in, settled before each paint.
    void SettleState();
    void PaintFlatFace(plat::TCanvas& Canvas, plat::TRect& Area);
    void PaintRaisedFace(plat::TCanvas& Canvas, const plat::TRect& Area);
    void PaintContent(plat::TCanvas& Canvas, plat::TRect Area);
    const plat::TBitmap& GlyphForState() const;
    // Tells the other buttons of the group on the parent that this one changed.
    void UpdateExclusive();
    void ButtonPressed(const plat::TMessage& Message);
    // Asks the platform whether the mouse is over the button and tells the button when that
    // changed.
    void UpdateTracking();
    void MouseEnter();
    void MouseLeave();
    void DropDown();
    void AdaptToTheme();
    void MakeShade();

    plat::TColor FColorTo = plat::clNone;
    plat::TColor FColorHot = 0xCAC7C7;
    plat::TColor FColorHotTo = plat::clNone;
    plat::TColor FColorDown = 0xD8D3D2;
    plat::TColor FColorDownTo = plat::clNone;
    plat::TColor FColorChecked = 0x808080;
    plat::TColor FColorCheckedTo = plat::clNone;
    plat::TColor FBorderColor = plat::clNone;
    plat::TColor FBorderDownColor = plat::clNone;
    plat::TColor FBorderHotColor = plat::clNone;
    bool FFlat = true;
    bool FRounded = false;
    bool FShaded = true;
    bool FShowCaption = true;
    TVezGridButtonStyle FStyle = tasButton;
    bool FDown = false;
    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    bool FDropDownButton = false;
    plat::TPopupMenu* FDropDownMenu = nullptr;
    std::unique_ptr<plat::TBitmap> FGlyph;
    std::unique_ptr<plat::TBitmap> FGlyphHot;
    std::unique_ptr<plat::TBitmap> FGlyphDown;
    std::unique_ptr<plat::TBitmap> FGlyphDisabled;
    std::unique_ptr<plat::TBitmap> FShade;
    plat::TButtonLayout FLayout = plat::blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
    bool FAutoThemeAdapt = false;
    bool FAutoXPStyle = false;
    plat::TButtonState FState = plat::bsUp;
    bool FMouseInControl = false;
    bool FDragging = false;
};

// Links a grid button's caption, Down (as the action's checked state) and GroupIndex to its
// action, each while the button still shows the action's value.
class TVezGridButtonActionLink : public plat::TControlActionLink {
public:
    void AssignClient(plat::TControl& AClient) override;

    bool IsCheckedLinked() override;
    bool IsGroupIndexLinked() override;
    void SetChecked(bool Value) override;
    void SetGroupIndex(int Value) override;

private:
    TVezGridButton* FClient = nullptr;
};

}  // namespace skelda::grid
