#pragma once

#include "platform/core/TCollectionItem.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

namespace skelda::dropdowns {

// Where a box stands in a strip of shades: alone (framed on every side), or at the top, in the
// middle or at the bottom of a strip whose boxes share their borders.
enum TItemPos { ipStandAlone, ipTop, ipMiddle, ipBottom };

// One colour box of the palette. Its rectangle is the palette's to set (ArrangeBoxes).
class TColorBoxItem : public plat::TCollectionItem {
public:
    std::string ClassName() const override { return "TColorBoxItem"; }

    // From another colour box: Color and Enabled. Other sources go the generic way.
    void Assign(const plat::TPersistent& Source) override;

    plat::TColor GetColor() const { return FColor; }
    // A change is reported to the collection's OnChange.
    void SetColor(plat::TColor Value);
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    TItemPos GetColorBoxPos() const { return FColorBoxPos; }
    void SetColorBoxPos(TItemPos Value) { FColorBoxPos = Value; }
    const plat::TRect& GetRect() const { return FRect; }
    void SetRect(const plat::TRect& Value) { FRect = Value; }

private:
    plat::TColor FColor = plat::clNone;
    bool FEnabled = true;
    plat::TRect FRect;
    TItemPos FColorBoxPos = ipStandAlone;
};

}  // namespace skelda::dropdowns
