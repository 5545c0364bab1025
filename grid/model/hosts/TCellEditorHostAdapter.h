#pragma once

// How the grid answers the special cell editors (TCellEditorHost, grid/editing/celleditors/) beyond
// the answers several parts share (TGridAnswers.h, TInteractionAnswers.h).

#include "grid/editing/celleditors/TCellEditorHost.h"
#include "grid/model/hosts/TInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TCellEditorHostAdapter final : public TInteractionAnswers<TCellEditorHost> {
public:
    using TInteractionAnswers::TInteractionAnswers;

    plat::TDateTime OriginalDateTime() const override;
    int CanvasTextWidth(const std::string& Text) override;
    bool ValueChanged(const std::string& Value) override;
    const plat::TFont& CanvasFont() override;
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
