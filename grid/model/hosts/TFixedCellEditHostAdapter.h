#pragma once

// How the grid answers the editors over fixed cells (TFixedCellEditHost, grid/editing/mouse/).

#include "grid/editing/mouse/TFixedCellEditHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <string>

namespace skelda::grid {

class TFixedCellEditHostAdapter final : public TFixedCellEditHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    void ValidateFixedCell(TStoredCell ACell, std::string& Value, bool& Valid) override;
    void FixedCellEditingDone() override;
    void WriteFixedCell(TStoredCell ACell, const std::string& Value) override;
    void MakeCurrent(TStoredCell ACell) override;
};

}  // namespace skelda::grid
