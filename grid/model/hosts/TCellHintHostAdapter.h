#pragma once

// How the grid answers a cell's hint (TCellHintHost, grid/editing/hints/) beyond the questions
// every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/hints/TCellHintHost.h"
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
    bool IsComment(int ARealCol, int ARow, std::string& Comment) const override
    {
        return FGrid.IsComment(ARealCol, ARow, Comment);
    }
    plat::TSize CellTextSize(int ACol, int ARow) override;
    bool HintLinkAt(int ACol, int ARow, plat::TPoint P, std::string& Anchor, std::string& Title) override;
    void SetLastHintPos(plat::TPoint ACell) override { FGrid.FMouse->LastHintPos = ACell; }
    void SetLastAnchorHint(const std::string& Hint) override { FGrid.FMouse->LastAnchorHint = Hint; }
    bool AnchorHint(int ARow, int ACol, std::string& Hint) override;
    bool GridHint(int ACol, int ARow, std::string& Hint) override;

    bool EnableHTML() const override { return FGrid.GetEnableHTML(); }
    bool FloatingFooterVisible() const override { return FState.FloatingFooter->GetVisible(); }
    std::string CellPlainText(int ACol, int ARow) override { return FGrid.GetCellPlainText(ACol, ARow); }
};

}  // namespace skelda::grid
