/*
 * Serves the hiding and showing of rows and columns. The fixed-line flags come from FState, while
 * widths, the column count, the editor, repaints and the selection rectangle go to FGrid, and row
 * selection is read from FGrid.FSelection by shown row. Rows are taken out into a TParkedRows that
 * the caller keeps. The caller later hands it back by value, and PutRowsBack moves it into the
 * grid. Both steps run inside FGrid.FireAlive and return its bool.
 */
#pragma once

// How the grid answers the hidden rows and columns (THiddenLinesHost, grid/model/hidden/).

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TDisjunctSelection.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hidden/THiddenLinesHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"
#include "grid/model/hidden/TParkedRows.h"

#include <memory>
#include <utility>
#include <vector>

namespace skelda::grid {

class THiddenLinesHostAdapter final : public THiddenLinesHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    bool FixedRowAlways() const override { return FState.FixedRowAlways; }
    bool FixedColAlways() const override { return FState.FixedColAlways; }
    // Widths are read and written at shown column indexes, not at real ones.
    int ColWidth(TShownCol ACol) const override { return FGrid.GetColWidths(ACol.Index()); }
    void SetColWidth(TShownCol ACol, int AWidthPx) override { FGrid.SetColWidths(ACol.Index(), AWidthPx); }
    void SetColCount(int ACount) override { FGrid.SetColCount(ACount); }
    void HideEditor() override { FGrid.HideEditor(); }
    void RepaintGrid() override { FGrid.Invalidate(); }
    void SetSelection(const plat::TGridRect& Value) override { FGrid.SetSelection(Value); }
    bool RowSelected(TShownRow ARow) const override { return FGrid.FSelection->ShownRowFlagged(ARow); }
    [[nodiscard]] bool TakeRowsOut(const std::vector<TShownRow>& ASortedRows,
                     TParkedRows& AParked) override
    {
        return FGrid.FireAlive([&] { AParked = FGrid.TakeRowsOut(ASortedRows); });
    }
    [[nodiscard]] bool PutRowsBack(const std::vector<TShownRow>& AFinalRows, TParkedRows AParked) override
    {
        return FGrid.FireAlive([&] { FGrid.PutRowsBack(AFinalRows, std::move(AParked)); });
    }
    void CellControlsUpdate() override { FGrid.CellControlsUpdate(); }
    // BeginUpdate and EndUpdate forward unchanged to the grid, so the caller must pair them.
    void BeginUpdate() override { FGrid.BeginUpdate(); }
    void EndUpdate() override { FGrid.EndUpdate(); }
};

}  // namespace skelda::grid
