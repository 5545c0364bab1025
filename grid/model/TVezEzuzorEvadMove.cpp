// Mouse movement, hover and drag feedback: the MouseMove override, the pointer leaving the grid
// and the cursor notice; the grid answers the movement's host in hosts/TMouseMoveHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/controls/THTMLHintWindow.h"
#include "grid/controls/THeaderDragButton.h"
#include "grid/data/dragdrop/TGridDragDrop.h"
#include "grid/editing/hints/TBalloonTips.h"
#include "grid/editing/mouse/TMouseMovement.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/hosts/TMouseMoveHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/painting/GridMiniHtml.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TMouseActions.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/standard/TScrollBar.h"
#include "platform/core/TStream.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

void TVezEzuzorEvad::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    // The cursor a hover cursor gives way to is the one the owner set.
    FMouse->OldCursor = FState->RestoreCursor;
    TMouseMovement(*FState->MouseMoveHost, *FMouse).MouseMove(Shift, X, Y);
}

void TVezEzuzorEvad::CMMouseLeave(plat::TMessage& Message)
{
    if (FireAlive([&] { TBaseGrid::Dispatch(Message); }))
        TMouseMovement(*FState->MouseMoveHost, *FMouse).MouseLeave();
}

void TVezEzuzorEvad::CMCursorChanged(plat::TMessage& Message)
{
    if (FireAlive([&] { TBaseGrid::Dispatch(Message); }))
        TMouseMovement(*FState->MouseMoveHost, *FMouse).CursorChanged();
}

void TVezEzuzorEvad::ResetFixedCellHighlight()
{
    TMouseMovement(*FState->MouseMoveHost, *FMouse).ResetFixedCellHighlight();
}

bool TVezEzuzorEvad::GetHintShowSizing() const
{
    return FState->HintShowSizing;
}

void TVezEzuzorEvad::SetHintShowSizing(bool Value)
{
    FState->HintShowSizing = Value;
}

}  // namespace skelda::grid
