#pragma once

namespace skelda::grid {

class TTextFormatHost;

// The progress of a walk over the rows from AFirst to ALast, told through OnFileProgress as a
// whole percentage 0 .. 100 (rounded half to even) each time it changes; the first row reached
// always tells. A row outside the walk counts as its nearer end.
class TProgressNotice {
public:
    TProgressNotice(TTextFormatHost& AHost, int AFirst, int ALast) : FHost(AHost), FFirst(AFirst), FLast(ALast) {}

    void Reached(int ARow);

private:
    TTextFormatHost& FHost;
    int FFirst;
    int FLast;
    int FTold = -1;
};

}  // namespace skelda::grid
