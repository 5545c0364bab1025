/*
 * Declares the grid's adapter for the host of form controls inside cells, on top of the shared
 * interaction answers. Cell reads and writes go by real column, while placing a control and
 * holding its button go by shown column. Every call that can run the owner's code returns whether
 * the grid is still alive, and nodiscard keeps callers from dropping that answer.
 */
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

    // No range check here, unlike the footer panel's ColumnText.
    std::string ReadCell(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool WriteCell(TRealCol ACol, TShownRow ARow, const std::string& Value) override;
    TControlPlace LocateControl(TShownCol ACol, TShownRow ARow, const std::string& Text,
                                const std::string& ID) override;

    // Editors of form controls get the grid itself as their parent.
    plat::TWinControl* EditorParent() override { return &FGrid; }
    bool IsWinXP() const override { return FGrid.IsWinXP(); }
    void HoldControlButton(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool TakeGridFocus() override
    {
        // false means the grid was gone after SetFocus.
        return FGrid.FireAlive([this] { FGrid.SetFocus(); });
    }
    [[nodiscard]] bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                         bool AutoEdit,
                           bool Force) override;

    // These callbacks take the row before the column, the order the owner's events use.
    [[nodiscard]] bool ControlClick(TShownRow ARow, TShownCol ACol, const std::string& CtrlID,
                                    const std::string& CtrlType,
                      const std::string& CtrlVal) override;
    [[nodiscard]] bool ControlComboList(TShownRow ARow, TShownCol ACol, const std::string& CtrlID,
                                        const std::string& CtrlType,
                          const std::string& CtrlVal, plat::TStringList& Values, bool& Edit, int& DropCount) override;
    [[nodiscard]] bool ControlComboSelect(TShownRow ARow, TRealCol ACol, int ItemIndex, const std::string& CtrlID,
                            const std::string& CtrlValue) override;
    [[nodiscard]] bool ControlEditDone(TShownRow ARow, TRealCol ACol, const std::string& CtrlID,
                                       const std::string& CtrlType,
                         const std::string& CtrlVal) override;
};

}  // namespace skelda::grid
