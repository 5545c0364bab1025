#include "grid/data/office/files/DocTableWidths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

// Lines of so many characters of 120 twips, made of one-letter words.
std::vector<TDocColumnText> LinesOf(const std::vector<int>& Chars)
{
    std::vector<TDocColumnText> columns;
    for (const int chars : Chars)
        columns.push_back({chars * 120, 0, 120});
    return columns;
}

// What a column of that longest line gets with room to spare: the width it needs.
int Need(int Chars) { return DocTableWidths(LinesOf({Chars}), 1'000'000).front(); }

TEST(DocTableWidths, ColumnsTakeWhatTheirTextsNeedWithinThePage)
{
    struct TCase {
        const char* Name;
        std::vector<int> Lines;
        int Page;
        // Columns from this one on share what is left; the ones before get what they need.
        std::size_t Sharing;
    };
    const std::vector<int> log{6, 10, 6, 3, 2, 2, 4, 200};
    const TCase Cases[] = {
        {"table that fits", {6, 10, 3}, 9000, 3},
        {"log with a long remark", log, 9000, 7},
        {"log on a landscape page", log, 13958, 7},
        {"two long columns", {2, 300, 100}, 9000, 1},
        {"twenty short columns", std::vector<int>(20, 2), 9000, 0},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::vector<int> Widths = DocTableWidths(LinesOf(Case.Lines), Case.Page);
        ASSERT_EQ(Widths.size(), Case.Lines.size());
        const int Total = std::accumulate(Widths.begin(), Widths.end(), 0);
        EXPECT_LE(Total, Case.Page);
        int Needed = 0;
        for (std::size_t I = 0; I < Case.Lines.size(); ++I) {
            Needed += Need(Case.Lines[I]);
            if (I < Case.Sharing) {
                EXPECT_EQ(Widths[I], Need(Case.Lines[I])) << "column " << I;
            }
        }
        if (Case.Sharing == Case.Lines.size()) {
            EXPECT_EQ(Total, Needed);
        } else {
            EXPECT_GE(Total, Case.Page - static_cast<int>(Case.Lines.size())) << "the page is used up";
        }
    }
    // Columns that cannot have what they need share in proportion to their texts.
    const std::vector<int> Shared = DocTableWidths(LinesOf({2, 300, 100}), 9000);
    EXPECT_NEAR(static_cast<double>(Shared[1] - DocCellMarginTwips) / (Shared[2] - DocCellMarginTwips), 3.0, 0.01);
    const std::vector<int> Even = DocTableWidths(LinesOf(std::vector<int>(20, 2)), 9000);
    EXPECT_EQ(Even.front(), Even.back());
}

// An even share of the page below a column's margins and its widest character would show none of
// its text: such a table takes narrow cell margins, and where even those leave too little, the
// page turns (TDocBody) or, past that too, the table grows past it, each column showing a
// character a line. A column that needs less (an empty one) keeps what it needs.
TEST(DocTableWidths, AColumnShowsItsWidestCharacterHoweverManyThereAre)
{
    // Columns of two digits of the default fonts, as a log of numbers has them.
    const int Digit = DefaultDocCharTwips("0");
    EXPECT_EQ(Digit, 141);
    struct TCase {
        int Columns;
        int Page;
        int Margins;
        bool Fits;
    };
    const TCase Cases[] = {
        {20, DefaultPageTextTwips, DocCellMarginTwips, true},
        {30, DefaultPageTextTwips, DocNarrowCellMarginTwips, true},
        {60, DefaultPageTextTwips, DocNarrowCellMarginTwips, false},
        {60, LandscapePageTextTwips, DocNarrowCellMarginTwips, true},
        {200, LandscapePageTextTwips, DocNarrowCellMarginTwips, false},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.Columns) + " columns on " + std::to_string(Case.Page));
        std::vector<TDocColumnText> Texts(static_cast<std::size_t>(Case.Columns),
                                          TDocColumnText{DefaultDocTextTwips("14"), DefaultDocTextTwips("14"), Digit});
        Texts.back() = {0, 0, 0};
        const TDocTableLayout Layout = DocTableLayout(Texts, Case.Page);
        EXPECT_EQ(Layout.CellMarginTwips, Case.Margins);
        EXPECT_EQ(DocTableLeastTwips(Texts, Case.Margins) <= Case.Page, Case.Fits);
        const std::vector<int>& Widths = Layout.Widths;
        for (std::size_t I = 0; I + 1 < Widths.size(); ++I)
            EXPECT_GE(Widths[I], Case.Margins + Digit) << "column " << I;
        EXPECT_LE(Widths.back(), 1 + Case.Margins);
        EXPECT_EQ(std::accumulate(Widths.begin(), Widths.end(), 0) <= Case.Page, Case.Fits);
    }
    EXPECT_EQ(DefaultDocCharTwips("W\t\xE6\x97\xA5i"), DefaultDocTextTwips("\xE6\x97\xA5"));
    EXPECT_EQ(DefaultDocCharTwips(""), 0);
}

// No column is narrower than its longest word or heading, up to an even share of the page; the
// table stays within the page.
TEST(DocTableWidths, WordsAndHeadingsKeepTheirWidthUpToAnEvenShare)
{
    constexpr int Page = 9000;
    constexpr int EvenShare = Page / 8;
    struct TCase {
        const char* Name;
        std::vector<TDocColumnText> Columns;
    };
    // Seven columns of a few words of up to 900 twips in lines of 2,400, as a contact log's.
    std::vector<TDocColumnText> log(7, TDocColumnText{2400, 900});
    std::vector<TDocColumnText> longText = log;
    longText.push_back({400'000, 1'000});
    std::vector<TDocColumnText> shortTexts(8, TDocColumnText{700, 500});
    // Headings of 1,000 over data of 400, beside a long remark.
    std::vector<TDocColumnText> headings(7, TDocColumnText{1'000, 1'000});
    headings.push_back({60'000, 800});
    std::vector<TDocColumnText> longWord = log;
    longWord.push_back({30'000, 30'000});
    const TCase Cases[] = {
        {"one long text among 8 columns", longText},
        {"all short", shortTexts},
        {"headings longer than data", headings},
        {"one long word", longWord},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::vector<int> Widths = DocTableWidths(Case.Columns, Page);
        ASSERT_EQ(Widths.size(), Case.Columns.size());
        EXPECT_LE(std::accumulate(Widths.begin(), Widths.end(), 0), Page);
        for (std::size_t I = 0; I < Widths.size(); ++I) {
            const int Word = Case.Columns[I].WordTwips + DocCellMarginTwips;
            const int Line = Case.Columns[I].LineTwips + DocCellMarginTwips;
            EXPECT_GE(Widths[I], std::min(Word, EvenShare)) << "column " << I;
            EXPECT_LE(Widths[I], Line) << "column " << I;
        }
    }
    // A table that fits keeps every line whole.
    const std::vector<int> Short = DocTableWidths(shortTexts, Page);
    EXPECT_EQ(Short, std::vector<int>(8, 700 + DocCellMarginTwips));
    // The long text takes what the words of the others leave.
    const std::vector<int> Long = DocTableWidths(longText, Page);
    EXPECT_EQ(std::vector<int>(Long.begin(), Long.end() - 1), std::vector<int>(7, 900 + DocCellMarginTwips));
    EXPECT_NEAR(Long.back(), Page - 7 * (900 + DocCellMarginTwips), 8);
}

// Widths as word processors set 10-point serif and 11-point sans-serif text.
TEST(DocTableWidths, TextIsMeasuredInTheDocumentsFont)
{
    struct TCase {
        const char* Text;
        TDocFont Font;
        int Twips;
    };
    const TCase Cases[] = {
        {"", {}, 0},
        {"WWW", {}, 567},              // 3 × 944/1000 em of 200 twips
        {"iii", {}, 167},              // 3 × 278/1000 em
        {"Mi", {22, false}, 252},      // (863 + 278)/1000 em of 220 twips
        {"a\tb", {}, 820},             // a tab reaches the stop at 720
        {"\xE6\x97\xA5", {}, 200},     // a CJK character takes a full em
        {"\xC3\x9C", {}, 145},         // other letters about a capital's width
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(DocTextTwips(Case.Text, Case.Font), Case.Twips) << Case.Text;
    // A document without styles: the wider of both faces, the sans-serif one for most texts,
    // the serif one for capitals it sets wide.
    EXPECT_EQ(DefaultDocTextTwips("Mi"), 252);
    EXPECT_EQ(DefaultDocTextTwips("IJ"), 145);  // (333 + 389)/1000 em of 200 twips
    // Spaces and tabs divide words.
    EXPECT_EQ(DefaultDocWordTwips("ok WWW\tMi"), DefaultDocTextTwips("WWW"));
    EXPECT_EQ(DefaultDocWordTwips(""), 0);
}

}  // namespace
}  // namespace skelda::grid
