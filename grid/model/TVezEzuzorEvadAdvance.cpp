// Tab and Enter: the walks to the next cell that can be entered; the grid answers them in
// hosts/TCellAdvanceHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/keyboard/TCellAdvance.h"
#include "grid/model/hosts/TCellAdvanceHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TFloatingFooter.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"

namespace skelda::grid {

void TVezEzuzorEvad::TabNavigation(bool Backward)
{
    TCellAdvance(*FState->CellAdvanceHost, *FKeyboard).TabNavigation(Backward);
}

void TVezEzuzorEvad::AdvanceToNextCell(int ADisplCol, int ADisplRow, bool DoEdit, bool Again, bool Forward,
                                       bool AutoEdit, bool Force)
{
    TCellAdvance(*FState->CellAdvanceHost, *FKeyboard)
        .AdvanceToNextCell({TShownCol(ADisplCol), TShownRow(ADisplRow)}, DoEdit, Again, Forward, AutoEdit, Force);
}

}  // namespace skelda::grid
