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
// columns, where the renderer placed a control in a shown cell, the held button, the focus, the
// advance to the next cell and the owner's events.
//
// An operation answering bool that fires an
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
    virtual std::string ReadCell(TRealCol ACol, TShownRow ARow) = 0;
    // Through the cell store, which repaints the cell.
    [[nodiscard]] virtual bool WriteCell(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    // The control ID of Text as the renderer lays Text out in the shown cell (its rectangle and
    // font), found without a point.
    virtual TControlPlace LocateControl(TShownCol ACol, TShownRow ARow, const std::string& Text,
                                        const std::string& ID) = 0;

    // ---- The grid --------------------------------------------------------------------------------
    // The window the editors sit on.
    virtual plat::TWinControl* EditorParent() = 0;
    // The grid draws themed; the combo box follows it.
    virtual bool IsWinXP() const = 0;
    // A BUTTON control of the cell is held down until the mouse button goes up or the grid loses
    // the focus.
    virtual void HoldControlButton(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool TakeGridFocus() = 0;
    [[nodiscard]] virtual bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                                 bool AutoEdit,
                                   bool Force) = 0;

    // ---- The owner's events ----------------------------------------------------------------------
    // OnControlClick with the clicked shown column; CtrlVal is the value before the click.
    [[nodiscard]] virtual bool ControlClick(TShownRow ARow, TShownCol ACol, const std::string& CtrlID,
                                            const std::string& CtrlType,
                              const std::string& CtrlVal) = 0;
    // OnControlComboList with the control's shown column.
    [[nodiscard]] virtual bool ControlComboList(TShownRow ARow, TShownCol ACol, const std::string& CtrlID,
                                  const std::string& CtrlType, const std::string& CtrlVal, plat::TStringList& Values,
                                  bool& Edit, int& DropCount) = 0;
    // OnControlComboSelect, when assigned, with the control's real column.
    [[nodiscard]] virtual bool ControlComboSelect(TShownRow ARow, TRealCol ACol, int ItemIndex,
                                                  const std::string& CtrlID,
                                    const std::string& CtrlValue) = 0;
    // OnControlEditDone with the control's real column.
    [[nodiscard]] virtual bool ControlEditDone(TShownRow ARow, TRealCol ACol, const std::string& CtrlID,
                                 const std::string& CtrlType, const std::string& CtrlVal) = 0;

protected:
    ~TFormControlsHost() = default;
};

}  // namespace skelda::grid
