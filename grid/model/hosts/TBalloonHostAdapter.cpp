/*
 * Answers the balloons from the grid. Cell graphics come from the grid's cell-object store, and
 * creating or removing one goes to the grid by plain column and row indexes. The tool window, the
 * loading state and the balloon settings are the grid's own.
 */
#include "grid/model/hosts/TBalloonHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/cellobjects/TCellObjects.h"

namespace skelda::grid {

TCellGraphic* TBalloonHostAdapter::CellGraphic(TRealCol ACol, TShownRow ARow)
{
    return FGrid.FCellObjects->Store.Own(ACol, ARow);
}

TCellGraphic* TBalloonHostAdapter::BaseBalloon(TRealCol ACol, TShownRow ARow)
{
    // Only a base graphic of balloon type is returned.
    return FGrid.FCellObjects->Store.BaseOfType(ACol, ARow, {ctBalloon});
}

TCellGraphic* TBalloonHostAdapter::CreateCellGraphic(TRealCol ACol, TShownRow ARow)
{
    return FGrid.CreateCellGraphic(ACol.Index(), ARow.Index());
}

void TBalloonHostAdapter::RemoveCellGraphic(TRealCol ACol, TShownRow ARow)
{
    FGrid.RemoveCellGraphic(ACol.Index(), ARow.Index());
}

plat::TWinControl* TBalloonHostAdapter::ToolWindow() { return &FGrid; }
bool TBalloonHostAdapter::Loading() const { return FGrid.IsLoading(); }
// The state's balloon settings are dereferenced without a check, so they must be set.
const TBalloonSettings& TBalloonHostAdapter::BalloonSettings() const { return *FState.Balloon; }

}  // namespace skelda::grid
