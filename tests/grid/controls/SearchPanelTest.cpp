/*
 * Tests a grid-owned search panel made of an edit, a close box, three search buttons and a
 * match-case box. The fixture builds the panel with every event logged under a name. Show parents
 * the panel to the form and forces its window, which creates the children and reports "created".
 * The tests check where the children sit, both left to right and mirrored, and that the buttons
 * enable as text is typed. They also cover how Enter and Ctrl+Enter are routed, that clicks are
 * reported, that captions and hints are applied before and after the children exist, and how the
 * line and the gradient bands are painted.
 */
#include "ControlsFixture.h"

#include "grid/cells/TBaseGrid.h"
#include "grid/controls/TSearchPanel.h"
#include "grid/controls/TVezCheckBox.h"
#include "grid/controls/TVezGridButton.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/graphics/TBitmap.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"

#include <QImage>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using plat::testing::PixelAt;
using ::testing::ElementsAre;

constexpr int PanelWidthPx = 600;
// 32 rows give row 0 to the grid line and leave 31 rows for the painting test to sample.
constexpr int PanelHeightPx = 32;

// A search panel owned by a grid (whose line colour it paints) and parented to the form, its
// events logged; the window, and with it the children, come with Show.
class SearchPanelTest : public testing::ControlsFixture {
protected:
    SearchPanelTest()
    {
        form->SetBounds(0, 0, 700, 200);
        panel = new TSearchPanel(grid);
        panel->SetBounds(0, 0, PanelWidthPx, PanelHeightPx);
        panel->OnForwardClick = log.Notify("forward");
        panel->OnBackwardClick = log.Notify("backward");
        panel->OnEditChange = log.Notify("change");
        panel->OnExitClick = log.Notify("exit");
        panel->OnHighlightClick = log.Notify("highlight");
        panel->OnChildrenCreated = log.Notify("created");
    }
    // Parenting must come before HandleNeeded; the forced window is what creates the children, so
    // they do not exist until this runs.
    void Show()
    {
        panel->SetParent(form);
        form->Show();
        panel->HandleNeeded();
    }
    std::vector<plat::TRect> ChildBounds() const
    {
        // The order here is the order that the ElementsAre lists in the layout tests expect: edit,
        // close, forward, backward, highlight, match case.
        return {panel->EditControl()->GetBoundsRect(),    panel->ExitButton()->GetBoundsRect(),
                panel->ForwardButton()->GetBoundsRect(),  panel->BackwardButton()->GetBoundsRect(),
                panel->HiliteButton()->GetBoundsRect(),   panel->MatchCase()->GetBoundsRect()};
    }

    TBaseGrid* grid = new TBaseGrid(form);
    TSearchPanel* panel = nullptr;
};

TEST_F(SearchPanelTest, ChildrenComeWithTheWindowAtTheirPlaces)
{
    // Before Show there are no children, yet the highlight and text queries still answer with
    // their defaults.
    EXPECT_EQ(panel->EditControl(), nullptr);
    EXPECT_FALSE(panel->HighlightDown());
    EXPECT_EQ(panel->SearchText(), "");
    Show();
    ASSERT_NE(panel->EditControl(), nullptr);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"created"}));
    const int EditHeight = panel->EditControl()->GetHeight();
    const int BoxWidth = panel->MatchCase()->GetWidth();
    const int BoxHeight = panel->MatchCase()->GetHeight();
    // Close box at 5 and edit at 25 (110 wide), then three 90-px buttons 5 px apart at 140, 235
    // and 330, and the match-case box at 425 = 330 + 90 + 5; the edit's and the box's own sizes
    // are read from the controls.
    EXPECT_THAT(ChildBounds(),
                ElementsAre(plat::Bounds(25, 6, 110, EditHeight), plat::Bounds(5, 7, 14, 14),
                            plat::Bounds(140, 5, 90, 23), plat::Bounds(235, 5, 90, 23), plat::Bounds(330, 5, 90, 23),
                            plat::Bounds(425, 8, BoxWidth, BoxHeight)));
    for (TVezGridButton* Button : {panel->ForwardButton(), panel->BackwardButton(), panel->HiliteButton()}) {
        EXPECT_FALSE(Button->GetEnabled()) << "nothing to search for yet";
        EXPECT_FALSE(Button->Glyph().GetEmpty());
        EXPECT_FALSE(Button->GlyphDisabled().GetEmpty());
    }
    EXPECT_EQ(panel->HiliteButton()->GetStyle(), tasCheck);
    EXPECT_EQ(panel->ForwardButton()->GetStyle(), tasButton);
    TVezGridButton& Close = *panel->ExitButton();
    EXPECT_EQ(Close.GetCaption(), "");
    // The close box has no caption and relies on three pictures: normal, hot and down.
    EXPECT_FALSE(Close.Glyph().GetEmpty() || Close.GlyphHot().GetEmpty() || Close.GlyphDown().GetEmpty());
}

TEST_F(SearchPanelTest, RightToLeftMirrorsEveryPlaceAgainstThePanelsWidth)
{
    panel->SetBiDiMode(plat::bdRightToLeft);
    Show();
    // Mirroring keeps each width and flips the left against the panel's width: the edit lands at
    // 600 - 110 - 25 = 465.
    const auto Mirrored = [](int Left, int Top, int Width, int Height) {
        return plat::Bounds(PanelWidthPx - Width - Left, Top, Width, Height);
    };
    const int EditHeight = panel->EditControl()->GetHeight();
    const int BoxWidth = panel->MatchCase()->GetWidth();
    const int BoxHeight = panel->MatchCase()->GetHeight();
    EXPECT_THAT(ChildBounds(), ElementsAre(Mirrored(25, 6, 110, EditHeight), Mirrored(5, 7, 14, 14),
                                           Mirrored(140, 5, 90, 23), Mirrored(235, 5, 90, 23),
                                           Mirrored(330, 5, 90, 23), Mirrored(425, 8, BoxWidth, BoxHeight)));
    panel->HiliteButton()->SetVisible(false);
    panel->PlaceMatchCase();
    // The hidden highlight button frees its 330 slot, and that slot is mirrored too.
    EXPECT_EQ(panel->MatchCase()->GetLeft(), PanelWidthPx - BoxWidth - 330);
    // After the width changes, every place is mirrored against the new width: the edit moves to
    // 500 - 110 - 25 = 365.
    panel->SetWidth(PanelWidthPx - 100);
    EXPECT_EQ(panel->EditControl()->GetLeft(), PanelWidthPx - 100 - 110 - 25) << "they stay with the right edge";
}

TEST_F(SearchPanelTest, MatchCaseTakesTheHighlightButtonsPlaceWhileThatIsHidden)
{
    Show();
    panel->HiliteButton()->SetVisible(false);
    panel->PlaceMatchCase();
    // 330 is the hidden highlight button's own left; once the button shows again, the box goes
    // back to 425.
    EXPECT_EQ(panel->MatchCase()->GetLeft(), 330);
    panel->HiliteButton()->SetVisible(true);
    panel->PlaceMatchCase();
    EXPECT_EQ(panel->MatchCase()->GetLeft(), 425);
}

TEST_F(SearchPanelTest, TextEnablesTheThreeSearchButtonsBeforeTheChangeIsReported)
{
    Show();
    std::vector<bool> EnabledAtChange;
    // This handler replaces the logging one and records whether all three search buttons were
    // already enabled when the change was reported.
    panel->OnEditChange = [&](plat::TObject* Sender) {
        EXPECT_EQ(Sender, panel);
        EnabledAtChange.push_back(panel->ForwardButton()->GetEnabled() && panel->BackwardButton()->GetEnabled() &&
                                  panel->HiliteButton()->GetEnabled());
    };
    panel->EditControl()->SetText("abc");
    panel->EditControl()->SetText("");
    panel->EditControl()->SetText(" ");
    // A single space counts as text; only empty text disables the buttons.
    EXPECT_EQ(EnabledAtChange, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(panel->ExitButton()->GetEnabled());
}

TEST_F(SearchPanelTest, EnterFindsForwardsAndCtrlEnterBackwardsWithoutALineBreak)
{
    Show();
    TRetEdit& Edit = *panel->EditControl();
    std::u32string Pressed;
    // Records every character that reaches the edit's key-press handler, including the ones that
    // never reach the text.
    Edit.OnKeyPress = [&](plat::TObject*, char32_t& Key) { Pressed += Key; };
    Edit.SetFocus();
    ui.Simulator().TypeText("ab");
    // Clearing here drops the typing's "change" entries, so only what the two Enter presses cause
    // is compared.
    log.Clear();
    ui.Simulator().KeyPress(plat::VK_RETURN);
    ui.Simulator().KeyPress(plat::VK_RETURN, plat::TShiftState{plat::ssCtrl});
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"forward", "backward"}));
    EXPECT_EQ(Edit.GetText(), "ab");
    // The characters the keys would type reach the owner but not the text.
    Edit.Perform(plat::WM_CHAR, U'\r');
    Edit.Perform(plat::WM_CHAR, U'\n');
    EXPECT_EQ(Pressed.substr(Pressed.size() - 2), U"\r\n");
    EXPECT_EQ(Edit.GetText(), "ab");
    // Asking for all keys makes Enter stay with the edit, instead of pressing a default button on
    // the form.
    EXPECT_NE(Edit.Perform(plat::WM_GETDLGCODE) & plat::DLGC_WANTALLKEYS, 0) << "a form's default button keeps off";
}

TEST_F(SearchPanelTest, ButtonsAndTheCloseBoxReportTheirClicks)
{
    Show();
    // Text is needed first, since the search buttons stay disabled without it and would report no
    // clicks.
    panel->EditControl()->SetText("x");
    log.Clear();
    for (TVezGridButton* Button :
         {panel->ExitButton(), panel->ForwardButton(), panel->BackwardButton(), panel->HiliteButton()})
        ClickAt(*Button, {5, 5});
    // The log order follows the loop order, one entry per click.
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"exit", "forward", "backward", "highlight"}));
    EXPECT_TRUE(panel->HighlightDown()) << "the highlight button stays down";
}

TEST_F(SearchPanelTest, CaptionsAndHintsReachTheChildrenWhenAndAfterTheyAreMade)
{
    // These are set before the children exist, so the panel has to keep them and apply them when
    // it creates the children; the rest are set afterwards.
    panel->SetFindNextCaption("Find &next");
    panel->SetHintFindNext("Next one");
    panel->SetHintClose("");
    Show();
    panel->SetFindPrevCaption("Find &previous");
    panel->SetHighLightCaption("Highlight");
    panel->SetMatchCaseCaption("Match case");
    panel->SetHintHighlight("Mark all");
    EXPECT_EQ(panel->ForwardButton()->GetCaption(), "Find &next");
    EXPECT_EQ(panel->BackwardButton()->GetCaption(), "Find &previous");
    EXPECT_EQ(panel->HiliteButton()->GetCaption(), "Highlight");
    EXPECT_EQ(panel->MatchCase()->GetCaption(), "Match case");
    EXPECT_EQ(panel->ForwardButton()->GetHint(), "Next one");
    EXPECT_TRUE(panel->ForwardButton()->GetShowHint());
    EXPECT_TRUE(panel->HiliteButton()->GetShowHint());
    EXPECT_FALSE(panel->ExitButton()->GetShowHint()) << "an empty hint shows nothing";
}

TEST_F(SearchPanelTest, PaintsFlatOrInThirtyTwoBandsUnderALineInTheGridsLineColour)
{
    grid->SetGridLineColor(plat::clRed);
    panel->SetColor(plat::clWhite);
    Show();
    // A column near the right edge, clear of every child control.
    constexpr int X = PanelWidthPx - 10;
    QImage Image = plat::testing::Screenshot(*panel);
    EXPECT_EQ(PixelAt(Image, X, 0), plat::clRed);
    for (const int Y : {1, 16, 31})
        EXPECT_EQ(PixelAt(Image, X, Y), plat::clWhite) << "flat at " << Y;

    // Setting ColorTo turns the flat fill into a gradient from Color to ColorTo.
    panel->SetColorTo(plat::clBlack);
    Image = plat::testing::Screenshot(*panel);
    EXPECT_EQ(PixelAt(Image, X, 0), plat::clRed);
    std::vector<plat::TColor> Bands;
    // Collects one entry per run of equal colour down rows 1 to 31, so 31 entries mean every row
    // differs from the row above it.
    for (int Y = 1; Y < PanelHeightPx; ++Y)
        if (Bands.empty() || Bands.back() != PixelAt(Image, X, Y))
            Bands.push_back(PixelAt(Image, X, Y));
    EXPECT_EQ(Bands.size(), 31u) << "32 bands, the first under the line";
    EXPECT_EQ(Bands.back(), plat::clBlack);
    // Going from white towards black, the red channel must fall strictly from each band to the
    // next.
    for (size_t I = 1; I < Bands.size(); ++I)
        EXPECT_LT(plat::GetRValue(Bands[I]), plat::GetRValue(Bands[I - 1])) << "darker downwards";
}

}  // namespace
}  // namespace skelda::grid
