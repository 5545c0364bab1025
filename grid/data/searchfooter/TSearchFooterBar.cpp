/*
 * Update copies the footer settings onto the grid's search panel, then calls StyleButtons and
 * ShowAndSizeControls, and finally sizes the panel and scrolls the grid. Both helpers dereference
 * the panel without a check, which holds only because Update has already returned when the panel
 * is null or the grid is loading.
 */
#include "grid/data/searchfooter/TSearchFooterBar.h"

#include "grid/controls/TSearchPanel.h"
#include "grid/controls/TVezCheckBox.h"
#include "grid/controls/TVezGridButton.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TSearchFooter.h"
#include "platform/graphics/TFont.h"

namespace skelda::grid {

namespace {

constexpr int kPanelHeightPx = 32;
constexpr int kButtonHeightPx = 23;
constexpr int kMatchCaseHeightPx = 18;

// A hidden control also gets height zero, and a shown one gets HeightPx.
void ShowSized(plat::TControl& Control, bool Visible, int HeightPx)
{
    Control.SetVisible(Visible);
    Control.SetHeight(Visible ? HeightPx : 0);
}

}  // namespace

void TSearchFooterBar::Update()
{
    TSearchPanel* Panel = FHost.SearchFooterPanel();
    if (!Panel || FHost.IsLoading())
        return;
    const TSearchFooter& Footer = FHost.SearchFooter();
    // Highlights are removed when a bar with the highlight button down is showing but the footer
    // setting is now off, or whenever AlwaysHighLight is set.
    if ((Panel->HighlightDown() && Panel->GetVisible() && !Footer.GetVisible()) || Footer.GetAlwaysHighLight())
        FHost.UnHilightInGrid(false);

    Panel->SetColor(Footer.GetColor());
    Panel->SetColorTo(Footer.GetColorTo());
    // Visibility is set only once the panel has a parent.
    if (Panel->GetParent())
        Panel->SetVisible(Footer.GetVisible());
    Panel->SetFindNextCaption(Footer.GetFindNextCaption());
    Panel->SetFindPrevCaption(Footer.GetFindPrevCaption());
    Panel->SetMatchCaseCaption(Footer.GetMatchCaseCaption());
    Panel->SetHighLightCaption(Footer.GetHighLightCaption());
    Panel->SetHintClose(Footer.GetHintClose());
    Panel->SetHintFindNext(Footer.GetHintFindNext());
    Panel->SetHintFindPrev(Footer.GetHintFindPrev());
    Panel->SetHintHighlight(Footer.GetHintHighlight());
    Panel->Font().Assign(Footer.Font());
    if (TVezGridButton* Hilite = Panel->HiliteButton()) {
        Hilite->Font().Assign(Footer.Font());
        // The highlight button takes the footer's font but drops every style.
        Hilite->Font().SetStyle({});
    }
    StyleButtons();
    ShowAndSizeControls();

    // The panel's height follows visibility, 32 px or 0. The rows are scrolled only while the bar
    // shows.
    Panel->SetHeight(Footer.GetVisible() ? kPanelHeightPx : 0);
    if (Footer.GetVisible())
        FHost.ScrollAboveSearchFooter();
}

void TSearchFooterBar::StyleButtons()
{
    TSearchPanel& Panel = *FHost.SearchFooterPanel();
    const TControlStyle Style = FHost.ControlLook().GetControlStyle();
    const bool Adapt = FHost.AutoThemeAdapt();
    // The buttons are styled in the order forward, backward, highlight. A null button ends the
    // loop, so the buttons after it keep their style.
    for (TVezGridButton* Button : {Panel.ForwardButton(), Panel.BackwardButton(), Panel.HiliteButton()}) {
        if (!Button)
            return;
        switch (Style) {
        case csFlat:
            Button->SetFlat(true);
            break;
        case csWinXP:
        case csTheme:
            // With AutoThemeAdapt, the XP and theme styles leave the button's flags alone.
            if (!Adapt) {
                Button->SetAutoXPStyle(true);
                Button->SetFlat(false);
            }
            break;
        case csClassic:
            Button->SetAutoXPStyle(false);
            Button->SetFlat(false);
            break;
        default:
            break;
        }
        Button->SetAutoThemeAdapt(Adapt);
        // Adapting to the theme makes every button flat, whatever the control style.
        if (Adapt)
            Button->SetFlat(true);
    }
}

void TSearchFooterBar::ShowAndSizeControls()
{
    TSearchPanel& Panel = *FHost.SearchFooterPanel();
    // No edit control means the children are not made yet. Past this check the other children are
    // dereferenced directly.
    if (!Panel.EditControl())
        return;
    const TSearchFooter& Footer = FHost.SearchFooter();
    ShowSized(*Panel.HiliteButton(), Footer.GetShowHighLight(), kButtonHeightPx);
    ShowSized(*Panel.BackwardButton(), Footer.GetShowFindPrev(), kButtonHeightPx);
    ShowSized(*Panel.ForwardButton(), Footer.GetShowFindNext(), kButtonHeightPx);
    // The close button is only shown or hidden; its height is left unchanged.
    Panel.ExitButton()->SetVisible(Footer.GetShowClose());
    TVezCheckBox& MatchCase = *Panel.MatchCase();
    MatchCase.SetTransparent(true);
    ShowSized(MatchCase, Footer.GetShowMatchCase(), kMatchCaseHeightPx);
    // Placement runs after the sizing above, so it sees the check box's final height.
    Panel.PlaceMatchCase();
}

}  // namespace skelda::grid
