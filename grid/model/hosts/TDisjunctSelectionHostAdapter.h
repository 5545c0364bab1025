/*
 * Passes the disjunct selection's requests on to the grid: shown rows and columns are unwrapped to
 * plain indices for the grid's setters and repaints, and the two row events run only when the
 * owner has assigned them.
 */
#pragma once

// How the grid answers the disjunct selection (TDisjunctSelectionHost, grid/model/).

#include "grid/model/TDisjunctSelectionHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/hosts/TGridLinesAnswers.h"
#include "grid/painting/TGridLookSettings.h"

namespace skelda::grid {

class TDisjunctSelectionHostAdapter final : public TDisjunctSelectionHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    void SetCurrentCol(TShownCol ACol) override { FGrid.SetCol(ACol.Index()); }
    void SetCurrentRow(TShownRow ARow) override { FGrid.SetRow(ARow.Index()); }
    void SetSelection(const plat::TGridRect& Value) override { FGrid.SetSelection(Value); }
    // There is a row indicator exactly when the look's RowIndicator setting is not empty.
    bool HasRowIndicator() const override { return !FGrid.FLook->RowIndicator().GetEmpty(); }
    void RepaintRow(TShownRow ARow) override { FGrid.RepaintRow(ARow.Index()); }
    void RepaintCol(TShownCol ACol) override { FGrid.RepaintCol(ACol.Index()); }
    void RepaintGrid() override { FGrid.Invalidate(); }
    void ForgetPicksOfHiddenRows() override { FGrid.FHidden->ForgetHiddenRowPicks(); }
    // With no handler assigned, the method returns true without making a call. Otherwise it
    // returns FireAlive's result for the call. Allow is passed by reference, so the handler can
    // refuse the selection.
    [[nodiscard]] bool RowDisjunctSelect(int ARow, bool Select, bool& Allow) override
    {
        return !FGrid.OnRowDisjunctSelect ||
               FGrid.FireAlive([&] { FGrid.OnRowDisjunctSelect(&FGrid, ARow, Select, Allow); });
    }
    [[nodiscard]] bool RowDisjunctSelected(int ARow) override
    {
        return !FGrid.OnRowDisjunctSelected || FGrid.FireAlive([&] { FGrid.OnRowDisjunctSelected(&FGrid, ARow); });
    }
};

}  // namespace skelda::grid
