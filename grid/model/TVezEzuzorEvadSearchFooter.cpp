// The search footer: the grid's handlers forward to its part (grid/data/searchfooter), which
// reaches the grid's find and highlight through hosts/TSearchFooterHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/searchfooter/TGridSearchFooter.h"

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

}  // namespace skelda::grid
