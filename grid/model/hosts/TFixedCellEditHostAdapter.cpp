/*
 * Routes the fixed-cell editors' validation, done notice and writes to the grid's handlers and
 * cell text, and makes an edited fixed cell current.
 */
#include "grid/model/hosts/TFixedCellEditHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

void TFixedCellEditHostAdapter::ValidateFixedCell(TStoredCell ACell, std::string& Value, bool& Valid)
{
    // Without a handler, Value and Valid stay as the caller set them.
    if (FGrid.OnCellValidate)
        FGrid.OnCellValidate(&FGrid, ACell.Col.Index(), ACell.Row.Index(), Value, Valid);
}

void TFixedCellEditHostAdapter::FixedCellEditingDone()
{
    if (FGrid.OnEditingDone)
        FGrid.OnEditingDone(&FGrid);
}

void TFixedCellEditHostAdapter::WriteFixedCell(TStoredCell ACell, const std::string& Value)
{
    FGrid.SetCellText(ACell.Col.Index(), ACell.Row.Index(), Value);
}

// The fixed cell being edited becomes current although the selection check refuses fixed cells:
// the grid forces it.
void TFixedCellEditHostAdapter::MakeCurrent(TStoredCell ACell)
{
    // Alive tells whether the grid survived FocusCell; the force flag is reset only then, on both
    // the normal and the throwing path.
    const plat::TControlRef<TVezEzuzorEvad> Alive(&FGrid);
    FGrid.SetForceSel(true);
    try {
        FGrid.FocusCell(ToShown(ACell.Col).Index(), ACell.Row.Index(), true);
    } catch (...) {
        if (Alive)
            FGrid.SetForceSel(false);
        throw;
    }
    if (Alive)
        FGrid.SetForceSel(false);
}

}  // namespace skelda::grid
