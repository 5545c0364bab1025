#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace skelda::grid {

// Looks for bytes eight at a time: finding, highlighting and taking highlights out look at every
// byte of every cell of a grid for a "<" or a byte beyond ASCII, and a loop per byte, or the
// library's call per cell, cost more than the look itself.
class TByteScan {
public:
    // Whether Text holds a byte above 0x7F, or one of the bytes Wanted (none of them 0).
    template <unsigned char... Wanted>
    [[nodiscard]] static bool Holds(std::string_view Text, bool AboveAscii)
    {
        const char* P = Text.data();
        std::size_t Left = Text.size();
        for (; Left >= 8; P += 8, Left -= 8)
            if (WordHolds<Wanted...>(Load(P, 8), AboveAscii))
                return true;
        // The last bytes padded with zero bytes, which none of the wanted bytes is.
        return Left > 0 && WordHolds<Wanted...>(Load(P, Left), AboveAscii);
    }

private:
    static constexpr std::uint64_t Ones = 0x0101010101010101ull;
    static constexpr std::uint64_t Highs = 0x8080808080808080ull;

    static std::uint64_t Load(const char* P, std::size_t Count)
    {
        std::uint64_t Word = 0;
        std::memcpy(&Word, P, Count);
        return Word;
    }
    // Nonzero exactly when some byte of Word is zero.
    static std::uint64_t ZeroByte(std::uint64_t Word) { return (Word - Ones) & ~Word & Highs; }
    template <unsigned char... Wanted>
    [[nodiscard]] static bool WordHolds(std::uint64_t Word, bool AboveAscii)
    {
        return (AboveAscii && (Word & Highs) != 0) || ((ZeroByte(Word ^ (Ones * Wanted)) != 0) || ...);
    }
};

}  // namespace skelda::grid
