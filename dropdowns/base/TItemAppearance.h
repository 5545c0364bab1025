#pragma once

#include "dropdowns/base/DropDownTypes.h"
#include "platform/core/TPersistent.h"
#include "platform/graphics/Colors.h"

#include <functional>
#include <memory>

namespace plat {
class TComponent;
class TFont;
}  // namespace plat

namespace skelda::dropdowns {

// How the list-like drop-downs and the item selector draw their items under the mouse and
// selected: gradient pairs with mirrored lower halves, frame, inner lines, corner pixels and the
// text colours. The colours are plain fields; ColorStyle changes only through SetColorStyle,
// which loads the style's preset. Starts in scOffice2007 with a "Tahoma" font. Nothing here fires
// OnChange: the owner decides when a change is worth a repaint.
class TItemAppearance : public plat::TPersistent {
public:
    explicit TItemAppearance(plat::TComponent* AOwner = nullptr);
    ~TItemAppearance() override;

    std::string ClassName() const override { return "TItemAppearance"; }

    // From another item appearance: every colour, the font and the colour style, so that the
    // copy looks as the source does. Any other source goes the generic way.
    void Assign(const plat::TPersistent& Source) override;

    plat::TComponent* GetOwner() const { return FOwner; }

    // Nothing when Style is the current one; otherwise stores it and, for scOffice2007,
    // scWindowsVista and scWindows7, loads their twelve preset colours (scCustom keeps them).
    void SetColorStyle(TSelectionColorStyle Style);
    TSelectionColorStyle GetColorStyle() const { return FColorStyle; }

    plat::TColor GetColorMirrorHotTo() const { return FColorMirrorHotTo; }
    void SetColorMirrorHotTo(plat::TColor Value) { FColorMirrorHotTo = Value; }
    plat::TColor GetBorderColor() const { return FBorderColor; }
    void SetBorderColor(plat::TColor Value) { FBorderColor = Value; }
    plat::TColor GetColorMirrorHot() const { return FColorMirrorHot; }
    void SetColorMirrorHot(plat::TColor Value) { FColorMirrorHot = Value; }
    plat::TColor GetColorSelectedTo() const { return FColorSelectedTo; }
    void SetColorSelectedTo(plat::TColor Value) { FColorSelectedTo = Value; }
    plat::TColor GetColorSelected() const { return FColorSelected; }
    void SetColorSelected(plat::TColor Value) { FColorSelected = Value; }
    plat::TColor GetEdgeColor() const { return FEdgeColor; }
    void SetEdgeColor(plat::TColor Value) { FEdgeColor = Value; }
    plat::TColor GetColorHotTo() const { return FColorHotTo; }
    void SetColorHotTo(plat::TColor Value) { FColorHotTo = Value; }
    plat::TColor GetBorderColorBottom() const { return FBorderColorBottom; }
    void SetBorderColorBottom(plat::TColor Value) { FBorderColorBottom = Value; }
    plat::TColor GetColorHot() const { return FColorHot; }
    void SetColorHot(plat::TColor Value) { FColorHot = Value; }
    plat::TColor GetBorderColorTop() const { return FBorderColorTop; }
    void SetBorderColorTop(plat::TColor Value) { FBorderColorTop = Value; }
    plat::TColor GetColorMirrorSelectedTo() const { return FColorMirrorSelectedTo; }
    void SetColorMirrorSelectedTo(plat::TColor Value) { FColorMirrorSelectedTo = Value; }
    plat::TColor GetColorMirrorSelected() const { return FColorMirrorSelected; }
    void SetColorMirrorSelected(plat::TColor Value) { FColorMirrorSelected = Value; }
    plat::TColor GetColorSelectedText() const { return FColorSelectedText; }
    void SetColorSelectedText(plat::TColor Value) { FColorSelectedText = Value; }
    plat::TColor GetColorHotText() const { return FColorHotText; }
    void SetColorHotText(plat::TColor Value) { FColorHotText = Value; }
    plat::TColor GetBorderColorHot() const { return FBorderColorHot; }
    void SetBorderColorHot(plat::TColor Value) { FBorderColorHot = Value; }
    plat::TColor GetBorderColorSelected() const { return FBorderColorSelected; }
    void SetBorderColorSelected(plat::TColor Value) { FBorderColorSelected = Value; }
    plat::TFont& Font() { return *FFont; }
    const plat::TFont& Font() const { return *FFont; }
    // Copies Value into the appearance's own font.
    void SetFont(const plat::TFont& Value);

    std::function<void(plat::TObject* Sender)> OnChange;

private:
    plat::TComponent* FOwner = nullptr;
    plat::TColor FColorMirrorHotTo = plat::clNone;
    plat::TColor FBorderColor = plat::clNone;
    plat::TColor FColorMirrorHot = plat::clNone;
    plat::TColor FColorSelectedTo = plat::clNone;
    plat::TColor FColorSelected = plat::clNone;
    plat::TColor FEdgeColor = plat::clNone;
    plat::TColor FColorHotTo = plat::clNone;
    plat::TColor FBorderColorBottom = plat::clNone;
    plat::TColor FColorHot = plat::clNone;
    plat::TColor FBorderColorTop = plat::clNone;
    plat::TColor FColorMirrorSelectedTo = plat::clNone;
    plat::TColor FColorMirrorSelected = plat::clNone;
    plat::TColor FColorSelectedText = plat::clBlack;
    plat::TColor FColorHotText = plat::clBlack;
    TSelectionColorStyle FColorStyle = scCustom;
    std::unique_ptr<plat::TFont> FFont;
    plat::TColor FBorderColorHot = plat::clNone;
    plat::TColor FBorderColorSelected = plat::clNone;
};

}  // namespace skelda::dropdowns
