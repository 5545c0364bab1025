#pragma once

#include "grid/cells/TGridInteractionHost.h"
#include "grid/painting/CellPaintTypes.h"
#include "platform/graphics/Colors.h"
#include "platform/system/DateTime.h"

#include <string>

namespace plat {
class TFont;
class TObject;
class TWinControl;
}  // namespace plat

namespace skelda::grid {

class TGridButton;
class TGridCheckBox;
class TGridCombo;
class TGridDatePicker;
class TGridDateTimePicker;
class TGridEditBtn;
class TGridSpin;
class TGridUnitEditBtn;

// What opening a special editor over a cell and writing its value back ask of the grid: the
// editors it owns, the cell's place, look and texts, the owner's set-up events and the cell
// writes. An editor stands over a shown cell; the cell it reads and writes lies at its real column.
//
// An operation answering bool fires an owner's event (or writes a cell, which may) and answers
// whether the grid is still alive afterwards; the rows return at once when it is not.
class TCellEditorRowsHost : public virtual TGridInteractionHost {
public:
    // ---- The editors: made with the grid, the spin and the pickers on first use --------------------
    virtual TGridSpin& SpinEditor() = 0;
    virtual TGridCombo& ComboEditor() = 0;
    virtual TGridEditBtn& EditBtnEditor() = 0;
    virtual TGridUnitEditBtn& UnitEditor() = 0;
    virtual TGridCheckBox& CheckBoxEditor() = 0;
    virtual TGridButton& ButtonEditor() = 0;
    virtual TGridDatePicker& DateEditor() = 0;
    virtual TGridDateTimePicker& DateTimeEditor() = 0;
    // The window the editors sit on.
    virtual plat::TWinControl* EditorParent() = 0;

    // ---- The cell ---------------------------------------------------------------------------------
    // The rectangle an editor covers: the whole block of a merged cell.
    virtual plat::TRect EditorRect(TShownCol ACol, TShownRow ARow) = 0;
    // The cell's background colour and font as painting gives them.
    virtual plat::TColor EditorLook(TShownCol ACol, TShownRow ARow, plat::TFont& Font) = 0;
    // The text an editor starts with: its block's base's.
    virtual std::string EditText(TShownCol ACol, TShownRow ARow) = 0;
    // The text the cell shows (the owner's display-text events applied).
    virtual std::string DisplayText(TRealCol ACol, TShownRow ARow) = 0;
    // The texts a checked (unchecked) check box stands for in the cell.
    virtual std::string CheckText(TRealCol ACol, TShownRow ARow, bool Checked) = 0;
    virtual int EditLimit() = 0;
    // OnGetEditorProp, then OnGetEditorPropInt.
    [[nodiscard]] virtual bool FireEditorProp(TRealCol ACol, TShownRow ARow) = 0;
    // OnCustomStrToDate, when assigned, reads Text into Date (which starts as the present moment);
    // Converted tells whether it was assigned.
    [[nodiscard]] virtual bool CustomStrToDate(const std::string& Text, plat::TDateTime& Date, bool& Converted) = 0;

    // ---- The edit under way -------------------------------------------------------------------------
    // The character typed on the cell that opened the editor (0: none).
    virtual char32_t StartEditChar() const = 0;
    virtual void SetEditCtrl(plat::TWinControl* Value) = 0;
    // Cleared before an editor hides, so that its losing the focus ends nothing a second time.
    virtual void SetEditMode(bool Value) = 0;
    // The cell's text when the edit began.
    virtual std::string OriginalCellValue() const = 0;
    // The combo item chosen for a text the list does not hold (-1: none).
    virtual int ComboIdx() const = 0;
    virtual void SetOriginalDateTime(plat::TDateTime Value) = 0;
    // The press that opened the editor hit the cell's drawn up (down) spin button.
    virtual bool SpinUpPressed() const = 0;
    virtual bool SpinDownPressed() const = 0;

    // ---- Writing the value --------------------------------------------------------------------------
    // As an editor writes its value (SetDisplEditText), or as a number or a date.
    [[nodiscard]] virtual bool WriteEditText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    [[nodiscard]] virtual bool WriteCellInt(TRealCol ACol, TShownRow ARow, int Value) = 0;
    [[nodiscard]] virtual bool WriteCellFloat(TRealCol ACol, TShownRow ARow, double Value) = 0;
    [[nodiscard]] virtual bool WriteCellDate(TRealCol ACol, TShownRow ARow, plat::TDateTime Value) = 0;

    // ---- Settings and notices -----------------------------------------------------------------------
    virtual bool ExcelStyleDecimalSeparator() const = 0;
    // The combo editor's length limit (0: none).
    virtual int MaxComboLength() const = 0;
    virtual TGridLook Look() const = 0;
    // The system's date and time pickers are new enough to show (tested once at start).
    virtual bool DatePickersAvailable() const = 0;
    // OnSelectionChanged with the present selection.
    [[nodiscard]] virtual bool SelectionChangedNotify() = 0;
    // OnComboChange, then OnComboObjectChange when the grid is still alive.
    [[nodiscard]] virtual bool FireComboChange(TRealCol ACol, TShownRow ARow, int ItemIndex, const std::string& Value,
                                 plat::TObject* Object) = 0;

protected:
    ~TCellEditorRowsHost() = default;
};

}  // namespace skelda::grid
