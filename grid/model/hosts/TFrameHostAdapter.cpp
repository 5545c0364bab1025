// The grid's answers to the frame, the background and the design panel (TFrameHost) that take more
// than a line.

#include "grid/model/hosts/TFrameHostAdapter.h"


#include <string>

namespace skelda::grid {

void TFrameHostAdapter::CellBalloonData(int ACol, int ARow, TCellBalloon& ABalloon)
{
    std::string Title;
    std::string Text;
    TBalloonIcon Icon = biNone;
    if (!FGrid.IsBalloon(FGrid.RealColIndex(ACol), ARow, Title, Text, Icon))
        return;
    ABalloon.Title = Title;
    ABalloon.Text = Text;
    ABalloon.Icon = Icon;
}

void TFrameHostAdapter::SetLastBalloonPos(plat::TPoint ACell)
{
    FGrid.FMouse->LastBalloonPos = ACell;
}

}  // namespace skelda::grid
