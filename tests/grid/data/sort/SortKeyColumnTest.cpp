/*
 * Reads one column of texts into two TSortKeyColumn objects under each case's sort style and
 * rules, and asks only one of them to rank its keys. Where ranking must succeed, ranked
 * comparisons must match plain key comparisons for every pair of slots, ascending and descending.
 * The check runs once as read and again after the same pivot copies and exchanges are applied to
 * both columns. For cases expected not to rank, it only checks that Rank() and Ranked() report
 * false.
 */
#include "grid/data/sort/TSortKeyColumn.h"

#include "FakeSortGrid.h"
#include "grid/data/sort/TSortCellReader.h"
#include "platform/system/LocaleText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// A column's texts read into two key columns, one of them ranked where it may be: every pair of
// slots, the pivot's copy among them and after exchanges, compares alike in both directions.
TEST(SortKeyColumn, RanksCompareAsTheKeysTheyStandFor)
{
    TPinnedSortSettings Pinned;
    // Holds equal values spelled differently ("10", "10.00"), signed zeros, a repeated "9", and
    // exponents beyond the range of a double.
    const std::vector<std::string> Numbers = {"10", "9", "-1.5", "1e3", "10.00", "0", "-0", "9", "1e400", "-1e400"};
    const std::vector<std::string> NumbersAndBlanks = {"",    "10",  "9", "-1.5",  "",
                                                       "$12", "abc", "0", "10.00", "1,234.5"};
    const std::vector<std::string> MixedCase = {"apple", "Apple", "APPLE", "banana", "Banana", "a", "A", "apples",
                                                "label12", "label120", "Zebra", "zebra", "abcdefghij", "ABCDEFGHIJ"};
    const std::vector<std::string> TextsAndBlanks = {"", "b", "", "a", "B", "A", "", "ab"};
    // A character beyond U+FFFF orders before U+E000 .. U+FFFF (its surrogates do), not as its
    // bytes; long texts alike in their first eight bytes.
    const std::vector<std::string> BeyondAscii = {"\xF0\x9F\x98\x80",        "\xEF\xBC\xA1", "\xC3\xA4pfel",
                                                  "abcdefg\xF0\x9F\x98\x80", "abcdefg\xEF\xBC\xA1",
                                                  "abcdefgh",                "z",            "\xEE\x80\x80"};
    // Stray bytes order as bytes against characters ordered as UTF-16: no total order.
    const std::vector<std::string> IllFormed = {"\xF0\x90\x80\x80", "\xEE\x80\x80", "\xEF\x41", "a"};
    const std::vector<std::string> Html = {"<b>bold</b>", "<b></b>", "plain", "", "<i>apple</i>", "apple"};
    const std::vector<std::string> NumbersAndTexts = {"10", "apple", "9", "Banana", "", "2"};
    const std::vector<std::string> Dates = {"31/12/2020", "1/1/2021", "31/12/2020", "15/6/2019"};
    // More distinct keys than a table of them ranks: texts alike in their first eight bytes and
    // apart, beyond ASCII, repeated and blank, and numbers likewise, in no order.
    std::vector<std::string> ManyTexts;
    std::vector<std::string> ManyNumbers;
    // Worked example: 7919 shares no factor with 400, so Mixed takes each value 0 .. 399 once. For
    // I = 1, Mixed = 319, which neither 5 nor 7 divides. Its text is then 'a' + 319 % 26 = 'h'
    // followed by 319 / 3 = 106, giving "h106". Its number is 319 - 100 = 219, with no ".5"
    // because 319 % 3 = 1.
    for (int I = 0; I < 400; ++I) {
        const int Mixed = I * 7919 % 400;
        // Blanks take priority; otherwise every ninth entry repeats the one before it, and that
        // can be a blank (I = 44 repeats the blank at 43).
        if (I % 11 == 10) {
            ManyTexts.emplace_back();
            ManyNumbers.emplace_back();
        } else if (I % 9 == 8) {
            ManyTexts.push_back(ManyTexts.back());
            ManyNumbers.push_back(ManyNumbers.back());
        } else {
            ManyTexts.push_back(Mixed % 5 == 0   ? "common prefix " + std::to_string(Mixed)
                                : Mixed % 7 == 0 ? "\xC3\xA4" + std::to_string(Mixed)
                                                 : std::string(1, static_cast<char>('a' + Mixed % 26)) +
                                                       std::to_string(Mixed / 3));
            // Numbers run from -100 to 249, with ".5" added where Mixed is a multiple of three.
            ManyNumbers.push_back(std::to_string(Mixed % 350 - 100) + (Mixed % 3 == 0 ? ".5" : ""));
        }
    }
    struct TCase {
        const char* Name;
        const std::vector<std::string>* Texts;
        TSortStyle Style;
        bool IgnoreCase;
        bool IgnoreBlanks;
        bool BlanksLast;
        bool Ranked;
    };
    // Ranked is what Rank() must return. The four cases expecting false are ill-formed text, mixed
    // numbers and texts, the locale style and dates.
    const TCase Cases[] = {
        {"numbers, automatic", &Numbers, ssAutomatic, false, false, false, true},
        {"numbers, numeric", &Numbers, ssNumeric, false, false, false, true},
        {"numbers, alpha-numeric", &Numbers, ssAlphaNumeric, false, false, false, true},
        {"numbers and blanks, numeric", &NumbersAndBlanks, ssNumeric, false, false, false, true},
        {"numbers and blanks, numeric, blanks first", &NumbersAndBlanks, ssNumeric, false, true, false, true},
        {"numbers and blanks, financial, blanks last", &NumbersAndBlanks, ssFinancial, false, true, true, true},
        {"mixed case, automatic", &MixedCase, ssAutomatic, false, false, false, true},
        {"mixed case, automatic, case ignored", &MixedCase, ssAutomatic, true, false, false, true},
        {"mixed case, alphabetic", &MixedCase, ssAlphabetic, false, false, false, true},
        {"mixed case, without case", &MixedCase, ssAlphaNoCase, false, false, false, true},
        {"mixed case, alpha-numeric without case", &MixedCase, ssAlphaNumericNoCase, false, false, false, true},
        {"texts and blanks, automatic", &TextsAndBlanks, ssAutomatic, false, false, false, true},
        {"texts and blanks, blanks first, case ignored", &TextsAndBlanks, ssAutomatic, true, true, false, true},
        {"texts and blanks, blanks last", &TextsAndBlanks, ssAlphabetic, false, true, true, true},
        {"beyond ASCII", &BeyondAscii, ssAlphabetic, false, false, false, true},
        {"HTML, blanks last", &Html, ssHTML, false, true, true, true},
        {"ill-formed texts", &IllFormed, ssAlphabetic, false, false, false, false},
        {"numbers and texts, automatic", &NumbersAndTexts, ssAutomatic, false, false, false, false},
        {"numbers and texts, alpha-numeric", &NumbersAndTexts, ssAlphaNumeric, false, true, true, false},
        {"mixed case, by the locale", &MixedCase, ssAnsiAlphaCase, false, false, false, false},
        {"dates", &Dates, ssDate, false, false, false, false},
        {"many texts, alphabetic", &ManyTexts, ssAlphabetic, false, false, false, true},
        {"many texts, automatic, blanks last", &ManyTexts, ssAutomatic, false, true, true, true},
        {"many numbers, numeric, blanks first", &ManyNumbers, ssNumeric, false, true, false, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const int Count = static_cast<int>(Case.Texts->size());
        TFakeSortGrid G(1, Count + 1);
        G.SetColumn(0, *Case.Texts);
        const TSortCellReader Reader(G, false);
        const TSortColumnFormat Format{Case.Style, "$", ""};
        const TSortKeyColumn::TRules Rules{Case.Style, Case.IgnoreCase, Case.IgnoreBlanks, Case.BlanksLast};
        // Only the locale style gets a collator; every other case reads with a null one.
        std::optional<plat::TLocaleCollator> Collator;
        if (Case.Style == ssAnsiAlphaCase)
            Collator.emplace(true);
        TSortKeyColumn Keys;
        TSortKeyColumn Ranks;
        const TRealCol Col0{0};
        const TShownRow FirstRow{1};
        // Both columns read the same rows 1 .. Count of column 0 with identical settings, so any
        // difference in their comparisons comes from ranking.
        Keys.Read(Reader, Format, Rules, Col0, FirstRow, Count, Collator ? &*Collator : nullptr);
        Ranks.Read(Reader, Format, Rules, Col0, FirstRow, Count, Collator ? &*Collator : nullptr);
        // Rank's result and Ranked() must both match the case. An unranked case checks nothing
        // further.
        ASSERT_EQ(Ranks.Rank(), Case.Ranked);
        ASSERT_EQ(Ranks.Ranked(), Case.Ranked);
        if (!Case.Ranked)
            continue;
        const auto ExpectAlike = [&](const char* When) {
            SCOPED_TRACE(When);
            // Every ordered pair of slots 0 .. Count is compared, a slot with itself included, in
            // both directions.
            for (const bool Descending : {false, true})
                for (int A = 0; A <= Count; ++A)
                    for (int B = 0; B <= Count; ++B)
                        ASSERT_EQ(Ranks.CompareRanked(A, B, Descending), Keys.Compare(A, B, Descending))
                            << "slots " << A << ", " << B << (Descending ? ", descending" : "");
        };
        Keys.CopyToPivot(1);
        Ranks.CopyToPivot(1);
        ExpectAlike("as read");
        // Exchanges slots 0 and Count - 1, and slot 1 with slot Count / 2. A new pivot copy is
        // then taken from slot 0, so the ranks must move with their slots.
        for (const auto& [A, B] : {std::pair{0, Count - 1}, std::pair{1, Count / 2}}) {
            Keys.Exchange(A, B);
            Ranks.Exchange(A, B);
        }
        Keys.CopyToPivot(0);
        Ranks.CopyToPivot(0);
        ExpectAlike("after exchanges");
    }
}

}  // namespace
}  // namespace skelda::grid::testing
