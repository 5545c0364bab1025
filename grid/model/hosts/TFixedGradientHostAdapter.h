#pragma once

// How the grid answers the control look's fixed-cell gradients (TFixedGradientHost, grid/settings/)
// beyond the answers several parts share (TGridAnswers.h).

#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/TFixedGradientHost.h"

namespace skelda::grid {

class TFixedGradientHostAdapter final : public TGridAnswers<TFixedGradientHost> {
public:
    using TGridAnswers::TGridAnswers;

    void SetZORGradientFrom(plat::TColor Value) override { FGrid.SetZORGradientFrom(Value); }
    void SetZORGradientTo(plat::TColor Value) override { FGrid.SetZORGradientTo(Value); }
    void SetZORGradientMirrorFrom(plat::TColor Value) override { FGrid.SetZORGradientMirrorFrom(Value); }
    void SetZORGradientMirrorTo(plat::TColor Value) override { FGrid.SetZORGradientMirrorTo(Value); }
    TFixedCellGradient& ZORGradientDown() override { return FGrid.FZORGradientDown; }
};

}  // namespace skelda::grid
