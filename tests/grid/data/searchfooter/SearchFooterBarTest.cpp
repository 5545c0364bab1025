/*
 * Checks that TSearchFooterBar::Update copies a fake grid's footer settings onto its search panel:
 * visibility, height, colours, captions, hints, fonts and button looks, and where the match case
 * box sits when controls are hidden. Each test changes the footer, calls Update, then reads the
 * panel's controls and the grid's log, where the fake records calls such as "above footer" and
 * "unhilite grid". The fixture shows the grid before the first Update so the panel's child
 * controls exist. The last test updates an unshown grid to check that the panel keeps its settings
 * until the children are made.
 */
#include "FakeSearchFooterGrid.h"

#include "grid/controls/TVezCheckBox.h"
#include "grid/controls/TVezGridButton.h"
#include "grid/data/searchfooter/TSearchFooterBar.h"
#include "platform/graphics/TFont.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace skelda::grid {
namespace {

using testing::FakeSearchFooterGrid;

class SearchFooterBarTest : public ::testing::Test {
protected:
    // The grid is shown first so the panel's buttons, check box and edit box exist when the tests
    // read them.
    SearchFooterBarTest() { grid.Show(); }
    // Only the three caption buttons share the flat and XP rules; the exit button and the match
    // case box are left out.
    std::vector<TVezGridButton*> CaptionButtons() const
    {
        return {grid.Panel->ForwardButton(), grid.Panel->BackwardButton(), grid.Panel->HiliteButton()};
    }

    FakeSearchFooterGrid grid;
    // Declared after grid, so members built in order give the bar a grid that already exists.
    TSearchFooterBar bar{grid};
};

TEST_F(SearchFooterBarTest, ShownFooterGivesTheBarItsLookTextsAndHeightAndClearsTheLastRow)
{
    TSearchFooter& F = grid.Footer;
    F.SetColor(plat::clYellow);
    F.SetColorTo(plat::clNone);
    // An empty close hint turns off ShowHint on the exit button, as checked below.
    F.SetHintClose("");
    F.SetFindNextCaption("&Onward");
    F.Font().SetSize(13);
    F.Font().SetStyle({plat::fsBold});
    F.SetVisible(true);
    bar.Update();
    TSearchPanel& P = *grid.Panel;
    EXPECT_TRUE(P.GetVisible());
    EXPECT_EQ(P.GetHeight(), 32);
    EXPECT_EQ(P.GetColor(), plat::clYellow);
    EXPECT_EQ(P.GetColorTo(), plat::clNone);
    EXPECT_EQ(P.ForwardButton()->GetCaption(), "&Onward");
    EXPECT_EQ(P.BackwardButton()->GetCaption(), "Find &previous");
    EXPECT_EQ(P.MatchCase()->GetCaption(), "Match case");
    EXPECT_EQ(P.HiliteButton()->GetHint(), "Highlight occurrences");
    EXPECT_FALSE(P.ExitButton()->GetShowHint());
    EXPECT_EQ(P.Font().GetSize(), 13);
    EXPECT_EQ(P.ForwardButton()->Font().GetSize(), 13) << "the buttons take the bar's font";
    EXPECT_EQ(P.HiliteButton()->Font().GetSize(), 13);
    EXPECT_TRUE(P.HiliteButton()->Font().GetStyle().Empty()) << "the highlight caption stays plain";
    // One Update of a shown footer logs exactly one "above footer".
    EXPECT_EQ(grid.Log.Entries(), (std::vector<std::string>{"above footer"}));

    // Cleared so the hiding Update is judged alone.
    grid.Log.Clear();
    F.SetVisible(false);
    bar.Update();
    EXPECT_FALSE(P.GetVisible());
    EXPECT_EQ(P.GetHeight(), 0);
    EXPECT_TRUE(grid.Log.Entries().empty()) << "a hidden bar covers nothing";
}

TEST_F(SearchFooterBarTest, CaptionButtonsFollowTheControlStyleAndTheGridsThemeAdaption)
{
    // Groups Flat, AutoXPStyle and AutoThemeAdapt so one comparison checks all three.
    struct TLook {
        bool Flat, XP, Adapt;
        bool operator==(const TLook&) const = default;
    };
    const struct {
        TControlStyle Style;
        bool Adapt;
        TLook Expected;
    } Rows[] = {
        {csFlat, false, {true, false, false}},  {csWinXP, false, {false, true, false}},
        {csTheme, false, {false, true, false}}, {csClassic, false, {false, false, false}},
        // Adapting, the buttons are flat whatever the style, and keep the XP switch they had.
        {csWinXP, true, {true, false, true}},   {csClassic, true, {true, false, true}},
        // Styles without a rule of their own leave the buttons as they were.
        {csZOR, false, {true, false, false}},
    };
    for (const auto& Row : Rows) {
        // A fresh grid per row, because a style without its own rule keeps the buttons' earlier
        // look; the csZOR row shows that fresh buttons start flat.
        FakeSearchFooterGrid Fresh;
        Fresh.Show();
        Fresh.Look.SetControlStyle(Row.Style);
        Fresh.Adapt = Row.Adapt;
        // A temporary bar is enough because Update reads everything it needs from the grid.
        TSearchFooterBar(Fresh).Update();
        for (TVezGridButton* B :
             {Fresh.Panel->ForwardButton(), Fresh.Panel->BackwardButton(), Fresh.Panel->HiliteButton()})
            EXPECT_EQ((TLook{B->GetFlat(), B->GetAutoXPStyle(), B->GetAutoThemeAdapt()}), Row.Expected)
                << Row.Style << " adapt " << Row.Adapt;
        EXPECT_FALSE(Fresh.Panel->ExitButton()->GetAutoXPStyle()) << "the close box keeps its own look";
    }
}

TEST_F(SearchFooterBarTest, HiddenControlsTakeNoHeightAndMatchCaseMovesIntoTheHighlightButtonsPlace)
{
    TSearchFooter& F = grid.Footer;
    F.SetVisible(true);
    bar.Update();
    TSearchPanel& P = *grid.Panel;
    // Shown caption buttons are 23 high and the match case box 18.
    for (TVezGridButton* B : CaptionButtons())
        EXPECT_EQ(B->GetHeight(), 23);
    EXPECT_EQ(P.MatchCase()->GetHeight(), 18);
    EXPECT_TRUE(P.MatchCase()->GetTransparent());
    EXPECT_EQ(P.MatchCase()->GetLeft(), 425);

    F.SetShowHighLight(false);
    F.SetShowFindPrev(false);
    F.SetShowMatchCase(false);
    F.SetShowClose(false);
    bar.Update();
    EXPECT_FALSE(P.HiliteButton()->GetVisible());
    EXPECT_EQ(P.HiliteButton()->GetHeight(), 0);
    EXPECT_FALSE(P.BackwardButton()->GetVisible());
    EXPECT_EQ(P.BackwardButton()->GetHeight(), 0);
    EXPECT_TRUE(P.ForwardButton()->GetVisible());
    EXPECT_EQ(P.ForwardButton()->GetHeight(), 23);
    EXPECT_FALSE(P.MatchCase()->GetVisible());
    EXPECT_EQ(P.MatchCase()->GetHeight(), 0);
    EXPECT_FALSE(P.ExitButton()->GetVisible());
    // 425 − 330 = 95 is the room the highlight button takes; the match case box moves left into
    // it.
    EXPECT_EQ(P.MatchCase()->GetLeft(), 330);

    F.SetShowHighLight(true);
    F.SetShowMatchCase(true);
    bar.Update();
    // Find previous is still hidden here, yet the left is back at 425, so only the highlight
    // button shifts the box.
    EXPECT_EQ(P.MatchCase()->GetLeft(), 425);
    EXPECT_EQ(P.HiliteButton()->GetHeight(), 23);
}

TEST_F(SearchFooterBarTest, ClosingWithTheHighlightButtonDownRemovesTheHighlights)
{
    TSearchFooter& F = grid.Footer;
    F.SetVisible(true);
    bar.Update();
    // With the button down, closing the bar must remove the highlights.
    grid.Panel->HiliteButton()->SetDown(true);
    grid.Log.Clear();
    F.SetColor(plat::clAqua);
    bar.Update();
    EXPECT_EQ(grid.Log.Entries(), (std::vector<std::string>{"above footer"})) << "still open";
    F.SetVisible(false);
    bar.Update();
    EXPECT_EQ(grid.Log.Entries(), (std::vector<std::string>{"above footer", "unhilite grid"}));
    grid.Log.Clear();
    // The footer is already hidden, so this Update logs nothing at all.
    bar.Update();
    EXPECT_TRUE(grid.Log.Entries().empty()) << "a bar already closed has nothing left to remove";
}

TEST_F(SearchFooterBarTest, AlwaysHighlightRemovesTheHighlightsOnEveryChange)
{
    // The footer stays hidden in this test, yet each Update still logs the removal.
    grid.Footer.SetAlwaysHighLight(true);
    bar.Update();
    bar.Update();
    EXPECT_EQ(grid.Log.Entries(), (std::vector<std::string>{"unhilite grid", "unhilite grid"}));
}

TEST_F(SearchFooterBarTest, NothingHappensWhileTheGridLoadsOrBeforeItMadeTheBar)
{
    grid.Footer.SetVisible(true);
    grid.Footer.SetAlwaysHighLight(true);
    grid.Loading = true;
    bar.Update();
    // While Loading, the panel stays at height 0 although the footer is visible.
    EXPECT_EQ(grid.Panel->GetHeight(), 0);
    grid.Loading = false;
    TSearchPanel* Panel = grid.Panel;
    grid.Panel = nullptr;
    bar.Update();
    EXPECT_TRUE(grid.Log.Entries().empty());
    // Put back so the fixture's grid is torn down with its own panel.
    grid.Panel = Panel;
}

TEST(SearchFooterBarWithoutChildren, SizesTheBarAndLeavesTheChildrenForLater)
{
    FakeSearchFooterGrid Grid;
    Grid.Footer.SetVisible(true);
    Grid.Footer.SetFindNextCaption("Next");
    // The grid is never shown, so the panel has no children yet; Update sets the height and stores
    // the caption on the panel itself.
    TSearchFooterBar(Grid).Update();
    EXPECT_EQ(Grid.Panel->GetHeight(), 32);
    EXPECT_EQ(Grid.Panel->GetFindNextCaption(), "Next");
    Grid.Show();
    EXPECT_EQ(Grid.Panel->ForwardButton()->GetCaption(), "Next") << "the children start with what the bar kept";
}

}  // namespace
}  // namespace skelda::grid
