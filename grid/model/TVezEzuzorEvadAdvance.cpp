// Tab and Enter: the walks to the next cell that can be entered; the grid answers them in
// hosts/TCellAdvanceHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/keyboard/TCellAdvance.h"
#include "grid/model/hosts/TCellAdvanceHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/support/TTabSuccessor.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"

namespace skelda::grid {

// An owner's handler on the walk may free the grid with the focus: the Tab still hands it on.
void TVezEzuzorEvad::TabNavigation(bool Backward)
{
    const TTabSuccessor Successor(*this, !Backward);
    const plat::TControlRef<> Alive(this);
    TCellAdvance(*FState->CellAdvanceHost, *FKeyboard).TabNavigation(Backward);
    if (!Alive)
        Successor.TakeOverIfGone();
}

void TVezEzuzorEvad::AdvanceToNextCell(int ADisplCol, int ADisplRow, bool DoEdit, bool Again, bool Forward,
                                       bool AutoEdit, bool Force)
{
    TCellAdvance(*FState->CellAdvanceHost, *FKeyboard)
        .AdvanceToNextCell({TShownCol(ADisplCol), TShownRow(ADisplRow)}, DoEdit, Again, Forward, AutoEdit, Force);
}

}  // namespace skelda::grid
