#pragma once

#include "platform/graphics/Colors.h"

namespace skelda::grid {

// One state of the fixed cells' gradient: the upper half runs From to To, the lower (mirror)
// half MirrorFrom to MirrorTo, framed by Border; clNone leaves a part out.
struct TFixedCellGradient {
    plat::TColor From = plat::clNone;
    plat::TColor To = plat::clNone;
    plat::TColor MirrorFrom = plat::clNone;
    plat::TColor MirrorTo = plat::clNone;
    plat::TColor Border = plat::clNone;

    bool operator==(const TFixedCellGradient&) const = default;
};

// The hover and pressed gradients a new grid and a reset control look start with.
inline constexpr TFixedCellGradient DefaultHoverGradient{plat::clGray, plat::clWhite, plat::clNone, plat::clNone,
                                                         plat::clSilver};
inline constexpr TFixedCellGradient DefaultDownGradient{plat::clGray, plat::clSilver, plat::clNone, plat::clNone,
                                                        plat::clGray};

// The grid's fixed-cell colours that the control look's fixed-gradient settings pass on to. The
// plain gradient goes through the grid's setters, which repaint; the hover and pressed gradients
// are the grid's stored colours, written as they are.
class TFixedGradientHost {
public:
    virtual void SetZORGradientFrom(plat::TColor Value) = 0;
    virtual void SetZORGradientTo(plat::TColor Value) = 0;
    virtual void SetZORGradientMirrorFrom(plat::TColor Value) = 0;
    virtual void SetZORGradientMirrorTo(plat::TColor Value) = 0;
    virtual TFixedCellGradient& ZORGradientHover() = 0;
    virtual TFixedCellGradient& ZORGradientDown() = 0;

protected:
    ~TFixedGradientHost() = default;
};

}  // namespace skelda::grid
