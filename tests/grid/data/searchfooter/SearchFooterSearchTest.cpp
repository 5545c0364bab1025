/*
 * Checks TSearchFooterSearch, which runs the searches typed into a fake grid's search footer:
 * finding as the text changes, stepping to the next or previous match, highlighting occurrences,
 * colouring the text box on a miss, and closing. The fake answers each find through OnFind,
 * returns (-1,-1) when OnFind is unset, and logs every call it receives. The tests therefore check
 * both the order of those calls and the cell the search leaves current. The fixture shows the grid
 * and the footer so the panel's edit box and buttons exist.
 */
#include "FakeSearchFooterGrid.h"

#include "grid/controls/TVezCheckBox.h"
#include "grid/controls/TVezGridButton.h"
#include "grid/data/searchfooter/TSearchFooterSearch.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace skelda::grid {
namespace {

using testing::FakeSearchFooterGrid;
using Entries = std::vector<std::string>;

class SearchFooterSearchTest : public ::testing::Test {
protected:
    SearchFooterSearchTest()
    {
        grid.Show();
        grid.Footer.SetVisible(true);
    }
    // The text typed, with nothing logged yet.
    void Type(const std::string& Text)
    {
        grid.Panel->EditControl()->SetText(Text);
        grid.Log.Clear();
    }
    plat::TColor EditColor() const { return grid.Panel->EditControl()->GetColor(); }

    FakeSearchFooterGrid grid;
    // Declared after grid, so it is built on a grid that already exists.
    TSearchFooterSearch search{grid};
};

TEST_F(SearchFooterSearchTest, TypingFindsFromTheTopReportsTheCellAndShowsIt)
{
    // The cell set to (4,4) below plays no part: typing searches from (-1,-1), the top.
    grid.OnFind = [](plat::TPoint, const std::string&, TFindParams) { return plat::TPoint{2, 3}; };
    grid.Cell = {4, 4};
    Type("ab");
    search.EditChange();
    EXPECT_EQ(grid.Log.Entries(),
              (Entries{"edit change ab", "find ab from (-1,-1)", "action first ab (2,3)", "show (2,3)"}));
    EXPECT_EQ(grid.Cell, (plat::TPoint{2, 3}));
    EXPECT_EQ(EditColor(), plat::clWindow);
}

TEST_F(SearchFooterSearchTest, AMissTurnsTheTextBoxRedUntilAFindSucceedsOrTheTextIsEmptied)
{
    // OnFind is unset here, so the find misses with (-1,-1).
    Type("zz");
    search.EditChange();
    EXPECT_EQ(grid.Log.Entries().back(), "action first zz (-1,-1)");
    EXPECT_EQ(EditColor(), plat::clRed);

    grid.OnFind = [](plat::TPoint, const std::string&, TFindParams) { return plat::TPoint{1, 1}; };
    Type("z");
    search.EditChange();
    EXPECT_EQ(EditColor(), plat::clWindow);

    grid.OnFind = nullptr;
    Type("zz");
    search.EditChange();
    ASSERT_EQ(EditColor(), plat::clRed);
    Type("");
    search.EditChange();
    EXPECT_EQ(EditColor(), plat::clWindow);
    // An empty text skips the find entirely and only resets the colour.
    EXPECT_EQ(grid.Log.Entries(), (Entries{"edit change "})) << "an empty text finds nothing";
}

TEST_F(SearchFooterSearchTest, WithHighlightsOnTypingRenewsThemInTheGridOrTheSearchColumn)
{
    grid.OnFind = [](plat::TPoint, const std::string&, TFindParams) { return plat::TPoint{1, 2}; };
    grid.Panel->HiliteButton()->SetDown(true);
    grid.Panel->MatchCase()->SetChecked(true);
    Type("Ab");
    search.EditChange();
    // The old highlights go before the find and new ones come after show; "case" appears because
    // the match case box is checked.
    EXPECT_EQ(grid.Log.Entries(), (Entries{"edit change Ab", "unhilite grid", "find Ab from (-1,-1)",
                                           "action first Ab (1,2)", "show (1,2)", "hilite grid case Ab"}));
    EXPECT_TRUE(grid.LastParams.Contains(fnIgnoreHTMLTags)) << "the tags of the highlights are no text";

    grid.Footer.SetSearchColumn(3);
    grid.Panel->HiliteButton()->SetDown(false);
    // AlwaysHighLight highlights even with the button up, and the search column limits it to
    // column 3.
    grid.Footer.SetAlwaysHighLight(true);
    Type("x");
    search.EditChange();
    EXPECT_EQ(grid.Log.Entries(), (Entries{"edit change x", "unhilite col 3", "find x from (-1,-1)",
                                           "action first x (1,2)", "show (1,2)", "hilite col 3 case x"}));
    EXPECT_EQ(grid.FindCol, 3);
}

TEST_F(SearchFooterSearchTest, AMissKeepsOldHighlightsAwayAndAnEmptyTextOnlyRemovesThem)
{
    grid.Panel->HiliteButton()->SetDown(true);
    Type("q");
    search.EditChange();
    // A miss still removes the old highlights but neither shows a cell nor highlights again.
    EXPECT_EQ(grid.Log.Entries(), (Entries{"edit change q", "unhilite grid", "find q from (-1,-1)",
                                           "action first q (-1,-1)"}));
    Type("");
    search.EditChange();
    EXPECT_EQ(grid.Log.Entries(), (Entries{"edit change ", "unhilite grid"}));
}

TEST_F(SearchFooterSearchTest, AnOwnerThatTakesTheSearchOverStopsTypingSearchesButNotTheButtons)
{
    // Setting DefaultSearch to false stops the search on typing; FindNext below still searches.
    grid.OnEditChange = [](const std::string&, bool& DefaultSearch) { DefaultSearch = false; };
    grid.OnFind = [](plat::TPoint Start, const std::string&, TFindParams) { return plat::TPoint{1, Start.Y + 1}; };
    Type("ab");
    search.EditChange();
    EXPECT_EQ(grid.Log.Entries(), (Entries{"edit change ab"}));
    search.FindNext();
    search.FindNext();
    // Each step starts from the cell OnFind's previous answer left, one row further down, reaching
    // (1,1) after two steps.
    EXPECT_EQ(grid.Cell, (plat::TPoint{1, 1}));
    EXPECT_EQ(grid.Log.Entries().back(), "action next ab (1,1)");
}

TEST_F(SearchFooterSearchTest, NextAndPreviousGoOnFromTheLastMatch)
{
    grid.OnFind = [](plat::TPoint Start, const std::string&, TFindParams P) {
        return plat::TPoint{1, Start.Y + (P.Contains(fnBackward) ? -1 : 1)};
    };
    grid.Cell = {1, 5};
    Type("ab");
    search.FindNext();
    // Next shows the match before the action is logged: (1,5) + 1 = (1,6).
    EXPECT_EQ(grid.Log.Entries(), (Entries{"find ab from (1,5)", "show (1,6)", "action next ab (1,6)"}));
    grid.Log.Clear();
    search.FindPrevious();
    // Previous starts from (1,6), passes fnBackward and lands on (1,5).
    EXPECT_EQ(grid.Log.Entries(), (Entries{"find ab from (1,6)", "show (1,5)", "action previous ab (1,5)"}));
    EXPECT_TRUE(grid.LastParams.Contains(fnBackward));
}

TEST_F(SearchFooterSearchTest, WithoutAutoSearchANewTextStartsOverAndTheSameOneGoesOn)
{
    grid.Footer.SetAutoSearch(false);
    grid.OnFind = [](plat::TPoint Start, const std::string&, TFindParams) { return plat::TPoint{1, Start.Y + 2}; };
    grid.Cell = {1, 5};
    Type("ab");
    search.EditChange();
    // Without AutoSearch, typing logs only the edit change.
    EXPECT_TRUE(grid.Log.Entries().size() == 1) << "nothing found as one types";
    search.FindNext();
    // A text not yet searched starts from the top, (-1,-1), although the cell is (1,5); OnFind
    // adds 2, giving (1,1).
    EXPECT_EQ(grid.Log.Entries()[1], "find ab from (-1,-1)");
    EXPECT_EQ(grid.Footer.GetLastSearch(), "ab");
    search.FindNext();
    // The same text goes on from (1,1) to (1,3).
    EXPECT_EQ(grid.Log.Entries().back(), "action next ab (1,3)");
    EXPECT_EQ(grid.Cell, (plat::TPoint{1, 3}));
}

TEST_F(SearchFooterSearchTest, AMatchNearTheBottomScrollsTwoRowsOnNextShowingItFirstPreviousLast)
{
    // Ten rows show from row 1; the rule raises TopRow by two when the current row is past
    // TopRow + visible rows - 2, one row less with the floating footer.
    const struct {
        const char* Name;
        int Row;
        bool Floating;
        int Rows;
        bool Scrolls;
    } Cases[] = {
        {"the row before the last two", 9, false, 100, false},
        {"one of the last two", 10, false, 100, true},
        {"the floating footer takes a row", 9, true, 100, true},
        {"every row shows anyway", 10, false, 11, false},
    };
    grid.OnFind = [](plat::TPoint, const std::string&, TFindParams) { return plat::TPoint{2, 9}; };
    Type("ab");
    for (const auto& Case : Cases) {
        // The scroll rule reads the grid's current row, not the match found at (2,9).
        grid.Current.Y = Case.Row;
        grid.TopLeft.Y = 1;
        grid.FloatingFooter = Case.Floating;
        // Sizing HiddenRows sets the row count; with 11 rows all of them fit.
        grid.HiddenRows.resize(static_cast<std::size_t>(Case.Rows));
        grid.Cell = {2, 9};
        grid.Log.Clear();
        search.FindNext();
        const Entries Next = Case.Scrolls ? Entries{"find ab from (2,9)", "show (2,9)", "top 3", "action next ab (2,9)"}
                                          : Entries{"find ab from (2,9)", "show (2,9)", "action next ab (2,9)"};
        EXPECT_EQ(grid.Log.Entries(), Next) << Case.Name;
        // TopRow is reset because FindNext may have raised it to 3.
        grid.TopLeft.Y = 1;
        grid.Log.Clear();
        search.FindPrevious();
        const Entries Previous = Case.Scrolls
                                     ? Entries{"find ab from (2,9)", "top 3", "show (2,9)", "action previous ab (2,9)"}
                                     : Entries{"find ab from (2,9)", "show (2,9)", "action previous ab (2,9)"};
        EXPECT_EQ(grid.Log.Entries(), Previous) << Case.Name;
    }
}

TEST_F(SearchFooterSearchTest, StepsWithAnEmptyTextFindNothing)
{
    grid.Cell = {1, 4};
    Type("");
    search.FindNext();
    search.FindPrevious();
    // No find is logged; the action gets the empty text and (-1,-1), and the cell (1,4) is
    // replaced by it.
    EXPECT_EQ(grid.Log.Entries(), (Entries{"action next  (-1,-1)", "action previous  (-1,-1)"}));
    EXPECT_EQ(grid.Cell, (plat::TPoint{-1, -1}));
}

TEST_F(SearchFooterSearchTest, HighlightAppliesTheButtonsState)
{
    Type("ab");
    grid.Panel->HiliteButton()->SetDown(true);
    search.Highlight();
    grid.Panel->HiliteButton()->SetDown(false);
    search.Highlight();
    grid.Footer.SetSearchColumn(2);
    grid.Panel->HiliteButton()->SetDown(true);
    search.Highlight();
    // Match case is unchecked, so no entry says "case"; the button up removes the highlights.
    EXPECT_EQ(grid.Log.Entries(), (Entries{"hilite grid ab", "unhilite grid", "hilite col 2 ab"}));
    Type("");
    search.Highlight();
    // Even with the button down, an empty text does nothing.
    EXPECT_TRUE(grid.Log.Entries().empty()) << "an empty text has no occurrences";
}

TEST_F(SearchFooterSearchTest, AGridFreedByItsOwnersHandlerIsAskedNothingMore)
{
    grid.OnFind = [](plat::TPoint, const std::string&, TFindParams) { return plat::TPoint{1, 9}; };
    grid.Panel->HiliteButton()->SetDown(true);
    // Logs each footer change, so the "closing" case shows the footer is not hidden once the grid
    // is gone.
    grid.Footer.OnChange = [this](plat::TObject*) { grid.Log.Add("footer changed"); };
    Type("ab");
    const struct {
        const char* GoneAfter;
        std::function<void()> Run;
        Entries Expected;
    } Cases[] = {
        {"edit change", [this] { search.EditChange(); }, {"edit change ab"}},
        {"action", [this] { search.EditChange(); },
         {"edit change ab", "unhilite grid", "find ab from (-1,-1)", "action first ab (1,9)"}},
        {"closing", [this] { search.Close(); }, {"closing"}},
    };
    for (const auto& Case : Cases) {
        // The fake counts as freed after logging this entry; the search must then call nothing
        // more on it.
        grid.GoneAfter = Case.GoneAfter;
        grid.Log.Clear();
        Case.Run();
        EXPECT_EQ(grid.Log.Entries(), Case.Expected) << Case.GoneAfter;
    }
}

TEST_F(SearchFooterSearchTest, CloseTellsTheOwnerAndThenHidesTheFooter)
{
    grid.Footer.OnChange = [this](plat::TObject*) {
        grid.Log.Add(grid.Footer.GetVisible() ? "shown" : "hidden");
    };
    search.Close();
    // The owner hears "closing" first; the footer's change then already reads as hidden.
    EXPECT_EQ(grid.Log.Entries(), (Entries{"closing", "hidden"}));
}

}  // namespace
}  // namespace skelda::grid
