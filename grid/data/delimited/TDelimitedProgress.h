#pragma once

namespace skelda::grid {

class TDelimitedHost;

// The progress of a walk over Total steps, told through OnFileProgress as a whole percentage
// 0 .. 100 (rounded half to even) each time it changes. A step outside the walk counts as its
// nearer end; a walk of no steps tells 100 at its first step.
class TDelimitedProgress {
public:
    TDelimitedProgress(TDelimitedHost& AHost, int ATotal) : FHost(AHost), FTotal(ATotal) {}

    void Reached(int ADone);

private:
    TDelimitedHost& FHost;
    int FTotal;
    int FTold = -1;
};

}  // namespace skelda::grid
