#pragma once

// How the grid answers the exchange with office programs (TOfficeHost, grid/data/office/) beyond
// the answers several parts share (TGridAnswers.h).

#include "grid/data/office/TOfficeHost.h"
#include "grid/model/hosts/TGridAnswers.h"

#include <string>

namespace skelda::grid {

class TOfficeHostAdapter final : public TGridAnswers<TOfficeHost> {
public:
    using TGridAnswers::TGridAnswers;

    IOfficeServers& OfficeServers() override;
    void SetFixedCols(int Value) override { FGrid.SetFixedCols(Value); }
    std::string WindowText() const override { return FGrid.GetText(); }
    void CellsChanged(const plat::TRect& R) override { FGrid.CellsChanged(R); }
};

}  // namespace skelda::grid
