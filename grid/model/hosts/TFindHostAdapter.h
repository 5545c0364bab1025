#pragma once

// How the grid answers finding (TFindHost, grid/data/find/) beyond the answers several parts share
// (TGridAnswers.h).

#include "grid/data/find/TFindHost.h"
#include "grid/model/hosts/TGridAnswers.h"

#include <string>

namespace skelda::grid {

class TFindHostAdapter final : public TGridAnswers<TFindHost> {
public:
    using TGridAnswers::TGridAnswers;

    std::string CellText(int ACol, int ARow) override { return FGrid.GetCellText(ACol, ARow); }
    bool HasDisplTextEvent() const override { return static_cast<bool>(FGrid.OnGetDisplText); }
    int NodeRowCovering(int ARealRow) override;
};

}  // namespace skelda::grid
