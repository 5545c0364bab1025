// The search footer: the grid's handlers forward to its part (grid/data/searchfooter), which
// reaches the grid's find and highlight through the host.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/searchfooter/TGridSearchFooter.h"
#include "grid/model/TVezEzuzorEvadHost.h"

namespace skelda::grid {

void TVezEzuzorEvad::SearchFooterEditChange() { FSearchFooterPart->Search().EditChange(); }
void TVezEzuzorEvad::SearchFooterFindNext() { FSearchFooterPart->Search().FindNext(); }
void TVezEzuzorEvad::SearchFooterFindPrevious() { FSearchFooterPart->Search().FindPrevious(); }
void TVezEzuzorEvad::SearchFooterHighlight() { FSearchFooterPart->Search().Highlight(); }
void TVezEzuzorEvad::SearchFooterClose() { FSearchFooterPart->Search().Close(); }


static_assert(static_cast<int>(TSearchFooterStep::FindFirst) == saFindFirst &&
                  static_cast<int>(TSearchFooterStep::FindPrevious) == saFindPrevious &&
                  static_cast<int>(TSearchFooterStep::FindNext) == saFindNext,
              "TSearchFooterStep lists the steps in the order of TSearchAction");

bool TVezEzuzorEvad::THost::SearchEditChange(const std::string& Value, bool& DefaultSearch)
{
    return !FGrid.OnSearchEditChange ||
           FGrid.FireAlive([&] { FGrid.OnSearchEditChange(&FGrid, Value, DefaultSearch); });
}

bool TVezEzuzorEvad::THost::SearchFooterAction(const std::string& Value, plat::TPoint Cell, TSearchFooterStep Step)
{
    return FGrid.FireAlive([&] { FGrid.SearchFooterAction(Value, Cell.X, Cell.Y, static_cast<TSearchAction>(Step)); });
}

bool TVezEzuzorEvad::THost::SearchFooterClosing()
{
    return !FGrid.OnSearchFooterClose || FGrid.FireAlive([&] { FGrid.OnSearchFooterClose(&FGrid); });
}

}  // namespace skelda::grid
