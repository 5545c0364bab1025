/*
 * Drives a paste over a selection through ClipboardFixture's Grid, Clip, Board and Offer with the
 * smart clipboard on, and checks what lands in the cells and the grid's logs. The fixture puts
 * day-first dates, colon times and a point decimal into the process-wide format settings for each
 * test, and its destructor puts the saved settings back so that no test sees another's. Each test
 * either copies grid cells with CopyRectToClipboard or offers text itself, then sets Grid.Sel
 * before pasting, since what is filled depends on that selection.
 */
#include "tests/grid/data/clipboard/ClipboardFixture.h"

#include "platform/core/FormatSettings.h"

#include <gmock/gmock.h>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;

// The smart clipboard over a selection, with day-first dates so that months and days are told
// apart.
class SmartFillTest : public ClipboardFixture {
protected:
    // Copies the process-wide settings before the constructor body changes them; the destructor
    // writes this copy back.
    SmartFillTest() : FSaved(plat::FormatSettings())
    {
        plat::TFormatSettings& Settings = plat::FormatSettings();
        Settings.DateSeparator = '/';
        Settings.TimeSeparator = ':';
        Settings.DecimalSeparator = '.';
        // Day first, so 31/01/2024 reads as the 31st of January, which the date series below rely
        // on.
        Settings.ShortDateFormat = "dd/MM/yyyy";
        Settings.LongTimeFormat = "hh:nn:ss";
        Grid.Settings.AllowSmartClipboard = true;
        // Twelve rows leave room for the longest series, rows 1 to 10.
        Grid.Rows = 12;
    }
    ~SmartFillTest() override { plat::FormatSettings() = FSaved; }

    // One text per row from From through To, both included.
    std::vector<std::string> Column(int ACol, int From, int To) const
    {
        std::vector<std::string> Out;
        for (int R = From; R <= To; ++R)
            Out.push_back(Grid.Text(ACol, R));
        return Out;
    }
    // Returns the selected column over the selection's rows when one column is selected, otherwise
    // the whole top row, unselected columns included, because Grid.Row gives every column.
    std::vector<std::string> PasteInto(const std::string& Text, const plat::TGridRect& Sel)
    {
        Offer(Text);
        Grid.Sel = Sel;
        Clip.PasteSelectionFromClipboard(Board);
        return Sel.Left == Sel.Right ? Column(Sel.Left, Sel.Top, Sel.Bottom) : Grid.Row(Sel.Top);
    }

private:
    plat::TFormatSettings FSaved;
};

TEST_F(SmartFillTest, OneValueFillsTheSelection)
{
    Grid.Texts[{1, 1}] = "7";
    Clip.CopyRectToClipboard(Board, {1, 1, 1, 1}, false);
    Grid.Sel = {1, 1, 3, 2};
    // Cell (3,2) is read-only: the fill skips it and leaves it empty, so five of the six selected
    // cells take 7.
    Grid.ReadOnly = {{3, 2}};
    Clip.PasteSelectionFromClipboard(Board);
    EXPECT_EQ(Grid.Row(1), (std::vector<std::string>{"", "7", "7", "7", ""}));
    EXPECT_EQ(Grid.Row(2), (std::vector<std::string>{"", "7", "7", "", ""}));
    // The top-left cell took the paste's own events.
    EXPECT_THAT(Grid.Logged("Before"), ElementsAre("Before 1,1 7", "Before 1,2 7", "Before 2,1 7", "Before 2,2 7",
                                                   "Before 3,1 7"));
    EXPECT_THAT(Grid.Logged("Import"), ElementsAre("Import 0 -1", "Import 3 1", "Import 2 -1"));
}

TEST_F(SmartFillTest, ACheckBoxFillsWithItsState)
{
    // Only the copied cell (1,1) is checked; rows 2 and 3 must take its checked state from the
    // fill.
    Grid.Checks = {{{1, 1}, true}, {{1, 2}, false}, {{1, 3}, false}};
    Clip.CopyRectToClipboard(Board, {1, 1, 1, 1}, false);
    Grid.Sel = {1, 1, 1, 3};
    Clip.PasteSelectionFromClipboard(Board);
    EXPECT_TRUE((Grid.Checks[{1, 2}]));
    EXPECT_TRUE((Grid.Checks[{1, 3}]));
}

// Two copied cells start a series in a single column or row.
TEST_F(SmartFillTest, SeriesContinueFromTheFirstTwoValues)
{
    using TTexts = std::vector<std::string>;
    // Worked cases: 10 then 7 step by -3, giving 4 and 1; 1.5 then 2 step by 0.5 and every cell,
    // the pasted two included, is rewritten with two decimals. When only the month differs the
    // series steps by months, so 15/02 leads to 15/03 and not to a date 31 days on.
    const struct {
        std::string Text;
        plat::TGridRect Sel;
        TTexts Filled;
    } Cases[] = {
        {"1\r\n2\r\n", {1, 1, 1, 10}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"10\r\n7\r\n", {1, 1, 1, 4}, {"10", "7", "4", "1"}},
        {"1\t3", {0, 1, 4, 1}, {"1", "3", "5", "7", "9"}},
        {"1.5\r\n2\r\n", {1, 1, 1, 4}, {"1.50", "2.00", "2.50", "3.00"}},
        // Month and day both differ: the series steps by the days between.
        {"31/01/2024\r\n29/02/2024\r\n", {1, 1, 1, 3}, {"31/01/2024", "29/02/2024", "29/03/2024"}},
        {"15/01/2024\r\n15/02/2024\r\n", {1, 1, 1, 4}, {"15/01/2024", "15/02/2024", "15/03/2024", "15/04/2024"}},
        {"15/01/2024\r\n15/01/2025\r\n", {1, 1, 1, 3}, {"15/01/2024", "15/01/2025", "15/01/2026"}},
        {"10:00:00\r\n10:30:00\r\n", {1, 1, 1, 4}, {"10:00:00", "10:30:00", "11:00:00", "11:30:00"}},
        // Anything else repeats as a pattern.
        {"a\r\nb\r\n", {1, 1, 1, 5}, {"a", "b", "a", "b", "a"}},
        {"x\ty\tz", {0, 1, 4, 1}, {"x", "y", "z", "x", "y"}},
    };
    for (const auto& Case : Cases) {
        // Cleared per case so texts left by the previous case don't show in this one's comparison.
        Grid.Texts.clear();
        EXPECT_EQ(PasteInto(Case.Text, Case.Sel), Case.Filled) << Case.Text;
    }
}

// 31/05 to 31/07 steps two months; the next would be 31/09, which does not exist, so rows 3 and 4
// stay empty and nothing raises.
TEST_F(SmartFillTest, AValueThatDoesNotConvertEndsTheSeriesQuietly)
{
    // Two months on from 31 July there is no 31st: the series ends where it stands.
    EXPECT_EQ(PasteInto("31/05/2024\r\n31/07/2024\r\n", {1, 1, 1, 4}),
              (std::vector<std::string>{"31/05/2024", "31/07/2024", "", ""}));
}

// When the paste already covers the selection no fill runs: 1.5 stays as written, not reformatted
// to 1.50, and no PasteBegin is logged.
TEST_F(SmartFillTest, APasteThatFillsTheSelectionIsLeftAlone)
{
    EXPECT_EQ(PasteInto("1\r\n2\r\n", {1, 1, 1, 2}), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(PasteInto("1.5\r\n2\r\n", {1, 1, 1, 1}), (std::vector<std::string>{"1.5"}));
    EXPECT_TRUE(Grid.Logged("PasteBegin").empty());
}

// A copied row repeats down a block of several rows, a copied column across.
TEST_F(SmartFillTest, OneLineRepeatsOverABlock)
{
    // A one-row paste over rows 1 to 3 repeats into rows 2 and 3, each logged once, and the
    // selection is left as it was.
    Offer("x\ty");
    Grid.Sel = {1, 1, 2, 3};
    Clip.PasteSelectionFromClipboard(Board);
    for (int R = 1; R <= 3; ++R)
        EXPECT_EQ(Grid.Row(R), (std::vector<std::string>{"", "x", "y", "", ""})) << R;
    EXPECT_EQ(Grid.Sel, (plat::TGridRect{1, 1, 2, 3}));
    EXPECT_THAT(Grid.Logged("Row "), ElementsAre("Row 2", "Row 3"));

    Grid.Texts.clear();
    // The selection from above is kept, columns 1 and 2 over rows 1 to 3; a two-line column is
    // repeated across both columns.
    Offer("p\r\nq\r\n");
    Clip.PasteSelectionFromClipboard(Board);
    EXPECT_EQ(Grid.Row(1), (std::vector<std::string>{"", "p", "p", "", ""}));
    EXPECT_EQ(Grid.Row(2), (std::vector<std::string>{"", "q", "q", "", ""}));
}

}  // namespace
}  // namespace skelda::grid::testing
