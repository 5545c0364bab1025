#pragma once

#include "grid/cells/TGridInteractionHost.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include "grid/editing/wheel/TPanState.h"

#include <cstdint>

namespace skelda::grid {

// What the wheel and middle-button panning ask of their grid besides the shared queries.
// Operations answering bool fire an owner's event or run the selection check, and answer
// whether the grid is still alive afterwards.
class TWheelHost : public virtual TGridInteractionHost {
public:
    // ---- Settings ---------------------------------------------------------------------------------
    virtual bool EnableWheel() const = 0;
    virtual bool IntelliZoom() const = 0;
    virtual TPanAxes PanAxes() const = 0;
    // The lines a notch scrolls by the desktop's setting, read when the window was made.
    virtual int WheelScrollLines() const = 0;
    // Whether the window gets wheel messages at all.
    virtual bool HasWheel() const = 0;
    virtual bool FixedRowAlways() const = 0;
    virtual bool SearchFooterVisible() const = 0;
    virtual void SetDirectEdit(bool Value) = 0;

    // ---- The update lock -------------------------------------------------------------------------------
    // A lock without repaints, and its end, also without one (whatever locks were taken before).
    virtual void StartUpdate() = 0;
    virtual void ResetUpdate() = 0;
    virtual void ClearRowSelect() = 0;
    // The grid takes the focus, which tells the owner (OnEnter).
    [[nodiscard]] virtual bool TakeFocus() = 0;
    // How many edited values validation has refused so far.
    virtual unsigned RefusedValues() const = 0;

    // ---- The wheel ------------------------------------------------------------------------------
    // The parent's answer to the wheel notification carrying the message's parameters (Taken),
    // which may run the owner's handlers.
    [[nodiscard]] virtual bool ParentTakesWheel(std::uintptr_t WParam, std::intptr_t LParam, bool& Taken) = 0;
    // Zoom by AStep, then every cell sized again with a margin of 4 pixels both ways.
    [[nodiscard]] virtual bool ZoomBy(int AStep) = 0;
    // A descendant's say over a notch that moved the current row by Moved rows.
    [[nodiscard]] virtual bool WndProcHook(int Moved, bool& Handled) = 0;
    // OnMouseWheelDown (a turn towards the user) or OnMouseWheelUp.
    [[nodiscard]] virtual bool MouseWheelEvent(bool TowardsUser, plat::TShiftState Shift, plat::TPoint MousePos,
                                               bool& Handled) = 0;
    // The library grid's own step for a notch: one row down (up) unless the owner handled it.
    [[nodiscard]] virtual bool LibraryWheelStep(bool TowardsUser, plat::TShiftState Shift, plat::TPoint MousePos,
                                  bool& Result) = 0;
    virtual plat::TShiftState KeyboardShiftState() const = 0;
    [[nodiscard]] virtual bool NotifySelectionChanged(const plat::TGridRect& Cells) = 0;
    // Scrolls, which tells the owner.
    [[nodiscard]] virtual bool ScrollAboveSearchFooter() = 0;

    // ---- Panning ---------------------------------------------------------------------------------
    // The mouse pointer in client coordinates.
    virtual plat::TPoint PointerPos() const = 0;
    virtual plat::TCursor ScreenCursor() const = 0;
    virtual void SetScreenCursor(plat::TCursor Value) = 0;
    virtual void HoldCapture(bool Value) = 0;
    virtual void StartPanTimer() = 0;
    virtual void KillPanTimer() = 0;
    virtual bool HintsShown() const = 0;
    virtual void ShowHints(bool Value) = 0;
    // The mark is drawn with its top-left corner at the origin; erasing repaints its square.
    virtual void DrawPanMark(TPanMark Mark, plat::TPoint Origin) = 0;
    virtual void ErasePanMark(plat::TPoint Origin) = 0;

protected:
    ~TWheelHost() = default;
};

}  // namespace skelda::grid
