#pragma once

#include "grid/model/scrolling/TScrollingHost.h"
#include "platform/controls/core/ControlTypes.h"

#include <memory>

namespace plat {
class TTimer;
}

namespace skelda::grid {

// Scrolls the grid while a drag hovers near its edges (DragScrollOptions): the first step after
// InitialDelay, then one line per RepeatDelay in each direction whose margin the mouse is in.
// The timer is the scroller's own and goes with it, so a grid freed during a drag is never
// reached by a late tick.
class TDragScroller {
public:
    explicit TDragScroller(TScrollingHost& AHost);
    ~TDragScroller();
    TDragScroller(const TDragScroller&) = delete;
    TDragScroller& operator=(const TDragScroller&) = delete;

    // A drag over the grid at client (X, Y).
    void DragOver(int X, int Y, plat::TDragState AState);
    TDragScrollDirection Direction() const { return FDirection; }
    bool Scrolling() const { return FTimer != nullptr; }

private:
    void Tick();
    void Stop();

    TScrollingHost& FHost;
    std::unique_ptr<plat::TTimer> FTimer;
    TDragScrollDirection FDirection;
};

}  // namespace skelda::grid
