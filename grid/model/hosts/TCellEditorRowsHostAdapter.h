/*
 * Adapts the grid to the editor-rows host interface. It hands out the grid's concrete editor
 * controls and reads the edit, keyboard and mouse state those rows consult. Values are written
 * back to cells through the grid. The rows take the editor's parent, bounds, colours and text from
 * here. They record what they opened with (SetOriginalDateTime, SetEditCtrl, SetEditMode) in the
 * edit state that TCellEditorHostAdapter later reads. Cell writes and owner events go through
 * FGrid.FireAlive and return its bool.
 */
#pragma once

// How the grid answers the special editors' rows (TCellEditorRowsHost, grid/editing/celleditors/)
// beyond the questions every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/celleditors/TCellEditorRowsHost.h"
#include "grid/editing/celleditors/TGridButton.h"
#include "grid/editing/celleditors/TGridCheckBox.h"
#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridDateTimePicker.h"
#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/editing/celleditors/TGridUnitEditBtn.h"
#include "grid/editing/keyboard/TKeyboardState.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TCellEditorRowsHostAdapter final : public TCellEditorRowsHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    TGridSpin& SpinEditor() override;
    TGridCombo& ComboEditor() override;
    TGridEditBtn& EditBtnEditor() override;
    TGridUnitEditBtn& UnitEditor() override;
    TGridCheckBox& CheckBoxEditor() override;
    TGridButton& ButtonEditor() override;
    TGridDatePicker& DateEditor() override;
    TGridDateTimePicker& DateTimeEditor() override;
    std::string DisplayText(TRealCol ACol, TShownRow ARow) override;
    std::string CheckText(TRealCol ACol, TShownRow ARow, bool Checked) override;
    [[nodiscard]] bool CustomStrToDate(const std::string& Text, plat::TDateTime& Date, bool& Converted) override;
    int ComboIdx() const override;
    void SetOriginalDateTime(plat::TDateTime Value) override;
    bool SpinUpPressed() const override;
    bool SpinDownPressed() const override;
    [[nodiscard]] bool WriteCellInt(TRealCol ACol, TShownRow ARow, int Value) override;
    [[nodiscard]] bool WriteCellFloat(TRealCol ACol, TShownRow ARow, double Value) override;
    [[nodiscard]] bool WriteCellDate(TRealCol ACol, TShownRow ARow, plat::TDateTime Value) override;
    int MaxComboLength() const override;
    bool DatePickersAvailable() const override;
    [[nodiscard]] bool SelectionChangedNotify() override;

    // Editors are parented to the grid control itself.
    plat::TWinControl* EditorParent() override { return &FGrid; }
    // Bounds come from the inherited EditorBounds for the shown cell.
    plat::TRect EditorRect(TShownCol ACol, TShownRow ARow) override { return EditorBounds(ACol, ARow); }
    plat::TColor EditorLook(TShownCol ACol, TShownRow ARow, plat::TFont& Font) override
    {
        // Font is passed through for EditorColors to fill, and the colour is its return value.
        return EditorColors(ACol.Index(), ARow.Index(), Font);
    }
    std::string EditText(TShownCol ACol, TShownRow ARow) override { return FGrid.GetEditText(ACol.Index(), ARow.Index()); }
    int EditLimit() override { return FGrid.GetEditLimit(); }
    [[nodiscard]] bool FireEditorProp(TRealCol ACol, TShownRow ARow) override;
    // Read from the grid's keyboard state.
    char32_t StartEditChar() const override { return FGrid.FKeyboard->StartEditChar; }
    void SetEditCtrl(plat::TWinControl* Value) override { FState.Edit.EditCtrl = Value; }
    // Shares FState.Edit.EditMode with TCellEditorHostAdapter::SetEditMode, so either host can
    // change it.
    void SetEditMode(bool Value) override { FState.Edit.EditMode = Value; }
    std::string OriginalCellValue() const override { return FGrid.GetOriginalCellValue(); }
    [[nodiscard]] bool WriteEditText(TRealCol ACol, TShownRow ARow, const std::string& Value) override;
    bool ExcelStyleDecimalSeparator() const override { return FGrid.GetExcelStyleDecimalSeparator(); }
    TGridLook Look() const override { return FGrid.GetLook(); }
    [[nodiscard]] bool FireComboChange(TRealCol ACol, TShownRow ARow, int ItemIndex, const std::string& Value,
                         plat::TObject* Object) override
    {
        return ComboChangeEvents(ACol.Index(), ARow.Index(), ItemIndex, Value, Object);
    }
};

}  // namespace skelda::grid
