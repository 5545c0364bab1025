#include "pager/office/TPagerFloatingPages.h"

#include "pager/office/TFloatingPagerWindow.h"
#include "platform/controls/forms/TScreen.h"

#include <algorithm>

namespace skelda::pager {

TVezOfficePage* TPagerFloatingPages::Page(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    return FPages[static_cast<std::size_t>(Index)];
}

void TPagerFloatingPages::Forget(const TVezOfficePage* Page)
{
    FPages.erase(std::remove(FPages.begin(), FPages.end(), Page), FPages.end());
}

plat::TCustomForm* TPagerFloatingPages::NewWindow(const TFloatingPagerWindowClass& WindowClass,
                                                  plat::TComponent* AOwner, const plat::TCustomForm* GlassOf) const
{
    plat::TCustomForm* window = WindowClass ? WindowClass(AOwner) : new TFloatingPagerWindow(AOwner);
    window->SetBorderIcons(FBorderIcons);
    window->SetBorderStyle(FBorderStyle);
    if (FBorderStyle == plat::bsNone) {
        window->Padding().SetLeft(2);
        window->Padding().SetTop(2);
        window->Padding().SetRight(2);
        window->Padding().SetBottom(2);
    }
    if (GlassOf)
        window->GlassFrame().Assign(GlassOf->GlassFrame());
    return window;
}

plat::TRect TPagerFloatingPages::Place(plat::TPoint At, plat::TSize Size)
{
    // A point this far out is on no monitor whatever its exact value.
    constexpr int kFarPx = 1 << 20;
    At = {std::clamp(At.X, -kFarPx, kFarPx), std::clamp(At.Y, -kFarPx, kFarPx)};
    const plat::TRect desktop = plat::Screen->DesktopRect();
    if (!desktop.IsEmpty()) {
        Size.cx = std::min(Size.cx, desktop.Width());
        Size.cy = std::min(Size.cy, desktop.Height());
    }
    // The window lies inside the work area of the monitor nearest the point asked, so that no
    // part of it, its title bar least of all, is off the screen or under a panel.
    if (const auto nearest = plat::Screen->MonitorNearest(At)) {
        const plat::TRect work = nearest->WorkareaRect;
        Size.cx = std::min(Size.cx, work.Width());
        Size.cy = std::min(Size.cy, work.Height());
        At.X = std::max(work.Left, std::min(At.X, work.Right - Size.cx));
        At.Y = std::max(work.Top, std::min(At.Y, work.Bottom - Size.cy));
    }
    return plat::Bounds(At.X, At.Y, Size.cx, Size.cy);
}

}  // namespace skelda::pager
