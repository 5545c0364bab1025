#pragma once

#include "platform/core/TPersistent.h"
#include "platform/graphics/Colors.h"

#include <functional>

namespace skelda::dropdowns {

// The frame colours of a palette's boxes: the plain border, and the outer and inner frames of
// the hot and the selected box. clNone leaves a frame out.
class TColorBoxAppearance : public plat::TPersistent {
public:
    static constexpr plat::TColor DefaultBorderColor = 0xC5C5C5;
    static constexpr plat::TColor DefaultOuterBorderColorHot = 0x3694F2;
    static constexpr plat::TColor DefaultInnerBorderColorHot = 0x94E2FF;
    static constexpr plat::TColor DefaultOuterBorderColorSelected = 0x0000FF;
    static constexpr plat::TColor DefaultInnerBorderColorSelected = 0x94E2FF;

    std::string ClassName() const override { return "TColorBoxAppearance"; }

    // From another box appearance: the five colours. Other sources go the generic way.
    void Assign(const plat::TPersistent& Source) override;
    // The five colours back to their defaults.
    void SetDefaults();

    plat::TColor GetBorderColor() const { return FBorderColor; }
    void SetBorderColor(plat::TColor Value) { FBorderColor = Value; }
    plat::TColor GetOuterBorderColorHot() const { return FOuterBorderColorHot; }
    void SetOuterBorderColorHot(plat::TColor Value) { FOuterBorderColorHot = Value; }
    plat::TColor GetInnerBorderColorHot() const { return FInnerBorderColorHot; }
    void SetInnerBorderColorHot(plat::TColor Value) { FInnerBorderColorHot = Value; }
    plat::TColor GetOuterBorderColorSelected() const { return FOuterBorderColorSelected; }
    void SetOuterBorderColorSelected(plat::TColor Value) { FOuterBorderColorSelected = Value; }
    plat::TColor GetInnerBorderColorSelected() const { return FInnerBorderColorSelected; }
    void SetInnerBorderColorSelected(plat::TColor Value) { FInnerBorderColorSelected = Value; }

    // Kept for owners; the appearance itself never raises it.
    std::function<void(plat::TObject* Sender)> OnChange;

private:
    plat::TColor FBorderColor = DefaultBorderColor;
    plat::TColor FOuterBorderColorHot = DefaultOuterBorderColorHot;
    plat::TColor FInnerBorderColorHot = DefaultInnerBorderColorHot;
    plat::TColor FOuterBorderColorSelected = DefaultOuterBorderColorSelected;
    plat::TColor FInnerBorderColorSelected = DefaultInnerBorderColorSelected;
};

}  // namespace skelda::dropdowns
