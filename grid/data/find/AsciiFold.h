#pragma once

#include <array>

namespace skelda::grid {

// ASCII letters upper-cased by a table, every other byte kept: finding and highlighting compare
// every cell of a grid this way, where the locale's call per character would cost the most.
inline constexpr std::array<unsigned char, 256> AsciiUpperTable = [] {
    std::array<unsigned char, 256> Table{};
    for (int C = 0; C < 256; ++C)
        Table[C] = static_cast<unsigned char>(C >= 'a' && C <= 'z' ? C - 'a' + 'A' : C);
    return Table;
}();

inline unsigned char FoldAscii(char C)
{
    return AsciiUpperTable[static_cast<unsigned char>(C)];
}

}  // namespace skelda::grid
