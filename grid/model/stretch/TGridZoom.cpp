/*
 * Applies one zoom step: the bounded factor, column widths and row heights change under a scroll
 * lock, and the proportional bars are recomputed once the lock is released.
 */
#include "grid/model/stretch/TGridZoom.h"

#include "grid/model/stretch/TStretchHost.h"

namespace skelda::grid {

namespace {

// The bars wait while every line changes, and are free again whatever happens.
class TScrollLock {
public:
    explicit TScrollLock(TStretchHost& AHost)
        : FHost(AHost)
    {
        FHost.SetScrollLock(true);
    }
    ~TScrollLock() { FHost.SetScrollLock(false); }
    TScrollLock(const TScrollLock&) = delete;
    TScrollLock& operator=(const TScrollLock&) = delete;

private:
    TStretchHost& FHost;
};

}  // namespace

void TGridZoom::Zoom(int AStep)
{
    const int Factor = FHost.ZoomFactor() + AStep;
    if (Factor < MinFactor || Factor > MaxFactor)
        return;
    {
        const TScrollLock Lock(FHost);
        FHost.SetZoomFactor(Factor);
        FHost.AddToColWidths(AStep);
        FHost.AddToRowHeights(AStep);
    }
    // The lock's block has ended here, so the bars are computed once from the final sizes rather
    // than during each change.
    if (FHost.ScrollProportional()) {
        FHost.UpdateVScrollBar();
        FHost.UpdateHScrollBar();
    }
}

}  // namespace skelda::grid
