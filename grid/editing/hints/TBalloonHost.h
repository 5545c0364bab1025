#pragma once

#include "grid/support/TGridLines.h"

namespace plat {
class TWinControl;
}

namespace skelda::grid {

class TBalloonSettings;
class TCellGraphic;

// What the balloons ask of their grid besides its lines: the cell objects their data lives in,
// the window the balloon tooltip watches and the settings it takes.
class TBalloonHost : public virtual TGridLines {
public:
    // ---- Cell objects ---------------------------------------------------------------------------
    // The cell's own object; nullptr without one or outside the grid.
    virtual TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) = 0;
    // The balloon object of the cell's merged block's base cell; nullptr when it holds none.
    virtual TCellGraphic* BaseBalloon(TRealCol ACol, TShownRow ARow) = 0;
    // A new, empty object in place of the cell's; nullptr outside the grid.
    virtual TCellGraphic* CreateCellGraphic(TRealCol ACol, TShownRow ARow) = 0;
    virtual void RemoveCellGraphic(TRealCol ACol, TShownRow ARow) = 0;

    // ---- The tooltip ----------------------------------------------------------------------------
    // The grid's window while it has one, else nullptr.
    virtual plat::TWinControl* ToolWindow() = 0;
    virtual bool Loading() const = 0;
    virtual const TBalloonSettings& BalloonSettings() const = 0;

protected:
    ~TBalloonHost() = default;
};

}  // namespace skelda::grid
