// The form controls of mini-HTML cells (CONTROL tags): the press on one, their editors and the Tab
// walk through a cell's controls; the grid answers them in hosts/TFormControlsHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/formcontrols/TCellFormControls.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/painting/GridMiniHtml.h"
#include "grid/settings/TControlLook.h"
#include "platform/system/SystemMetrics.h"

namespace skelda::grid {

// ---- The operations -------------------------------------------------------------------------------

void TVezEzuzorEvad::EditCellControl(const std::string& CellText, const std::string& CtrlType, int ADisplRow,
                                     int ARealCol, int ADisplCol, const plat::TRect& R, const std::string& CtrlValue,
                                     const std::string& CtrlID)
{
    if (FState->FormControls)
        (void)FState->FormControls->EditCellControl(CellText, CtrlType, TShownRow(ADisplRow), TRealCol(ARealCol),
                                              TShownCol(ADisplCol), R, CtrlValue, CtrlID);
}

void TVezEzuzorEvad::EndCellControlEdit()
{
    if (FState->FormControls)
        (void)FState->FormControls->EndCellControlEdit();
}

void TVezEzuzorEvad::FocusNextCellControl(int ADisplCol, int ADisplRow, const std::string& AfterID)
{
    if (FState->FormControls)
        (void)FState->FormControls->FocusNextCellControl(TShownCol(ADisplCol), TShownRow(ADisplRow), AfterID);
}

void TVezEzuzorEvad::FocusNextCellControl()
{
    FocusNextCellControl(GetCol(), GetRow(), {});
}

}  // namespace skelda::grid
