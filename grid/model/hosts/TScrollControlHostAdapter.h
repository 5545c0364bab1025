#pragma once

// How the grid answers the metro scroll bars (TScrollControlHost, grid/controls/) beyond the
// answers several parts share (TGridAnswers.h).

#include "grid/controls/TScrollControlHost.h"
#include "grid/model/hosts/TGridAnswers.h"

namespace skelda::grid {

class TScrollControlHostAdapter final : public TGridAnswers<TScrollControlHost> {
public:
    using TGridAnswers::TGridAnswers;

    int LineCount(bool AVertical) const override { return AVertical ? FGrid.GetRowCount() : FGrid.GetColCount(); }
    int FixedLines(bool AVertical) const override { return AVertical ? FGrid.GetFixedRows() : FGrid.GetFixedCols(); }
    int FooterLines(bool) const override { return FGrid.GetFixedFooters(); }
    int FirstLine(bool AVertical) const override { return AVertical ? FGrid.GetTopRow() : FGrid.GetLeftCol(); }
    void SetFirstLine(bool AVertical, int ALine) override
    {
        if (AVertical)
            FGrid.SetTopRow(ALine);
        else
            FGrid.SetLeftCol(ALine);
    }
    int VisibleLines(bool AVertical) const override
    {
        return AVertical ? FGrid.GetVisibleRowCount() : FGrid.GetVisibleColCount();
    }
    int LineSizePx(bool AVertical, int ALine) const override
    {
        return AVertical ? FGrid.GetRowHeights(ALine) : FGrid.GetColWidths(ALine);
    }
};

}  // namespace skelda::grid
