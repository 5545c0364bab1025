#pragma once

#include "grid/data/searchfooter/TSearchFooterBar.h"
#include "grid/data/searchfooter/TSearchFooterSearch.h"

namespace skelda::grid {

// The grid's search footer: the bar kept in line with the footer settings and the searches its
// controls run, both on the grid's answers to TSearchFooterHost.
class TGridSearchFooter {
public:
    explicit TGridSearchFooter(TSearchFooterHost& AHost) : FBar(AHost), FSearch(AHost) {}

    TSearchFooterBar& Bar() { return FBar; }
    TSearchFooterSearch& Search() { return FSearch; }

private:
    TSearchFooterBar FBar;
    TSearchFooterSearch FSearch;
};

}  // namespace skelda::grid
