// The grid's answers to the balloons (TBalloonHost) that take more than a line.

#include "grid/model/hosts/TBalloonHostAdapter.h"

#include "grid/model/cellobjects/TCellObjects.h"

namespace skelda::grid {

TCellGraphic* TBalloonHostAdapter::CellGraphic(int ACol, int ARow)
{
    return FGrid.FCellObjects->Store.Own(TRealCol(ACol), TShownRow(ARow));
}

TCellGraphic* TBalloonHostAdapter::BaseBalloon(int ACol, int ARow)
{
    return FGrid.FCellObjects->Store.BaseOfType(TRealCol(ACol), TShownRow(ARow), {ctBalloon});
}

}  // namespace skelda::grid
