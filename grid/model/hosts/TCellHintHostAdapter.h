#pragma once

// How the grid answers a cell's hint (TCellHintHost, grid/editing/hints/) beyond the answers
// several parts share (TGridAnswers.h).

#include "grid/editing/hints/TCellHintHost.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TCellHintHostAdapter final : public TGridAnswers<TCellHintHost> {
public:
    using TGridAnswers::TGridAnswers;

    plat::TRect CellRect(int ADisplCol, int ARow) const override { return FGrid.CellRect(ADisplCol, ARow); }
    std::string CellText(int ACol, int ARow) const override
    {
        return FGrid.GetCellText(FGrid.RealColIndex(ACol), ARow);
    }
    const TControlLook& ControlLook() const override { return *FState.ControlLook; }
    bool FocusCell(int ACol, int ARow) override { return FGrid.FireAlive([&] { FGrid.FocusCell(ACol, ARow); }); }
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
};

}  // namespace skelda::grid
