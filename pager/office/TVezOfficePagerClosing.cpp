// Closing pages from their close buttons or from code: freed with FreeOnClose, else hidden and
// listed among the closed pages.

#include "pager/glow/TVezGlowButton.h"
#include "pager/office/TVezOfficePage.h"
#include "pager/office/TVezOfficePager.h"
#include "pager/office/TVezPagerButton.h"

#include <cstdint>

namespace skelda::pager {

namespace {

// Clears the flag of a close under way as the close ends, also when a handler raises; a pager
// freed on the way has nothing left to clear.
class TClosing {
public:
    TClosing(bool& AFlag, const bool& AAlive) : FFlag(AFlag), FAlive(AAlive) { FFlag = true; }
    ~TClosing()
    {
        if (FAlive)
            FFlag = false;
    }
    TClosing(const TClosing&) = delete;
    TClosing& operator=(const TClosing&) = delete;

private:
    bool& FFlag;
    const bool& FAlive;
};

}  // namespace

void TVezOfficePager::CloseButtonClick(plat::TObject* Sender)
{
    (void)ClosePageOf(Sender);
}

// Any handler of the close may free the pager or its form (the commonest: the window closes as
// its last page does): the close ends there.
bool TVezOfficePager::ClosePageOf(plat::TObject* Sender)
{
    std::intptr_t named = GetActivePageIndex();
    if (FCloseOnTab && (dynamic_cast<TVezGlowButton*>(Sender) || dynamic_cast<TVezPagerButton*>(Sender)))
        named = static_cast<plat::TControl*>(Sender)->GetTag();
    // A Tag left behind by a page that went names no page: nothing to close.
    if (named < 0 || named >= FVezPages.Count() || FIsClosing)
        return true;
    const int index = static_cast<int>(named);
    // Cleared however the close ends, so that later closes are not all ignored.
    bool alive = true;
    const TClosing closing(FIsClosing, alive);
    TVezOfficePage* page = FVezPages.GetItem(index);
    bool allow = true;
    if (OnClosePage)
        alive = FireAlive([&] { OnClosePage(this, index, allow); });
    // The handler may have taken the page out of the list itself.
    if (!alive || !allow || IndexOfPage(page) < 0)
        return alive;
    page->FreeGlowTimer();
    alive = FFreeOnClose ? FreeClosingPage(page, IndexOfPage(page)) : HideClosingPage(page);
    if (!alive)
        return false;
    UpdateScroller();
    if (FActivePage)
        FActivePage->Invalidate();
    else
        Invalidate();
    if (OnClosedPage)
        alive = FireAlive([&] { OnClosedPage(this, index); });
    return alive;
}

bool TVezOfficePager::FreeClosingPage(TVezOfficePage* Page, int Index)
{
    // The page to go to is chosen among the pages left once this one is gone, so that a refused
    // switch can never leave the freed page active.
    const bool wasActive = Page == FActivePage;
    if (wasActive) {
        FActivePage = nullptr;
        if (!FireAlive([Page] { Page->Hide(); }))
            return false;
        if (Page->OnHide && !FireAlive([Page] { Page->OnHide(Page); }))
            return false;
    }
    // Leaves the list; its close buttons go through the posted message. The page's controls
    // give the focus away as they go, which their owners hear of.
    if (!FireAlive([Page] { delete Page; }))
        return false;
    InvalidateTabStrip();
    if (!wasActive || FActivePage || FVezPages.Count() == 0)
        return true;
    // The page that followed it now stands at Index; the search starts there, wrapping round.
    const int count = FVezPages.Count();
    for (int step = 0; step < count; ++step) {
        const TVezOfficePage* next = FVezPages.GetItem((Index + step) % count);
        if (next->GetTabVisible() && next->GetTabEnabled())
            return Activate((Index + step) % count);
    }
    return true;
}

bool TVezOfficePager::HideClosingPage(TVezOfficePage* Page)
{
    if (Page == FActivePage) {
        if (!ActivateNext(true))
            return false;
        // With no tab to go to (or the switch refused) no page is active: a closed page shows
        // neither its tab nor itself, and reopening it must be able to activate it.
        if (Page == FActivePage) {
            FActivePage = nullptr;
            if (Page->OnHide && !FireAlive([Page] { Page->OnHide(Page); }))
                return false;
        }
    }
    // The handlers may have freed the page.
    if (IndexOfPage(Page) < 0)
        return true;
    InvalidateTabStrip();
    Page->SetTabVisible(false);
    if (!FireAlive([Page] { Page->Hide(); }))
        return false;
    if (FCloseOnTab) {
        if (Page->FCloseButton)
            Page->FCloseButton->Hide();
        if (Page->FCloseButtonChrome)
            Page->FCloseButtonChrome->Hide();
    }
    UpdateClosedListButton();
    return true;
}

void TVezOfficePager::CloseButtonMouseUp(plat::TObject* Sender, plat::TMouseButton Button, plat::TShiftState, int,
                                         int)
{
    if (Button == plat::mbLeft)
        CloseButtonClick(Sender);
}

bool TVezOfficePager::CloseActivePage()
{
    const TVezOfficePage* before = FActivePage;
    if (!before)
        return true;
    // A pager its owner freed on hearing of the close closed the page with it.
    return !ClosePageOf(this) || FActivePage != before;
}

}  // namespace skelda::pager
