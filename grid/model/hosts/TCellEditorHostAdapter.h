#pragma once

// How the grid answers the special cell editors (TCellEditorHost, grid/editing/celleditors/) beyond
// the answers several parts share (TGridAnswers.h).

#include "grid/editing/celleditors/TCellEditorHost.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TCellEditorHostAdapter final : public TGridAnswers<TCellEditorHost> {
public:
    using TGridAnswers::TGridAnswers;

    plat::TRect CellRect(int ADisplCol, int ARow) const override { return FGrid.CellRect(ADisplCol, ARow); }
    std::string CellText(int ACol, int ARow) const override
    {
        return FGrid.GetCellText(FGrid.RealColIndex(ACol), ARow);
    }
    const TControlLook& ControlLook() const override { return *FState.ControlLook; }
    bool FocusCell(int ACol, int ARow) override { return FGrid.FireAlive([&] { FGrid.FocusCell(ACol, ARow); }); }
    plat::TDateTime OriginalDateTime() const override;
    int CanvasTextWidth(const std::string& Text) override;
    bool DoneInplaceEdit(unsigned& Key, plat::TShiftState Shift) override;
    bool SendKeyToGrid(unsigned Msg, unsigned Key) override;
    void SetDirectComboClose(bool Value) override;
    bool KeyPressEvent(plat::TObject* Sender, char32_t& Key) override;
    bool KeyUpEvent(unsigned& Key, plat::TShiftState Shift) override;
    bool FireSpinClick(int ARealCol, int ARow, int Value, bool Up) override;
    bool FireFloatSpinClick(int ARealCol, int ARow, double Value, bool Up) override;
    bool FireDateSpinClick(int ARealCol, int ARow, plat::TDateTime Value, bool Up) override;
    bool FireTimeSpinClick(int ARealCol, int ARow, plat::TDateTime Value, bool Up) override;
    bool FireEllipsClick(int ARealCol, int ARow, std::string& Value) override;
};

}  // namespace skelda::grid
