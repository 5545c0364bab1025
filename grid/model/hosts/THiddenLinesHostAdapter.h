#pragma once

// How the grid answers the hidden rows and columns (THiddenLinesHost, grid/model/hidden/) beyond
// the answers several parts share (TGridAnswers.h).

#include "grid/model/hidden/THiddenLinesHost.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/support/TGridItem.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace skelda::grid {

class THiddenLinesHostAdapter final : public TGridAnswers<THiddenLinesHost> {
public:
    using TGridAnswers::TGridAnswers;

    bool FixedColAlways() const override { return FState.FixedColAlways; }
    bool RowSelected(int ADisplRow) const override { return FGrid.FSelection->ShownRowFlagged(ADisplRow); }
    std::vector<std::unique_ptr<TGridItem>> TakeRowsOut(std::span<const int> ASortedDisplRows) override
    {
        return FGrid.TakeRowsOut(ASortedDisplRows);
    }
    void PutRowsBack(std::span<const int> AFinalDisplRows, std::vector<std::unique_ptr<TGridItem>> AItems) override
    {
        FGrid.PutRowsBack(AFinalDisplRows, std::move(AItems));
    }
};

}  // namespace skelda::grid
