#pragma once

#include "grid/settings/FindTypes.h"
#include "grid/support/TGridLines.h"
#include "platform/core/Types.h"

#include <string>

namespace skelda::grid {

class TControlLook;
class TSearchFooter;
class TSearchPanel;

// What the search footer reports with each search it runs; the order of the grid's
// TSearchAction.
enum class TSearchFooterStep { FindFirst, FindPrevious, FindNext };

// What the search footer asks of its grid besides its lines: the bar and its settings, the
// scrolling, the grid's find and highlight, and the owner's events. The cells the grid's find
// takes and gives name their lines as the find's parameters say (TGridFind); (-1, -1) is no cell.
class TSearchFooterHost : public virtual TGridLines {
public:
    // ---- The bar and the settings ----------------------------------------------------------
    // The panel the grid made; nullptr before, or once it is gone.
    virtual TSearchPanel* SearchFooterPanel() = 0;
    virtual TSearchFooter& SearchFooter() = 0;
    // The control style the buttons follow.
    virtual TControlLook& ControlLook() = 0;
    // The grid's own AutoThemeAdapt.
    virtual bool AutoThemeAdapt() const = 0;
    virtual bool IsLoading() const = 0;

    // ---- Scrolling -------------------------------------------------------------------------
    // Rows outside FixedRows .. RowCount - 1 are ignored. The view's move and the find's move of
    // the current cell below are told to the owner: each answers whether the grid lives.
    [[nodiscard]] virtual bool SetTopRow(TShownRow ARow) = 0;
    virtual bool FloatingFooterVisible() const = 0;
    // TopRow raised until the last row clears the bar, as far as the current row allows.
    virtual void ScrollAboveSearchFooter() = 0;
    // The cell scrolled into the visible part, clear of the bar.
    [[nodiscard]] virtual bool ScrollCellIntoView(TShownCol ACol, TShownRow ARow) = 0;

    // ---- Finding and highlighting ----------------------------------------------------------
    // The grid's Find: Found, the next cell after StartCell that matches s; (-1, -1) when none.
    [[nodiscard]] virtual bool Find(plat::TPoint StartCell, const std::string& s, TFindParams FindParams,
                                    plat::TPoint& Found) = 0;
    virtual plat::TPoint GetSearchCell() const = 0;
    virtual void SetSearchCell(plat::TPoint Value) = 0;
    // The column fnFindInPresetCol searches: the footer's finds name shown columns.
    virtual void SetFindCol(TShownCol ACol) = 0;
    // Every occurrence of HiText wrapped in the highlight tag, and every such tag removed again;
    // in the normal cells unless DoFixed.
    virtual void HilightInGrid(bool DoFixed, bool DoCase, const std::string& HiText) = 0;
    virtual void HilightInCol(bool DoFixed, bool DoCase, TRealCol ACol, const std::string& HiText) = 0;
    virtual void UnHilightInGrid(bool DoFixed) = 0;
    virtual void UnHilightInCol(bool DoFixed, TRealCol ACol) = 0;

    // ---- The owner's events ----------------------------------------------------------------
    // Each answers whether the grid still lives after the owner's handler; the footer stops
    // where it does not.
    // OnSearchEditChange; the owner may clear DefaultSearch to run its own search.
    [[nodiscard]] virtual bool SearchEditChange(const std::string& Value, bool& DefaultSearch) = 0;
    // The grid's SearchFooterAction (OnSearchFooterAction) with the text and the cell found, as
    // the find named it.
    [[nodiscard]] virtual bool SearchFooterAction(const std::string& Value, plat::TPoint Cell,
                                                  TSearchFooterStep Step) = 0;
    // OnSearchFooterClose, before the footer hides.
    [[nodiscard]] virtual bool SearchFooterClosing() = 0;

protected:
    ~TSearchFooterHost() = default;
};

}  // namespace skelda::grid
