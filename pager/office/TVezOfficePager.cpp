/*
 * Implements the pager control: it keeps the ordered list of docked pages (FVezPages), the active
 * page, the closed list of pages whose tabs are hidden, and the numbers of floating pages
 * (FFloatingPages), and it paints the tab strip by filling request structs for free drawing
 * functions, with FLayout supplying all geometry. Pages enter through AddVezPage, which parents,
 * attaches, aligns and docks them, and leave through TakeOutPage, which first moves activity to
 * another page. Owner handlers run inside FireAlive, and a false result means the pager was freed,
 * so callers return at once without touching members. Any change that affects tab lengths calls
 * UpdateScroller, which lays out first and then places buttons. GetSettings and SetSettings write
 * and read the layout string that saves order, tab visibility, the active index and floating
 * windows.
 */
#include "pager/office/TVezOfficePager.h"

#include "foundation/TGDIPPicture.h"
#include "foundation/TVezHintInfo.h"
#include "pager/glow/GlowTextMeasurer.h"
#include "pager/glow/TGlowButtonAppearance.h"
#include "pager/office/PagerEnvironment.h"
#include "pager/office/PagerLayoutString.h"
#include "pager/office/InsertButton.h"
#include "pager/office/PagerDesignerHint.h"
#include "pager/office/TabContent.h"
#include "pager/office/PagerButtonDressing.h"
#include "pager/office/TPageButtonSettings.h"
#include "pager/office/TabPainting.h"
#include "pager/office/TabProgressBar.h"
#include "pager/office/TabStrip.h"
#include "pager/office/TabContentLayout.h"
#include "pager/office/TVezOfficePage.h"
#include "pager/office/TVezOfficePagerOfficeStyler.h"
#include "pager/office/TabCaption.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/ParentBackdrop.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/HintInfo.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/core/Exception.h"
#include "platform/core/ScopedRestore.h"
#include "platform/core/TStringList.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TImageList.h"
#include "platform/system/AtomicFile.h"

#include <algorithm>

namespace skelda::pager {

namespace {

// Frees a pager button once the event that dropped it is over (WParam: the button, LParam: 0
// for a glow button, 1 for a chrome one).
unsigned DestroyCloseButtonMessage()
{
    // The function-local static is set on the first call only, so the id that ReleaseButtonLater
    // posts is the same one Dispatch compares against.
    static const unsigned message = plat::RegisterWindowMessage("OPDESTROYCLOSEBTN");
    return message;
}

// Points Field at Value, watching for the freeing of what it points at, so that the pager can
// forget it; false when Field already held Value.
template <class TWatched>
bool WatchInstead(plat::TComponent& Watcher, TWatched*& Field, TWatched* Value)
{
    // Returning false when nothing changes lets setters such as SetImages skip the relayout:
    // assigning the same image list twice lays nothing out again.
    if (Field == Value)
        return false;
    // The old target stops notifying this pager before the field is pointed at the new one, so
    // only the component currently held can reach Notification.
    if (Field)
        Field->RemoveFreeNotification(&Watcher);
    Field = Value;
    if (Field)
        Field->FreeNotification(&Watcher);
    return true;
}

}  // namespace

TVezOfficePager::TVezOfficePager(plat::TComponent* AOwner)
    : plat::TCustomControl(AOwner),
      FButtonSettings(std::make_unique<TPageButtonSettings>()),
      FButtonsBkg(std::make_unique<plat::TBitmap>()),
      FOfficeHint(std::make_unique<foundation::TVezHintInfo>())
{
    // Decided once at construction: glass drawing needs common controls 6 and desktop composition,
    // and is always off in the designer.
    FIsAeroVista = IsComCtl6() && PagerCompositionEnabled() && !Designing();
    plat::TControlStyle style = GetControlStyle();
    style.Include(plat::csAcceptsControls);
    style.Exclude(plat::csOpaque);
    SetControlStyle(style);

    // The internal styler is owned by the pager (deleted in the destructor) and is what
    // CurrentStyler gives whenever no external styler is set.
    FInternalOfficePagerStyler = new TCustomVezOfficePagerStyler(this);
    FInternalOfficePagerStyler->SetName("InternalStyler");
    FCurrentOfficePagerStyler = FInternalOfficePagerStyler;
    FInternalOfficePagerStyler->AddControl(this);

    // Changes in the settings objects come back to the pager as a relayout, a glass frame sync or
    // a button update.
    FTabSettings.OnChange = [this](plat::TObject*) { TabSettingsChanged(); };
    FTabSettings.OnGlassChange = [this](bool) { SyncGlassFrame(); };
    FButtonSettings->OnChange = [this](plat::TObject*) { ButtonSettingsChanged(); };
    SetShowHint(false);
    SetDoubleBuffered(true);
    // The default size is 400 by 200; the position stays as it was.
    SetBounds(GetLeft(), GetTop(), 400, 200);
    // True only for a pager newly placed in the designer, not one being loaded along with its
    // owner; CreateWnd reads it to add three starter pages once.
    FDesignTime = Designing() && !(AOwner && AOwner->ComponentState().Contains(plat::csLoading));

    // A temporary styler with no owner carries the Luna style; its values are copied into the
    // internal styler and it is destroyed at the end of the constructor.
    TVezOfficePagerOfficeStyler luna(nullptr);
    luna.SetStyle(psOffice2007Luna);
    FInternalOfficePagerStyler->Assign(luna);
}

TVezOfficePager::~TVezOfficePager()
{
    // Marks the pager as going first, so the IsDestroying checks in the calls below skip relayout
    // and owner events.
    Destroying();
    ReleaseLayerReferences();
    FreeFloatingWindows();
    // An external styler only forgets this pager; the internal one is deleted outright on the next
    // line.
    if (FOfficePagerStyler && FOfficePagerStyler != FInternalOfficePagerStyler)
        FOfficePagerStyler->RemoveControl(this);
    delete FInternalOfficePagerStyler;
    FInternalOfficePagerStyler = nullptr;
    FCurrentOfficePagerStyler = nullptr;
    // The pages belong to their owner, not to the pager: they only lose their pager.
    for (int i = 0; i < FVezPages.Count(); ++i)
        FVezPages.GetItem(i)->AttachTo(nullptr);
    // Once every page is detached the lists are emptied, and the active page is dropped with them,
    // so nothing refers to a page after the pager is gone.
    FVezPages.Clear();
    FActivePage = nullptr;
    FClosedPages.clear();
}

std::string TVezOfficePager::GetVersion() const
{
    const auto nr = static_cast<unsigned>(GetVersionNr());
    return std::to_string((nr >> 24) & 0xFF) + "." + std::to_string((nr >> 16) & 0xFF) + "." +
           std::to_string((nr >> 8) & 0xFF) + "." + std::to_string(nr & 0xFF);
}

void TVezOfficePager::SetParent(plat::TWinControl* AParent)
{
    // A pager can never sit inside another pager; the throw comes before the parent changes.
    if (dynamic_cast<TVezOfficePager*>(AParent))
        throw plat::EInvalidOperation("Invalid Parent");
    plat::TCustomControl::SetParent(AParent);
    // At run time the first real parent counts as the point where properties are final, so buttons
    // are built once here; FPropertiesLoaded also gates OnChanging in ChangeActivePage and
    // MoveVezPage.
    if (AParent && !FPropertiesLoaded && !Designing() && !Loading()) {
        FPropertiesLoaded = true;
        UpdateButtons();
    }
}

void TVezOfficePager::Loaded()
{
    plat::TCustomControl::Loaded();
    // A pager streamed from a form reaches the same state here, after all its properties and pages
    // are read.
    FPropertiesLoaded = true;
    UpdateButtons();
    UpdateScroller();
}

void TVezOfficePager::CreateWnd()
{
    plat::TCustomControl::CreateWnd();
    // Only a pager newly placed in the designer and already named gets starter pages.
    if (!FDesignTime || GetName().empty())
        return;
    // When the form already holds Name1 the pages exist, so a window created again adds no second
    // set.
    const std::string first = GetName() + "1";
    if (const plat::TCustomForm* form = plat::GetParentForm(this); form && form->FindComponent(first))
        return;
    // Cleared before the pages are added, so a later CreateWnd on this pager never adds them
    // again.
    FDesignTime = false;
    // Three pages named Name1 to Name3 with TabIndex 0 to 2, owned by the pager; the first becomes
    // active.
    for (int i = 1; i <= 3; ++i) {
        auto* page = new TVezOfficePage(this);
        page->SetName(GetName() + std::to_string(i));
        page->SetCaption(page->GetName());
        page->SetTabIndex(i - 1);
        AddVezPage(page);
    }
    SetActivePageIndex(0);
}

// --- Pages ------------------------------------------------------------------------------------

int TVezOfficePager::AddVezPage(TVezOfficePage* VezPage)
{
    // Null is refused with -1 and the list is left untouched.
    if (!VezPage)
        return -1;
    // Looked up before SetParent below takes the page out of that window; PageDocked then gets the
    // window the page came from.
    plat::TCustomForm* const floatingWindow = FloatingWindowAround(VezPage);
    // A page already listed keeps its index; the steps after the if still parent, attach and align
    // it, so adding twice is harmless.
    int index = IndexOfPage(VezPage);
    const bool added = index < 0;
    if (added) {
        // A page lives in one pager's list only.
        if (VezPage->FVezOfficePager && VezPage->FVezOfficePager != this)
            VezPage->FVezOfficePager->RemoveVezPage(VezPage);
        // A TabIndex held by another docked or floating page is replaced by one above all of them:
        // docked 0, 1, 4 and floating 6 give 7.
        if (TabIndexTaken(VezPage->GetTabIndex(), VezPage))
            VezPage->SetTabIndex(NextTabIndex());
        FVezPages.Add(VezPage);
        index = FVezPages.Count() - 1;
        // In the designer a page without its own appearances takes a copy of the pager's current
        // ones.
        if (Designing()) {
            if (!VezPage->GetUsePageAppearance())
                VezPage->PageAppearance().Assign(PageAppearanceInUse());
            if (!VezPage->GetUseTabAppearance())
                VezPage->TabAppearance().Assign(TabAppearanceInUse());
        }
    }
    if (VezPage->GetParent() != this) {
        // The guard holds the page's FUpdatingParent true only for this SetParent call and
        // restores the old value on leaving the scope, even when SetParent throws.
        const plat::TScopedRestore guard(VezPage->FUpdatingParent, true);
        VezPage->SetParent(this);
    }
    VezPage->AttachTo(this);
    AlignPage(VezPage);
    PageDocked(VezPage, floatingWindow);
    // Only a newly added page with a hidden tab joins the closed list; a page already listed is
    // there already.
    if (added && !VezPage->GetTabVisible())
        AddClosedPage(VezPage);
    // Only the active page stays shown; it is brought to front so the newly parented page cannot
    // cover it.
    if (VezPage != FActivePage)
        VezPage->Hide();
    InvalidateTabStrip();
    if (FActivePage) {
        FActivePage->BringToFront();
        FActivePage->Invalidate();
    }
    UpdateScroller();
    return index;
}

int TVezOfficePager::AddVezPage(const std::string& PageCaption)
{
    // The page is owned by the pager and then added like any other page, so the returned index is
    // its position in the list.
    auto* page = new TVezOfficePage(this);
    page->SetCaption(PageCaption);
    return AddVezPage(page);
}

void TVezOfficePager::RemoveVezPage(TVezOfficePage* VezPage)
{
    // The owner's code that asked learns of a freed pager from its own handlers.
    (void)TakeOutPage(VezPage);
}

bool TVezOfficePager::TakeOutPage(TVezOfficePage* VezPage)
{
    // A page not in this pager's list is no work and true, because the pager was not freed.
    if (IndexOfPage(VezPage) < 0)
        return true;
    // The active page cannot leave while active: the pager first tries to switch forward to the
    // next page with a visible and enabled tab; false means the pager was freed, so it returns
    // untouched.
    if (VezPage == FActivePage) {
        if (TVezOfficePage* next = NextSelectablePage(IndexOfPage(VezPage), true);
            next && !ChangeActivePage(IndexOfPage(next)))
            return false;
        // No page to go to, or the switch was refused: the page leaves all the same.
        if (FActivePage == VezPage) {
            // No page could take over: the active pointer is cleared before Hide runs, so the
            // page's handlers never see it as active.
            FActivePage = nullptr;
            if (!FireAlive([VezPage] { VezPage->Hide(); }))
                return false;
            if (VezPage->OnHide && !VezPage->ComponentState().Contains(plat::csDestroying) &&
                !FireAlive([VezPage] { VezPage->OnHide(VezPage); }))
                return false;
        }
    }
    // Handlers of the switch may have taken the page out already.
    const int index = IndexOfPage(VezPage);
    // A page already gone through the handlers above needs nothing more.
    if (index < 0)
        return true;
    // Order matters: the closed list and the shortcut hint go first, then the list entry, then the
    // page forgets the pager, and the close buttons are hidden now but deleted only when the
    // posted message arrives.
    RemoveClosedPage(VezPage);
    VezPage->HideShortCutHint();
    FVezPages.Delete(index);
    VezPage->AttachTo(nullptr);
    ReleaseButtonLater(VezPage->FCloseButton, 0);
    ReleaseButtonLater(VezPage->FCloseButtonChrome, 1);
    // While the pager is being destroyed no buttons or scroller are rebuilt for the pages leaving.
    if (!IsDestroying()) {
        UpdateButtons();
        UpdateScroller();
    }
    InvalidateTabStrip();
    Invalidate();
    InvalidateActivePage();
    return true;
}

void TVezOfficePager::MoveVezPage(int CurIndex, int NewIndex)
{
    // Either index outside the list means no move and no events.
    const int count = FVezPages.Count();
    if (CurIndex < 0 || CurIndex >= count || NewIndex < 0 || NewIndex >= count)
        return;
    // The active index is read before and after the move: with three pages, active at 2, moving 0
    // to 2 leaves the active page at index 1, so OnChanging gets 2 and 1.
    const int oldActive = GetActivePageIndex();
    FVezPages.Move(CurIndex, NewIndex);
    const int newActive = GetActivePageIndex();
    // The active page stays the active page; its handlers hear that its number changed. Any of
    // them may free the pager: the move ends there.
    if (oldActive != newActive) {
        // A veto through allow only skips UpdateButtons and OnChange; the move itself stays done.
        bool allow = true;
        if (OnChanging && FPropertiesLoaded && !IsDestroying() &&
            !FireAlive([&] { OnChanging(this, oldActive, newActive, allow); }))
            return;
        if (allow) {
            UpdateButtons();
            if (OnChange && !IsDestroying() && !Loading() && !FireAlive([this] { OnChange(this); }))
                return;
        }
    }
    // The scroller is updated and OnTabMoved fires whether or not the active index changed.
    UpdateScroller();
    if (OnTabMoved)
        OnTabMoved(this, CurIndex, NewIndex);
}

void TVezOfficePager::ClearVezPages()
{
    // Backwards, with the count checked again each time, because deleting a page can take further
    // pages out through Notification and the list may shrink by more than one.
    for (int i = FVezPages.Count() - 1; i >= 0; --i)
        if (i < FVezPages.Count())
            delete FVezPages.GetItem(i);
}

void TVezOfficePager::ResetPages()
{
    // Floating pages are docked first, so every page takes part in the visibility reset and the
    // sort.
    DockFloatingPages();
    for (int i = 0; i < FVezPages.Count(); ++i)
        FVezPages.GetItem(i)->SetTabVisible(true);
    // Creation order is TabIndex order; numbers left free by removed pages are passed over.
    for (int position = 0; position < FVezPages.Count(); ++position) {
        // A selection sort by TabIndex using MoveVezPage, so each move fires its events: [2, 0, 1]
        // becomes [0, 2, 1] and then [0, 1, 2].
        int lowest = position;
        for (int i = position + 1; i < FVezPages.Count(); ++i)
            if (FVezPages.GetItem(i)->GetTabIndex() < FVezPages.GetItem(lowest)->GetTabIndex())
                lowest = i;
        if (lowest != position)
            MoveVezPage(lowest, position);
    }
}

int TVezOfficePager::GetVezPageVisibleCount() const
{
    // Counts pages whose control is visible, not pages whose tab is visible.
    int count = 0;
    for (int i = 0; i < FVezPages.Count(); ++i)
        if (FVezPages.GetItem(i)->GetVisible())
            ++count;
    return count;
}

void TVezOfficePager::InsertNewPage()
{
    // The caption takes the count before adding: with three pages it is "VezOfficePage3".
    const int index = AddVezPage("VezOfficePage" + std::to_string(FVezPages.Count()));
    TVezOfficePage* page = FVezPages.GetItem(index);
    // The reference lets the code after Activate tell whether the page survived its handlers.
    const plat::TControlRef<TVezOfficePage> added(page);
    // False only when the pager itself was freed; nothing more may run then.
    if (!Activate(index))
        return;
    if (OnInsertPage && added)
        OnInsertPage(this, page);
}

void TVezOfficePager::InitOrder()
{
    // Docked pages are numbered by position and floating pages after them: three docked and two
    // floating give 0, 1, 2 and then 3, 4.
    for (int i = 0; i < FVezPages.Count(); ++i)
        FVezPages.GetItem(i)->SetTabIndex(i);
    // Floating pages come back with their number: it must name them alone.
    int next = FVezPages.Count();
    for (int i = 0; i < FFloatingPages.Count(); ++i)
        FFloatingPages.Page(i)->SetTabIndex(next++);
}

int TVezOfficePager::NextTabIndex() const
{
    // One more than the highest number among docked and floating pages; 0 when there are none.
    int next = 0;
    for (int i = 0; i < FVezPages.Count(); ++i)
        next = std::max(next, FVezPages.GetItem(i)->GetTabIndex() + 1);
    // A floating page comes back with its number.
    for (int i = 0; i < FFloatingPages.Count(); ++i)
        next = std::max(next, FFloatingPages.Page(i)->GetTabIndex() + 1);
    return next;
}

bool TVezOfficePager::TabIndexTaken(int TabIndex, const TVezOfficePage* Except) const
{
    // Except lets a page being checked ignore its own number, so a page is never in conflict with
    // itself.
    const auto holds = [&](const TVezOfficePage* Page) { return Page != Except && Page->GetTabIndex() == TabIndex; };
    for (int i = 0; i < FVezPages.Count(); ++i)
        if (holds(FVezPages.GetItem(i)))
            return true;
    // A floating page keeps its number for when it docks again.
    for (int i = 0; i < FFloatingPages.Count(); ++i)
        if (holds(FFloatingPages.Page(i)))
            return true;
    return false;
}

TVezOfficePage* TVezOfficePager::PageByTabIndex(int TabIndex) const
{
    // Only docked pages are searched; null when no docked page has the number.
    for (int i = 0; i < FVezPages.Count(); ++i)
        if (FVezPages.GetItem(i)->GetTabIndex() == TabIndex)
            return FVezPages.GetItem(i);
    return nullptr;
}

// --- The active page --------------------------------------------------------------------------

void TVezOfficePager::SetActivePage(TVezOfficePage* Page)
{
    // A page outside this pager's list is ignored.
    const int index = IndexOfPage(Page);
    if (index >= 0)
        SetActivePageIndex(index);
}

void TVezOfficePager::SetActivePageIndex(int Value)
{
    (void)Activate(Value);
}

bool TVezOfficePager::Activate(int Value)
{
    // A tab scrolled out of view (rect none) is scrolled in first: the position becomes the number
    // of visible tabs before it, capped by the scroller's maximum, so tab 4 with four visible tabs
    // before it and a maximum of 3 gets 3.
    if (Value >= 0 && Value < FVezPages.Count() && TPagerTabLayout::IsNone(GetTabRect(Value))) {
        int before = 0;
        for (int i = 0; i < Value; ++i)
            if (FVezPages.GetItem(i)->GetTabVisible())
                ++before;
        FTabScroller.SetPosition(std::min(before, FTabScroller.GetMax()));
    }
    // False only when the pager was freed by a handler; the repaint is then skipped.
    if (!ChangeActivePage(Value))
        return false;
    InvalidateTabStrip();
    return true;
}

bool TVezOfficePager::ChangeActivePage(int Value)
{
    const int count = FVezPages.Count();
    // An index outside the list changes nothing; picking the active page again is skipped only
    // when there are two or more pages, so a lone page runs the whole switch again.
    if (Value < 0 || Value >= count || (Value == GetActivePageIndex() && count > 1))
        return true;
    // The tabs' shortcut hints are hidden before any handler runs.
    if (FShortCutHints.Showing())
        HideTabShortCutHints();
    bool allow = true;
    // OnChanging fires only once properties are loaded; its handler may veto through allow, and a
    // pager freed there returns false.
    if (OnChanging && FPropertiesLoaded && !IsDestroying() &&
        !FireAlive([&] { OnChanging(this, GetActivePageIndex(), Value, allow); }))
        return false;
    // The handler may have changed the list.
    if (!allow || Value >= FVezPages.Count())
        return true;
    // Taken as a pointer now, so the check below finds the page even if handlers moved it in the
    // list.
    TVezOfficePage* const newPage = FVezPages.GetItem(Value);
    plat::TCustomForm* const form = plat::GetParentForm(this);
    plat::TWinControl* const focused = form ? form->GetActiveControl() : nullptr;
    // Focus moves to the new page only when the old page held the focused control.
    const bool hadFocus = FActivePage && focused && FActivePage->ContainsControl(focused);
    TVezOfficePage* const old = FActivePage;
    if (old) {
        // Hiding takes the focus from the controls on the page, whose owners hear of it.
        if (!FireAlive([old] { old->Hide(); }))
            return false;
        // A page on its way out hears nothing more.
        if (old->OnHide && !old->ComponentState().Contains(plat::csDestroying) &&
            !FireAlive([old] { old->OnHide(old); }))
            return false;
    }
    // The handlers may have taken the page away.
    if (IndexOfPage(newPage) < 0)
        return true;
    // The new page becomes active before it shows, so its handlers and UpdateButtons already see
    // it as active.
    FActivePage = newPage;
    UpdateButtons();
    if (GetVisible() || Designing()) {
        // Its OnShow fires below, once, after the page is shown and focused; the focus moving
        // reaches the owners of the controls it leaves and enters.
        plat::TNotifyEvent onShow = std::exchange(newPage->OnShow, nullptr);
        // The reference tells afterwards whether the page was freed during showing and focusing.
        const plat::TControlRef<> shown(newPage);
        // Show and focus run as one guarded call, because each step can reach owner handlers that
        // free the pager.
        const bool alive = FireAlive([&] {
            newPage->Show();
            newPage->BringToFront();
            if (!hadFocus)
                return;
            const plat::TControlRef<> pager(this);
            if (newPage->CanFocus())
                newPage->SetFocus();
            else if (CanFocus())
                SetFocus();
            // The first control is selected only if the pager survived, the page is still in its
            // list and the designer is not running.
            if (pager && IndexOfPage(newPage) >= 0 && !Designing())
                newPage->SelectFirstControl();
        });
        if (!alive)
            return false;
        // A surviving page gets its OnShow back; if the page was freed, the handler kept locally
        // is dropped instead.
        if (shown) {
            newPage->OnShow = std::move(onShow);
            // OnShow fires once, and only for a visible page with a window handle, outside
            // loading.
            if (!Loading() && HandleAllocated() && newPage->OnShow && newPage->GetVisible() &&
                !FireAlive([newPage] { newPage->OnShow(newPage); }))
                return false;
        }
    }
    // OnChange fires last; its result is the caller's sign of whether the pager still exists.
    if (OnChange && !IsDestroying() && !Loading())
        return FireAlive([this] { OnChange(this); });
    return true;
}

void TVezOfficePager::SelectNextPage(bool GoForward)
{
    (void)ActivateNext(GoForward);
}

bool TVezOfficePager::ActivateNext(bool GoForward)
{
    // Without an active page there is no point to step from, and nothing changes.
    const int active = GetActivePageIndex();
    if (active < 0)
        return true;
    if (TVezOfficePage* next = NextSelectablePage(active, GoForward))
        return Activate(IndexOfPage(next));
    return true;
}

TVezOfficePage* TVezOfficePager::NextSelectablePage(int Index, bool GoForward) const
{
    const int count = FVezPages.Count();
    // Steps 1 to count - 1 never reach the start page itself; null when no other tab is both
    // visible and enabled.
    for (int step = 1; step < count; ++step) {
        // The double modulo keeps the index in range for backward steps: index 0, one step back
        // with four pages gives ((0 - 1) % 4 + 4) % 4 = 3.
        const int i = ((Index + (GoForward ? step : -step)) % count + count) % count;
        TVezOfficePage* page = FVezPages.GetItem(i);
        if (page->GetTabVisible() && page->GetTabEnabled())
            return page;
    }
    return nullptr;
}

TVezOfficePage* TVezOfficePager::FindNextPage(TVezOfficePage* CurPage, bool GoForward, bool CheckTabVisible) const
{
    const int count = FVezPages.Count();
    if (count == 0)
        return nullptr;
    // A page not in the list gives the first page going forward and the last going back, with no
    // check of its tab.
    const int start = IndexOfPage(CurPage);
    if (start < 0)
        return FVezPages.GetItem(GoForward ? 0 : count - 1);
    // The step count reaches count, so CurPage itself is returned when no other page qualifies.
    for (int step = 1; step <= count; ++step) {
        const int i = ((start + (GoForward ? step : -step)) % count + count) % count;
        TVezOfficePage* page = FVezPages.GetItem(i);
        if (!CheckTabVisible || page->GetTabVisible())
            return page;
    }
    return nullptr;
}

// --- Closed pages -----------------------------------------------------------------------------

TVezOfficePage* TVezOfficePager::ClosedPage(int Index) const
{
    // Any index outside the closed list throws EListError.
    if (Index < 0 || Index >= ClosedPageCount())
        throw plat::EListError("Index out of bounds in list read access");
    return FClosedPages[static_cast<std::size_t>(Index)].Page;
}

const std::string& TVezOfficePager::ClosedPageName(int Index) const
{
    // Called only for its range check; the name comes from the same entry.
    ClosedPage(Index);
    return FClosedPages[static_cast<std::size_t>(Index)].Name;
}

void TVezOfficePager::PageTabVisibilityChanged(TVezOfficePage* Page)
{
    if (Page->GetTabVisible())
        RemoveClosedPage(Page);
    else
        AddClosedPage(Page);
    UpdateClosedListButton();
}

void TVezOfficePager::AddClosedPage(TVezOfficePage* Page)
{
    // Taken out first so a page is listed once; the name is recorded as it is at the time of
    // closing.
    RemoveClosedPage(Page);
    FClosedPages.push_back({Page->GetName(), Page});
}

void TVezOfficePager::RemoveClosedPage(const TVezOfficePage* Page)
{
    // Removes every entry for the page; a page not listed leaves the list unchanged.
    std::erase_if(FClosedPages, [Page](const TClosedPage& Closed) { return Closed.Page == Page; });
}

// --- Buttons dropped later ----------------------------------------------------------------------

void TVezOfficePager::ReleaseButtonLater(plat::TControl*& Button, int Kind)
{
    // A null field means there is no button and nothing is posted.
    if (!Button)
        return;
    // Hidden at once, deleted only when the posted message is handled, after the current event
    // returns; Dispatch reads only WParam.
    Button->Hide();
    plat::PostMessage(this, DestroyCloseButtonMessage(), reinterpret_cast<plat::WPARAM>(Button),
                      static_cast<plat::LPARAM>(Kind));
    // The caller's field is cleared, so the page stops referring to the button at once.
    Button = nullptr;
}

void TVezOfficePager::DestroyReleasedButton(plat::TControl* Button)
{
    // Only a button the pager still owns: the message may outlive it.
    for (int i = 0; i < ComponentCount(); ++i)
        if (Components(i) == Button) {
            // The button is deleted only when it is still among the pager's components; otherwise
            // the pointer is only compared and never used.
            delete Button;
            return;
        }
}

void TVezOfficePager::Dispatch(plat::TMessage& Message)
{
    // While a tab drag runs, the drag gets each message first and may consume it.
    if (FTabDrag.Dragging() && TabDragMessage(Message))
        return;
    if (Message.Msg == DestroyCloseButtonMessage()) {
        if (Message.WParam != 0)
            DestroyReleasedButton(reinterpret_cast<plat::TControl*>(Message.WParam));
        return;
    }
    // In the designer a left-button press on a tab returns 1 so that the click reaches the pager
    // and a page can be chosen there.
    if (Message.Msg == plat::CM_DESIGNHITTEST && Designing()) {
        // Tabs take clicks in the designer, so that pages can be chosen there.
        const plat::TPoint p = ScreenToClient(plat::GetCursorPos());
        if (FLayout.GetTabsRect().Contains(p) && plat::GetKeyState(plat::VK_LBUTTON) < 0 &&
            IndexOfTabAt(p.X, p.Y) >= 0) {
            Message.Result = 1;
            return;
        }
    }
    switch (Message.Msg) {
    // The mouse's handling fires the owner's events, whose handlers may free the pager.
    case plat::CM_MOUSELEAVE:
        // MouseLeft runs only when the pager survived the base handling.
        if (FireAlive([&] { plat::TCustomControl::Dispatch(Message); }))
            MouseLeft();
        return;
    case plat::WM_LBUTTONDOWN:
        // After a press, a docked control under the pointer may be dragged out, unless the pager
        // was freed.
        if (FireAlive([&] { plat::TCustomControl::Dispatch(Message); }))
            DragDockedControlOut(plat::TWMMouse(Message).Pos());
        return;
    case plat::WM_LBUTTONDBLCLK:
        if (!FireAlive([&] { plat::TCustomControl::Dispatch(Message); }))
            return;
        // The tab that was double-clicked has gone with the control it held.
        if (!FloatDockedControl(plat::TWMMouse(Message).Pos()))
            TabDoubleClicked(plat::TWMMouse(Message).Pos());
        return;
    case plat::CM_DOCKCLIENT:
        DockClient(Message);
        return;
    case plat::CM_UNDOCKCLIENT:
        UndockClient(Message);
        return;
    case plat::CM_DOCKNOTIFICATION:
        DockNotification(Message);
        break;
    case plat::WM_GETDLGCODE:
        // The pager asks for arrow keys and characters, so the keyboard can move between tabs.
        Message.Result = plat::DLGC_WANTARROWS | plat::DLGC_WANTCHARS;
        return;
    case plat::CM_DIALOGKEY: {
        const plat::TWMKey key(Message);
        // A key the pager handled sets Result 1 and is not passed on to the base class.
        if (DialogKey(key.CharCode(), plat::KeyDataToShiftState(key.KeyData()))) {
            Message.Result = 1;
            return;
        }
        break;
    }
    case plat::CM_DIALOGCHAR:
        if (DialogChar(static_cast<char32_t>(plat::TWMKey(Message).CharCode()))) {
            Message.Result = 1;
            return;
        }
        break;
    case plat::CM_FOCUSCHANGED:
    case plat::WM_KILLFOCUS:
        // Base handling first, then the pager's own reaction to focus moving.
        plat::TCustomControl::Dispatch(Message);
        FocusMessage(Message);
        return;
    case plat::CM_HINTSHOW:
        plat::TCustomControl::Dispatch(Message);
        // The pager adds its own hint data only when the message carries a hint info.
        if (plat::THintInfo* info = plat::TCMHintShow(Message).HintInfo())
            HintShowing(*info);
        return;
    default:
        break;
    }
    if (Message.Msg == plat::CM_VISIBLECHANGED) {
        plat::TCustomControl::Dispatch(Message);
        // The active page follows the pager's visibility; the other pages stay hidden.
        if (FActivePage)
            FActivePage->SetVisible(GetVisible());
        return;
    }
    plat::TCustomControl::Dispatch(Message);
}

// --- Layout string ------------------------------------------------------------------------------

std::string TVezOfficePager::GetSettings() const
{
    // Format: "P:active", then ",V:n" or ",H:n" per docked page in list order with n its TabIndex,
    // then ",F:n[left:top:width:height]" per floating window, as in
    // "P:1,V:0,H:2,V:1,F:3[10:20:300:200]".
    std::string text = "P:" + std::to_string(GetActivePageIndex());
    for (int i = 0; i < FVezPages.Count(); ++i) {
        const TVezOfficePage* page = FVezPages.GetItem(i);
        text += (page->GetTabVisible() ? ",V:" : ",H:") + std::to_string(page->GetTabIndex());
    }
    for (int i = 0; i < FFloatingPages.Count(); ++i) {
        const TVezOfficePage* page = FFloatingPages.Page(i);
        const plat::TCustomForm* window = page->GetFloatingWindow();
        // A floating page without a window is left out of the string.
        if (!window)
            continue;
        text += ",F:" + std::to_string(page->GetTabIndex()) + "[" + std::to_string(window->GetLeft()) + ":" +
                std::to_string(window->GetTop()) + ":" + std::to_string(window->GetWidth()) + ":" +
                std::to_string(window->GetHeight()) + "]";
    }
    return text;
}

void TVezOfficePager::SetSettings(const std::string& Value)
{
    // Every page is docked, shown and put in TabIndex order first, so a layout string is applied
    // to the same starting state whatever came before.
    ResetPages();
    int active = 0;
    std::vector<int> order;
    for (const TPagerLayoutItem& item : ParsePagerLayout(Value)) {
        if (item.Kind == 'P') {
            // The active index is only kept here and applied after the reorder, so it counts
            // positions in the final list.
            active = item.Number;
            continue;
        }
        TVezOfficePage* page = PageByTabIndex(item.Number);
        // Numbers of pages that no longer exist are passed over.
        if (!page)
            continue;
        if (item.Kind == 'F') {
            const auto fromLayout = FFloatingPages.PlacingFromLayout();
            FloatPage(page, item.Left, item.Top, item.Width, item.Height);
            continue;
        }
        // V shows the tab and H hides it.
        page->SetTabVisible(item.Kind == 'V');
        // Hidden tabs take their places as well: the saved active index counts them.
        if (std::find(order.begin(), order.end(), item.Number) == order.end())
            order.push_back(item.Number);
    }
    // A page named and then floated has left the list: it takes no place.
    int position = 0;
    // Named pages take positions 0, 1 and on in the order named; pages not named stay after them:
    // order [2, 0] on pages [0, 1, 2] gives [2, 0, 1].
    for (const int tabIndex : order)
        if (TVezOfficePage* page = PageByTabIndex(tabIndex))
            MoveVezPage(IndexOfPage(page), position++);
    // Set last, against the final list order.
    SetActivePageIndex(active);
}

void TVezOfficePager::SaveToFile(const std::string& FileName) const
{
    std::string error;
    // One line ending in CRLF; a failure throws EFCreateError with the file name and the error
    // text.
    if (!plat::WriteFileAtomically(FileName, GetSettings() + "\r\n", error))
        throw plat::EFCreateError("Cannot create file \"" + FileName + "\". " + error);
}

void TVezOfficePager::LoadFromFile(const std::string& FileName)
{
    plat::TStringList lines;
    lines.LoadFromFile(FileName);
    // Only a file of exactly one line is applied; any other file leaves the pages as they are.
    if (lines.Count() == 1)
        SetSettings(lines.GetStrings(0));
}

// --- Styler and appearance ----------------------------------------------------------------------

void TVezOfficePager::SetVezOfficePagerStyler(TCustomVezOfficePagerStyler* Value)
{
    // Caches are invalidated even when the styler is the same one.
    SetPagesCacheValid(false);
    // Setting the current external styler again returns early; null always passes and falls back
    // to the internal styler.
    if (Value && Value == FOfficePagerStyler)
        return;
    // The old external styler forgets this pager; the internal styler is never detached here.
    if (FOfficePagerStyler && FOfficePagerStyler != FInternalOfficePagerStyler)
        FOfficePagerStyler->RemoveControl(this);
    FOfficePagerStyler = Value;
    if (Value) {
        FCurrentOfficePagerStyler = Value;
        Value->AddControl(this, this);
    } else {
        FCurrentOfficePagerStyler = FInternalOfficePagerStyler;
    }
    // Pages repaint at once unless the pager is going or still loading.
    if (!IsDestroying() && !Loading())
        for (int i = 0; i < FVezPages.Count(); ++i)
            FVezPages.GetItem(i)->Invalidate();
    // Kind 0, which StylerChanged answers with UpdateScroller after relaying out the tabs.
    StylerChanged(static_cast<TStylerChange>(0));
    if (FOfficePagerStyler)
        FOfficePagerStyler->UpdateTones();
    SetPagesCacheValid(false);
    Invalidate();
}

void TVezOfficePager::StylerDestroying(TCustomVezOfficePagerStyler& Styler)
{
    // Only the external styler in use matters; the pager then falls back to its internal one.
    if (&Styler == FOfficePagerStyler)
        SetVezOfficePagerStyler(nullptr);
}

void TVezOfficePager::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    // Only removals outside the pager's own destruction are handled.
    if (Operation == plat::opRemove && !IsDestroying()) {
        // The component may be half torn down: only its address is compared.
        if (FOfficePagerStyler && AComponent == static_cast<plat::TComponent*>(FOfficePagerStyler)) {
            FOfficePagerStyler = nullptr;
            FCurrentOfficePagerStyler = FInternalOfficePagerStyler;
            StylerChanged(static_cast<TStylerChange>(0));
        }
        if (FImages && AComponent == static_cast<plat::TComponent*>(FImages))
            SetImages(nullptr);
        if (FDisabledImages && AComponent == static_cast<plat::TComponent*>(FDisabledImages))
            SetDisabledImages(nullptr);
        if (FPageListMenu && AComponent == static_cast<plat::TComponent*>(FPageListMenu))
            SetPageListMenu(nullptr);
        if (FClosedListMenu && AComponent == static_cast<plat::TComponent*>(FClosedListMenu))
            FClosedListMenu = nullptr;
        // A page being freed leaves the list; one component is one page at most, so the search
        // stops there.
        for (int i = 0; i < FVezPages.Count(); ++i)
            if (AComponent == static_cast<plat::TComponent*>(FVezPages.GetItem(i))) {
                RemoveVezPage(FVezPages.GetItem(i));
                break;
            }
    }
    plat::TCustomControl::Notification(AComponent, Operation);
}

TTabAppearance& TVezOfficePager::TabAppearanceInUse() const
{
    // The pager's own appearance is used only when tones are in use and the appearance is set;
    // otherwise the current styler's.
    return FTabAppearance && FItones ? *FTabAppearance : CurrentStyler().TabAppearance();
}

TVistaBackground& TVezOfficePager::PageAppearanceInUse() const
{
    return FPageAppearance && FItones ? *FPageAppearance : CurrentStyler().PageAppearance();
}

const TTabAppearance& TVezOfficePager::TabAppearanceFor(const TVezOfficePage& Page) const
{
    // A page that uses its own tab appearance keeps it, otherwise it gets the one in use.
    return Page.GetUseTabAppearance() ? Page.TabAppearance() : TabAppearanceInUse();
}

bool TVezOfficePager::UseShow3D() const
{
    // The pager's own flag only while tones are in use, else the styler's.
    return FItones ? FShow3D : CurrentStyler().GetShow3D();
}

bool TVezOfficePager::UseShadow() const
{
    return FItones ? FShadow : CurrentStyler().GetShowShadow();
}

void TVezOfficePager::StylerChanged(TStylerChange Kind)
{
    // In the designer, pages without their own appearances take a copy of the styler's.
    if (Designing()) {
        SetPagesPageAppearance(&CurrentStyler().PageAppearance());
        SetPagesTabAppearance(&CurrentStyler().TabAppearance());
    }
    SetPagesCacheValid(false);
    Invalidate();
    InvalidateActivePage();
    // A styler's font is the tabs' font: a new styler or a font change lays the tabs out again.
    TabLengthsChanged();
    // Page or glow button appearance changes rebuild the buttons, a font change relays out through
    // TabSettingsChanged, and kind 0 updates the scroller.
    if (Kind == scPageAppearance || Kind == scGlowButtonAppearance)
        UpdateButtons();
    else if (Kind == scTabFont)
        TabSettingsChanged();
    else if (Kind == 0)
        UpdateScroller();
    // Any styler change ends tone mode: round edges, 3D and shadow are switched on again and
    // buttons and glow timer are refreshed.
    if (FItones) {
        FItones = false;
        FTabRoundEdges = true;
        FShow3D = true;
        FShadow = true;
        UpdateButtons();
        UpdateGlowTimer();
    }
}

void TVezOfficePager::TabSettingsChanged()
{
    // A full relayout: caches, page bounds, buttons, scroller and repaint.
    SetPagesCacheValid(false);
    AlignPages();
    UpdateButtons();
    UpdateScroller();
    Invalidate();
    InvalidateActivePage();
}

void TVezOfficePager::SetPagesCacheValid(bool Value)
{
    for (int i = 0; i < FVezPages.Count(); ++i)
        FVezPages.GetItem(i)->SetValidCache(Value);
}

void TVezOfficePager::SetPagesPageAppearance(const TVistaBackground* Appearance)
{
    if (!Appearance)
        return;
    for (int i = 0; i < FVezPages.Count(); ++i)
        if (!FVezPages.GetItem(i)->GetUsePageAppearance())
            FVezPages.GetItem(i)->PageAppearance().Assign(*Appearance);
}

void TVezOfficePager::SetPagesTabAppearance(const TTabAppearance* Appearance)
{
    if (!Appearance)
        return;
    for (int i = 0; i < FVezPages.Count(); ++i)
        if (!FVezPages.GetItem(i)->GetUseTabAppearance())
            FVezPages.GetItem(i)->TabAppearance().Assign(*Appearance);
}

// --- Glass ----------------------------------------------------------------------------------------

bool TVezOfficePager::GlassActive() const
{
    // Glass needs the Glass setting, composition, a transparent pager and run time, all four.
    return FTabSettings.GetGlass() && FIsAeroVista && FTransparent && !Designing();
}

bool TVezOfficePager::GlassExtendsPage() const
{
    const auto* form = dynamic_cast<const plat::TCustomForm*>(GetParent());
    const plat::TAlign align = GetAlign();
    // The glass also covers the page only under a form whose glass frame is on, with the pager
    // aligned top, bottom or client.
    return form && form->GlassFrame().GetEnabled() && GlassActive() &&
           (align == plat::alTop || align == plat::alBottom || align == plat::alClient);
}

void TVezOfficePager::SyncGlassFrame()
{
    // Works only in the designer, outside loading: toggling Glass there sets transparency and the
    // form's glass frame.
    if (!Designing() || Loading())
        return;
    const bool glass = FTabSettings.GetGlass();
    SetTransparent(glass);
    auto* form = dynamic_cast<plat::TCustomForm*>(GetParent());
    const plat::TAlign align = GetAlign();
    if (!form || !(align == plat::alTop || align == plat::alBottom || align == plat::alClient))
        return;
    plat::TGlassFrame& frame = form->GlassFrame();
    if (glass) {
        // Turning glass on sets the frame's top to 27 and enables it; turning it off resets only a
        // frame whose top is still 27, so a frame with another top is left as it was.
        frame.SetTop(27);
        frame.SetEnabled(true);
    } else if (frame.GetTop() == 27) {
        frame.SetTop(0);
        frame.SetEnabled(false);
    }
}

// --- Properties -----------------------------------------------------------------------------------

void TVezOfficePager::SetButtonSettings(const TPageButtonSettings& Value)
{
    FButtonSettings->Assign(Value);
    Invalidate();
    InvalidateActivePage();
}

void TVezOfficePager::ButtonSettingsChanged()
{
    // The closed-list button is made only at run time with the setting on; otherwise the existing
    // one is updated.
    if (FButtonSettings->GetClosedListButton() && !Designing())
        CreateClosedListButton();
    else
        UpdateClosedListButton();
    UpdateScroller();
    Invalidate();
    InvalidateActivePage();
}

void TVezOfficePager::SetOfficeHint(const foundation::TVezHintInfo& Value)
{
    FOfficeHint->Assign(Value);
}

void TVezOfficePager::SetTabPosition(TTabPosition Value)
{
    if (FTabPosition == Value)
        return;
    FTabPosition = Value;
    // A new tab position drops the arrow window and relays out the pages and scroller.
    FreeArrowWindow();
    SetPagesCacheValid(false);
    AlignPages();
    UpdateScroller();
    Invalidate();
}

void TVezOfficePager::SetAntiAlias(foundation::TAntiAlias Value)
{
    if (FAntiAlias == Value)
        return;
    FAntiAlias = Value;
    // Captions measure differently with and without anti-aliasing.
    UpdateScroller();
    Invalidate();
}

void TVezOfficePager::SetCloseOnTab(bool Value)
{
    if (FCloseOnTab == Value)
        return;
    FCloseOnTab = Value;
    UpdateScroller();
    Invalidate();
    InvalidateActivePage();
}

void TVezOfficePager::SetCloseOnTabPosition(TCloseOnTabPos Value)
{
    if (FCloseOnTabPosition == Value)
        return;
    FCloseOnTabPosition = Value;
    UpdateButtons();
    InvalidateActivePage();
    Invalidate();
}

void TVezOfficePager::SetImages(plat::TImageList* Value)
{
    // Nothing happens when the same list is assigned again.
    if (!WatchInstead(*this, FImages, Value))
        return;
    UpdateScroller();
    Invalidate();
    InvalidateActivePage();
}

void TVezOfficePager::SetDisabledImages(plat::TImageList* Value)
{
    if (!WatchInstead(*this, FDisabledImages, Value))
        return;
    UpdateScroller();
    Invalidate();
    InvalidateActivePage();
}

void TVezOfficePager::SetFixedTabs(int Value)
{
    // A negative value, or one not below the page count outside loading, becomes 0: with three
    // pages, 3 gives 0.
    if (Value < 0 || (Value >= FVezPages.Count() && !Loading()))
        Value = 0;
    FFixedTabs = Value;
    // Fixed tabs at run time scroll the strip back to its start.
    if (!Designing() && Value > 0)
        FTabScroller.SetPosition(0);
    UpdateScroller();
    Invalidate();
}

void TVezOfficePager::SetPageMargin(int Value)
{
    if (FPageMargin == Value)
        return;
    FPageMargin = Value;
    AlignPages();
    UpdateScroller();
    Invalidate();
}

void TVezOfficePager::SetRotateTabLeftRight(bool Value)
{
    if (FRotateTabLeftRight == Value)
        return;
    FRotateTabLeftRight = Value;
    UpdateScroller();
    Invalidate();
    InvalidateActivePage();
}

void TVezOfficePager::SetShowCloseOnNonSelectedTabs(bool Value)
{
    if (FShowCloseOnNonSelectedTabs == Value)
        return;
    FShowCloseOnNonSelectedTabs = Value;
    UpdateScroller();
    InvalidateTabStrip();
}

void TVezOfficePager::SetShowNonSelectedTabs(bool Value)
{
    if (FShowNonSelectedTabs == Value)
        return;
    FShowNonSelectedTabs = Value;
    InvalidateTabStrip();
}

void TVezOfficePager::SetPageListMenu(plat::TPopupMenu* Value)
{
    WatchInstead(*this, FPageListMenu, Value);
}

void TVezOfficePager::SetClosedListMenu(plat::TPopupMenu* Value)
{
    WatchInstead(*this, FClosedListMenu, Value);
}

void TVezOfficePager::SetTransparent(bool Value)
{
    if (FTransparent == Value)
        return;
    FTransparent = Value;
    Invalidate();
}

// --- Painting -------------------------------------------------------------------------------------

void TVezOfficePager::Paint()
{
    plat::TCanvas& canvas = Canvas();
    const plat::TRect client = GetClientRect();
    // A transparent pager shows its parent behind the strip; otherwise the strip background is
    // painted.
    if (FTransparent)
        plat::PaintParentBackdrop(*this, canvas);
    else
        PaintTabStripBackground(canvas, TabStripPaintRect(GetTabStripRect(), client, FTabPosition),
                                TabAppearanceInUse().BackGround());
    // The buttons area's background is captured before tabs are drawn, and DrawTabContent passes
    // it on as ButtonsBackground.
    if (ButtonsAreaInUse())
        CaptureButtonsBackground(canvas, FLayout.GetButtonsRect(), *FButtonsBkg);
    // Tabs are drawn in list order; DrawTab draws the active tab again after a neighbour.
    for (int i = 0; i < FVezPages.Count(); ++i)
        DrawTab(i);
    // The insert button is drawn in its normal state with the tab shape and rounding.
    if (FButtonSettings->GetShowInsertButton())
        PaintInsertButton(canvas, {FLayout.GetInsertButtonRect(), ibsNormal, FTabSettings.GetShape(),
                                   FTabSettings.GetRounding(), FTabPosition});
    if (FTabScroller.GetVisible() || (FButtonSettings->GetCloseButton() && !FCloseOnTab) ||
        FButtonSettings->GetPageListButton())
        PaintButtonsFrame(canvas, FLayout.GetButtonsRect(), PageAppearanceInUse().GetBorderColor(), FItones,
                          GlassActive());
    // An empty pager in the designer shows a hint instead of tabs.
    if (Designing() && FVezPages.Count() == 0)
        PaintEmptyDesignerHint(canvas, plat::TControl::Font(), GetHeight());
}

void TVezOfficePager::DrawTab(int PageIndex)
{
    // An index outside the list draws nothing.
    if (PageIndex < 0 || PageIndex >= FVezPages.Count())
        return;
    const plat::TRect r = GetTabRect(PageIndex);
    TVezOfficePage* page = FVezPages.GetItem(PageIndex);
    // The progress painter is local, and the request holds its address only for this call.
    const TTabProgressPainter progress(page->Progress());
    TDrawTabRequest request;
    request.Rect = r;
    request.TabHeight = FTabSettings.GetHeight();
    request.Appearance = &TabAppearanceFor(*page);
    request.State.TabEnabled = page->GetTabEnabled();
    request.State.Active = page == FActivePage;
    request.State.Hot = PageIndex == FHotPageIndex;
    request.State.Down = PageIndex == FDownPageIndex && !Designing();
    request.State.ShowNonSelectedTabs = FShowNonSelectedTabs;
    request.State.PagerFocused = Focused();
    request.State.FadeRunning = page->HasGlowTimer();
    request.State.FadeState = page->GetGlowState();
    request.State.StepHoverPercent = page->GetStepHover();
    request.State.StepPushPercent = page->GetStepPush();
    // The glow shows only when allowed, with its timer running, for a page that glows, and never
    // in the designer.
    request.State.Glowing = GlowAllowed() && FBrGlowTimer && page->GetGlow() && !Designing();
    request.State.GlowColor = page->GetGlowColor();
    request.State.PagerStepHoverPercent = FStepHover;
    request.Position = FTabPosition;
    request.RotateTabLeftRight = FRotateTabLeftRight;
    request.Shape = FTabSettings.GetShape();
    request.Rounding = FTabSettings.GetRounding();
    request.RoundEdges = FTabRoundEdges;
    request.Enabled = GetEnabled();
    request.AntiAlias = FAntiAlias;
    request.Progress = &progress;
    request.Show3D = UseShow3D();
    request.Shadow = UseShadow();
    request.Glass = GlassActive();
    // The active tab is composed offscreen only when the close button sits on the tab.
    request.ComposeOffscreen = request.State.Active && FCloseOnTab && FButtonSettings->GetCloseButton();
    request.ShowCheckBox = page->GetShowCheckBox();
    request.Checked = page->GetChecked();
    request.CheckBoxEnabled = page->GetEnabled();
    request.CheckBoxRect = FLayout.GetCheckBoxRect(PageIndex);
    request.ThemedCheckBox = !Designing();
    // No colour returned means no content is drawn and OnDrawTab does not fire.
    const std::optional<plat::TColor> text = pager::DrawTab(Canvas(), request);
    if (!text)
        return;
    // The colour is stored on the page for the content painter to read.
    page->SetTxtColor(*text);
    // An OnDrawTab handler takes the place of the built-in content drawing.
    if (OnDrawTab)
        OnDrawTab(this, PageIndex, r);
    else
        DrawTabContent(PageIndex, r);
    // The active tab stays on top of the tabs beside it.
    if (FLayout.ActiveNeighbourSide(PageIndex) != 0)
        DrawTab(GetActivePageIndex());
}

bool TVezOfficePager::ButtonsAreaInUse() const
{
    const TPageButtonSettings& b = *FButtonSettings;
    // The area is in use according to the scroller's visibility, the list and close button flags,
    // and whether closed pages exist.
    return ButtonAreaInUse({FTabScroller.GetVisible(), b.GetPageListButton(), b.GetClosedListButton(),
                            !FClosedPages.empty(), b.GetCloseButton(), FCloseOnTab});
}

void TVezOfficePager::DrawTabContent(int PageIndex, const plat::TRect& R)
{
    TVezOfficePage* page = FVezPages.GetItem(PageIndex);
    const TPageButtonSettings& b = *FButtonSettings;
    TTabContentRequest request;
    request.Rect = R;
    request.Caption = page->GetCaption();
    request.WideCaption = page->GetWideCaption();
    request.Image = TabImage(*page);
    request.ShowClose = page->GetShowClose();
    request.ShowCheckBox = page->GetShowCheckBox();
    request.Active = page == FActivePage;
    request.Enabled = page->GetEnabled();
    request.Font = &TabAppearanceFor(*page).Font();
    request.TextColor = page->GetTxtColor();
    request.Settings = &FTabSettings;
    request.Position = FTabPosition;
    request.RotateTabLeftRight = FRotateTabLeftRight;
    request.CloseOnTab = FCloseOnTab;
    request.CloseOnLeft = FCloseOnTabPosition == cpLeft;
    request.ShowCloseOnNonSelectedTabs = FShowCloseOnNonSelectedTabs;
    request.CloseButton = b.GetCloseButton();
    request.ButtonSizePx = b.GetButtonSize();
    request.AntiAlias = FAntiAlias;
    request.Glass = GlassActive();
    // The buttons background and rect are passed only when the buttons area is in use.
    if (ButtonsAreaInUse()) {
        request.ButtonsBackground = FButtonsBkg.get();
        request.ButtonsRect = FLayout.GetButtonsRect();
    }
    request.Measurer = &Measurer();
    pager::DrawTabContent(Canvas(), request);
}

TTabImage TVezOfficePager::TabImage(TVezOfficePage& Page) const
{
    return ChooseTabImage(&Page.Picture(), &Page.DisabledPicture(), FImages, FDisabledImages, Page.GetImageIndex(),
                          Page.GetEnabled(), Page.GetTabEnabled());
}

// --- Geometry -------------------------------------------------------------------------------------

void TVezOfficePager::UpdateScroller()
{
    // The layout is updated first, then the buttons are placed from it.
    FLayout.UpdateScroller();
    UpdateButtons();
}

void TVezOfficePager::ScrollToFirst()
{
    // A repaint happens only when the scroll position actually moved.
    if (FLayout.ScrollToFirst())
        InvalidateTabStrip(), InvalidateActivePage();
}

void TVezOfficePager::ScrollToLast()
{
    if (FLayout.ScrollToLast())
        InvalidateTabStrip(), InvalidateActivePage();
}

void TVezOfficePager::ScrollBack()
{
    if (FLayout.ScrollBack())
        InvalidateTabStrip(), InvalidateActivePage();
}

void TVezOfficePager::ScrollForward()
{
    if (FLayout.ScrollForward())
        InvalidateTabStrip(), InvalidateActivePage();
}

void TVezOfficePager::AlignPages()
{
    for (int i = 0; i < FVezPages.Count(); ++i)
        AlignPage(FVezPages.GetItem(i));
}

void TVezOfficePager::AlignPage(TVezOfficePage* Page)
{
    // Only pages in the list get the page rect.
    if (IndexOfPage(Page) >= 0)
        Page->SetBoundsRect(FLayout.GetPageRect());
}

void TVezOfficePager::AlignControls(plat::TControl* AControl, plat::TRect& Rect)
{
    // The base aligns the child controls first; the pages are then set to the page rect again.
    plat::TCustomControl::AlignControls(AControl, Rect);
    AlignPages();
}

void TVezOfficePager::Resize()
{
    plat::TCustomControl::Resize();
    // After a resize the pages, scroller and closed-list button follow the new size, and all page
    // caches are invalidated.
    AlignPages();
    UpdateScroller();
    if (FButtonSettings->GetClosedListButton())
        UpdateClosedListButton();
    SetPagesCacheValid(false);
}

void TVezOfficePager::SetTextMeasurer(const IGlowTextMeasurer* Measurer)
{
    FMeasurer = Measurer;
    // Tab lengths depend on measuring, so the scroller is recomputed.
    UpdateScroller();
}

const IGlowTextMeasurer& TVezOfficePager::Measurer() const
{
    return MeasurerOrSystem(FMeasurer);
}

plat::TSize TVezOfficePager::GetTabImageSize(int PageIndex) const
{
    // An index outside the list gives a size of 0 by 0.
    if (PageIndex < 0 || PageIndex >= FVezPages.Count())
        return {0, 0};
    return TabImage(*FVezPages.GetItem(PageIndex)).Size();
}

plat::TSize TVezOfficePager::GetTabTextSize(int PageIndex) const
{
    if (PageIndex < 0 || PageIndex >= FVezPages.Count())
        return {0, 0};
    const TVezOfficePage* page = FVezPages.GetItem(PageIndex);
    // Measuring needs the canvas, which the const method reaches through a const_cast.
    return pager::GetTabTextSize(const_cast<TVezOfficePager*>(this)->Canvas(), TabAppearanceFor(*page).Font(),
                                 page->GetCaption(), page->GetWideCaption(), FAntiAlias, &Measurer());
}

plat::TSize TVezOfficePager::MeasureTabCaption(int Index, bool Horizontal) const
{
    const TVezOfficePage* page = FVezPages.GetItem(Index);
    const std::string caption = page->ShownCaption();
    // A tab with no caption and no wide caption measures 0 by 0.
    if (caption.empty())
        return {0, 0};
    const plat::TFont& font = TabAppearanceFor(*page).Font();
    // Horizontal text is measured by the caption painter with Draw false in a 1000 by 100 box,
    // wrapping as set; other text is measured as a single line.
    if (Horizontal) {
        TTabCaptionRequest request;
        request.Rect = {0, 0, 1000, 100};
        request.Caption = page->GetCaption();
        request.WideCaption = page->GetWideCaption();
        request.Font = &font;
        request.Enabled = page->GetEnabled();
        request.Draw = false;
        request.AntiAlias = FAntiAlias;
        request.Position = FTabPosition;
        request.WordWrap = FTabSettings.GetWordWrap();
        request.Measurer = &Measurer();
        plat::TRect text{0, 0, 0, 0};
        PaintTabCaption(const_cast<TVezOfficePager*>(this)->Canvas(), request, text);
        return {text.Right, text.Bottom};
    }
    return MeasureSingleLine(font, caption);
}

plat::TSize TVezOfficePager::MeasureSingleLine(const plat::TFont& Font, const std::string& Text) const
{
    plat::TCanvas& canvas = const_cast<TVezOfficePager*>(this)->Canvas();
    // The canvas font is saved, swapped for the tab font and restored after measuring.
    plat::TFont saved;
    saved.Assign(canvas.Font());
    canvas.Font().Assign(Font);
    plat::TRect r{0, 0, 1000, 100};
    Measurer().CalcTextGdi(canvas, Text, r, plat::DT_CALCRECT | plat::DT_SINGLELINE);
    canvas.Font().Assign(saved);
    return {r.Right, r.Bottom};
}

TPagerLayoutFacts TVezOfficePager::LayoutFacts() const
{
    TPagerLayoutFacts f;
    f.Client = GetClientRect();
    f.Position = FTabPosition;
    f.Rotated = FRotateTabLeftRight;
    f.PageMargin = FPageMargin;
    const TPageButtonSettings& b = *FButtonSettings;
    f.Buttons = {b.GetButtonSize(),        b.GetFirstButton(),       b.GetLastButton(),
                 b.GetPageListButton(),    b.GetCloseButton(),       b.GetClosedListButton(),
                 b.GetShowInsertButton(),  b.GetScrollButtonsAlways()};
    f.CloseOnTab = FCloseOnTab;
    f.CloseOnTabPosition = FCloseOnTabPosition;
    f.ShowCloseOnNonSelectedTabs = FShowCloseOnNonSelectedTabs;
    f.ActiveIndex = GetActivePageIndex();
    // Fixed tabs are ignored in the designer.
    f.FixedTabs = Designing() ? 0 : FFixedTabs;
    f.HasClosedPages = !FClosedPages.empty();
    f.GlassExtendsPage = GlassExtendsPage();
    f.AlignedToClient = GetAlign() == plat::alClient;
    f.TonesInUse = FItones;
    return f;
}

TTabFacts TVezOfficePager::LayoutTab(int Index) const
{
    const TVezOfficePage* page = FVezPages.GetItem(Index);
    return {page, page->GetTabVisible(), page->GetShowClose(), page->GetShowCheckBox()};
}

plat::TRect TVezOfficePager::CentredCloseRect(int Index) const
{
    const TVezOfficePage* page = FVezPages.GetItem(Index);
    TTabContentInputs inputs;
    // The tab rect, image and text sizes and the settings in use feed the content layout, whose
    // close rect is returned.
    inputs.TabRect = GetTabRect(Index);
    inputs.ImageSize = GetTabImageSize(Index);
    inputs.TextSize = GetTabTextSize(Index);
    TakeTabSettings(inputs, FTabSettings);
    inputs.Position = FTabPosition;
    inputs.RotateTabLeftRight = FRotateTabLeftRight;
    inputs.Active = page == FActivePage;
    inputs.CloseOnTab = FCloseOnTab;
    inputs.ShowCloseOnNonSelectedTabs = FShowCloseOnNonSelectedTabs;
    inputs.CloseOnLeft = FCloseOnTabPosition == cpLeft;
    inputs.ButtonSizePx = FButtonSettings->GetButtonSize();
    // Only the edges along the tab are laid out; the rest stays none.
    TTabContentLayout layout{TPagerTabLayout::None(), TPagerTabLayout::None(), TPagerTabLayout::None()};
    GetTabContentLayout(inputs, layout);
    return layout.CloseRect;
}

void TVezOfficePager::InvalidateTabStrip()
{
    // Only the tab strip is repainted, not the page below it.
    InvalidateRect(FLayout.GetTabStripRect());
}

void TVezOfficePager::InvalidateActivePage()
{
    if (FActivePage)
        FActivePage->Invalidate();
}

}  // namespace skelda::pager
