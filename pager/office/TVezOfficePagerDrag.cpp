/*
 * Drags and reorders the pager's tabs. Pressing a tab starts one of two things. It may start a
 * reorder through the platform drag, with an arrow window marking the target tab. Otherwise it
 * starts a tab drag run by FTabDrag, and a floating page's drag is run by the pager it was cloned
 * from. The host methods work on the page's own pager, which may differ from the pager running the
 * drag. DragOver places the arrow over the tab under the pointer, and DragDrop moves the reordered
 * page to that tab's index. Many steps go through FireAlive or control references because handlers
 * may free a pager.
 */
#include "pager/office/TArrowWindow.h"
#include "pager/office/TVezOfficePage.h"
#include "pager/office/TVezOfficePager.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/core/Messages.h"

namespace skelda::pager {

// --- The tab drag (TPagerTabDrag) ---------------------------------------------------------------

void TVezOfficePager::PressStartsDrag(TVezOfficePage* Page, plat::TShiftState Shift, int X, int Y)
{
    // Reordering takes this path at design time, with undocking off, or on a locked page. The drag
    // starts with a threshold of 4, and no arrow is made at design time.
    if (FTabReorder && (Designing() || !FAllowTabUndock || Page->GetLocked())) {
        FReorderPage = plat::TControlRef<TVezOfficePage>(Page);
        BeginDrag(false, 4);
        if (!Designing())
            CreateArrowWindow();
        return;
    }
    if (FTabDrag.Dragging() || !FAllowTabUndock || Page->GetLocked())
        return;
    const plat::TPoint screen = ClientToScreen({X, Y});
    // Set only on a pager holding floating pages; null means the drag starts here.
    TVezOfficePager* origin = FClonedOfPager.Get();
    if (!origin) {
        BeginTabDrag(Shift, screen.X, Page, screen.Y);
        return;
    }
    // A floating page is dragged by the pager it came from, whose strip it docks back onto; its
    // window follows the pointer.
    if (origin->FTabDrag.Dragging())
        return;
    Page->FFloating = true;
    if (plat::TCustomForm* window = FloatingWindowAround(Page))
        origin->FTabDrag.SetMovedWindow(window);
    // The release goes to the drag, not to this pager.
    FDownPageIndex = -1;
    InvalidateTabStrip();
    origin->BeginTabDrag(Shift, screen.X, Page, screen.Y);
}

void TVezOfficePager::BeginTabDrag(plat::TShiftState, int X, TVezOfficePage* Page, int Y)
{
    if (Designing() || !FAllowTabUndock || !Page || !Page->FVezOfficePager)
        return;
    // The strip is the pager's screen bounds cut to the tab height on the tabs' side. Example:
    // tpTop, bounds top 100, height 24 gives a strip from 100 to 124.
    plat::TRect strip = plat::ScreenBoundsOf(*this);
    const int height = FTabSettings.GetHeight();
    switch (FTabPosition) {
    case tpTop: strip.Bottom = strip.Top + height; break;
    case tpBottom: strip.Top = strip.Bottom - height; break;
    case tpLeft: strip.Right = strip.Left + height; break;
    case tpRight: strip.Left = strip.Right - height; break;
    }
    // The tab rectangle and the pointer come from the page's own pager, which need not be this
    // one.
    const TVezOfficePager& own = *Page->FVezOfficePager;
    const plat::TRect tab = own.GetTabRect(Page);
    const plat::TPoint p = own.ScreenToClient({X, Y});
    const plat::TPoint grab{p.X + own.FTabSettings.GetStartMargin() - tab.Left, p.Y - tab.Top + 28};
    // The last argument says whether the tabs run across rather than down.
    FTabDrag.Begin(plat::TControlRef<TVezOfficePage>(Page), {X, Y}, strip, grab,
                   FTabPosition == tpTop || FTabPosition == tpBottom);
}

bool TVezOfficePager::TabDragMessage(plat::TMessage& Message)
{
    switch (Message.Msg) {
    case plat::WM_MOUSEMOVE: {
        const plat::TWMMouse mouse(Message);
        // The drag works in screen coordinates.
        const plat::TPoint screen = ClientToScreen(mouse.Pos());
        DragTabMove(plat::KeysToShiftState(mouse.Keys()), screen.X, screen.Y);
        return true;
    }
    case plat::WM_LBUTTONUP:
        // A tab pressed and released in place is clicked as usual (its check box, say).
        return FTabDrag.Release(ClientToScreen(plat::TWMMouse(Message).Pos()));
    case plat::WM_CAPTURECHANGED:
        // Capture moving to another control ends the drag; returning false lets the message go on
        // as usual.
        if (reinterpret_cast<plat::TControl*>(Message.LParam) != this)
            EndTabDrag();
        return false;
    default:
        return false;
    }
}

// --- ITabDragHost -------------------------------------------------------------------------------

void TVezOfficePager::SetDragCapture(bool Capture)
{
    // Releases capture only while holding it, so another control's capture is never taken away.
    if (Capture || GetMouseCapture())
        SetMouseCapture(Capture);
}

bool TVezOfficePager::Floats(const TVezOfficePage& Page) const
{
    return Page.GetFloating();
}

std::optional<TTabDragSpot> TVezOfficePager::SpotOf(const TVezOfficePage& Page, plat::TPoint Screen) const
{
    const TVezOfficePager* pager = Page.FVezOfficePager;
    if (!pager)
        return std::nullopt;
    // Null when the page has no pager. Otherwise it gives that pager's tab area and the point in
    // that pager's client coordinates.
    return TTabDragSpot{pager->FLayout.GetTabsRect(), pager->ScreenToClient(Screen), pager->FTabReorder};
}

bool TVezOfficePager::TearOff(TVezOfficePage& Page, plat::TPoint Screen, plat::TCustomForm*& Window)
{
    // FloatPage may free either pager, and the references show which survive. Window is null if
    // the page's pager is gone, and the result tells whether this pager lives.
    const plat::TControlRef<TVezOfficePager> pager(Page.FVezOfficePager);
    const plat::TControlRef<TVezOfficePager> alive(this);
    if (pager->FArrow && pager->FArrow->GetVisible())
        pager->DragCanceled();
    pager->FloatPage(&Page, Screen.X, Screen.Y, -1, -1);
    Window = pager ? pager->GetFloatingWindow() : nullptr;
    return static_cast<bool>(alive);
}

bool TVezOfficePager::ShowReorderTarget(TVezOfficePage& Page, plat::TPoint Client)
{
    TVezOfficePager& pager = *Page.FVezOfficePager;
    pager.CreateArrowWindow();
    pager.FReorderPage = plat::TControlRef<TVezOfficePage>(&Page);
    bool accept = true;
    // Runs the same DragOver as a reorder, with the pager as source, so the arrow lands as it
    // would in a reorder drag.
    pager.DragOver(&pager, Client.X, Client.Y, plat::dsDragMove, accept);
    return accept;
}

void TVezOfficePager::HideReorderTarget(TVezOfficePage& Page)
{
    if (TVezOfficePager* pager = Page.FVezOfficePager)
        pager->HideArrow();
}

bool TVezOfficePager::DocksHere(const TVezOfficePage& Page) const
{
    // A page docks here only if it belongs to another pager.
    return Page.FVezOfficePager != this;
}

void TVezOfficePager::FinishReorder(TVezOfficePage& Page, plat::TPoint Screen, bool Drop)
{
    const plat::TControlRef<TVezOfficePager> pager(Page.FVezOfficePager);
    if (pager && pager->FTabReorder && Drop) {
        pager->FReorderPage = plat::TControlRef<TVezOfficePage>(&Page);
        const plat::TPoint p = pager->ScreenToClient(Screen);
        pager->DragDrop(pager.Get(), p.X, p.Y);
    }
    if (pager)
        pager->HideArrow();
}

void TVezOfficePager::TabDragEnded(TVezOfficePage* Page)
{
    // After the drag, a page counts as floating only if its pager is a clone.
    if (Page)
        Page->FFloating = Page->FVezOfficePager && Page->FVezOfficePager->FClonedOfPager;
    if (FDownPageIndex >= 0) {
        FDownPageIndex = -1;
        InvalidateTabStrip();
    }
}

// --- Reordering ---------------------------------------------------------------------------------

void TVezOfficePager::CreateArrowWindow()
{
    if (Designing() || FArrow)
        return;
    // Side tabs get an arrow pointing left and all others one pointing down, matching where
    // DragOver puts it.
    const TArrowDirection direction = FTabPosition == tpLeft || FTabPosition == tpRight ? arrLeft : arrDown;
    auto* arrow = new TArrowWindow(this, direction);
    arrow->SetColor(FTabReorderIndicatorColor);
    FArrow = plat::TControlRef<TArrowWindow>(arrow);
}

void TVezOfficePager::FreeArrowWindow()
{
    delete FArrow.Get();
    FArrow = {};
}

void TVezOfficePager::HideArrow()
{
    if (TArrowWindow* arrow = FArrow.Get(); arrow && arrow->GetVisible())
        arrow->Hide();
}

TVezOfficePage* TVezOfficePager::ReorderedPage() const
{
    TVezOfficePage* page = FReorderPage.Get();
    // Falls back to the active page if the recorded page is gone or no longer listed.
    return page && IndexOfPage(page) >= 0 ? page : FActivePage;
}

void TVezOfficePager::DragOver(plat::TObject* Source, int X, int Y, plat::TDragState State, bool& Accept)
{
    plat::TCustomControl::DragOver(Source, X, Y, State, Accept);
    // Only drags this pager began itself are reorders.
    if (FTabReorder && Source == this) {
        const int i = IndexOfTabAt(X, Y);
        Accept = i >= 0 && i < FVezPages.Count();
        TArrowWindow* arrow = FArrow.Get();
        if (Accept && arrow) {
            const plat::TRect tab = GetTabRect(i);
            plat::TPoint at;
            // Example with tabs on top: tab Left 50, width 80, Top 0 and arrow height 10 give (90,
            // -10) before conversion to screen.
            if (FTabPosition == tpLeft || FTabPosition == tpRight)
                at = {tab.Left - arrow->GetWidth(), tab.Top + tab.Height() / 2};
            else
                at = {tab.Left + tab.Width() / 2, tab.Top - arrow->GetHeight()};
            at = ClientToScreen(at);
            arrow->SetBounds(at.X, at.Y, arrow->GetWidth(), arrow->GetHeight());
            arrow->SetColor(FTabReorderIndicatorColor);
            arrow->Show();
        }
    }
    if (!Accept)
        HideArrow();
}

void TVezOfficePager::DragDrop(plat::TObject* Source, int X, int Y)
{
    // The owner hears of the drop and of the move, and may free the pager: the drop ends there.
    if (!FireAlive([&] { plat::TCustomControl::DragDrop(Source, X, Y); }))
        return;
    if (Source == this) {
        const int curIndex = IndexOfPage(ReorderedPage());
        // A drop outside the strip gives -1 and moves nothing.
        const int newIndex = InTabStrip(X, Y) ? IndexOfTabAt(X, Y) : -1;
        if (curIndex >= 0 && newIndex >= 0 && newIndex < FVezPages.Count() && curIndex != newIndex) {
            if (!FireAlive([&] { MoveVezPage(curIndex, newIndex); }))
                return;
            Invalidate();
            InvalidateActivePage();
        }
    }
    // The arrow is hidden however the drop ends, unless the pager was freed.
    HideArrow();
}

void TVezOfficePager::DragCanceled()
{
    plat::TCustomControl::DragCanceled();
    HideArrow();
}

}  // namespace skelda::pager
