#pragma once

#include <functional>

namespace skelda::grid {

// The progress of a file's walk over Total steps, told as a whole percentage 0 .. 100 (rounded
// half to even) each time it changes: the grid's OnFileProgress. A step outside the walk counts
// as its nearer end; a walk of no steps tells 100 at its first step.
class TFileProgress {
public:
    TFileProgress(std::function<void(short Percent)> ATell, int ATotal) : FTell(std::move(ATell)), FTotal(ATotal) {}

    void Reached(int ADone);

private:
    std::function<void(short Percent)> FTell;
    int FTotal;
    int FTold = -1;
};

}  // namespace skelda::grid
