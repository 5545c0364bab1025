#pragma once

// How the grid answers the special editors' rows (TCellEditorRowsHost, grid/editing/celleditors/)
// beyond the answers several parts share (TGridAnswers.h, TInteractionAnswers.h).

#include "grid/editing/celleditors/TCellEditorRowsHost.h"
#include "grid/editing/celleditors/TGridButton.h"
#include "grid/editing/celleditors/TGridCheckBox.h"
#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridDateTimePicker.h"
#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/editing/celleditors/TGridUnitEditBtn.h"
#include "grid/model/hosts/TInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TCellEditorRowsHostAdapter final : public TInteractionAnswers<TCellEditorRowsHost> {
public:
    using TInteractionAnswers::TInteractionAnswers;

    TGridSpin& SpinEditor() override;
    TGridCombo& ComboEditor() override;
    TGridEditBtn& EditBtnEditor() override;
    TGridUnitEditBtn& UnitEditor() override;
    TGridCheckBox& CheckBoxEditor() override;
    TGridButton& ButtonEditor() override;
    TGridDatePicker& DateEditor() override;
    TGridDateTimePicker& DateTimeEditor() override;
    std::string DisplayText(int ARealCol, int ARow) override;
    std::string CheckText(int ARealCol, int ARow, bool Checked) override;
    bool CustomStrToDate(const std::string& Text, plat::TDateTime& Date, bool& Converted) override;
    int ComboIdx() const override;
    void SetOriginalDateTime(plat::TDateTime Value) override;
    bool SpinUpPressed() const override;
    bool SpinDownPressed() const override;
    bool WriteCellInt(int ARealCol, int ARow, int Value) override;
    bool WriteCellFloat(int ARealCol, int ARow, double Value) override;
    bool WriteCellDate(int ARealCol, int ARow, plat::TDateTime Value) override;
    int MaxComboLength() const override;
    bool DatePickersAvailable() const override;
    bool SelectionChangedNotify() override;
};

}  // namespace skelda::grid
