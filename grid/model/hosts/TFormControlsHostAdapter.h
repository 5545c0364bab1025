#pragma once

// How the grid answers the form controls in cells (TFormControlsHost, grid/editing/formcontrols/)
// beyond the questions every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/formcontrols/TFormControlsHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TFormControlsHostAdapter final : public TFormControlsHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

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

    plat::TWinControl* EditorParent() override { return &FGrid; }
    bool IsWinXP() const override { return FGrid.IsWinXP(); }
    bool TakeGridFocus() override
    {
        return FGrid.FireAlive([this] { FGrid.SetFocus(); });
    }
    bool AdvanceToNextCell(int ACol, int ARow, bool DoEdit, bool Again, bool Forward, bool AutoEdit,
                           bool Force) override;
};

}  // namespace skelda::grid
