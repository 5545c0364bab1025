/*
 * The grid's search footer is exercised through its panel: a text box, find next and previous
 * buttons, a highlight toggle, a match-case box and an exit button. The fixture fills a shown grid
 * with texts that are all different except for three "apple" cells, and it turns the footer on.
 * Each test puts text into the panel's text box, which starts a search right away, and then steps
 * through the matches with buttons, keys, dialog characters or the grid's own calls. Highlighting
 * rewrites cell texts with <hi> tags, so several tests compare every text against a snapshot taken
 * before. Other tests free the grid inside the footer's events, or hide a column or rows and check
 * which cell the footer reaches.
 */
#include "VezGridTesting.h"

#include "grid/controls/TSearchPanel.h"
#include "grid/controls/TVezCheckBox.h"
#include "grid/controls/TVezGridButton.h"
#include "grid/settings/TSearchFooter.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"

#include <QImage>

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Five columns and twenty rows, one fixed of each; the normal cells hold "r<row>c<col>", and
// "apple" stands in (2, 4), (3, 9) and (1, 15). The footer shows with its captions and every
// control.
class VezGridSearchFooterTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        // The handler is set before the footer is shown so that the building of its panel is
        // counted.
        grid->OnCreatedSearchFooter = [this](plat::TObject* Sender) {
            EXPECT_EQ(Sender, grid);
            ++Created;
        };
        grid->SetColCount(5);
        grid->SetRowCount(20);
        grid->SetDefaultRowHeight(20);
        grid->SetBounds(0, 0, 560, 260);
        for (int R = 1; R < 20; ++R)
            for (int C = 1; C < 5; ++C)
                grid->SetCells(C, R, "r" + std::to_string(R) + "c" + std::to_string(C));
        // The three apples overwrite the generated texts and are the only cells that hold the
        // word.
        for (const auto& [C, R] : {std::pair{2, 4}, {3, 9}, {1, 15}})
            grid->SetCells(C, R, "apple");
        Show();
        // The footer is turned on only after Show, so its panel is built on the grid's existing
        // window.
        grid->SearchFooter().SetVisible(true);
    }
    // SearchPanel is dereferenced without a check, so this is only valid once the footer has been
    // built.
    TSearchPanel& Panel() { return *grid->SearchPanel(); }
    // Setting the text is enough to start a search; no key events are needed.
    void Type(const std::string& Text) { Panel().EditControl()->SetText(Text); }
    plat::TPoint Current() const { return {grid->GetCol(), grid->GetRow()}; }
    // The snapshot covers the fixed cells too, row by row, so any tag left anywhere makes the
    // comparison fail.
    std::vector<std::string> Texts()
    {
        std::vector<std::string> Result;
        for (int R = 0; R < 20; ++R)
            for (int C = 0; C < 5; ++C)
                Result.push_back(grid->GetCells(C, R));
        return Result;
    }
    // The character goes in wParam, as an accelerator key reaches the controls of a dialog.
    void DialogChar(char32_t Ch) { grid->Perform(plat::CM_DIALOGCHAR, Ch); }

    int Created = 0;
};

TEST_F(VezGridSearchFooterTest, TheBarIsBuiltWithTheGridsWindowAndShowsWithTheFooter)
{
    ASSERT_NE(Panel().EditControl(), nullptr);
    EXPECT_GE(Created, 1);
    EXPECT_TRUE(Panel().GetVisible());
    EXPECT_EQ(Panel().GetHeight(), 32);
    // The panel takes the bottom 32 pixels of the client area.
    EXPECT_EQ(Panel().GetTop(), grid->GetClientHeight() - 32);
    EXPECT_EQ(Panel().ForwardButton()->GetCaption(), "Find &next");
    EXPECT_EQ(Panel().MatchCase()->GetCaption(), "Match case");
    // The match-case box moves 95 pixels left when the highlight button is hidden.
    EXPECT_EQ(Panel().MatchCase()->GetLeft(), 425);
    grid->SearchFooter().SetShowHighLight(false);
    EXPECT_EQ(Panel().MatchCase()->GetLeft(), 330);
    // Hiding the footer gives its height back to the grid.
    grid->SearchFooter().SetVisible(false);
    EXPECT_FALSE(Panel().GetVisible());
    EXPECT_EQ(Panel().GetHeight(), 0);
}

TEST_F(VezGridSearchFooterTest, TypingGoesToTheFirstMatchAndTheButtonsAndKeysStepThroughThem)
{
    // Top to bottom: column by column.
    Type("apple");
    // Column 1 is searched first, so the apple in row 15 comes before those in columns 2 and 3.
    EXPECT_EQ(Current(), (plat::TPoint{1, 15}));
    EXPECT_EQ(grid->GetSearchCell(), (plat::TPoint{1, 15}));
    EXPECT_EQ(Panel().EditControl()->GetColor(), plat::clWindow);
    plat::testing::Screenshot(*grid, "search-footer-plain.png");
    Panel().EditControl()->SetFocus();
    ui.Simulator().KeyPress(plat::VK_RETURN);
    EXPECT_EQ(Current(), (plat::TPoint{2, 4}));
    // The clock is advanced so that the click is not taken as part of a double click with an
    // earlier one.
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*Panel().ForwardButton(), {5, 5});
    EXPECT_EQ(Current(), (plat::TPoint{3, 9}));
    // Ctrl with Enter steps backwards, from (3, 9) back to (2, 4).
    ui.Simulator().KeyPress(plat::VK_RETURN, plat::TShiftState{plat::ssCtrl});
    EXPECT_EQ(Current(), (plat::TPoint{2, 4}));
    EXPECT_EQ(Panel().EditControl()->GetText(), "apple") << "Enter types no line break";
}

TEST_F(VezGridSearchFooterTest, LeftToRightNextAndPreviousWalkTheSameOrderBothWays)
{
    grid->SearchFooter().SetSearchDirection(sdLeftRight);
    Type("apple");
    EXPECT_EQ(Current(), (plat::TPoint{2, 4}));
    // Row by row the order is (2, 4), (3, 9), (1, 15).
    grid->SearchFooterFindNext();
    EXPECT_EQ(Current(), (plat::TPoint{3, 9}));
    grid->SearchFooterFindNext();
    EXPECT_EQ(Current(), (plat::TPoint{1, 15}));
    grid->SearchFooterFindPrevious();
    EXPECT_EQ(Current(), (plat::TPoint{3, 9})) << "back to the match before, row by row";
}

TEST_F(VezGridSearchFooterTest, AMissTurnsTheTextBoxRed)
{
    Type("pear");
    EXPECT_EQ(Panel().EditControl()->GetColor(), plat::clRed);
    // A miss sets the search cell to (-1, -1).
    EXPECT_EQ(grid->GetSearchCell(), (plat::TPoint{-1, -1}));
    plat::testing::Screenshot(*grid, "search-footer-red.png");
    // The text "r5c3" is only in column 3 of row 5, and the box turns back to the window colour.
    Type("r5c3");
    EXPECT_EQ(Panel().EditControl()->GetColor(), plat::clWindow);
    EXPECT_EQ(Current(), (plat::TPoint{3, 5}));
}

TEST_F(VezGridSearchFooterTest, AnOwnerThatClearsDefaultSearchKeepsTheButtonsWorking)
{
    std::vector<std::string> Seen;
    // DefaultSearch set to false keeps the grid from searching as the text changes.
    grid->OnSearchEditChange = [&](plat::TObject* Sender, const std::string& Value, bool& DefaultSearch) {
        EXPECT_EQ(Sender, grid);
        Seen.push_back(Value);
        DefaultSearch = false;
    };
    grid->FocusCell(1, 1);
    Type("apple");
    EXPECT_EQ(Seen, (std::vector<std::string>{"apple"}));
    EXPECT_EQ(Current(), (plat::TPoint{1, 1})) << "the owner searches";
    // Find next still searches from the current cell (1, 1); column 1 is searched first, so it
    // stops at row 15.
    grid->SearchFooterFindNext();
    EXPECT_EQ(Current(), (plat::TPoint{1, 15}));
}

TEST_F(VezGridSearchFooterTest, ClosingWithHighlightsShownGivesTheCellsTheirTextsBack)
{
    const std::vector<std::string> Before = Texts();
    std::vector<std::string> Events;
    // The event records whether the footer was still shown when it ran.
    grid->OnSearchFooterClose = [&](plat::TObject*) {
        Events.push_back(grid->SearchFooter().GetVisible() ? "close while shown" : "close while hidden");
    };
    Type("apple");
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*Panel().HiliteButton(), {5, 5});
    ASSERT_TRUE(Panel().HiliteButton()->GetDown());
    EXPECT_NE(grid->GetCells(3, 9), "apple");
    EXPECT_NE(grid->GetCells(3, 9).find("<hi>"), std::string::npos);
    ui.Clock().Advance(1000);
    // The exit button raises the close event first, then hides the footer and takes the highlights
    // out again.
    ui.Simulator().Click(*Panel().ExitButton(), {5, 5});
    EXPECT_EQ(Events, (std::vector<std::string>{"close while shown"}));
    EXPECT_FALSE(grid->SearchFooter().GetVisible());
    EXPECT_FALSE(Panel().GetVisible());
    EXPECT_EQ(Texts(), Before);
}

TEST_F(VezGridSearchFooterTest, AGridFreedInItsOwnersFooterEventsIsLeftAlone)
{
    // TControlRef turns false once the grid it names is destroyed, so it shows whether the delete
    // ran.
    TProbeGrid* Grid = grid;
    const plat::TControlRef<> Alive(Grid);
    Type("apple");
    Grid->OnSearchEditChange = [Grid](plat::TObject*, const std::string&, bool&) { delete Grid; };
    Grid->SearchFooterEditChange();
    EXPECT_FALSE(Alive);

    // The fixture's pointer gets a fresh grid before it is used again.
    grid = new TProbeGrid(form);
    Show();
    grid->SearchFooter().SetVisible(true);
    TProbeGrid* Closing = grid;
    const plat::TControlRef<> AliveToo(Closing);
    Closing->OnSearchFooterClose = [Closing](plat::TObject*) { delete Closing; };
    Closing->SearchFooterClose();
    EXPECT_FALSE(AliveToo);
}

TEST_F(VezGridSearchFooterTest, HighlightsFollowTheTextWhileTheButtonIsDown)
{
    const std::vector<std::string> Before = Texts();
    Type("app");
    // The button is pressed down directly, so the highlight has to be applied by calling
    // SearchFooterHighlight.
    Panel().HiliteButton()->SetDown(true);
    grid->SearchFooterHighlight();
    // While the button is down, a new text moves the highlights to the new matches.
    Type("apple");
    EXPECT_EQ(Current(), (plat::TPoint{1, 15})) << "the tags are no part of the text searched";
    EXPECT_NE(grid->GetCells(1, 15).find("<hi>apple</hi>"), std::string::npos);
    // An empty text takes every highlight out.
    Type("");
    EXPECT_EQ(Texts(), Before);
}

TEST_F(VezGridSearchFooterTest, AcceleratorsRunTheVisibleEnabledButtonsAndLeaveTheToggleAsItIs)
{
    // The ampersand makes 'h' the highlight button's accelerator.
    grid->SearchFooter().SetHighLightCaption("&Highlight");
    const std::vector<std::string> Before = Texts();
    Type("apple");
    // From (1, 15), the next match in column order is (2, 4).
    DialogChar(U'n');
    EXPECT_EQ(Current(), (plat::TPoint{2, 4}));
    DialogChar(U'p');
    EXPECT_EQ(Current(), (plat::TPoint{1, 15}));

    // With the button up, the key changes nothing.
    DialogChar(U'h');
    EXPECT_FALSE(Panel().HiliteButton()->GetDown()) << "the key does not toggle";
    EXPECT_EQ(Texts(), Before) << "the button is up: nothing to highlight";
    // With the button down, the key applies the highlights again but leaves the button down.
    Panel().HiliteButton()->SetDown(true);
    DialogChar(U'h');
    EXPECT_TRUE(Panel().HiliteButton()->GetDown());
    EXPECT_NE(grid->GetCells(3, 9).find("<hi>"), std::string::npos);

    // Once the find-next button is hidden, its 'n' key no longer reaches it.
    grid->SearchFooter().SetShowFindNext(false);
    const plat::TPoint At = Current();
    DialogChar(U'n');
    EXPECT_EQ(Current(), At) << "a hidden button's key does nothing";
}

// The search column names a column as it shows: with the first normal column hidden, column 2
// shows the third one, and the highlights go to the column the footer's finds search.
TEST_F(VezGridSearchFooterTest, TheSearchColumnIsHighlightedWhereItIsSearched)
{
    grid->HideColumn(1);
    // Column 2 as it shows is real column 3 once column 1 is hidden.
    grid->SearchFooter().SetSearchColumn(2);
    grid->SetFocus();
    ui.Simulator().KeyPress('F', plat::TShiftState{plat::ssCtrl});
    ui.Simulator().TypeText("apple");
    // The match at real column 3 is reported at shown column 2.
    EXPECT_EQ(Current(), (plat::TPoint{2, 9}));
    const auto ClickHighlight = [this] {
        ui.Clock().Advance(1000);
        ui.Simulator().Click(*Panel().HiliteButton(), {5, 5});
    };
    ClickHighlight();
    ASSERT_TRUE(Panel().HiliteButton()->GetDown());
    EXPECT_NE(grid->GetCells(3, 9).find("<hi>apple</hi>"), std::string::npos) << "the column searched";
    // Real column 2 is hidden, so its apple is neither searched nor tagged.
    EXPECT_EQ(grid->GetCells(2, 4), "apple") << "the hidden column";
    ClickHighlight();
    EXPECT_EQ(grid->GetCells(3, 9), "apple") << "the highlights are taken from the column searched";
}

// With hidden rows searched a find names rows by their real index; the footer scrolls to the
// row where the match shows.
TEST_F(VezGridSearchFooterTest, AMatchAmongHiddenRowsIsScrolledToWhereItShows)
{
    grid->SetRowCount(80);
    grid->SetCells(1, 50, "kiwi");
    // With rows 5 to 24 hidden, real row 50 shows as row 30.
    grid->HideRows(5, 24);
    grid->SearchFooter().SetSearchHiddenRows(true);
    grid->SetFocus();
    ui.Simulator().KeyPress('F', plat::TShiftState{plat::ssCtrl});
    ui.Simulator().TypeText("kiwi");
    // Row 30 here is where real row 50 shows, the twenty hidden rows taken off.
    EXPECT_EQ(Current(), (plat::TPoint{1, 30}));
    EXPECT_LE(grid->GetTopRow(), 30);
    EXPECT_LT(30, grid->GetTopRow() + grid->GetVisibleRowCount()) << "the match shows";
}

TEST_F(VezGridSearchFooterTest, CtrlFMovesTheFocusIntoTheTextBox)
{
    grid->SetFocus();
    // Ctrl+F pressed in the grid moves the focus into the footer's text box.
    ui.Simulator().KeyPress('F', plat::TShiftState{plat::ssCtrl});
    EXPECT_TRUE(Panel().EditControl()->Focused());
}

TEST_F(VezGridSearchFooterTest, RightToLeftMirrorsTheBar)
{
    grid->SetBiDiMode(plat::bdRightToLeft);
    // The panel's window is created again so that its controls are laid out for the new direction.
    Panel().RecreateWnd();
    Panel().HandleNeeded();
    const int Width = Panel().GetWidth();
    // A control at left L and width W in the left-to-right layout lands at the panel's width minus
    // L minus W.
    EXPECT_EQ(Panel().EditControl()->GetLeft(), Width - 110 - 25);
    EXPECT_EQ(Panel().ForwardButton()->GetLeft(), Width - 90 - 140);
    plat::testing::Screenshot(*grid, "search-footer-right-to-left.png");
}

}  // namespace
}  // namespace skelda::grid::testing
