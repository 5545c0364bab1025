#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace skelda::bench {

// The median of a step's times over a benchmark's iterations.
inline double Median(std::vector<double> AValues)
{
    std::sort(AValues.begin(), AValues.end());
    return AValues.empty() ? 0 : AValues[AValues.size() / 2];
}

// A step's milliseconds in the order of the iterations, for a line of figures: "812, 640, 655 ms".
// The first iteration meets memory the process takes afresh from the system, the later ones
// memory the earlier ones gave back to the allocator, so the spread is shown, not hidden.
inline std::string InTurn(const std::vector<double>& ATimesMs)
{
    std::string Line;
    char Buffer[32];
    for (const double Ms : ATimesMs) {
        std::snprintf(Buffer, sizeof Buffer, "%s%.0f", Line.empty() ? "" : ", ", Ms);
        Line += Buffer;
    }
    return Line + " ms";
}

}  // namespace skelda::bench
