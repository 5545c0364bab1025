#pragma once

#include <random>
#include <string>

namespace skelda::bench {

// Texts of lower-case letters for the benchmarks' grids, from a seeded generator so that every
// run times the same cells.
class TRandomTexts {
public:
    TRandomTexts(unsigned Seed, int MinLength, int MaxLength) : FRandom(Seed), FLength(MinLength, MaxLength) {}

    std::string Next()
    {
        std::string Text;
        for (int I = FLength(FRandom); I > 0; --I)
            Text += static_cast<char>('a' + FLetter(FRandom));
        return Text;
    }
    // 0 .. Below - 1, for a benchmark's own choice of what to put into a text.
    int Pick(int Below) { return std::uniform_int_distribution<int>(0, Below - 1)(FRandom); }

private:
    std::mt19937 FRandom;
    std::uniform_int_distribution<int> FLetter{0, 25};
    std::uniform_int_distribution<int> FLength;
};

}  // namespace skelda::bench
