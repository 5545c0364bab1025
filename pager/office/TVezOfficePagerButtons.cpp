// The pager's own buttons: scroll, page list, closed pages and close, made, placed, dressed and
// dropped as the button settings, the scroller and the pages want them.

#include "pager/glow/TVezGlowButton.h"
#include "pager/office/PagerButtonDressing.h"
#include "pager/office/TPageButtonSettings.h"
#include "pager/office/TVezOfficePage.h"
#include "pager/office/TVezOfficePager.h"
#include "pager/office/TVezPagerButton.h"

namespace skelda::pager {

namespace {

// Turns the rectangle into the left, top, width and height that SetBounds takes.
void Place(plat::TControl& Button, const plat::TRect& R)
{
    Button.SetBounds(R.Left, R.Top, R.Width(), R.Height());
}

// Every pager button gets its hint this way, with hint display switched on alongside it.
void GiveHint(plat::TControl& Button, const std::string& Hint)
{
    Button.SetHint(Hint);
    Button.SetShowHint(true);
}

}  // namespace

// The button is made with the pager as both owner and parent, so it appears inside the pager. The
// caller stores the returned pointer in its own field, and later updates reuse it.
TVezGlowButton* TVezOfficePager::MakeGlowButton(plat::TNotifyEvent OnClick)
{
    auto* button = new TVezGlowButton(this);
    button->SetParent(this);
    button->OnClick = std::move(OnClick);
    return button;
}

// The glow appearance is passed only while FItones is set; otherwise the styler alone dresses the
// button.
void TVezOfficePager::DressButton(TVezGlowButton& Button)
{
    DressPagerButton(Button, FCurrentOfficePagerStyler, FItones ? FGlowButtonAppearance.get() : nullptr);
}

// The field is cleared at once, so the next update sees no button and makes a fresh one if the
// settings ask for it again.
void TVezOfficePager::ReleaseButtonLater(TVezGlowButton*& Button)
{
    plat::TControl* control = Button;
    ReleaseButtonLater(control, 0);
    Button = nullptr;
}

// True when the close setting is on and either no page is active or the active page shows its
// close, or when closes show on non-selected tabs and at least one page exists. Example: setting
// on, active page hiding its close, FShowCloseOnNonSelectedTabs off: false.
bool TVezOfficePager::CloseButtonEnabled() const
{
    return (FButtonSettings->GetCloseButton() && (!FActivePage || FActivePage->GetShowClose())) ||
           (FShowCloseOnNonSelectedTabs && FVezPages.Count() > 0);
}

void TVezOfficePager::UpdateButtons()
{
    // Buttons are only built once properties are loaded, except at design time.
    if (!FPropertiesLoaded && !Designing())
        return;
    UpdateCloseButtons();
    UpdateClosedListButton();
    const TPageButtonSettings& settings = *FButtonSettings;
    if (settings.GetPageListButton()) {
        if (!FPageListButton)
            FPageListButton = MakeGlowButton([this](plat::TObject* Sender) { PageListButtonClick(Sender); });
        Place(*FPageListButton, FLayout.GetPageListRect());
        DressButton(*FPageListButton);
        FPageListButton->SetPicture(settings.PageListButtonPicture());
        GiveHint(*FPageListButton, settings.GetPageListButtonHint());
        // The page list button is enabled only while at least one tab is visible.
        FPageListButton->SetEnabled(FLayout.VisibleTabCount() > 0);
    } else {
        // With the setting off, the button is released and its field cleared.
        ReleaseButtonLater(FPageListButton);
    }
    UpdateScrollButtons();
}

void TVezOfficePager::UpdateCloseButtons()
{
    const TPageButtonSettings& settings = *FButtonSettings;
    const bool anyTab = FLayout.VisibleTabCount() > 0;
    // With the close setting off, each page's glow and chrome close buttons and the global one are
    // all released, whatever look was in use.
    if (!settings.GetCloseButton()) {
        for (int i = 0; i < FVezPages.Count(); ++i) {
            TVezOfficePage* page = FVezPages.GetItem(i);
            ReleaseButtonLater(page->FCloseButton, 0);
            ReleaseButtonLater(page->FCloseButtonChrome, 1);
        }
        ReleaseButtonLater(FCloseButtonGlobal);
        return;
    }
    // Without close on tab, a single global button closes the active page. The pages' glow close
    // buttons stay but are narrowed to zero width.
    if (!FCloseOnTab) {
        for (int i = 0; i < FVezPages.Count(); ++i)
            if (plat::TControl* button = FVezPages.GetItem(i)->FCloseButton)
                button->SetWidth(0);
        if (!FCloseButtonGlobal)
            FCloseButtonGlobal = MakeGlowButton([this](plat::TObject* Sender) { CloseButtonClick(Sender); });
        // Asked with -1 rather than a tab index, as this button belongs to no tab.
        Place(*FCloseButtonGlobal, FLayout.GetCloseButtonRect(-1));
        DressButton(*FCloseButtonGlobal);
        FCloseButtonGlobal->SetPicture(settings.CloseButtonPicture());
        GiveHint(*FCloseButtonGlobal, settings.GetCloseButtonHint());
        FCloseButtonGlobal->SetEnabled(anyTab && CloseButtonEnabled());
        return;
    }
    // With closes on the tabs, the global button is kept but narrowed to zero width.
    if (FCloseButtonGlobal)
        FCloseButtonGlobal->SetWidth(0);
    // The look picks the button kind for each page: a TVezPagerButton for chrome, a glow button
    // otherwise. The other kind is released, so a page holds one close button at a time.
    const bool chrome = settings.GetCloseButtonLook() == cblChrome;
    for (int i = 0; i < FVezPages.Count(); ++i) {
        TVezOfficePage* page = FVezPages.GetItem(i);
        // A page without a close gets no button placed; only a glow button it already has is
        // hidden.
        if (!page->GetShowClose()) {
            if (page->FCloseButton)
                page->FCloseButton->Hide();
            continue;
        }
        plat::TControl* button = nullptr;
        if (chrome) {
            ReleaseButtonLater(page->FCloseButton, 0);
            if (!page->FCloseButtonChrome) {
                auto* made = new TVezPagerButton(this);
                made->SetParent(this);
                // A chrome button closes on click, while the glow button below closes on mouse up,
                // which CloseButtonMouseUp passes on only for the left button.
                made->OnClick = [this](plat::TObject* Sender) { CloseButtonClick(Sender); };
                page->FCloseButtonChrome = made;
            }
            button = page->FCloseButtonChrome;
        } else {
            ReleaseButtonLater(page->FCloseButtonChrome, 1);
            if (!page->FCloseButton) {
                auto* made = new TVezGlowButton(this);
                made->SetParent(this);
                made->OnMouseUp = [this](plat::TObject* Sender, plat::TMouseButton Button, plat::TShiftState Shift,
                                         int X, int Y) { CloseButtonMouseUp(Sender, Button, Shift, X, Y); };
                page->FCloseButton = made;
            }
            auto* glow = static_cast<TVezGlowButton*>(page->FCloseButton);
            glow->SetPicture(settings.CloseButtonPicture());
            DressButton(*glow);
            button = glow;
        }
        Place(*button, FLayout.GetCloseButtonRect(i));
        // The Tag carries the page's index for ClosePageOf to read back, so it is set again on
        // every update as pages move or go.
        button->SetTag(i);
        GiveHint(*button, settings.GetCloseButtonHint());
        button->SetEnabled(anyTab);
        // A closed page's tab is gone, and its close button with it.
        const bool shown = page->GetTabVisible() && (FShowCloseOnNonSelectedTabs || page == FActivePage);
        // Example: closes shown only on the selected tab and this page not active gives a hidden
        // button narrowed to zero width.
        button->SetVisible(shown);
        if (!shown)
            button->SetWidth(0);
    }
}

void TVezOfficePager::UpdateScrollButtons()
{
    // With the scroller hidden, all four scroll buttons are released.
    if (!FTabScroller.GetVisible()) {
        ReleaseButtonLater(FScrollFirstButton);
        ReleaseButtonLater(FScrollPrevButton);
        ReleaseButtonLater(FScrollNextButton);
        ReleaseButtonLater(FScrollLastButton);
        return;
    }
    const TPageButtonSettings& settings = *FButtonSettings;
    // Each row holds one scroll button: the pointer to the pager field holding it, its picture
    // kind, its click method, place, hint, and enabled and shown state. Previous and next are
    // always shown; first and last follow their settings. The rows are read fresh from the layout
    // and scroller on each call.
    const struct {
        TVezGlowButton* TVezOfficePager::*Button;
        TPagerScrollButton Kind;
        void (TVezOfficePager::*Click)(plat::TObject*);
        plat::TRect Rect;
        const std::string& Hint;
        bool Enabled;
        bool Shown;
    } buttons[] = {
        {&TVezOfficePager::FScrollFirstButton, psbFirst, &TVezOfficePager::ScrollFirstClick,
         FLayout.GetScrollFirstRect(), settings.GetScrollButtonFirstHint(), FTabScroller.CanGoBack(),
         settings.GetFirstButton()},
        {&TVezOfficePager::FScrollLastButton, psbLast, &TVezOfficePager::ScrollLastClick, FLayout.GetScrollLastRect(),
         settings.GetScrollButtonLastHint(), FTabScroller.CanGoForward(), settings.GetLastButton()},
        {&TVezOfficePager::FScrollPrevButton, psbPrevious, &TVezOfficePager::ScrollPrevClick,
         FLayout.GetScrollPrevRect(), settings.GetScrollButtonPrevHint(), FTabScroller.CanGoBack(), true},
        {&TVezOfficePager::FScrollNextButton, psbNext, &TVezOfficePager::ScrollNextClick, FLayout.GetScrollNextRect(),
         settings.GetScrollButtonNextHint(), FTabScroller.CanGoForward(), true},
    };
    for (const auto& b : buttons) {
        // A reference to the pager's own field, so a button made here is stored in the pager and
        // found again next time.
        TVezGlowButton*& button = this->*b.Button;
        if (!button) {
            // The click method is copied into the lambda, since the table is local and gone once
            // this call returns.
            const auto click = b.Click;
            button = MakeGlowButton([this, click](plat::TObject* Sender) { (this->*click)(Sender); });
        }
        Place(*button, b.Rect);
        DressButton(*button);
        // The picture depends on the tab position as well as on the kind.
        button->SetPicture(settings.ScrollPicture(b.Kind, FTabPosition));
        GiveHint(*button, b.Hint);
        button->SetRepeatClick(true);
        button->SetEnabled(b.Enabled);
        button->SetVisible(b.Shown);
        if (!b.Shown)
            button->SetWidth(0);
    }
}

void TVezOfficePager::CreateClosedListButton()
{
    if (!FClosedListButton)
        FClosedListButton = MakeGlowButton([this](plat::TObject* Sender) { ClosedListButtonClick(Sender); });
    // The button is made only once; every call then dresses and places it.
    UpdateClosedListButton();
}

void TVezOfficePager::UpdateClosedListButton()
{
    // UpdateButtons calls this every time, but nothing happens until CreateClosedListButton has
    // made the button.
    if (!FClosedListButton)
        return;
    const TPageButtonSettings& settings = *FButtonSettings;
    const int size = settings.GetButtonSize();
    // The size from the settings is applied first at the current position, so even a hidden button
    // keeps it.
    FClosedListButton->SetBounds(FClosedListButton->GetLeft(), FClosedListButton->GetTop(), size, size);
    // Switched off, the button goes out of sight with its setting.
    const bool shown = settings.GetClosedListButton() && !FClosedPages.empty();
    FClosedListButton->SetVisible(shown);
    if (!shown)
        return;
    DressButton(*FClosedListButton);
    FClosedListButton->SetPicture(settings.ClosedListButtonPicture());
    GiveHint(*FClosedListButton, settings.GetClosedListButtonHint());
    const plat::TRect r = FLayout.GetClosedListRect();
    // Placed at the layout's closed-list spot, yet sized by the button size setting rather than by
    // that rectangle.
    FClosedListButton->SetBounds(r.Left, r.Top, size, size);
}

// The owner may free the pager as it hears of a scroll button: the scroll ends there.
void TVezOfficePager::ScrollFirstClick(plat::TObject* Sender)
{
    // The first and last buttons tell the owner before scrolling. If FireAlive reports the pager
    // gone, no member is touched.
    if (OnFirstClick && !FireAlive([&] { OnFirstClick(Sender); }))
        return;
    ScrollToFirst();
    UpdateButtons();
}

void TVezOfficePager::ScrollLastClick(plat::TObject* Sender)
{
    if (OnLastClick && !FireAlive([&] { OnLastClick(Sender); }))
        return;
    ScrollToLast();
    UpdateButtons();
}

void TVezOfficePager::ScrollPrevClick(plat::TObject* Sender)
{
    // The previous and next buttons scroll and update first and tell the owner last, so nothing
    // runs on the pager after that handler.
    ScrollBack();
    UpdateButtons();
    if (OnPrevClick)
        OnPrevClick(Sender);
}

void TVezOfficePager::ScrollNextClick(plat::TObject* Sender)
{
    ScrollForward();
    UpdateButtons();
    if (OnNextClick)
        OnNextClick(Sender);
}

}  // namespace skelda::pager
