/*
 * Copies texts end to end into a list of owned blocks and hands back views into them. A block is
 * never moved or resized once made, so every view handed out stays valid while later texts go into
 * fresh blocks, until Clear frees them all.
 */
#include "grid/data/sort/TSortTextBlocks.h"

#include "platform/core/Utf8.h"

#include <algorithm>
#include <cstring>

namespace skelda::grid {

namespace {

constexpr std::size_t FirstBlockBytes = 4096;
constexpr std::size_t MostBlockBytes = std::size_t{1} << 20;

}  // namespace

std::string_view TSortTextBlocks::Add(std::string_view AText)
{
    if (AText.empty())
        return {};
    // A text that does not fit in the free tail of the last block opens a new block, and that tail
    // is never written again.
    if (FBlocks.empty() || FBlocks.back().Size - FBlocks.back().Used < AText.size())
        AddBlock(AText.size());
    TBlock& Last = FBlocks.back();
    char* At = Last.Bytes.get() + Last.Used;
    std::memcpy(At, AText.data(), AText.size());
    Last.Used += AText.size();
    return {At, AText.size()};
}

void TSortTextBlocks::AddBlock(std::size_t AAtLeast)
{
    // Sizes double from 4096 bytes up to 1 MiB. A longer text gets a block of its own size: a 3
    // MiB text takes a 3 MiB block, and the block after it is 1 MiB again.
    const std::size_t Grown = FBlocks.empty() ? FirstBlockBytes : std::min(2 * FBlocks.back().Size, MostBlockBytes);
    const std::size_t Size = std::max(Grown, AAtLeast);
    // Bytes are read only where a text was copied: the block is not cleared first.
    FBlocks.push_back({std::make_unique_for_overwrite<char[]>(Size), Size, 0});
}

bool TSortTextBlocks::AllAscii() const
{
    return std::all_of(FBlocks.begin(), FBlocks.end(), [](const TBlock& Block) {
        return plat::IsAscii(std::string_view(Block.Bytes.get(), Block.Used));
    });
}

// Swapping with an empty vector frees the vector's own storage as well as each block, which clear
// alone does not promise.
void TSortTextBlocks::Clear() { std::vector<TBlock>().swap(FBlocks); }

}  // namespace skelda::grid
