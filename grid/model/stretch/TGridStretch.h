#pragma once

#include "grid/model/stretch/TColumnStretch.h"
#include "grid/model/stretch/TGridZoom.h"
#include "grid/model/stretch/TLineSizeNotices.h"
#include "grid/model/stretch/TSizingVeto.h"

namespace skelda::grid {

// How one grid reacts to sizes: the stretch column, the notices of new widths, heights and
// counts, the owner's veto over sizing by the mouse, and the zoom step, all on the grid's host.
struct TGridStretch {
    explicit TGridStretch(TStretchHost& AHost)
        : Stretch(AHost), Notices(AHost, Stretch), Veto(AHost, Notices.Drag()), Zoom(AHost)
    {
    }

    TColumnStretch Stretch;
    TLineSizeNotices Notices;
    TSizingVeto Veto;
    TGridZoom Zoom;
};

}  // namespace skelda::grid
