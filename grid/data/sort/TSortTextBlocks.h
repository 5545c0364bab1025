#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace skelda::grid {

// The texts of a column's sort keys, copied end to end into blocks that never move: each is read
// back where it was put. A million texts cost a few dozen blocks and each byte is written once,
// where one growing string copies all texts before at every doubling and holds both copies at the
// peak. Blocks grow from a page to a megabyte, so the few rows of a small grid take a page.
class TSortTextBlocks {
public:
    // A copy of AText, valid until Clear.
    std::string_view Add(std::string_view AText);
    // Every text added is ASCII.
    bool AllAscii() const;
    // Every block goes.
    void Clear();

private:
    struct TBlock {
        std::unique_ptr<char[]> Bytes;
        std::size_t Size = 0;
        std::size_t Used = 0;
    };
    void AddBlock(std::size_t AAtLeast);

    std::vector<TBlock> FBlocks;
};

}  // namespace skelda::grid
