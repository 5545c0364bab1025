// Validation of an edited value and the cell checker's runs over cells.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/cells/TVezGridUndoRedo.h"
#include "grid/editing/validation/TCellChecking.h"
#include "grid/editing/validation/TCellValidation.h"
#include "grid/editing/validation/TVezEzuzorEvadCheck.h"
#include "grid/model/hosts/TValidationHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/standard/EditBalloon.h"
#include "platform/grids/TInplaceEdit.h"

namespace skelda::grid {

using namespace foundation;

// The validation may free the grid through an owner's handler: it then touches nothing of it,
// and only Valid, a local, is read afterwards.
bool TVezEzuzorEvad::ValidateCell(const std::string& NewValue)
{
    bool Valid = true;
    (void)TCellValidation(*FState->ValidationHost).Validate(NewValue, Valid);
    return Valid;
}

bool TVezEzuzorEvad::ValidateCellWide(const std::u16string& NewValue)
{
    bool Valid = true;
    (void)TCellValidation(*FState->ValidationHost).ValidateWide(NewValue, Valid);
    return Valid;
}

// The checks take shown cells, as the checker's moves to them do.
bool TVezEzuzorEvad::CheckCells(int FromDisplCol, int FromDisplRow, int ToDisplCol, int ToDisplRow)
{
    return TCellChecking(*FState->ValidationHost)
        .CheckCells(TShownCol(FromDisplCol), TShownRow(FromDisplRow), TShownCol(ToDisplCol), TShownRow(ToDisplRow));
}

bool TVezEzuzorEvad::CheckCell(int ADisplCol, int ADisplRow)
{
    return TCellChecking(*FState->ValidationHost).CheckCell(TShownCol(ADisplCol), TShownRow(ADisplRow));
}

bool TVezEzuzorEvad::CheckCol(bool DoFixed, int ADisplCol)
{
    return TCellChecking(*FState->ValidationHost).CheckCol(DoFixed, TShownCol(ADisplCol));
}

bool TVezEzuzorEvad::CheckRow(bool DoFixed, int ADisplRow)
{
    return TCellChecking(*FState->ValidationHost).CheckRow(DoFixed, TShownRow(ADisplRow));
}

bool TVezEzuzorEvad::CheckGrid(bool DoFixed)
{
    return TCellChecking(*FState->ValidationHost).CheckGrid(DoFixed);
}

bool TVezEzuzorEvad::GetAlwaysValidate() const
{
    return FState->Edit.AlwaysValidate;
}

void TVezEzuzorEvad::SetAlwaysValidate(bool Value)
{
    FState->Edit.AlwaysValidate = Value;
}

TVezEzuzorEvadCheck* TVezEzuzorEvad::GetCellChecker() const
{
    return FState->Edit.CellChecker;
}

void TVezEzuzorEvad::SetCellChecker(TVezEzuzorEvadCheck* Value)
{
    TVezEzuzorEvadCheck*& Checker = FState->Edit.CellChecker;
    if (Checker == Value)
        return;
    if (Checker)
        RemoveFreeNotification(Checker);
    Checker = Value;
    if (Checker)
        FreeNotification(Checker);
}

bool TVezEzuzorEvad::GetEditing() const
{
    return FState->Edit.Editing;
}

}  // namespace skelda::grid
