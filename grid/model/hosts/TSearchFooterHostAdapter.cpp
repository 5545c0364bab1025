// The grid's answers to the search footer (TSearchFooterHost) that take more than a line.

#include "grid/model/hosts/TSearchFooterHostAdapter.h"


#include <string>

namespace skelda::grid {

bool TSearchFooterHostAdapter::SearchEditChange(const std::string& Value, bool& DefaultSearch)
{
    return !FGrid.OnSearchEditChange ||
           FGrid.FireAlive([&] { FGrid.OnSearchEditChange(&FGrid, Value, DefaultSearch); });
}

bool TSearchFooterHostAdapter::SearchFooterAction(const std::string& Value, plat::TPoint Cell, TSearchFooterStep Step)
{
    return FGrid.FireAlive([&] { FGrid.SearchFooterAction(Value, Cell.X, Cell.Y, static_cast<TSearchAction>(Step)); });
}

bool TSearchFooterHostAdapter::SearchFooterClosing()
{
    return !FGrid.OnSearchFooterClose || FGrid.FireAlive([&] { FGrid.OnSearchFooterClose(&FGrid); });
}

}  // namespace skelda::grid
