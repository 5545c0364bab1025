#pragma once

// How the grid answers the header drag button (THeaderDragButtonHost, grid/controls/) beyond the
// answers several parts share (TGridAnswers.h).

#include "grid/controls/THeaderDragButtonHost.h"
#include "grid/model/hosts/TGridAnswers.h"

namespace skelda::grid {

class THeaderDragButtonHostAdapter final : public TGridAnswers<THeaderDragButtonHost> {
public:
    using TGridAnswers::TGridAnswers;

    void PaintFixedCellBackground(plat::TCanvas& Canvas, const plat::TRect& Rect) override
    {
        FGrid.PaintCellExt(Canvas, 0, 0, Rect, plat::TGridDrawState{plat::gdFixed});
    }
};

}  // namespace skelda::grid
