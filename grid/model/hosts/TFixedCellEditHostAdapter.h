#pragma once

// How the grid answers the editors over fixed cells (TFixedCellEditHost, grid/editing/mouse/)
// beyond the answers several parts share (TGridAnswers.h).

#include "grid/editing/mouse/TFixedCellEditHost.h"
#include "grid/model/hosts/TGridAnswers.h"

#include <string>

namespace skelda::grid {

class TFixedCellEditHostAdapter final : public TGridAnswers<TFixedCellEditHost> {
public:
    using TGridAnswers::TGridAnswers;

    void ValidateFixedCell(int ACol, int ARow, std::string& Value, bool& Valid) override
    {
        if (FGrid.OnCellValidate)
            FGrid.OnCellValidate(&FGrid, ACol, ARow, Value, Valid);
    }
    void FixedCellEditingDone() override
    {
        if (FGrid.OnEditingDone)
            FGrid.OnEditingDone(&FGrid);
    }
    void WriteFixedCell(int ACol, int ARow, const std::string& Value) override { FGrid.SetCellText(ACol, ARow, Value); }
    // The fixed cell being edited becomes current although the selection check refuses fixed
    // cells: the grid forces it.
    void MakeCurrent(int ACol, int ARow) override
    {
        const plat::TControlRef<TVezEzuzorEvad> Alive(&FGrid);
        FGrid.SetForceSel(true);
        try {
            FGrid.FocusCell(FGrid.DisplColIndex(ACol), ARow, true);
        } catch (...) {
            if (Alive)
                FGrid.SetForceSel(false);
            throw;
        }
        if (Alive)
            FGrid.SetForceSel(false);
    }
};

}  // namespace skelda::grid
