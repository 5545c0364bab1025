/*
 * Checks the sheet address helpers. Column numbers become letters, areas are read from A1-style
 * references into first row, first column, last row and last column, and areas are written back as
 * absolute addresses.
 */
#include "grid/data/office/files/SheetAddress.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

TEST(SheetAddress, NamesColumnsByLetters)
{
    // Letters count in base 26 with no zero digit: 27 is one full alphabet plus one, giving AA,
    // and 703 = 26 + 26·26 + 1, giving AAA.
    const std::pair<int, const char*> cases[] = {{1, "A"},    {26, "Z"},    {27, "AA"},    {30, "AD"},
                                                 {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (const auto& [col, letters] : cases)
        EXPECT_EQ(ColumnLetters(col), letters) << col;
}

TEST(SheetAddress, ReadsRelativeAndAbsoluteAreas)
{
    // Reversed corners give the same area. One cell gives a one-cell area. XFE and row 1048577
    // fall just past the last column and row.
    const std::pair<const char*, std::optional<TSheetArea>> cases[] = {
        {"A1:D10", TSheetArea{1, 1, 10, 4}},
        {"$B$3:$E$7", TSheetArea{3, 2, 7, 5}},
        {"$E$7:$B$3", TSheetArea{3, 2, 7, 5}},
        {"b3", TSheetArea{3, 2, 3, 2}},
        {"XFD1048576", TSheetArea{1048576, 16384, 1048576, 16384}},
        {"XFE1", std::nullopt},
        {"A1048577", std::nullopt},
        {"A0", std::nullopt},
        {"1:3", std::nullopt},
        {"A1:", std::nullopt},
        {"", std::nullopt},
        {"A1B", std::nullopt},
    };
    for (const auto& [text, area] : cases)
        EXPECT_EQ(ParseAreaRef(text), area) << text;
}

TEST(SheetAddress, WritesAbsoluteAddressesAsTheUsedRangeGivesThem)
{
    EXPECT_EQ(AbsoluteAddress({1, 1, 10, 4}), "$A$1:$D$10");
    // A one-cell area is written without a colon.
    EXPECT_EQ(AbsoluteAddress({3, 2, 3, 2}), "$B$3");
    EXPECT_EQ(AbsoluteAddress({}), "$A$1");
}

}  // namespace
}  // namespace skelda::grid
