#include "pager/office/TPagerTabDrag.h"

#include "pager/office/TPagerFloatingPages.h"
#include "platform/controls/forms/TForm.h"

#include <cstdlib>
#include <utility>

namespace skelda::pager {

namespace {

// How far the pointer must leave the tab row to tear its tab off: across the row, and beyond
// its ends along it.
constexpr int kTearOffAcrossPx = 10;
constexpr int kTearOffAlongPx = 100;
// How far the pointer must go along the row before a tab is reordered.
constexpr int kReorderStartPx = 5;

}  // namespace

void TPagerTabDrag::Begin(plat::TControlRef<TVezOfficePage> Page, plat::TPoint Screen, const plat::TRect& DockStrip,
                          plat::TPoint Grab, bool Horizontal)
{
    FDockStrip = DockStrip;
    FStart = Screen;
    FLast = Screen;
    FPage = std::move(Page);
    FMovedPage = false;
    FHorizontal = Horizontal;
    FHost.SetDragCapture(true);
    FDragging = true;
    FGrab = Grab;
    FReorderAccepted = false;
}

void TPagerTabDrag::SetMovedWindow(plat::TCustomForm* Window)
{
    FMovedWindow = plat::TControlRef<plat::TCustomForm>(Window);
}

void TPagerTabDrag::Move(plat::TPoint Screen)
{
    TVezOfficePage* page = FPage.Get();
    if (!FDragging || !page)
        return;
    FLast = Screen;
    FReorderAccepted = false;
    if (!FHost.Floats(*page)) {
        MoveDocked(*page, Screen);
        return;
    }
    // The window follows the pointer as far as the work area lets it, so that it is never
    // dropped partly off the screen.
    if (plat::TCustomForm* window = FMovedWindow.Get()) {
        const plat::TRect placed = TPagerFloatingPages::Place({Screen.X - FGrab.X, Screen.Y - FGrab.Y},
                                                              {window->GetWidth(), window->GetHeight()});
        window->SetBounds(placed.Left, placed.Top, placed.Width(), placed.Height());
    }
    if (FDockStrip.Contains(Screen) && FHost.DocksHere(*page)) {
        FMovedPage = true;
        FHost.DockBack(*page);
    }
}

void TPagerTabDrag::MoveDocked(TVezOfficePage& Page, plat::TPoint Screen)
{
    const std::optional<TTabDragSpot> spot = FHost.SpotOf(Page, Screen);
    if (!spot)
        return;
    const plat::TRect& tabs = spot->Tabs;
    const plat::TPoint p = spot->Client;
    const bool tearOff =
        FHorizontal ? p.Y >= tabs.Bottom + kTearOffAcrossPx || p.Y < tabs.Top - kTearOffAcrossPx ||
                          p.X < tabs.Left - kTearOffAlongPx || p.X > tabs.Right + kTearOffAlongPx
                    : p.X >= tabs.Right + kTearOffAcrossPx || p.X < tabs.Left - kTearOffAcrossPx ||
                          p.Y < tabs.Top - kTearOffAlongPx || p.Y > tabs.Bottom + kTearOffAlongPx;
    if (tearOff) {
        FMovedPage = true;
        plat::TCustomForm* window = nullptr;
        if (FHost.TearOff(Page, Screen, window))
            SetMovedWindow(window);
        return;
    }
    const bool along = FHorizontal ? std::abs(Screen.X - FStart.X) > kReorderStartPx
                                   : std::abs(Screen.Y - FStart.Y) > kReorderStartPx;
    if (!spot->Reorders || !tabs.Contains(p) || !along) {
        FHost.HideReorderTarget(Page);
        return;
    }
    // Accepted while the target is being found, as a drop would be.
    FReorderAccepted = true;
    FReorderAccepted = FHost.ShowReorderTarget(Page, p);
}

bool TPagerTabDrag::Release(plat::TPoint Screen)
{
    FLast = Screen;
    const bool dragged = FMovedPage || (FPage && FReorderAccepted);
    End();
    return dragged;
}

void TPagerTabDrag::End()
{
    if (!FDragging)
        return;
    FDragging = false;
    FHost.SetDragCapture(false);
    if (TVezOfficePage* page = FPage.Get())
        FHost.FinishReorder(*page, FLast, FReorderAccepted);
    FReorderAccepted = false;
    // Handlers of the move may have freed it.
    TVezOfficePage* const page = FPage.Get();
    FPage = {};
    FMovedWindow = {};
    FDockStrip = {};
    FHost.TabDragEnded(page);
}

}  // namespace skelda::pager
