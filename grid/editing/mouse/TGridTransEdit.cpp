/*
 * Runs the plain edit shown over a fixed cell. Leaving it stops the edit through
 * StopFixedCellEdit, and Enter is swallowed.
 */
#include "grid/editing/mouse/TGridTransEdit.h"

#include "grid/cells/TBaseGrid.h"
#include "grid/editing/mouse/StopFixedCellEdit.h"

namespace skelda::grid {

TGridTransEdit::TGridTransEdit(plat::TComponent* AOwner)
    : plat::TEdit(AOwner), FGrid(dynamic_cast<TBaseGrid*>(AOwner))
{
}

bool TGridTransEdit::StopEdit() { return StopFixedCellEdit(*this, FHost, FCol, FRow); }

void TGridTransEdit::DoExit()
{
    const plat::TControlRef<> Alive(this);
    plat::TEdit::DoExit();
    // The edit is stopped only if the base DoExit left this control alive.
    if (Alive)
        StopEdit();
}

void TGridTransEdit::KeyPress(char32_t& Key)
{
    if (Key == U'\r') {
        // Clearing Key keeps Enter from reaching the base edit.
        Key = 0;
        return;
    }
    plat::TEdit::KeyPress(Key);
}

}  // namespace skelda::grid
