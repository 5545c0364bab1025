#pragma once

#include "grid/cells/TGridInteractionHost.h"
#include "platform/core/Types.h"

#include <string>

namespace plat {
class TStringList;
class TWinControl;
}  // namespace plat

namespace skelda::grid {

// What a cell's form controls ask of their grid beyond the shared queries: the cell texts at real
// columns, where the renderer placed a control, the held button, the focus, the advance to the next
// cell and the owner's events.
//
// Columns are display indexes unless a name says real. An operation answering bool that fires an
// owner's event, or runs code that may, answers whether the grid is still alive afterwards: the
// event may have freed the grid, and the editors and the form controls' logic with it.
class TFormControlsHost : public virtual TGridInteractionHost {
public:
    // A control as the renderer laid it out; Found is false when the text holds no such control.
    struct TControlPlace {
        bool Found = false;
        std::string Type;  // upper case
        std::string Value;
        plat::TRect Rect;  // client pixels
    };

    // ---- Cells ----------------------------------------------------------------------------------
    // The cell's stored text.
    virtual std::string ReadCell(int ARealCol, int ARow) = 0;
    // Through the cell store, which repaints the cell.
    virtual bool WriteRealCell(int ARealCol, int ARow, const std::string& Value) = 0;
    // The control ID of Text as the renderer lays Text out in the cell (ACol gives its rectangle
    // and font), found without a point.
    virtual TControlPlace LocateControl(int ACol, int ARow, const std::string& Text, const std::string& ID) = 0;

    // ---- The grid --------------------------------------------------------------------------------
    // The window the editors sit on.
    virtual plat::TWinControl* EditorParent() = 0;
    // The grid draws themed; the combo box follows it.
    virtual bool IsWinXP() const = 0;
    // A BUTTON control of the cell is held down until the mouse button goes up or the grid loses
    // the focus.
    virtual void HoldControlButton(int ACol, int ARow) = 0;
    virtual bool TakeGridFocus() = 0;
    virtual bool AdvanceToNextCell(int ACol, int ARow, bool DoEdit, bool Again, bool Forward, bool AutoEdit,
                                   bool Force) = 0;

    // ---- The owner's events ----------------------------------------------------------------------
    // OnControlClick; ACol is the clicked display column, CtrlVal the value before the click.
    virtual bool ControlClick(int ARow, int ACol, const std::string& CtrlID, const std::string& CtrlType,
                              const std::string& CtrlVal) = 0;
    // OnControlComboList; ACol is the display column.
    virtual bool ControlComboList(int ARow, int ACol, const std::string& CtrlID, const std::string& CtrlType,
                                  const std::string& CtrlVal, plat::TStringList& Values, bool& Edit,
                                  int& DropCount) = 0;
    // OnControlComboSelect, when assigned; ARealCol is the control's real column.
    virtual bool ControlComboSelect(int ARow, int ARealCol, int ItemIndex, const std::string& CtrlID,
                                    const std::string& CtrlValue) = 0;
    // OnControlEditDone; ARealCol is the control's real column.
    virtual bool ControlEditDone(int ARow, int ARealCol, const std::string& CtrlID, const std::string& CtrlType,
                                 const std::string& CtrlVal) = 0;

protected:
    ~TFormControlsHost() = default;
};

}  // namespace skelda::grid
