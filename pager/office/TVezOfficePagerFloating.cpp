/*
 * Moves a page out of its pager into a floating window of its own, and brings it back. FloatPageAt
 * takes the page out and has FFloatingPages create the window. It builds a clone pager inside that
 * window with CreateFloatingPager, adds the page to it, records it in FFloatingPages, then sizes,
 * places and shows the window. Each clone keeps FClonedOfPager pointing at the pager it came from,
 * and each floated page keeps FParentPager, so PageDocked, DockBack, DockPagesBack and
 * DockFloatingPages can bring pages home and drop their records. A page finds its window by
 * walking up to its parent form and checking that the form is an IFloatingPagerWindow.
 */
#include "pager/office/IFloatingPagerWindow.h"
#include "pager/office/TPageButtonSettings.h"
#include "pager/office/TVezOfficePage.h"
#include "pager/office/TVezOfficePager.h"

#include <algorithm>

namespace skelda::pager {

// Gives the form only when it is a floating pager window: a null or unparented page, or one inside
// an ordinary form, gives nullptr.
plat::TCustomForm* TVezOfficePager::FloatingWindowAround(const TVezOfficePage* Page)
{
    plat::TWinControl* parent = Page ? Page->GetParent() : nullptr;
    plat::TCustomForm* form = parent ? plat::GetParentForm(parent) : nullptr;
    return dynamic_cast<IFloatingPagerWindow*>(form) ? form : nullptr;
}

void TVezOfficePager::FloatPage(TVezOfficePage* Page, int Left, int Top, int Width, int Height)
{
    // A position counts only when a coordinate is positive or the layout does the placing: Left 0
    // and Top 0 without layout placing give no point, and the window then opens at the clone's own
    // screen origin.
    const bool placed = Left > 0 || Top > 0 || FFloatingPages.GetPlacingFromLayout();
    FloatPageAt(Page, placed ? std::optional<plat::TPoint>({Left, Top}) : std::nullopt, Width, Height);
}

void TVezOfficePager::FloatPageAt(TVezOfficePage* Page, std::optional<plat::TPoint> At, int Width, int Height)
{
    // Floats only outside the designer, only a page of this pager, and never one that already
    // floats.
    if (Designing() || !Page || Page->FVezOfficePager != this || Page->FFloating)
        return;
    // The first pager to float a page becomes its parent pager; a clone never claims it, so a page
    // floated again from a floating window still knows its first home.
    if (!Page->FParentPager && !FClonedOfPager)
        Page->FParentPager = plat::TControlRef<TVezOfficePager>(this);
    // When TakeOutPage refuses, the page stays docked and FFloating stays false.
    if (!TakeOutPage(Page))
        return;
    Page->FFloating = true;

    plat::TCustomForm* window = FFloatingPages.NewWindow(FloatingPagerWindowClass, Owner(), plat::GetParentForm(this));
    FTabDrag.SetMovedWindow(window);
    // The window's title tells which page it holds, as the tab did.
    window->SetCaption(Page->GetCaption());

    TVezOfficePager* clone = CreateFloatingPager(window);
    clone->AddVezPage(Page);
    FFloatingPages.Add(Page);
    clone->SetActivePage(Page);
    clone->SetAllowTabUndock(true);
    // The window's client area first takes the clone's size, which CopyPagerSettings took from
    // this pager, and only then does the clone fill it.
    window->SetClientWidth(clone->GetWidth());
    window->SetClientHeight(clone->GetHeight());
    clone->SetAlign(plat::alClient);

    const plat::TPoint at = At ? *At : clone->ClientToScreen({0, 0});
    // A size smaller than a tab would leave nothing to take hold of.
    const int minimum = FTabSettings.GetHeight();
    // Nor is a window ever smaller than its frame: it is placed in the size it takes, or its
    // bottom or right edge would lie past the work area (and the layout would move it next time).
    const plat::TRect frame = window->NonClientInsets();
    // A width of -1 or below the tab height keeps the window's own width: with tabs 26 high, Width
    // 10 keeps it and Width 300 gives 300.
    const int widthPx = Width != -1 && Width >= minimum ? Width : window->GetWidth();
    const int heightPx = Height != -1 && Height >= minimum ? Height : window->GetHeight();
    const plat::TSize size{std::max(widthPx, frame.Left + frame.Right), std::max(heightPx, frame.Top + frame.Bottom)};
    const plat::TRect placed = TPagerFloatingPages::Place(at, size);
    window->SetBounds(placed.Left, placed.Top, placed.Width(), placed.Height());
    window->Show();
    if (OnTabUnDock)
        OnTabUnDock(this, Page);
}

// The clone is owned by this pager and shares its measurer. Its tabs are always on top, and the
// close, list, closed-list, first, last and insert buttons are all turned off.
TVezOfficePager* TVezOfficePager::CreateFloatingPager(plat::TWinControl* Window)
{
    auto* clone = new TVezOfficePager(this);
    clone->FClonedOfPager = plat::TControlRef<TVezOfficePager>(this);
    clone->FMeasurer = FMeasurer;
    clone->SetParent(Window);
    clone->CopyPagerSettings(this);
    clone->SetTabPosition(tpTop);
    TPageButtonSettings& buttons = clone->ButtonSettings();
    buttons.SetCloseButton(false);
    buttons.SetPageListButton(false);
    buttons.SetClosedListButton(false);
    buttons.SetFirstButton(false);
    buttons.SetLastButton(false);
    buttons.SetShowInsertButton(false);
    return clone;
}

void TVezOfficePager::CopyPagerSettings(const TVezOfficePager* Source)
{
    if (!Source)
        return;
    // Keeps its own position but takes the source's size.
    SetBounds(GetLeft(), GetTop(), Source->GetWidth(), Source->GetHeight());
    SetTransparent(Source->FTransparent);
    SetVezOfficePagerStyler(Source->FOfficePagerStyler);
    FButtonSettings->Assign(*Source->FButtonSettings);
    FTabSettings.Assign(Source->FTabSettings);
    SetAntiAlias(Source->FAntiAlias);
    SetCloseOnTab(Source->FCloseOnTab);
    SetCloseOnTabPosition(Source->FCloseOnTabPosition);
    SetDisabledImages(Source->FDisabledImages);
    SetFreeOnClose(Source->FFreeOnClose);
    SetGlow(Source->FGlow);
    SetImages(Source->FImages);
    SetPageMargin(Source->FPageMargin);
    SetShowTabHint(Source->FShowTabHint);
    // Tones are copied only when the source has FItones set.
    if (Source->FItones)
        SetColorTones(Source->FTones);
}

void TVezOfficePager::PageDocked(TVezOfficePage* Page, plat::TCustomForm* FormerWindow)
{
    // Only a pager that is not a clone forgets the page and marks it docked.
    if (!FClonedOfPager) {
        FFloatingPages.Forget(Page);
        // Taken by another pager, it floats out of the one it came from no longer.
        if (TVezOfficePager* origin = Page->FParentPager.Get(); origin && origin != this)
            origin->FFloatingPages.Forget(Page);
        Page->FFloating = false;
    }
    // The old window is deleted only when it is not already being destroyed and no longer holds
    // the page.
    if (FormerWindow && !FormerWindow->ComponentState().Contains(plat::csDestroying) && FloatingWindowAround(Page) != FormerWindow)
        delete FormerWindow;
}

void TVezOfficePager::DockBack(TVezOfficePage& Page)
{
    // Docking frees the window it floated in. The switch to the page reaches the owner, who may
    // free the pager: the dock ends there.
    AddVezPage(&Page);
    const plat::TControlRef<TVezOfficePage> docked(&Page);
    // A page that is not found in the pager counts as alive; otherwise Activate's result decides
    // whether the owner left the pager standing.
    const bool alive = IndexOfPage(&Page) < 0 || Activate(IndexOfPage(&Page));
    // The reference tells whether the page itself survived the switch.
    if (docked)
        Page.FFloating = false;
    if (alive && OnTabDock)
        OnTabDock(this, &Page);
}

void TVezOfficePager::DockPagesOf(TVezOfficePager& Clone)
{
    // Refs are taken first: docking takes pages out of the clone and shifts its indices, and a
    // freed page is skipped.
    std::vector<plat::TControlRef<TVezOfficePage>> pages;
    for (int i = 0; i < Clone.GetVezPageCount(); ++i)
        pages.emplace_back(Clone.VezPages(i));
    for (const auto& page : pages)
        if (page)
            DockBack(*page.Get());
}

bool TVezOfficePager::DockPagesBack()
{
    TVezOfficePager* origin = FClonedOfPager.Get();
    // Only a clone has somewhere to dock back to.
    if (!origin)
        return false;
    origin->DockPagesOf(*this);
    return true;
}

void TVezOfficePager::DockFloatingPages()
{
    for (int i = FFloatingPages.Count() - 1; i >= 0; --i) {
        TVezOfficePage* page = FFloatingPages.Page(i);
        // The tab index is saved before adding and set again after, so each page returns to the
        // tab position it had.
        const int tabIndex = page->GetTabIndex();
        AddVezPage(page);
        page->SetTabIndex(tabIndex);
    }
}

void TVezOfficePager::FreeFloatingWindows()
{
    // TakeAll empties the records before any window is deleted.
    for (TVezOfficePage* page : FFloatingPages.TakeAll()) {
        page->FParentPager = {};
        if (plat::TCustomForm* window = page->GetFloatingWindow())
            delete window;
    }
}

// --- The page's side ------------------------------------------------------------------------------

void TVezOfficePage::SetFloating(int X, int Y)
{
    if (FVezOfficePager && !ComponentState().Contains(plat::csDesigning))
        FVezOfficePager->FloatPage(this, X, Y, -1, -1);
}

IFloatingPagerWindow* TVezOfficePage::FloatingWindow() const
{
    return dynamic_cast<IFloatingPagerWindow*>(GetFloatingWindow());
}

plat::TCustomForm* TVezOfficePage::GetFloatingWindow() const
{
    // Pages in the designer never report a floating window.
    if (ComponentState().Contains(plat::csDesigning))
        return nullptr;
    return TVezOfficePager::FloatingWindowAround(this);
}

}  // namespace skelda::pager
