// The grid's answers to the form controls in cells (TFormControlsHost) that take more than a line.

#include "grid/model/hosts/TFormControlsHostAdapter.h"

#include "platform/system/SystemMetrics.h"

#include <string>

namespace skelda::grid {

std::string TFormControlsHostAdapter::ReadCell(int ARealCol, int ARow)
{
    return FGrid.GetCellText(ARealCol, ARow);
}

bool TFormControlsHostAdapter::WriteRealCell(int ARealCol, int ARow, const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCellText(ARealCol, ARow, Value); });
}

// The control is found as a press finds it: in the cell's text area, in the cell's font.
TFormControlsHost::TControlPlace TFormControlsHostAdapter::LocateControl(int ACol, int ARow,
                                                                         const std::string& Text,
                                                                         const std::string& ID)
{
    const int RealCol = FGrid.RealColIndex(ACol);
    const plat::TRect R = GridHtmlHitRect(
        FGrid.CellRect(ACol, ARow), FGrid.GetXYOffset(),
        FGrid.HasScrollBar(RealCol, ARow) ? plat::GetSystemMetrics(plat::SM_CXVSCROLL) : 0,
        FGrid.HasCheckBox(RealCol, ARow) ? FGrid.ControlLook().GetCheckSize() : 0);
    const TVezEzuzorEvad::THtmlHitTest Test = FGrid.HitTestCellHtml(ACol, ARow, Text, R, {-1, -1}, ID);
    return {Test.Hit, Test.ControlType, Test.ControlValue, Test.ControlRect};
}

void TFormControlsHostAdapter::HoldControlButton(int ACol, int ARow)
{
    FGrid.FMouse->CtrlDown = true;
    FGrid.FMouse->CtrlXY = {ACol, ARow};
    FGrid.RepaintCell(ACol, ARow);
}

bool TFormControlsHostAdapter::ControlClick(int ARow, int ACol, const std::string& CtrlID,
                                            const std::string& CtrlType, const std::string& CtrlVal)
{
    return !FGrid.OnControlClick ||
           FGrid.FireAlive([&] { FGrid.OnControlClick(&FGrid, ARow, ACol, CtrlID, CtrlType, CtrlVal); });
}

bool TFormControlsHostAdapter::ControlComboList(int ARow, int ACol, const std::string& CtrlID,
                                                const std::string& CtrlType, const std::string& CtrlVal,
                                                plat::TStringList& Values, bool& Edit, int& DropCount)
{
    return !FGrid.OnControlComboList || FGrid.FireAlive([&] {
        FGrid.OnControlComboList(&FGrid, ARow, ACol, CtrlID, CtrlType, CtrlVal, Values, Edit, DropCount);
    });
}

bool TFormControlsHostAdapter::ControlComboSelect(int ARow, int ARealCol, int ItemIndex,
                                                  const std::string& CtrlID, const std::string& CtrlValue)
{
    return !FGrid.OnControlComboSelect ||
           FGrid.FireAlive([&] { FGrid.OnControlComboSelect(&FGrid, ARow, ARealCol, ItemIndex, CtrlID, CtrlValue); });
}

bool TFormControlsHostAdapter::ControlEditDone(int ARow, int ARealCol, const std::string& CtrlID,
                                               const std::string& CtrlType, const std::string& CtrlVal)
{
    return !FGrid.OnControlEditDone ||
           FGrid.FireAlive([&] { FGrid.OnControlEditDone(&FGrid, ARow, ARealCol, CtrlID, CtrlType, CtrlVal); });
}

bool TFormControlsHostAdapter::AdvanceToNextCell(int ACol, int ARow, bool DoEdit, bool Again, bool Forward,
                                                 bool AutoEdit, bool Force)
{
    return FGrid.FireAlive([&] { FGrid.AdvanceToNextCell(ACol, ARow, DoEdit, Again, Forward, AutoEdit, Force); });
}

}  // namespace skelda::grid
