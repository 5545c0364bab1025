#pragma once

#include "grid/editing/formcontrols/TControlCombo.h"
#include "grid/editing/formcontrols/TControlEdit.h"
#include "grid/editing/formcontrols/TFormControlEvents.h"
#include "grid/editing/formcontrols/TFormControlsHost.h"
#include "platform/controls/core/TControl.h"

#include <optional>
#include <string>

namespace skelda::grid {

// How the form controls of a mini-HTML cell (CONTROL tags) work: a click toggles a CHECK or RADIO
// control, holds a BUTTON down, or opens an editor over an EDIT, PASSWORD, MASK or COMBO control;
// the editor writes its value into the tag's VALUE when it closes, and Tab steps to the next edited
// control of the cell. The cell text is the only store of a control's value.
//
// The grid makes and owns the two editors and hands them over; this class reports to nothing once
// an editor is gone, and detaches from both when it goes first. At most one editor is open. Every
// operation answers whether the grid is still alive: an owner's event may free the grid, this
// object and the editors with it, and nothing is touched after that.
//
// Cells are read and written at the control's real column; its display column serves only to find
// the control's rectangle and, for the owner's list event and the advance, as the grid's column.
// Types compare as the renderer reports them (upper case); a CHECK or RADIO control is on only when
// its VALUE is exactly "TRUE".
class TCellFormControls : private TFormControlEvents {
public:
    TCellFormControls(TFormControlsHost& Host, TControlEdit& EditControl, TControlCombo& ComboControl);
    ~TCellFormControls();
    TCellFormControls(const TCellFormControls&) = delete;
    TCellFormControls& operator=(const TCellFormControls&) = delete;

    // A press on a control of an editable shown cell (the press settled that the cell is editable);
    // CtrlValue is the control's value as the press found it.
    [[nodiscard]] bool Click(TShownCol ACol, TShownRow ARow, const std::string& CtrlID, const std::string& CtrlType,
               const std::string& CtrlValue);
    // Opens the editor of an EDIT, PASSWORD, MASK or COMBO control of the cell (stored at ACol,
    // shown at ADisplCol) over R, the control's rectangle as the renderer placed it; other types
    // open nothing. An editor still open is closed first.
    [[nodiscard]] bool EditCellControl(const std::string& CellText, const std::string& CtrlType, TShownRow ARow,
                                       TRealCol ACol,
                         TShownCol ADisplCol, const plat::TRect& R, const std::string& CtrlValue,
                         const std::string& CtrlID);
    // Writes the open editor's value into the control's VALUE and hides the editor; nothing when no
    // editor is open.
    [[nodiscard]] bool EndCellControlEdit();
    // The combo box's item chosen: the owner hears of it.
    [[nodiscard]] bool ControlComboSelect();
    // Opens the editor of the first edited control after the control AfterID of the cell (the first
    // one when AfterID is empty); with none the grid takes the focus.
    [[nodiscard]] bool FocusNextCellControl(TShownCol ACol, TShownRow ARow, const std::string& AfterID);

    // The control last edited: its cell (none before the first edit), ID and TYPE; the TYPE is
    // empty once closed.
    std::optional<TStoredCell> GetCtrlCell() const { return FCtrlCell; }
    const std::string& GetCtrlID() const { return FCtrlID; }
    const std::string& GetCtrlType() const { return FCtrlType; }
    bool GetCtrlEditing() const { return FCtrlEditing; }

private:
    void EditorExit() override;
    void EditorEnterKey() override;
    void EditorTabKey() override;
    void ComboSelect() override;

    [[nodiscard]] bool OpenNextControl(TRealCol ACol, TShownCol ADisplCol, TShownRow ARow, const std::string& AfterID);
    [[nodiscard]] bool OpenEdit(TControlEdit& Edit, const std::string& CellText, const plat::TRect& R,
                  const std::string& CtrlValue);
    [[nodiscard]] bool OpenCombo(TControlCombo& Combo, const std::string& CellText, const plat::TRect& R,
                   const std::string& CtrlValue);
    // Shown over the cell and focused; false when focusing freed the grid.
    [[nodiscard]] bool Present(plat::TWinControl& Editor);

    TFormControlsHost& FHost;
    plat::TControlRef<TControlEdit> FEditControl;
    plat::TControlRef<TControlCombo> FComboControl;
    std::optional<TStoredCell> FCtrlCell;
    // The shown column of FCtrlCell when the editor opened.
    TShownCol FCtrlDisplCol;
    std::string FCtrlID;
    std::string FCtrlType;
    bool FCtrlEditing = false;
};

}  // namespace skelda::grid
