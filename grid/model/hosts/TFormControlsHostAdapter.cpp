// The grid's answers to the form controls in cells (TFormControlsHost) that take more than a line.

#include "grid/model/hosts/TFormControlsHostAdapter.h"

#include "grid/editing/mouse/TMouseState.h"
#include "platform/system/SystemMetrics.h"

#include <string>

namespace skelda::grid {

// The real column and the row go to GetCellText unmapped and without a range check.
std::string TFormControlsHostAdapter::ReadCell(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellText(ACol.Index(), ARow.Index());
}

bool TFormControlsHostAdapter::WriteCell(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    // The write runs under FireAlive; false means the grid did not outlive it and must not be
    // touched again.
    return FGrid.FireAlive([&] { FGrid.SetCellText(ACol.Index(), ARow.Index(), Value); });
}

// The control is found as a press finds it: in the cell's text area, in the cell's font.
TFormControlsHost::TControlPlace TFormControlsHostAdapter::LocateControl(TShownCol ACol, TShownRow ARow,
                                                                         const std::string& Text,
                                                                         const std::string& ID)
{
    const int RealCol = ToReal(ACol).Index();
    const int Row = ARow.Index();
    // The hit rect is built from the cell rect, the grid's XY offset, the system's vertical scroll
    // bar width when the cell has a scroll bar, and the control look's check size when it has a
    // check box. Each part the cell lacks contributes 0.
    const plat::TRect R = GridHtmlHitRect(
        CellRect(ACol, ARow), FGrid.GetXYOffset(),
        FGrid.HasScrollBar(RealCol, Row) ? plat::GetSystemMetrics(plat::SM_CXVSCROLL) : 0,
        FGrid.HasCheckBox(RealCol, Row) ? FGrid.ControlLook().GetCheckSize() : 0);
    const TVezEzuzorEvad::THtmlHitTest Test = FGrid.HitTestCellHtml(ACol, ARow, Text, R, {-1, -1}, ID);
    // Of the hit test, only four things reach the part: whether it hit, and the control's type,
    // value and rect.
    return {Test.Hit, Test.ControlType, Test.ControlValue, Test.ControlRect};
}

void TFormControlsHostAdapter::HoldControlButton(TShownCol ACol, TShownRow ARow)
{
    // The pressed state and the shown cell it belongs to are kept in the grid's shared mouse
    // state, and the cell is invalidated so the change gets painted.
    FGrid.FMouse->CtrlDown = true;
    FGrid.FMouse->CtrlXY = {ACol.Index(), ARow.Index()};
    InvalidateCell(ACol, ARow);
}

bool TFormControlsHostAdapter::AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again,
                                                 bool Forward, bool AutoEdit, bool Force)
{
    // Takes typed shown indexes and unwraps them, unlike the int version in TGridAnswers; the
    // flags pass through unchanged.
    return FGrid.FireAlive([&] {
        FGrid.AdvanceToNextCell(ACol.Index(), ARow.Index(), DoEdit, Again, Forward, AutoEdit, Force);
    });
}

bool TFormControlsHostAdapter::ControlClick(TShownRow ARow, TShownCol ACol, const std::string& CtrlID,
                                            const std::string& CtrlType, const std::string& CtrlVal)
{
    // With no OnControlClick handler, the call counts as survived and returns true. Otherwise it
    // returns whether the grid outlived the handler. The row comes before the column, as in the
    // event.
    return !FGrid.OnControlClick || FGrid.FireAlive([&] {
        FGrid.OnControlClick(&FGrid, ARow.Index(), ACol.Index(), CtrlID, CtrlType, CtrlVal);
    });
}

bool TFormControlsHostAdapter::ControlComboList(TShownRow ARow, TShownCol ACol, const std::string& CtrlID,
                                                const std::string& CtrlType, const std::string& CtrlVal,
                                                plat::TStringList& Values, bool& Edit, int& DropCount)
{
    // Same pattern as ControlClick. Values, Edit and DropCount are handed on by reference, so
    // whatever the handler writes to them reaches the caller.
    return !FGrid.OnControlComboList || FGrid.FireAlive([&] {
        FGrid.OnControlComboList(&FGrid, ARow.Index(), ACol.Index(), CtrlID, CtrlType, CtrlVal, Values, Edit,
                                 DropCount);
    });
}

bool TFormControlsHostAdapter::ControlComboSelect(TShownRow ARow, TRealCol ACol, int ItemIndex,
                                                  const std::string& CtrlID, const std::string& CtrlValue)
{
    // Same pattern; here the column arrives as a real column and is passed as such.
    return !FGrid.OnControlComboSelect || FGrid.FireAlive([&] {
        FGrid.OnControlComboSelect(&FGrid, ARow.Index(), ACol.Index(), ItemIndex, CtrlID, CtrlValue);
    });
}

bool TFormControlsHostAdapter::ControlEditDone(TShownRow ARow, TRealCol ACol, const std::string& CtrlID,
                                               const std::string& CtrlType, const std::string& CtrlVal)
{
    // Same pattern, with a real column, as in ControlComboSelect.
    return !FGrid.OnControlEditDone || FGrid.FireAlive([&] {
        FGrid.OnControlEditDone(&FGrid, ARow.Index(), ACol.Index(), CtrlID, CtrlType, CtrlVal);
    });
}

}  // namespace skelda::grid
