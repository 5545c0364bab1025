/*
 * Runs the combo box shown over a fixed cell. Leaving it stops the edit through StopFixedCellEdit,
 * and Enter is swallowed.
 */
#include "grid/editing/mouse/TGridTransCombo.h"

#include "grid/cells/TBaseGrid.h"
#include "grid/editing/mouse/StopFixedCellEdit.h"

namespace skelda::grid {

// FGrid is null when the owner is not a TBaseGrid.
TGridTransCombo::TGridTransCombo(plat::TComponent* AOwner)
    : plat::TComboBox(AOwner), FGrid(dynamic_cast<TBaseGrid*>(AOwner))
{
}

bool TGridTransCombo::StopEdit() { return StopFixedCellEdit(*this, FHost, FCol, FRow); }

void TGridTransCombo::DoExit()
{
    const plat::TControlRef<> Alive(this);
    plat::TComboBox::DoExit();
    // The reference detects whether DoExit's handlers freed the combo before stopping the edit.
    if (Alive)
        StopEdit();
}

void TGridTransCombo::KeyPress(char32_t& Key)
{
    if (Key == U'\r') {
        Key = 0;
        return;
    }
    plat::TComboBox::KeyPress(Key);
}

}  // namespace skelda::grid
