#pragma once

#include "grid/data/office/TOfficeHost.h"

namespace skelda::grid {

// The hourglass on the screen while an office program works; the cursor shown before comes
// back when the work ends, however it ends.
class TBusyCursor {
public:
    explicit TBusyCursor(TOfficeHost& AHost) : FHost(AHost), FPrevious(AHost.ScreenCursor())
    {
        FHost.SetScreenCursor(plat::crHourGlass);
    }
    ~TBusyCursor() { FHost.SetScreenCursor(FPrevious); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    TOfficeHost& FHost;
    plat::TCursor FPrevious;
};

}  // namespace skelda::grid
