/*
 * Checks the column, row, footer and numbering calculations of TCalculations against FakeCalcHost,
 * which keeps its texts by real row. The fixture hands calc the host and points the host's Footer
 * back at calc.Footer, so footer requests that reach the host go back into the calculation. Column
 * refills column 1 under one "head" row before each scenario. FooterCalcTest adds a visible footer
 * in the last row and reads back what each calculation type writes there.
 */
#include "tests/grid/model/calc/FakeCalcHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

class CalcTest : public ::testing::Test {
protected:
    // Without this link the host would only log footer requests and never run them.
    void SetUp() override { host.Footer = &calc.Footer; }

    // Column 1 of a grid with one header row and the given data rows.
    void Column(const std::vector<std::string>& AData)
    {
        std::vector<std::string> Texts{"head"};
        Texts.insert(Texts.end(), AData.begin(), AData.end());
        // Three columns are used, with the texts in column 1. Fill resets only the texts and the
        // hidden lines. Group rows, footers and blocks stay as the test last set them.
        host.Fill(3, Texts);
    }
    std::vector<std::string> ColumnTexts(int ACol)
    {
        std::vector<std::string> Texts;
        // Reads the shown rows below the fixed ones. At maps each shown row to its real row, so
        // hidden rows are skipped.
        for (int R = host.FixedRows(); R < host.RowCount(); ++R)
            Texts.push_back(host.At(ACol, R));
        return Texts;
    }
    template <typename F>
    void ExpectGridError(F AFunc)
    {
        try {
            AFunc();
            // Reached only when AFunc returns normally. An exception of any other type leaves the
            // lambda and fails the test.
            ADD_FAILURE() << "no error";
        } catch (const TGridError& E) {
            EXPECT_STREQ(E.what(), "Cell does not contain a float value");
        }
    }

    FakeCalcHost host;
    // Declared after host, so host is built before calc is given it.
    TCalculations calc{host};
    TColumnCalcs& columns = calc.Columns;
    // The column the tests fill.
    static constexpr TRealCol Col1{1};
};

using TColumnFunc = double (TColumnCalcs::*)(TRealCol, int, int);

TEST_F(CalcTest, ColumnAggregatesOverTheWholeRangeAndPartOfIt)
{
    // For the data 2,4,4,4,5,5,7,9 in shown rows 1 to 8: sum 40 and mean 5. The squared deviations
    // 9,1,1,1,0,0,4,16 add up to 32, and 32/8 = 4, so the stddev is 2. The distinct values are
    // 2,4,5,7,9, which is 5. Rows 2 to 4 give 4+4+4 = 12, and rows 5 to 8 give (5+5+7+9)/4 = 6.5.
    Column({"2", "4", "4", "4", "5", "5", "7", "9"});
    const struct {
        const char* name;
        TColumnFunc func;
        int from, to;
        double expected;
    } cases[] = {
        {"sum", &TColumnCalcs::ColumnSum, -1, -1, 40},     {"avg", &TColumnCalcs::ColumnAvg, -1, -1, 5},
        {"min", &TColumnCalcs::ColumnMin, -1, -1, 2},      {"max", &TColumnCalcs::ColumnMax, -1, -1, 9},
        {"stddev", &TColumnCalcs::ColumnStdDev, -1, -1, 2}, {"distinct", &TColumnCalcs::ColumnDistinct, -1, -1, 5},
        {"sum 2..4", &TColumnCalcs::ColumnSum, 2, 4, 12},  {"avg 5..8", &TColumnCalcs::ColumnAvg, 5, 8, 6.5},
        {"min 5..8", &TColumnCalcs::ColumnMin, 5, 8, 5},   {"max 1..3", &TColumnCalcs::ColumnMax, 1, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(std::invoke(c.func, columns, Col1, c.from, c.to), c.expected);
    }
    // -1 ends before the footer rows.
    host.Footers = 2;
    // The last two rows now count as footers, so 7 and 9 drop out: 40 − 16 = 24.
    EXPECT_DOUBLE_EQ(columns.ColumnSum(Col1, -1, -1), 24);
}

TEST_F(CalcTest, CellTextsReadAsTheNumberNormaliserReadsThem)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {{"", 0},          {"-", 0},           {"12", 12},    {"-3.25", -3.25},
                 {"(1,234.50)", -1234.5}, {"$ 12.5 USD", 12.5}, {"1.5e3", 1500}, {"word", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case refills the column with a single data row, so the sum is exactly the value
        // read from that text.
        Column({c.text});
        EXPECT_DOUBLE_EQ(columns.ColumnSum(Col1, -1, -1), c.value);
    }
}

TEST_F(CalcTest, WordsAndEmptyCellsCountAsRowsOfNoValue)
{
    Column({"3", "word", "6"});
    // The word counts as a row worth 0, so (3+0+6)/3 = 3.
    EXPECT_DOUBLE_EQ(columns.ColumnAvg(Col1, -1, -1), 3);
    Column({"1.2.3", "4", "", "8"});  // no number at all: passed over, still a row
    EXPECT_DOUBLE_EQ(columns.ColumnSum(Col1, -1, -1), 12);
    EXPECT_DOUBLE_EQ(columns.ColumnAvg(Col1, -1, -1), 3);
    // The mean is 12/4 = 3, and the unreadable text and the empty text both read as 0. The
    // deviations of 0,4,0,8 from 3, squared, are 9,1,9,25.
    EXPECT_DOUBLE_EQ(columns.ColumnStdDev(Col1, -1, -1), std::sqrt(((9 + 1 + 9 + 25) / 4.0)));
    // Rows 2 to 4 start after the unreadable "1.2.3", so no error is raised.
    EXPECT_DOUBLE_EQ(columns.ColumnMax(Col1, 2, 4), 8);
    // Sum and average pass over "1.2.3", but min over the whole range reaches it and raises.
    ExpectGridError([&] { columns.ColumnMin(Col1, -1, -1); });
}

TEST_F(CalcTest, DistinctTextsIgnoreCaseAndCountTheEmptyText)
{
    Column({"a", "A", "b", ""});
    // "a" and "A" count once, "b" once and the empty text once, which gives 3.
    EXPECT_DOUBLE_EQ(columns.ColumnDistinct(Col1, -1, -1), 3);
}

TEST_F(CalcTest, GroupedGridLeavesOutHeadersAndSummariesUngroupedCountsThem)
{
    // Rows 1 and 5 are group headers, 4 and 7 summaries.
    Column({"1.2.3", "1", "2", "3", "1.2.3", "4", "4"});
    host.GroupRows = {1, 4, 5, 7};
    host.IsGrouped = true;
    // Grouped, only the values 1, 2 and 4 in real rows 2, 3 and 6 remain: sum 7, mean 7/3.
    EXPECT_DOUBLE_EQ(columns.ColumnSum(Col1, -1, -1), 7);
    EXPECT_DOUBLE_EQ(columns.ColumnAvg(Col1, -1, -1), 7.0 / 3);
    // The squared deviations of 1, 2 and 4 from 7/3 are 16/9, 1/9 and 25/9.
    EXPECT_DOUBLE_EQ(columns.ColumnStdDev(Col1, -1, -1), std::sqrt((16.0 / 9 + 1.0 / 9 + 25.0 / 9) / 3));
    EXPECT_DOUBLE_EQ(columns.ColumnMin(Col1, -1, -1), 1);  // starts after the header
    EXPECT_DOUBLE_EQ(columns.ColumnMax(Col1, -1, -1), 4);
    // The footer's count is of the data rows too, not of the rows grouping added.
    EXPECT_EQ(columns.CountedRows(Col1, columns.RangeOf(-1, -1)), 3);
    host.IsGrouped = false;
    // Ungrouped, all seven rows count: 1+2+3+4+4 = 14 over 7 rows gives a mean of 2, and min
    // raises on the "1.2.3" in row 1.
    EXPECT_DOUBLE_EQ(columns.ColumnSum(Col1, -1, -1), 14);
    EXPECT_DOUBLE_EQ(columns.ColumnAvg(Col1, -1, -1), 2);
    ExpectGridError([&] { columns.ColumnMin(Col1, -1, -1); });
}

TEST_F(CalcTest, MergedCellsCountOnceAtTheirBase)
{
    Column({"5", "5", "5"});
    host.Blocks[{1, 2}] = {0, 1};
    // With this block entry, the three 5s give a sum of 10 and a mean of 5. One cell is neither
    // summed nor counted.
    EXPECT_DOUBLE_EQ(columns.ColumnSum(Col1, -1, -1), 10);
    EXPECT_DOUBLE_EQ(columns.ColumnAvg(Col1, -1, -1), 5);
}

TEST_F(CalcTest, EmptyRangeGivesZero)
{
    Column({"7", "8"});
    for (const TColumnFunc func : {&TColumnCalcs::ColumnSum, &TColumnCalcs::ColumnAvg, &TColumnCalcs::ColumnMin,
                                   &TColumnCalcs::ColumnMax, &TColumnCalcs::ColumnStdDev,
                                   &TColumnCalcs::ColumnDistinct})
        EXPECT_EQ(std::invoke(func, columns, Col1, 2, 1), 0);
    Column({});
    // With only the header row there are no data rows, and average and stddev still give 0.
    EXPECT_EQ(columns.ColumnAvg(Col1, -1, -1), 0);
    EXPECT_EQ(columns.ColumnStdDev(Col1, -1, -1), 0);
}

TEST_F(CalcTest, RangePastTheShownRowsTakesHiddenRowsButNotTheFooter)
{
    // Real rows 1..6 hold 1, 2, 4, 8, 16, 32; rows 3 and 4 hidden; the last row is the footer.
    Column({"1", "2", "4", "8", "16", "32", "1000"});
    host.HideRow(3);
    host.HideRow(4);
    host.Footers = 1;
    // Real rows 3 and 4 are hidden, so RowCount is 6 and shown rows 1 to 4 are real rows 1, 2, 5
    // and 6: 1+2+16+32 = 51.
    EXPECT_DOUBLE_EQ(columns.ColumnSum(Col1, 1, host.RowCount() - 2), 51);
    // An end past the shown rows adds the hidden 4 and 8, which gives 63. The footer's 1000 stays
    // out.
    EXPECT_DOUBLE_EQ(columns.ColumnSum(Col1, 1, 1000), 63);
    // A hidden summary row stays out of a grouped total; a parked block counts at its base.
    host.IsGrouped = true;
    host.GroupRows = {4};
    // Real row 4, which holds 8, is now a summary row: 63 − 8 = 55.
    EXPECT_DOUBLE_EQ(columns.ColumnSum(Col1, 1, 1000), 55);
    host.GroupRows.clear();
    host.Parked = {{TRealCol(1), TRealRow(3), TRealCol(1), TRealRow(4)}};
    // The block over real rows 3 and 4 counts once at row 3 (value 4), so the 8 drops out again.
    EXPECT_DOUBLE_EQ(columns.ColumnSum(Col1, 1, 1000), 55);
    // The five counted rows are those holding 1, 2, 4, 16 and 32.
    EXPECT_DOUBLE_EQ(columns.ColumnAvg(Col1, 1, 1000), 55.0 / 5);
}

TEST_F(CalcTest, WalksReportTheirProgressAlsoWhenACellRaises)
{
    Column({"1", "2", "3"});
    host.IsGrouped = true;
    host.GroupRows = {2};
    columns.ColumnSum(Col1, 1, 3);
    using P = std::pair<TGridExportState, int>;
    // Group row 2 gets no next-row notice, and the walk ends with a done notice for row −1.
    EXPECT_EQ(host.Progress,
              (std::vector<P>{{esExportStart, 1}, {esExportNextRow, 1}, {esExportNextRow, 3}, {esExportDone, -1}}));
    host.Progress.clear();
    host.At(1, 1) = "1.2.3";
    ExpectGridError([&] { columns.ColumnMax(Col1, 1, 3); });
    // The error on row 1 stops the walk, yet the done notice still follows.
    EXPECT_EQ(host.Progress, (std::vector<P>{{esExportStart, 1}, {esExportNextRow, 1}, {esExportDone, -1}}));
}

TEST_F(CalcTest, CustomCalculationIsTheHandlersResult)
{
    Column({"1", "2", "3"});
    // Without a handler the custom result is 0.
    EXPECT_EQ(columns.ColumnCustomCalc(Col1, -1, -1), 0);
    host.OnColumnCalc = [](int ACol, int FromRow, int ToRow, double& Res) {
        EXPECT_EQ(Res, 0);
        Res = ACol * 100 + FromRow * 10 + ToRow;
    };
    // The handler receives the range resolved to data rows 1 to 3, which gives 1·100 + 1·10 + 3 =
    // 113.
    EXPECT_EQ(columns.ColumnCustomCalc(Col1, -1, -1), 113);
    EXPECT_EQ(columns.ColumnCustomCalc(Col1, 2, 2), 122);
}

TEST_F(CalcTest, RowAggregatesPassOverMergedCellsAndWords)
{
    host.Fill(6, {"", ""});
    host.RealRows[1] = {"x", "1", "5", "7", "word", "3"};
    host.Blocks[{2, 1}] = {1, 0};
    TRowCalcs& rows = calc.Rows;
    const TShownRow Row1(1);
    const TRealCol Col3(3);
    const TRealCol Col5(5);
    // The sum 9 is 1+5+3. The word reads as 0 and column 3's 7 is left out because of the block,
    // yet the average divides by all five columns.
    EXPECT_DOUBLE_EQ(rows.RowSum(Row1, Col1, Col5), 9);
    EXPECT_DOUBLE_EQ(rows.RowAvg(Row1, Col1, Col5), 9.0 / 5);
    EXPECT_DOUBLE_EQ(rows.RowMin(Row1, Col1, Col5), 0);  // the word reads as 0
    EXPECT_DOUBLE_EQ(rows.RowMax(Row1, Col1, Col5), 5);
    EXPECT_DOUBLE_EQ(rows.RowMin(Row1, Col1, Col3), 1);
    for (const auto func : {&TRowCalcs::RowSum, &TRowCalcs::RowAvg, &TRowCalcs::RowMin, &TRowCalcs::RowMax})
        EXPECT_EQ(std::invoke(func, rows, Row1, Col5, Col1), 0);
    host.RealRows[1][1] = "1.2.3";
    ExpectGridError([&] { rows.RowMin(Row1, Col1, Col5); });
    // The sum passes over the unreadable text and gives 5+3 = 8, while min raises on it.
    EXPECT_DOUBLE_EQ(rows.RowSum(Row1, Col1, Col5), 8);
}

TEST_F(CalcTest, AutoNumberingBothWays)
{
    const struct {
        int start, offset;
        TSortDirection direction;
        std::vector<std::string> expected;
    } cases[] = {
        {0, 0, sdDescending, {"5", "4", "3", "2", "1"}},
        {2, 0, sdAscending, {"", "", "3", "4", "5"}},
        {0, 10, sdAscending, {"11", "12", "13", "14", "15"}},
        {-3, 0, sdAscending, {"1", "2", "3", "4", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        Column({"", "", "", "", ""});
        calc.Numbering.SetStart(c.start);
        calc.Numbering.SetOffset(c.offset);
        calc.Numbering.SetDirection(c.direction);
        // With start 2 the first two data rows stay empty and the numbering goes on at 3. An
        // offset of 10 shifts every number, and a negative start numbers from the first row.
        calc.Numbering.AutoNumberCol(Col1);
        EXPECT_EQ(ColumnTexts(1), c.expected);
        // The header row is never numbered.
        EXPECT_EQ(host.At(1, 0), "head");
    }
    // The floating footer's row is no data row.
    Column({"", "", "", "total"});
    host.FooterVisible = true;
    calc.Numbering.SetDirection(sdAscending);
    calc.Numbering.AutoNumberCol(Col1);
    // With the floating footer shown, the last row keeps "total" and only three rows are numbered.
    EXPECT_EQ(ColumnTexts(1), (std::vector<std::string>{"1", "2", "3", "total"}));

    host.Fill(6, {"", ""});
    host.RightCols = 1;
    calc.Numbering.SetStart(0);
    calc.Numbering.SetOffset(0);
    calc.Numbering.SetDirection(sdDescending);
    calc.Numbering.AutoNumberRow(TShownRow(1));
    // Columns 0 and 5 stay empty, and the four columns between them get 4 down to 1.
    EXPECT_EQ(host.RealRows[1], (std::vector<std::string>{"", "4", "3", "2", "1", ""}));
    // The numbers run over the columns as they show: a hidden column keeps its text.
    host.Fill(6, {"", ""});
    host.HideCol(2);
    calc.Numbering.AutoNumberRow(TShownRow(1));
    // Hidden column 2 keeps its empty text, and the shown columns 1, 3 and 4 get 3, 2 and 1.
    EXPECT_EQ(host.RealRows[1], (std::vector<std::string>{"", "3", "", "2", "1", ""}));
}

class FooterCalcTest : public CalcTest {
protected:
    // Eight data rows under a header; the ninth shown row is the footer.
    void SetUp() override
    {
        CalcTest::SetUp();
        // The ninth data row, "keep", becomes the footer once Footers is 1.
        Column({"2", "4", "4", "4", "5", "5", "7", "9", "keep"});
        host.FooterVisible = true;
        host.LastRowStyle = true;
        host.Enabled = true;
        host.Footers = 1;
    }
    std::string Footer(TColumnCalcType AType)
    {
        host.CalcTypes = {{1, AType}};
        // Resetting the footer cell before each run shows which types leave it untouched.
        host.At(1, host.RowCount() - 1) = "keep";
        calc.Footer.CalcFooters();
        return host.At(1, host.RowCount() - 1);
    }
};

TEST_F(FooterCalcTest, EachCalculationTypeFillsTheFooterCell)
{
    const struct {
        TColumnCalcType type;
        const char* expected;
    } cases[] = {{acNONE, "keep"},   {acSUM, "40.00"},    {acAVG, "5.00"},      {acCOUNT, "8"},
                 {acMIN, "2.00"},    {acMAX, "9.00"},     {acSPREAD, "keep"},   {acCUSTOM, ""},
                 {acDISTINCT, "5.00"}, {acSTDDEV, "2.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(Footer(c.type), c.expected);
    }
    host.OnFooterCalc = [](int ACol, int ARow, std::string& Value) {
        EXPECT_EQ(Value, "");
        Value = std::to_string(ACol) + "@" + std::to_string(ARow);
    };
    // The handler gets column 1 and row 9, the footer's row.
    EXPECT_EQ(Footer(acCUSTOM), "1@9");
    host.At(1, 1) = "1.2.3";
    // When the data raises an error, the footer gets an empty text instead of a result.
    EXPECT_EQ(Footer(acMIN), "");
}

TEST_F(FooterCalcTest, NothingIsCalculatedUnlessTheFooterShowsTheLastRowWithCalculationOn)
{
    const std::vector<std::function<void()>> switches = {[&] { host.FooterVisible = false; },
                                                         [&] { host.LastRowStyle = false; },
                                                         [&] { host.Enabled = false; }};
    for (const auto& off : switches) {
        // Calling SetUp again restores every switch and refills the column before the next switch
        // is turned off.
        SetUp();
        off();
        EXPECT_EQ(Footer(acSUM), "keep");
    }
    // A grid of the footer row alone: no data, nothing written into a header.
    SetUp();
    Column({});
    // Only the header is left and it is fixed, so COUNT must not write into it.
    host.Fixed.Y = 1;
    host.CalcTypes = {{1, acCOUNT}};
    calc.Footer.CalcFooters();
    EXPECT_EQ(host.At(1, 0), "head");
}

TEST_F(FooterCalcTest, HiddenRowsCountAsTheSettingSaysAndTheFooterNeverAddsItself)
{
    host.HideRow(4);
    host.CalcTypes = {{1, acSUM}, {2, acCOUNT}};
    host.At(1, host.RowCount() - 1) = "100";
    for (int Pass = 0; Pass < 2; ++Pass) {
        calc.Footer.CalcFooters();
        // Hidden row 4 still counts, and neither the footer's own "100" nor an earlier result is
        // ever added: the second pass gives the same 40.00 and 8.
        EXPECT_EQ(host.At(1, host.RowCount() - 1), "40.00");
        EXPECT_EQ(host.At(2, host.RowCount() - 1), "8");
    }
    host.CountHidden = false;
    calc.Footer.CalcFooters();
    // Without hidden rows, real row 4's value 4 drops out: 36, over 7 rows.
    EXPECT_EQ(host.At(1, host.RowCount() - 1), "36.00");
    EXPECT_EQ(host.At(2, host.RowCount() - 1), "7");
    host.CountHidden = true;
    host.CalcTypes = {{1, acCUSTOM}};
    host.OnFooterCalc = [](int, int ARow, std::string& Value) { Value = std::to_string(ARow); };
    calc.Footer.CalcFooter(TRealCol(1));
    // The handler gets 9, the footer's real row, although with row 4 hidden it shows as row 8.
    EXPECT_EQ(host.At(1, host.RowCount() - 1), "9");
}

TEST_F(FooterCalcTest, UpdateBlockGathersRequestsIntoOneCalculationAtItsEnd)
{
    calc.Footer.BeginUpdate();
    calc.Footer.BeginUpdate();
    calc.Footer.CalcFooter(TRealCol(2));
    calc.Footer.CalcFooters();
    calc.Footer.CalcFooters();
    calc.Footer.EndUpdate();
    // The blocks are nested, so only the outer EndUpdate runs the gathered requests.
    EXPECT_TRUE(host.FooterCalcs.empty());
    calc.Footer.EndUpdate();
    // One request for all columns (−1) takes the place of the single request for column 2.
    EXPECT_EQ(host.FooterCalcs, std::vector<int>{-1});

    host.FooterCalcs.clear();
    calc.Footer.BeginUpdate();
    for (const int Col : {2, 1, 2})
        calc.Footer.CalcFooter(TRealCol(Col));
    calc.Footer.EndUpdate();
    // Repeated column requests run once each, in column order.
    EXPECT_EQ(host.FooterCalcs, (std::vector<int>{1, 2}));

    host.FooterCalcs.clear();
    calc.Footer.BeginUpdate();
    calc.Footer.BeginUpdate();
    calc.Footer.CalcFooter(TRealCol(3));
    calc.Footer.ResetUpdate();
    // ResetUpdate runs the pending request at once, even though two blocks were open.
    EXPECT_EQ(host.FooterCalcs, std::vector<int>{3});

    host.FooterCalcs.clear();
    calc.Footer.EndUpdate();  // unbalanced: no block to end
    calc.Footer.CalcFooter(TRealCol(1));
    // With no block open, a request runs at once.
    EXPECT_EQ(host.FooterCalcs, std::vector<int>{1});
}

}  // namespace
}  // namespace skelda::grid::testing
