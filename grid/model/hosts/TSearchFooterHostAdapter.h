#pragma once

// How the grid answers the search footer (TSearchFooterHost, grid/data/searchfooter/) beyond the
// answers several parts share (TGridAnswers.h).

#include "grid/controls/TSearchPanel.h"
#include "grid/data/searchfooter/TSearchFooterHost.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/FindTypes.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TSearchFooterHostAdapter final : public TGridAnswers<TSearchFooterHost> {
public:
    using TGridAnswers::TGridAnswers;

    TSearchPanel* SearchFooterPanel() override { return FState.SearchPanel; }
    TControlLook& ControlLook() override { return *FState.ControlLook; }
    bool AutoThemeAdapt() const override { return FGrid.GetAutoThemeAdapt(); }
    void ScrollCellIntoView(int ACol, int ARow) override { FGrid.ScrollInView(ACol, ARow); }
    plat::TPoint Find(plat::TPoint StartCell, const std::string& s, TFindParams FindParams) override
    {
        return FGrid.Find(StartCell, s, FindParams);
    }
    plat::TPoint GetSearchCell() const override { return FGrid.GetSearchCell(); }
    void SetSearchCell(plat::TPoint Value) override { FGrid.SetSearchCell(Value); }
    void SetFindCol(int Value) override { FGrid.SetFindCol(Value); }
    void HilightInGrid(bool DoFixed, bool DoCase, const std::string& HiText) override
    {
        FGrid.HilightInGrid(DoFixed, DoCase, HiText);
    }
    void HilightInCol(bool DoFixed, bool DoCase, int Col, const std::string& HiText) override
    {
        FGrid.HilightInCol(DoFixed, DoCase, Col, HiText);
    }
    void UnHilightInGrid(bool DoFixed) override { FGrid.UnHilightInGrid(DoFixed); }
    void UnHilightInCol(bool DoFixed, int Col) override { FGrid.UnHilightInCol(DoFixed, Col); }
    bool SearchEditChange(const std::string& Value, bool& DefaultSearch) override;
    bool SearchFooterAction(const std::string& Value, plat::TPoint Cell, TSearchFooterStep Step) override;
    bool SearchFooterClosing() override;
};

}  // namespace skelda::grid
