#pragma once

// How the grid answers the binary cell stream (TCellStreamHost, grid/data/cellstream/) beyond the
// answers several parts share (TGridAnswers.h).

#include "grid/data/cellstream/TCellStreamHost.h"
#include "grid/model/hosts/TGridAnswers.h"

#include <memory>

namespace skelda::grid {

class TCellStreamHostAdapter final : public TGridAnswers<TCellStreamHost> {
public:
    using TGridAnswers::TGridAnswers;

    int RealColWidthPx(int ARealCol) const override { return FGrid.RealColWidthPx(ARealCol); }
    void SetRealColWidthPx(int ARealCol, int WidthPx) override { FGrid.SetRealColWidthPx(ARealCol, WidthPx); }
    void SetRowHeightPx(int ARow, int HeightPx) override { FGrid.SetRowHeights(ARow, HeightPx); }
    const TCellProperties* FindCellRecord(int ACol, int ARow) const override;
    TCellProperties& CellRecord(int ACol, int ARow) override { return FGrid.GetCellProperties(ACol, ARow); }
    const TCellGraphic* CellGraphic(int ACol, int ARow) const override { return FGrid.GetCellGraphic(ACol, ARow); }
    TCellGraphic& NewCellGraphic(int ACol, int ARow) override { return *FGrid.CreateCellGraphic(ACol, ARow); }
    void Clear() override { FGrid.Clear(); }
    void NodesChanged() override;

private:
    // The record a row that keeps only its level is seen as, until the next question.
    mutable std::unique_ptr<TCellProperties> FLevelRecord;
};

}  // namespace skelda::grid
