#include "grid/data/sort/TSortComparer.h"

#include "FakeSortGrid.h"
#include "grid/data/sort/TSortCounters.h"

#include <gtest/gtest.h>

namespace skelda::grid::testing {
namespace {

// Two rows to compare in column 1 of a grid of four columns (1 fixed row), under numbers written
// 1,234.5 (or 1.234,5) and dates 31/12/2020 13:45, in an English locale.
class CompareCellsTest : public ::testing::Test {
protected:
    const TRealCol Col1{1};
    const TShownRow Row1{1};
    const TShownRow Row2{2};

    // The comparison of two cells holding Text1 and Text2 by Style (as the format event gives
    // it, with Prefix), in both orders where Symmetric.
    int Compare(TSortStyle Style, const std::string& Text1, const std::string& Text2, const std::string& Prefix = "",
                TSortDirection Direction = sdAscending)
    {
        G.OnFormat = [=](TRealCol, TSortStyle& AStyle, std::string& APrefix, std::string&) {
            AStyle = Style;
            APrefix = Prefix;
        };
        G.Store.SetText(1, 1, Text1);
        G.Store.SetText(1, 2, Text2);
        return Comparer.CompareCells(Col1, Row1, Row2, Direction);
    }

    TFakeSortGrid G{4, 3};
    TSortCounters Counters;
    TSortComparer Comparer{G, Counters};

private:
    TPinnedSortSettings FPinned;
};

struct TStyleCase {
    TSortStyle Style;
    const char* Text1;
    const char* Text2;
    int Expected;
    const char* Prefix = "";
};

TEST_F(CompareCellsTest, EveryStyleOrdersByItsOwnRule)
{
    const TStyleCase Cases[] = {
        // ssAutomatic: only the first text decides the style.
        {ssAutomatic, "10", "9", 1},
        {ssAutomatic, "9", "abc", 1},   // numeric: "abc" reads as 0
        {ssAutomatic, "abc", "9", 1},   // alphabetic: "a" after "9"
        {ssAutomatic, "abc", "B", 1},   // case counts without IgnoreCase
        {ssAutomatic, "1/2/2020", "31/1/2020", 1},
        {ssAutomatic, "10:00", "9:30", 1},
        {ssAutomatic, "1/2/2020 10:00", "1/2/2020 9:00", 1},
        {ssAlphabetic, "a", "B", 1},
        {ssAlphabetic, "10", "9", -1},
        {ssAlphaCase, "a", "B", 1},
        {ssAlphaNoCase, "a", "B", -1},
        {ssAlphaNoCase, "a", "A", 0},
        {ssNumeric, "10", "9", 1},
        {ssNumeric, "$10", "$9", 1, "$"},
        {ssNumeric, "1,5", "1", 0},     // the comma ends the number
        {ssNumeric, "-2.5 kg", "-3", 1},
        {ssFinancial, "1,000", "999", 1},
        {ssDate, "1/2/2020", "31/1/2020", 1},
        {ssDate, "", "1/1/2020", -1},
        {ssDateTime, "1/1/2020 10:00", "1/1/2020 9:00", 1},
        {ssTime, "10:00", "9:30", 1},
        {ssTime, "", "0:01", -1},
        {ssShortDateEU, "2/1/24", "1/2/24", -1},
        {ssShortDateUS, "2/1/24", "1/2/24", 1},
        {ssShortDateEU, "1/1/2023", "1/1/24", -1},
        {ssAnsiAlphaCase, "a", "B", -1},
        {ssAnsiAlphaCase, "b", "A", 1},
        {ssAnsiAlphaNoCase, "a", "A", 0},
        {ssHTML, "<i>a</i>", "<b>b</b>", -1},
        {ssAlphaNumeric, "10", "9", 1},
        {ssAlphaNumeric, "10", "9a", -1},
        {ssAlphaNumericNoCase, "a", "B", -1},
        {ssAlphaNumericNoCase, "10", "9", 1},
        {ssCustom, "aaa", "b", 0},      // no handler
        {ssRaw, "b", "a", 0},
    };
    for (const TStyleCase& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Style) + ": " + C.Text1 + " / " + C.Text2);
        EXPECT_EQ(Compare(C.Style, C.Text1, C.Text2, C.Prefix), C.Expected);
    }
    EXPECT_NE(Compare(ssAnsiAlphaCase, "a", "A"), 0);
    EXPECT_EQ(Counters.Compares, std::size(Cases) + 1);
}

TEST_F(CompareCellsTest, NumbersFollowTheDecimalSeparator)
{
    const TStyleCase Point[] = {
        {ssAutomatic, "2.5", "10.25", -1}, {ssNumeric, "1,5", "1", 0}, {ssFinancial, "1,234.5", "1234", 1}};
    for (const TStyleCase& C : Point)
        EXPECT_EQ(Compare(C.Style, C.Text1, C.Text2), C.Expected) << C.Text1 << " / " << C.Text2;
    plat::FormatSettings().DecimalSeparator = ',';
    plat::FormatSettings().ThousandSeparator = '.';
    const TStyleCase Comma[] = {{ssAutomatic, "2,5", "10,25", -1},
                                {ssNumeric, "1,5", "1", 1},
                                {ssNumeric, "1,5", "1.6", -1},
                                {ssFinancial, "1.234,5", "1234", 1},
                                {ssNumeric, "1.234,5", "2", -1}};
    for (const TStyleCase& C : Comma)
        EXPECT_EQ(Compare(C.Style, C.Text1, C.Text2), C.Expected) << C.Text1 << " / " << C.Text2;
}

TEST_F(CompareCellsTest, ObjectStylesReadTheCellObjects)
{
    G.Cell(1, 1).Type = ctCheckBox;
    G.Cell(1, 1).Checked = true;
    EXPECT_EQ(Compare(ssCheckBox, "", ""), 1);
    EXPECT_EQ(Compare(ssAutomatic, "", ""), 1);  // the first cell's check box decides
    G.Cell(1, 2).Checked = true;
    EXPECT_EQ(Compare(ssCheckBox, "", ""), 0);
    G.Cell(1, 1).Image = 5;
    G.Cell(1, 2).Image = 3;
    EXPECT_EQ(Compare(ssImages, "", ""), 1);
    G.Cell(1, 2).Image = -1;
    EXPECT_EQ(Compare(ssImages, "", ""), 1);
}

TEST_F(CompareCellsTest, CompareEventsDecideTheirStyles)
{
    std::vector<std::string> Seen;
    G.OnCustom = [&](const std::string& A, const std::string& B, int& Res) {
        EXPECT_EQ(Res, 0);
        Seen.push_back(A + "|" + B);
        Res = static_cast<int>(A.size()) - static_cast<int>(B.size());
    };
    G.OnRaw = [&](TRealCol ACol, TShownRow ARow1, TShownRow ARow2, int& Res) {
        EXPECT_EQ(Res, 0);
        Res = ACol.Index() * 100 + ARow1.Index() * 10 + ARow2.Index();
    };
    EXPECT_EQ(Compare(ssCustom, "aaa", "b"), 2);
    EXPECT_EQ(Seen, std::vector<std::string>{"aaa|b"});
    EXPECT_EQ(Compare(ssRaw, "x", "y"), 112);
}

TEST_F(CompareCellsTest, DisplayTextIsComparedUnlessSortOnVirtualCellsIsOff)
{
    G.OnDisplay = [this](TRealCol, TShownRow ARow, std::string& Value) { Value = ARow == Row1 ? "z" : "a"; };
    EXPECT_EQ(Compare(ssAlphabetic, "a", "z"), 1);
    G.Settings.SetSortOnVirtualCells(false);
    EXPECT_EQ(Compare(ssAlphabetic, "a", "z"), -1);
}

TEST_F(CompareCellsTest, IgnoreBlanksPlacesEmptyCellsWhateverTheStyle)
{
    G.Settings.SetIgnoreBlanks(true);
    const struct {
        TSortStyle Style;
        const char* Text1;
        const char* Text2;
        TSortBlankPosition Position;
        TSortDirection Direction;
        int Expected;
    } Cases[] = {
        {ssAlphabetic, "", "a", blFirst, sdAscending, -1},
        {ssAlphabetic, "", "a", blLast, sdAscending, 1},
        {ssAlphabetic, "a", "", blLast, sdAscending, -1},
        {ssAlphabetic, "", "a", blFirst, sdDescending, 1},
        {ssAlphabetic, "", "a", blLast, sdDescending, -1},
        {ssNumeric, "", "-5", blLast, sdAscending, 1},     // 0 against -5 would say +1 too
        {ssNumeric, "", "5", blLast, sdAscending, 1},      // where the style says -1
        {ssNumeric, "$", "5", blLast, sdAscending, 1},     // empty once the prefix is cut
        {ssAlphabetic, "", "", blLast, sdAscending, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::string(C.Text1) + " / " + C.Text2);
        G.Settings.SetBlankPos(C.Position);
        EXPECT_EQ(Compare(C.Style, C.Text1, C.Text2, C.Style == ssNumeric ? "$" : "", C.Direction), C.Expected);
    }
}

// Columns 0 .. 3 with ties: rows 1 and 2 agree in column 1, differ in 0 (left of the sort
// column) and in 3, where the text of row 1 comes later; column 2 ties too.
class CompareRowsTest : public CompareCellsTest {
protected:
    CompareRowsTest()
    {
        for (int Row = 1; Row <= 2; ++Row) {
            G.Store.SetText(0, Row, Row == 1 ? "a" : "b");
            G.Store.SetText(1, Row, "same");
            G.Store.SetText(2, Row, "same");
            G.Store.SetText(3, Row, Row == 1 ? "y" : "x");
        }
    }
};

TEST_F(CompareRowsTest, TiesGoOnToTheRightWithFullUpToTheLastColumn)
{
    EXPECT_EQ(Comparer.CompareRows(Col1, Row1, Row2), 1);
    EXPECT_EQ(Counters.Compares, 3);
    G.Ignored = {3};
    EXPECT_EQ(Comparer.CompareRows(Col1, Row1, Row2), 0);  // never left of the sort column
    EXPECT_EQ(Counters.Compares, 5);
    G.Ignored = {2};
    EXPECT_EQ(Comparer.CompareRows(Col1, Row1, Row2), 1);  // an ignored column is passed, not counted
    EXPECT_EQ(Counters.Compares, 7);
    G.Settings.SetFull(false);
    EXPECT_EQ(Comparer.CompareRows(Col1, Row1, Row2), 0);
    G.Settings.SetDirection(sdDescending);
    G.Settings.SetFull(true);
    EXPECT_EQ(Comparer.CompareRows(Col1, Row1, Row2), 1);  // the loops read the direction, not the result
}

TEST_F(CompareRowsTest, IndexedTiesApplyTheDirectionOfTheIndexThatDecides)
{
    const struct {
        const char* Indexes;
        bool Full;
        int Expected;
    } Cases[] = {
        {"u1;u3", true, 1},
        {"u1;d3", true, -1},
        {"d1;u3", true, 1},   // a tie is not negated by its own index
        {"d1;d3", true, -1},
        {"d3", true, -1},
        {"u1;d3", false, 0},  // only the first index without Full
        {"u9;d3", false, -1}, // an index outside the grid is passed over
        {"u1;u2", true, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Indexes);
        G.Indexes.LoadFromString(C.Indexes);
        G.Settings.SetFull(C.Full);
        EXPECT_EQ(Comparer.CompareRowsIndexed(0, Row1, Row2), C.Expected);
    }
}

}  // namespace
}  // namespace skelda::grid::testing
