#include "grid/data/sort/TSortTextBlocks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Texts of every length from none to past the largest block, added until blocks of every size
// were made: each copy still reads as its text once all were added, and the blocks tell whether
// any byte was not ASCII.
TEST(SortTextBlocks, EveryCopyReadsAsItsTextUntilCleared)
{
    std::vector<std::string> Texts;
    for (std::size_t Size = 0; Size < 3000; ++Size)
        Texts.push_back(std::string(Size, static_cast<char>('a' + Size % 26)));
    Texts.push_back(std::string((std::size_t{1} << 20) + 7, 'z'));
    Texts.push_back("tail");
    TSortTextBlocks Blocks;
    std::vector<std::string_view> Copies;
    for (const std::string& Text : Texts)
        Copies.push_back(Blocks.Add(Text));
    ASSERT_EQ(Copies.size(), Texts.size());
    for (std::size_t I = 0; I < Texts.size(); ++I)
        ASSERT_EQ(Copies[I], Texts[I]) << "text " << I;
    EXPECT_TRUE(Blocks.AllAscii());
    Blocks.Add("\xC3\xA4");
    EXPECT_FALSE(Blocks.AllAscii());
    Blocks.Clear();
    EXPECT_TRUE(Blocks.AllAscii());
    EXPECT_EQ(Blocks.Add("again"), "again");
}

}  // namespace
}  // namespace skelda::grid::testing
