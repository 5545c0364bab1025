/*
 * Declares the grid's side of TSearchFooterHost, with TGridLinesAnswers's constructors and no
 * fields of its own.
 */
#pragma once

// How the grid answers the search footer (TSearchFooterHost, grid/data/searchfooter/).

#include "grid/data/searchfooter/TSearchFooterHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <string>

namespace skelda::grid {

class TSearchFooterHostAdapter final : public TSearchFooterHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    TSearchPanel* SearchFooterPanel() override;
    TSearchFooter& SearchFooter() override;
    TControlLook& ControlLook() override;
    bool AutoThemeAdapt() const override;
    bool IsLoading() const override;
    // Each [[nodiscard]] member returns FireAlive's bool, or true when its optional event has no
    // handler, and callers must not drop it.
    [[nodiscard]] bool SetTopRow(TShownRow ARow) override;
    bool FloatingFooterVisible() const override;
    void ScrollAboveSearchFooter() override;
    [[nodiscard]] bool ScrollCellIntoView(TShownCol ACol, TShownRow ARow) override;
    // Found receives the cell the grid's Find returns.
    [[nodiscard]] bool Find(plat::TPoint StartCell, const std::string& s, TFindParams FindParams,
                            plat::TPoint& Found) override;
    plat::TPoint GetSearchCell() const override;
    void SetSearchCell(plat::TPoint Value) override;
    void SetFindCol(TShownCol ACol) override;
    void HilightInGrid(bool DoFixed, bool DoCase, const std::string& HiText) override;
    void HilightInCol(bool DoFixed, bool DoCase, TRealCol ACol, const std::string& HiText) override;
    void UnHilightInGrid(bool DoFixed) override;
    void UnHilightInCol(bool DoFixed, TRealCol ACol) override;
    // DefaultSearch is the handler's output; the adapter leaves it unset when no
    // OnSearchEditChange is assigned.
    [[nodiscard]] bool SearchEditChange(const std::string& Value, bool& DefaultSearch) override;
    [[nodiscard]] bool SearchFooterAction(const std::string& Value, plat::TPoint Cell, TSearchFooterStep Step) override;
    [[nodiscard]] bool SearchFooterClosing() override;
};

}  // namespace skelda::grid
