// Column letters both ways and the used range as the spreadsheet writes it.

#include "grid/data/office/OfficeAddresses.h"

#include <gtest/gtest.h>

#include <string>

namespace skelda::grid {
namespace {

TEST(OfficeAddresses, ColumnLettersGoBothWays)
{
    const std::pair<std::int64_t, const char*> Cases[] = {
        {1, "A"}, {26, "Z"}, {27, "AA"}, {30, "AD"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (const auto& [Number, Letters] : Cases) {
        SCOPED_TRACE(Letters);
        EXPECT_EQ(ColumnLetters(Number), Letters);
        EXPECT_EQ(ColumnNumber(Letters), Number);
    }
    EXPECT_EQ(ColumnNumber("ad"), 30);
    for (std::int64_t Number = 1; Number <= 20000; ++Number)
        ASSERT_EQ(ColumnNumber(ColumnLetters(Number)), Number);
}

TEST(OfficeAddresses, ColumnLettersRefuseWhatIsNoColumn)
{
    EXPECT_EQ(ColumnNumber(""), -1);
    EXPECT_EQ(ColumnNumber("A1"), -1);
    EXPECT_EQ(ColumnNumber("$A"), -1);
    EXPECT_EQ(ColumnLetters(0), "");
    EXPECT_EQ(ColumnLetters(-5), "");
    // However long, the number saturates instead of wrapping round to a small column.
    EXPECT_EQ(ColumnNumber(std::string(40, 'Z')), MaxAddressNumber);
}

TEST(OfficeAddresses, UsedRangesReadAsTheSpreadsheetWritesThem)
{
    struct TCase {
        const char* Address;
        TUsedRange Expected;
    };
    const TCase Cases[] = {
        {"$B$3:$E$7", {2, 3, 5, 7, false}},
        {"$A$1", {1, 1, 1, 1, true}},
        {"$AD$12", {30, 12, 30, 12, true}},
        {"$3:$7", {1, 3, 256, 7, false}},
        {"$AAA$1:$AAB$2", {703, 1, 704, 2, false}},
        // The corners ordered, whichever way round the text gave them.
        {"$E$7:$B$3", {2, 3, 5, 7, false}},
        // A single address without a "$" inside is the first cell.
        {"B2", {1, 1, 1, 1, true}},
        // Parts that do not read are missing.
        {"$B$x:$E$7", {2, -1, 5, 7, false}},
        {"$1$3:$E$7", {-1, 3, 5, 7, false}},
        {"$B$3:E7", {2, 3, -1, -1, false}},
        {"$x:$7", {1, -1, 256, 7, false}},
        {"", {1, 1, 1, 1, true}},
        {":", {1, -1, 256, -1, false}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Address);
        EXPECT_EQ(ParseUsedRange(Case.Address), Case.Expected);
    }
    EXPECT_FALSE(ParseUsedRange("$B$x:$E$7").Complete());
    EXPECT_FALSE(ParseUsedRange("$A$0").Complete());
    EXPECT_TRUE(ParseUsedRange("$3:$7").Complete());
    EXPECT_EQ(ParseUsedRange("$A$1:$B$99999999999999999999999").LastRow, MaxAddressNumber);
}

TEST(OfficeAddresses, RangeAddressesAreRelative)
{
    EXPECT_EQ(RangeAddress(1, 1, 4, 10), "A1:D10");
    EXPECT_EQ(RangeAddress(1, 3, 256, 7), "A3:IV7");
    EXPECT_EQ(RangeAddress(1, 5, 30, 9), "A5:AD9");
}

}  // namespace
}  // namespace skelda::grid
