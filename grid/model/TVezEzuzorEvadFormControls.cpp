// The form controls of mini-HTML cells (CONTROL tags): the press on one, their editors, the Tab
// walk through a cell's controls, and how the grid answers them (TFormControlsHost).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/formcontrols/TCellFormControls.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvadInteractionHost.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/painting/GridMiniHtml.h"
#include "grid/settings/TControlLook.h"
#include "platform/system/SystemMetrics.h"

namespace skelda::grid {

// ---- The operations -------------------------------------------------------------------------------

void TVezEzuzorEvad::EditCellControl(const std::string& CellText, const std::string& CtrlType, int ARow, int ACol,
                                     int ADisplCol, const plat::TRect& R, const std::string& CtrlValue,
                                     const std::string& CtrlID)
{
    if (FState->FormControls)
        FState->FormControls->EditCellControl(CellText, CtrlType, ARow, ACol, ADisplCol, R, CtrlValue, CtrlID);
}

void TVezEzuzorEvad::EndCellControlEdit()
{
    if (FState->FormControls)
        FState->FormControls->EndCellControlEdit();
}

void TVezEzuzorEvad::FocusNextCellControl(int ACol, int ARow, const std::string& AfterID)
{
    if (FState->FormControls)
        FState->FormControls->FocusNextCellControl(ACol, ARow, AfterID);
}

void TVezEzuzorEvad::FocusNextCellControl()
{
    FocusNextCellControl(GetCol(), GetRow(), {});
}

bool TVezEzuzorEvad::TInteractionHost::FormControlClick(int ACol, int ARow, const TAnchorHit& Hit)
{
    TCellFormControls* Controls = FGrid.FState->FormControls.get();
    return !Controls || Controls->Click(ACol, ARow, Hit.ControlId, Hit.ControlType, Hit.ControlValue);
}

// ---- How the grid answers the form controls (TFormControlsHost) ------------------------------------

std::string TVezEzuzorEvad::TInteractionHost::ReadCell(int ARealCol, int ARow)
{
    return FGrid.GetCellText(ARealCol, ARow);
}

bool TVezEzuzorEvad::TInteractionHost::WriteRealCell(int ARealCol, int ARow, const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCellText(ARealCol, ARow, Value); });
}

// The control is found as a press finds it: in the cell's text area, in the cell's font.
TFormControlsHost::TControlPlace TVezEzuzorEvad::TInteractionHost::LocateControl(int ACol, int ARow,
                                                                                 const std::string& Text,
                                                                                 const std::string& ID)
{
    const int RealCol = FGrid.RealColIndex(ACol);
    const plat::TRect R = GridHtmlHitRect(
        FGrid.CellRect(ACol, ARow), FGrid.GetXYOffset(),
        FGrid.HasScrollBar(RealCol, ARow) ? plat::GetSystemMetrics(plat::SM_CXVSCROLL) : 0,
        FGrid.HasCheckBox(RealCol, ARow) ? FGrid.ControlLook().GetCheckSize() : 0);
    const THtmlHitTest Test = FGrid.HitTestCellHtml(ACol, ARow, Text, R, {-1, -1}, ID);
    return {Test.Hit, Test.ControlType, Test.ControlValue, Test.ControlRect};
}

bool TVezEzuzorEvad::TInteractionHost::IsWinXP() const
{
    return FGrid.FState->IsWinXP;
}

void TVezEzuzorEvad::TInteractionHost::HoldControlButton(int ACol, int ARow)
{
    FGrid.FMouse->CtrlDown = true;
    FGrid.FMouse->CtrlXY = {ACol, ARow};
    FGrid.RepaintCell(ACol, ARow);
}

bool TVezEzuzorEvad::TInteractionHost::ControlClick(int ARow, int ACol, const std::string& CtrlID,
                                                    const std::string& CtrlType, const std::string& CtrlVal)
{
    return !FGrid.OnControlClick ||
           FGrid.FireAlive([&] { FGrid.OnControlClick(&FGrid, ARow, ACol, CtrlID, CtrlType, CtrlVal); });
}

bool TVezEzuzorEvad::TInteractionHost::ControlComboList(int ARow, int ACol, const std::string& CtrlID,
                                                        const std::string& CtrlType, const std::string& CtrlVal,
                                                        plat::TStringList& Values, bool& Edit, int& DropCount)
{
    return !FGrid.OnControlComboList || FGrid.FireAlive([&] {
        FGrid.OnControlComboList(&FGrid, ARow, ACol, CtrlID, CtrlType, CtrlVal, Values, Edit, DropCount);
    });
}

bool TVezEzuzorEvad::TInteractionHost::ControlComboSelect(int ARow, int ARealCol, int ItemIndex,
                                                          const std::string& CtrlID, const std::string& CtrlValue)
{
    return !FGrid.OnControlComboSelect ||
           FGrid.FireAlive([&] { FGrid.OnControlComboSelect(&FGrid, ARow, ARealCol, ItemIndex, CtrlID, CtrlValue); });
}

bool TVezEzuzorEvad::TInteractionHost::ControlEditDone(int ARow, int ARealCol, const std::string& CtrlID,
                                                       const std::string& CtrlType, const std::string& CtrlVal)
{
    return !FGrid.OnControlEditDone ||
           FGrid.FireAlive([&] { FGrid.OnControlEditDone(&FGrid, ARow, ARealCol, CtrlID, CtrlType, CtrlVal); });
}

}  // namespace skelda::grid
