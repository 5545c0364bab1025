/*
 * Serves the search footer: its panel, settings and look come from the shared state, and
 * searching, highlighting, scrolling and search events from the grid. Calls that run grid code
 * through FireAlive return its result. The optional events return true at once when no handler is
 * assigned.
 */
#include "grid/model/hosts/TSearchFooterHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TFloatingFooter.h"

#include <string>

namespace skelda::grid {

TSearchPanel* TSearchFooterHostAdapter::SearchFooterPanel() { return FState.SearchPanel; }
// SearchFooter and ControlLook dereference their state pointers, which must be set; the panel
// pointer is returned as it is.
TSearchFooter& TSearchFooterHostAdapter::SearchFooter() { return *FState.SearchFooter; }
TControlLook& TSearchFooterHostAdapter::ControlLook() { return *FState.ControlLook; }
bool TSearchFooterHostAdapter::AutoThemeAdapt() const { return FGrid.GetAutoThemeAdapt(); }
bool TSearchFooterHostAdapter::IsLoading() const { return FGrid.IsLoading(); }
bool TSearchFooterHostAdapter::SetTopRow(TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.SetTopRow(ARow.Index()); });
}
bool TSearchFooterHostAdapter::FloatingFooterVisible() const { return FState.FloatingFooter->GetVisible(); }
void TSearchFooterHostAdapter::ScrollAboveSearchFooter() { FGrid.ScrollAboveSearchFooter(); }

bool TSearchFooterHostAdapter::ScrollCellIntoView(TShownCol ACol, TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.ScrollInView(ACol.Index(), ARow.Index()); });
}

// Found is assigned from inside the FireAlive call; the returned bool is FireAlive's result, not a
// found flag.
bool TSearchFooterHostAdapter::Find(plat::TPoint StartCell, const std::string& s, TFindParams FindParams,
                                    plat::TPoint& Found)
{
    return FGrid.FireAlive([&] { Found = FGrid.Find(StartCell, s, FindParams); });
}

plat::TPoint TSearchFooterHostAdapter::GetSearchCell() const { return FGrid.GetSearchCell(); }
void TSearchFooterHostAdapter::SetSearchCell(plat::TPoint Value) { FGrid.SetSearchCell(Value); }
void TSearchFooterHostAdapter::SetFindCol(TShownCol ACol) { FGrid.SetFindCol(ACol.Index()); }

void TSearchFooterHostAdapter::HilightInGrid(bool DoFixed, bool DoCase, const std::string& HiText)
{
    FGrid.HilightInGrid(DoFixed, DoCase, HiText);
}

// Per-column highlighting takes a real column, while SetFindCol takes a shown one.
void TSearchFooterHostAdapter::HilightInCol(bool DoFixed, bool DoCase, TRealCol ACol, const std::string& HiText)
{
    FGrid.HilightInCol(DoFixed, DoCase, ACol.Index(), HiText);
}

void TSearchFooterHostAdapter::UnHilightInGrid(bool DoFixed) { FGrid.UnHilightInGrid(DoFixed); }

void TSearchFooterHostAdapter::UnHilightInCol(bool DoFixed, TRealCol ACol)
{
    FGrid.UnHilightInCol(DoFixed, ACol.Index());
}

bool TSearchFooterHostAdapter::SearchEditChange(const std::string& Value, bool& DefaultSearch)
{
    return !FGrid.OnSearchEditChange ||
           FGrid.FireAlive([&] { FGrid.OnSearchEditChange(&FGrid, Value, DefaultSearch); });
}

// Step is cast straight to TSearchAction, so the two enums must keep matching underlying values.
bool TSearchFooterHostAdapter::SearchFooterAction(const std::string& Value, plat::TPoint Cell, TSearchFooterStep Step)
{
    return FGrid.FireAlive([&] { FGrid.SearchFooterAction(Value, Cell.X, Cell.Y, static_cast<TSearchAction>(Step)); });
}

// With no OnSearchFooterClose handler it returns true without calling anything.
bool TSearchFooterHostAdapter::SearchFooterClosing()
{
    return !FGrid.OnSearchFooterClose || FGrid.FireAlive([&] { FGrid.OnSearchFooterClose(&FGrid); });
}

}  // namespace skelda::grid
