#pragma once

// How the grid answers the form controls in cells (TFormControlsHost, grid/editing/formcontrols/)
// beyond the answers several parts share (TGridAnswers.h).

#include "grid/editing/formcontrols/TFormControlsHost.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TFormControlsHostAdapter final : public TGridAnswers<TFormControlsHost> {
public:
    using TGridAnswers::TGridAnswers;

    plat::TRect CellRect(int ADisplCol, int ARow) const override { return FGrid.CellRect(ADisplCol, ARow); }
    std::string CellText(int ACol, int ARow) const override
    {
        return FGrid.GetCellText(FGrid.RealColIndex(ACol), ARow);
    }
    const TControlLook& ControlLook() const override { return *FState.ControlLook; }
    bool FocusCell(int ACol, int ARow) override { return FGrid.FireAlive([&] { FGrid.FocusCell(ACol, ARow); }); }
    std::string ReadCell(int ARealCol, int ARow) override;
    bool WriteRealCell(int ARealCol, int ARow, const std::string& Value) override;
    TControlPlace LocateControl(int ACol, int ARow, const std::string& Text, const std::string& ID) override;
    void HoldControlButton(int ACol, int ARow) override;
    bool ControlClick(int ARow, int ACol, const std::string& CtrlID, const std::string& CtrlType,
                      const std::string& CtrlVal) override;
    bool ControlComboList(int ARow, int ACol, const std::string& CtrlID, const std::string& CtrlType,
                          const std::string& CtrlVal, plat::TStringList& Values, bool& Edit, int& DropCount) override;
    bool ControlComboSelect(int ARow, int ARealCol, int ItemIndex, const std::string& CtrlID,
                            const std::string& CtrlValue) override;
    bool ControlEditDone(int ARow, int ARealCol, const std::string& CtrlID, const std::string& CtrlType,
                         const std::string& CtrlVal) override;
};

}  // namespace skelda::grid
