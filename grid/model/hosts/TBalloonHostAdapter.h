/*
 * Declares the adapter through which the grid answers TBalloonHost, naming each cell by a real
 * column and a shown row.
 */
#pragma once

// How the grid answers the balloons (TBalloonHost, grid/editing/hints/).

#include "grid/editing/hints/TBalloonHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

namespace skelda::grid {

// Its constructor is the one TGridLinesAnswers provides.
class TBalloonHostAdapter final : public TBalloonHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) override;
    // Gives the base graphic of the cell that has balloon type.
    TCellGraphic* BaseBalloon(TRealCol ACol, TShownRow ARow) override;
    TCellGraphic* CreateCellGraphic(TRealCol ACol, TShownRow ARow) override;
    void RemoveCellGraphic(TRealCol ACol, TShownRow ARow) override;
    plat::TWinControl* ToolWindow() override;
    bool Loading() const override;
    const TBalloonSettings& BalloonSettings() const override;
};

}  // namespace skelda::grid
