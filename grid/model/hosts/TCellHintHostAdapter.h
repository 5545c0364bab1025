/*
 * Adapts the grid to the cell-hint host interface. Hint settings come from the grid state, and
 * cell text, comments and sizes from the grid. The last hint position and anchor hint are stored
 * in the grid's mouse state. The two AnchorHint overloads differ: the one with no parameters reads
 * the grid's setting, and the other fires the owner's OnAnchorHint.
 */
#pragma once

// How the grid answers a cell's hint (TCellHintHost, grid/editing/hints/) beyond the questions
// every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/hints/TCellHintHost.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TCellHintHostAdapter final : public TCellHintHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    bool AnchorHint() const override { return FGrid.GetAnchorHint(); }
    bool HintShowCells() const override { return FState.HintShowCells; }
    bool HintShowLargeText() const override { return FState.HintShowLargeText; }
    bool HTMLHint() const override { return FState.HTMLHint; }
    bool UseInternalHintClass() const override { return FState.UseInternalHintClass; }
    plat::TColor HintColor() const override { return FState.HintColor; }
    std::string GridFontName() const override { return FGrid.Font().GetName(); }
    bool IsComment(TRealCol ACol, TShownRow ARow, std::string& Comment) const override
    {
        return FGrid.IsComment(ACol.Index(), ARow.Index(), Comment);
    }
    plat::TSize CellTextSize(TRealCol ACol, TShownRow ARow) override
    {
        // Both flags go to GetCellTextSize as false.
        return FGrid.GetCellTextSize(ACol.Index(), ARow.Index(), false, false);
    }
    [[nodiscard]] bool HintLinkAt(TShownCol ACol, TShownRow ARow, plat::TPoint P, std::string& Anchor,
                                  std::string& Title) override;
    // This setter and SetLastAnchorHint write straight into FGrid.FMouse.
    void SetLastHintPos(TShownCell ACell) override { FGrid.FMouse->LastHintPos = ACell; }
    void SetLastAnchorHint(const std::string& Hint) override { FGrid.FMouse->LastAnchorHint = Hint; }
    [[nodiscard]] bool AnchorHint(TShownRow ARow, TRealCol ACol, std::string& Hint) override;
    [[nodiscard]] bool GridHint(TShownCol ACol, TShownRow ARow, std::string& Hint) override;

    bool EnableHTML() const override { return FGrid.GetEnableHTML(); }
    // FState.FloatingFooter is dereferenced without a check, so it must be set.
    bool FloatingFooterVisible() const override { return FState.FloatingFooter->GetVisible(); }
    std::string CellPlainText(TRealCol ACol, TShownRow ARow) override
    {
        return FGrid.GetCellPlainText(ACol.Index(), ARow.Index());
    }
};

}  // namespace skelda::grid
