// The scroll bars' upkeep that sizing, zooming and the counts ask for.

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"

namespace skelda::grid {

void TVezEzuzorEvad::UpdateVScrollBar() {}

void TVezEzuzorEvad::UpdateHScrollBar() {}

void TVezEzuzorEvad::ShowFlatScrollBar(int, bool) {}

void TVezEzuzorEvad::SyncFlatVScrollBar() {}

void TVezEzuzorEvad::SyncFlatHScrollBar() {}

void TVezEzuzorEvad::HideScrollHint() {}

bool TVezEzuzorEvad::GetScrollLock() const
{
    return FState->ScrollLock;
}

void TVezEzuzorEvad::SetScrollLock(bool Value)
{
    FState->ScrollLock = Value;
}

}  // namespace skelda::grid
