#pragma once

#include "grid/support/GridLines.h"

namespace skelda::grid {

class TTextFormatHost;

// The progress of a walk over the shown rows from AFirst to ALast, told through OnFileProgress as a
// whole percentage 0 .. 100 (rounded half to even) each time it changes; the first row reached
// always tells. A row outside the walk counts as its nearer end.
class TProgressNotice {
public:
    TProgressNotice(TTextFormatHost& AHost, TShownRow AFirst, TShownRow ALast)
        : FHost(AHost), FFirst(AFirst), FLast(ALast)
    {
    }

    void Reached(TShownRow ARow);

private:
    TTextFormatHost& FHost;
    TShownRow FFirst;
    TShownRow FLast;
    int FTold = -1;
};

}  // namespace skelda::grid
