#pragma once

// How the grid answers the control look's fixed-cell gradients (TFixedGradientHost,
// grid/settings/). The gradients ask nothing about lines.

#include "grid/settings/TFixedGradientHost.h"

namespace skelda::grid {

class TVezEzuzorEvad;

class TFixedGradientHostAdapter final : public TFixedGradientHost {
public:
    explicit TFixedGradientHostAdapter(TVezEzuzorEvad& AGrid) : FGrid(AGrid) {}

    void SetZORGradientFrom(plat::TColor Value) override;
    void SetZORGradientTo(plat::TColor Value) override;
    void SetZORGradientMirrorFrom(plat::TColor Value) override;
    void SetZORGradientMirrorTo(plat::TColor Value) override;
    TFixedCellGradient& ZORGradientHover() override;
    TFixedCellGradient& ZORGradientDown() override;

private:
    TVezEzuzorEvad& FGrid;
};

}  // namespace skelda::grid
