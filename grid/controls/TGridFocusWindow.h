#pragma once

#include "platform/controls/core/TCustomControl.h"

namespace skelda::foundation {
class TGridAlphaMask;
}

namespace skelda::grid {

// The soft glow around the cell being edited: a topmost window that never takes the focus or
// input, its picture a translucent layer. The glow is 9 pixels larger than the cell and starts
// 4 pixels left of and above it; only a 4-pixel ring around the cell belongs to the window,
// so the cell itself stays as the grid paints it.
class TGridFocusWindow : public plat::TCustomControl {
public:
    explicit TGridFocusWindow(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridFocusWindow"; }

    // Where the window stands around a cell (both on the screen).
    static plat::TRect GlowBounds(const plat::TRect& CellOnScreen);

    // Makes the window layered, of the mask's size, showing the mask at the window's place at
    // the mask's opacity; an empty mask leaves the window as it is.
    void UpdateLayered(const foundation::TGridAlphaMask& Mask);
    // Builds the glow for the cell, cuts the window to its ring and shows it around the cell
    // without activating it.
    void ShowAround(const plat::TRect& CellOnScreen);
    // Follows the cell to its new place without drawing the glow anew.
    void MoveAround(const plat::TRect& CellOnScreen);

protected:
    void CreateParams(plat::TCreateParams& Params) const override;
};

}  // namespace skelda::grid
