#pragma once

// How the grid answers the balloons (TBalloonHost, grid/editing/hints/) beyond the answers several
// parts share (TGridAnswers.h).

#include "grid/editing/hints/TBalloonHost.h"
#include "grid/model/hosts/TGridAnswers.h"

namespace skelda::grid {

class TBalloonHostAdapter final : public TGridAnswers<TBalloonHost> {
public:
    using TGridAnswers::TGridAnswers;

    TCellGraphic* CellGraphic(int ACol, int ARow) override;
    TCellGraphic* BaseBalloon(int ACol, int ARow) override;
    TCellGraphic* CreateCellGraphic(int ACol, int ARow) override { return FGrid.CreateCellGraphic(ACol, ARow); }
    void RemoveCellGraphic(int ACol, int ARow) override { FGrid.RemoveCellGraphic(ACol, ARow); }
    plat::TWinControl* ToolWindow() override { return &FGrid; }
    const TBalloonSettings& BalloonSettings() const override { return *FState.Balloon; }
};

}  // namespace skelda::grid
