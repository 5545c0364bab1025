// The wheel, middle-button panning and the steps the grid takes before its message handlers.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/support/OnExit.h"

namespace skelda::grid {

void TVezEzuzorEvad::ClickCellAt(int ACol, int ARow)
{
    const plat::TRect R = CellRect(ACol, ARow);
    const plat::TControlRef<TVezEzuzorEvad> Alive(this);
    plat::TMouseEvent SavedDown = std::move(OnMouseDown);
    plat::TMouseEvent SavedUp = std::move(OnMouseUp);
    OnMouseDown = nullptr;
    OnMouseUp = nullptr;
    SetForceSel(true);
    // The owner's events and the selection check come back also when a handler raises; a grid
    // freed on the way has nothing left to restore.
    TOnExit Restore([&] {
        if (!Alive)
            return;
        OnMouseDown = std::move(SavedDown);
        OnMouseUp = std::move(SavedUp);
        SetForceSel(false);
    });
    TBaseGrid::MouseDown(plat::mbLeft, {}, R.Left + 2, R.Top + 2);
    if (Alive)
        TBaseGrid::MouseUp(plat::mbLeft, {}, R.Left + 2, R.Top + 2);
}

}  // namespace skelda::grid
