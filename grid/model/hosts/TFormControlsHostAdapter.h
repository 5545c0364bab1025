#pragma once

// How the grid answers the form controls in cells (TFormControlsHost, grid/editing/formcontrols/)
// beyond the answers several parts share (TGridAnswers.h, TInteractionAnswers.h).

#include "grid/editing/formcontrols/TFormControlsHost.h"
#include "grid/model/hosts/TInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TFormControlsHostAdapter final : public TInteractionAnswers<TFormControlsHost> {
public:
    using TInteractionAnswers::TInteractionAnswers;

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
