#pragma once

#include "grid/editing/wheel/TPanState.h"
#include "grid/editing/wheel/TWheelHost.h"

namespace skelda::grid {

// Middle-button panning: a press starts it at the pointer, a timer then moves the grid towards
// the pointer (scrolling or moving the current cell, as the wheel does), and the next button or
// key ends it. It also ends when the grid loses the focus or the capture, is hidden or freed, so
// that hints and the cursor never stay as panning left them.
class TPanning {
public:
    // How the pointer stands off the origin: V -1 above, +1 below; H -1 left, +1 right.
    struct TDirection {
        int V = 0;
        int H = 0;
    };
    // Half the dead zone around the origin in which the pointer means no movement.
    static constexpr int DeadZonePx = 5;

    TPanning(TWheelHost& AHost, TPanState& AState)
        : FHost(AHost), FState(AState)
    {
    }

    // A middle press at a client point; whether panning started.
    [[nodiscard]] bool Start(plat::TPoint At);
    // Puts back what panning switched off; nothing when it is not running.
    void End();
    // One tick of the pan timer; Remembered is the selection before the message. Answers whether
    // the grid is still alive.
    [[nodiscard]] bool Tick(plat::TGridRect Remembered);

    static TDirection DirectionOf(plat::TPoint Pointer, plat::TPoint Origin, TPanAxes Axes);
    static plat::TCursor CursorOf(TDirection D);

private:
    TPanMark Mark() const;
    // The current cell into the normal area before it moves.
    [[nodiscard]] bool IntoNormalArea();
    // Whether the grid lives after the scroll.
    [[nodiscard]] bool Scroll(TDirection D);
    [[nodiscard]] bool ScrollTo(TShownCol ALeftCol);
    [[nodiscard]] bool ScrollTo(TShownRow ATopRow);
    [[nodiscard]] bool MoveSelection(TDirection D);
    // Whether a line shows in the view, fixed or scrolled into it.
    bool Shows(TShownCol ACol) const;
    bool Shows(TShownRow ARow) const;

    TWheelHost& FHost;
    TPanState& FState;
};

}  // namespace skelda::grid
