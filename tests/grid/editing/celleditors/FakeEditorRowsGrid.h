/*
 * Stands in for the grid behind the in-place cell editors (spin, combo, edit button, unit, check
 * box, button, date and date-time pickers), built on FakeInteractionGrid with 6 and 6. Each
 * accessor creates its editor through Make on the first call, hidden and placed on the test's
 * window. Reads go through the base's CellText by shown column. The text, int, float and date
 * writes all pass through Write: it logs the real column but stores into Texts under the shown
 * column, so a read after a write sees the value. Public switches such as PickersAvailable,
 * UpPressed, EditorProp and CustomDate steer the answers the editors get.
 */
#pragma once

// A grid without a window for the special editors' rows: the editors are real controls on a
// form the test gives, without a host of their own (they are only opened and read); the cell's
// texts, the owner's set-up event and every write are logged.

#include "grid/editing/celleditors/TCellEditorRowsHost.h"
#include "grid/editing/celleditors/TGridButton.h"
#include "grid/editing/celleditors/TGridCheckBox.h"
#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridDateTimePicker.h"
#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/editing/celleditors/TGridUnitEditBtn.h"
#include "platform/system/DateTimeFormat.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <functional>
#include <string>

namespace skelda::grid::testing {

class FakeEditorRowsGrid : public FakeInteractionGrid<TCellEditorRowsHost> {
public:
    explicit FakeEditorRowsGrid(plat::TWinControl& AWindow) : FakeInteractionGrid(6, 6), Window(AWindow) {}

    plat::TWinControl& Window;
    std::string Original;
    // The answer to DatePickersAvailable; a test clears it to report no pickers.
    bool PickersAvailable = true;
    // The answer to SpinUpPressed. SpinDownPressed always answers false.
    bool UpPressed = false;
    // The owner's OnGetEditorProp; answering false frees the grid.
    std::function<bool()> EditorProp = [] { return true; };
    // Empty by default, which makes CustomStrToDate report that no custom conversion happened.
    std::function<bool(const std::string&, plat::TDateTime&)> CustomDate;
    plat::TWinControl* EditCtrl = nullptr;

    TGridSpin& SpinEditor() override { return *Make(Spin); }
    TGridCombo& ComboEditor() override { return *Make(Combo); }
    TGridEditBtn& EditBtnEditor() override { return *Make(EditBtn); }
    TGridUnitEditBtn& UnitEditor() override { return *Make(Unit); }
    TGridCheckBox& CheckBoxEditor() override { return *Make(Check); }
    TGridButton& ButtonEditor() override { return *Make(Button); }
    TGridDatePicker& DateEditor() override { return *Make(Date); }
    TGridDateTimePicker& DateTimeEditor() override { return *Make(DateTime); }
    // Unlike the drop-down host, this grid names Window as the editors' parent.
    plat::TWinControl* EditorParent() override { return &Window; }

    plat::TRect EditorRect(TShownCol ACol, TShownRow ARow) override { return CellRect(ACol, ARow); }
    plat::TColor EditorLook(TShownCol, TShownRow, plat::TFont&) override { return plat::clYellow; }
    std::string EditText(TShownCol ACol, TShownRow ARow) override { return CellText(ACol, ARow); }
    // The real column is mapped to its shown column first, matching where Write stores, so a
    // written value reads back here.
    std::string DisplayText(TRealCol ACol, TShownRow ARow) override { return CellText(ToShown(ACol), ARow); }
    // A checked box displays "Y", an unchecked one "N".
    std::string CheckText(TRealCol, TShownRow, bool Checked) override { return Checked ? "Y" : "N"; }
    int EditLimit() override { return 0; }
    bool FireEditorProp(TRealCol ACol, TShownRow ARow) override
    {
        Log.push_back("OnGetEditorProp " + std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index()));
        return EditorProp();
    }
    bool CustomStrToDate(const std::string& Text, plat::TDateTime& Date, bool& Converted) override
    {
        // Converted is true only when a CustomDate is set. Without one, the method returns true
        // with Converted false; with one, it returns whatever CustomDate answers for Text, filling
        // Date.
        Converted = static_cast<bool>(CustomDate);
        return !Converted || CustomDate(Text, Date);
    }

    char32_t StartEditChar() const override { return 0; }
    void SetEditCtrl(plat::TWinControl* Value) override { EditCtrl = Value; }
    void SetEditMode(bool Value) override { Editing = Value; }
    std::string OriginalCellValue() const override { return Original; }
    // -1: no combo item index is known to the grid.
    int ComboIdx() const override { return -1; }
    // The original date and time is dropped; tests of it use another fake.
    void SetOriginalDateTime(plat::TDateTime) override {}
    bool SpinUpPressed() const override { return UpPressed; }
    bool SpinDownPressed() const override { return false; }

    bool WriteEditText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        return Write("text", ACol, ARow, Value);
    }
    bool WriteCellInt(TRealCol ACol, TShownRow ARow, int Value) override
    {
        return Write("int", ACol, ARow, std::to_string(Value));
    }
    bool WriteCellFloat(TRealCol ACol, TShownRow ARow, double Value) override
    {
        // std::to_string prints six decimals, so 2.5 is logged and stored as "2.500000".
        return Write("float", ACol, ARow, std::to_string(Value));
    }
    bool WriteCellDate(TRealCol ACol, TShownRow ARow, plat::TDateTime Value) override
    {
        // The date is stored as text; 15 March 2024 becomes "15/03/2024".
        return Write("date", ACol, ARow, plat::FormatDateTime("dd/mm/yyyy", Value));
    }

    bool ExcelStyleDecimalSeparator() const override { return false; }
    int MaxComboLength() const override { return 0; }
    TGridLook Look() const override { return glClassic; }
    bool DatePickersAvailable() const override { return PickersAvailable; }
    bool SelectionChangedNotify() override { return true; }
    // Only the new value is logged; the column, index and object are ignored.
    bool FireComboChange(TRealCol, TShownRow, int, const std::string& Value, plat::TObject*) override
    {
        Log.push_back("OnComboChange " + Value);
        return true;
    }

    // Each slot is null until its accessor first runs; a test can read it to reach the editor.
    TGridSpin* Spin = nullptr;
    TGridCombo* Combo = nullptr;
    TGridEditBtn* EditBtn = nullptr;
    TGridUnitEditBtn* Unit = nullptr;
    TGridCheckBox* Check = nullptr;
    TGridButton* Button = nullptr;
    TGridDatePicker* Date = nullptr;
    TGridDateTimePicker* DateTime = nullptr;

private:
    template <typename T>
    T* Make(T*& Slot)
    {
        if (!Slot) {
            // The editor is constructed with Window, only when the slot is still empty.
            Slot = new T(&Window);
            // The editor is hidden before being put on Window, so it appears only when a test
            // opens it.
            Slot->SetVisible(false);
            Slot->SetParent(&Window);
        }
        return Slot;
    }
    // Texts holds the cells by their shown column: the write lands where its cell shows.
    bool Write(const char* How, TRealCol ACol, TShownRow ARow, const std::string& Value)
    {
        // The log uses the real column index while the store below uses the shown one, so with a
        // hidden column the logged and stored columns differ.
        Log.push_back(std::string("write ") + How + " " + std::to_string(ACol.Index()) + "," +
                      std::to_string(ARow.Index()) + " " + Value);
        Texts[{ToShown(ACol).Index(), ARow.Index()}] = Value;
        return true;
    }
};

}  // namespace skelda::grid::testing
