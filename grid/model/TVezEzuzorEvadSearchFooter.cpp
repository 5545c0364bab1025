// The search footer: the grid's handlers forward to its part (grid/data/searchfooter), which
// reaches the grid's find and highlight through the host.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/searchfooter/TGridSearchFooter.h"

namespace skelda::grid {

void TVezEzuzorEvad::SearchFooterEditChange() { FSearchFooterPart->Search().EditChange(); }
void TVezEzuzorEvad::SearchFooterFindNext() { FSearchFooterPart->Search().FindNext(); }
void TVezEzuzorEvad::SearchFooterFindPrevious() { FSearchFooterPart->Search().FindPrevious(); }
void TVezEzuzorEvad::SearchFooterHighlight() { FSearchFooterPart->Search().Highlight(); }
void TVezEzuzorEvad::SearchFooterClose() { FSearchFooterPart->Search().Close(); }

}  // namespace skelda::grid
