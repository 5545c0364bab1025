#pragma once

#include "grid/editing/wheel/TWheelHost.h"

#include <cstdint>

namespace skelda::grid {

// One wheel message: the direction of the turn and what the message carried.
struct TWheelNotch {
    // A turn towards the user (the wheel's delta below 0) goes down the grid.
    bool TowardsUser = true;
    plat::TShiftState Shift;
    plat::TPoint MousePos;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
};

// What the grid's own handling of a wheel message left for the library's.
struct TWheelOutcome {
    // The message ends here with Result; otherwise the library handles it too.
    bool Ended = false;
    long Result = 0;
    // The owner heard of the notch from the grid: the message is answered 1 once every notch it
    // carries has been taken, and the library's hooks stay out.
    bool Told = false;
    // The grid's own rules moved, scrolled or zoomed for this notch: the library's wheel hooks
    // then only tell the owner, so that one notch is one step.
    bool RulesRan = false;
    bool Alive = true;
};

// The wheel's rules: the parent may take the message; Ctrl zooms with IntelliZoom; otherwise
// each notch scrolls by or moves the current row by WheelIncrement rows (the desktop's line
// count when that is below 1), never into the fixed rows or the footers. Also the grid's
// versions of the library's wheel hooks.
//
// Any event may free the grid: each step returns at once when the host says it is gone.
class TWheelScrolling {
public:
    explicit TWheelScrolling(TWheelHost& AHost)
        : FHost(AHost)
    {
    }

    // Remembered is the selection before the message.
    TWheelOutcome Turn(const TWheelNotch& Notch, plat::TGridRect Remembered);
    // The library's hook for one notch; its answer. RulesRan: Turn has already taken the step.
    [[nodiscard]] bool Hook(bool TowardsUser, plat::TShiftState Shift, plat::TPoint MousePos, bool RulesRan);

private:
    TShownRow LastTopRow() const;
    // Whether the grid lives after the scroll.
    [[nodiscard]] bool ScrollRows(bool TowardsUser, int N);
    // Target within the normal rows, the current column within the grid.
    [[nodiscard]] bool KeepInGrid(TShownRow& Target);
    // Moves (or, scrolling, only holds) the current row under the update lock; Moved is how far.
    [[nodiscard]] bool MoveToTarget(bool TowardsUser, TShownRow Target, int& Moved);
    [[nodiscard]] bool MoveRow(bool TowardsUser, TShownRow Target, int& Moved);
    [[nodiscard]] bool FireWheelEvent(const TWheelNotch& Notch, bool Disjunct);
    static TWheelOutcome Gone();
    [[nodiscard]] bool KeptLeftStep(bool TowardsUser, plat::TShiftState Shift, plat::TPoint MousePos, bool& Result);
    [[nodiscard]] bool Step(bool TowardsUser, plat::TShiftState Shift, plat::TPoint MousePos, bool& Result);

    TWheelHost& FHost;
};

}  // namespace skelda::grid
