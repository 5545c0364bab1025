#pragma once

#include "grid/data/searchfooter/FooterFindParams.h"
#include "grid/data/searchfooter/TSearchFooterHost.h"

#include <optional>
#include <string>

namespace skelda::grid {

// What the search bar's controls do: find as the text changes (turning the text box red when
// nothing matches), find next and previous from the last match, highlight every occurrence in
// the grid or the search column, and close the bar. An empty text finds and highlights nothing.
// Each handler does nothing before the grid made the bar's children.
class TSearchFooterSearch {
public:
    explicit TSearchFooterSearch(TSearchFooterHost& AHost) : FHost(AHost) {}

    // The text box changed: the owner's OnSearchEditChange, then, unless it took the search
    // over or AutoSearch is off, a find from the start with the highlights renewed.
    void EditChange();
    void FindNext();
    void FindPrevious();
    // The highlight button's state applied: down highlights, up removes the highlights.
    void Highlight();
    // OnSearchFooterClose, then the footer hides (and the bar with it).
    void Close();

private:
    void Step(TFooterSearch Search);
    TFooterFind ParamsFor(TFooterSearch Search);
    // The search column when it is one of the grid's columns.
    std::optional<TShownCol> SearchColumn();
    // The cell a find with Params gave scrolled into view where it shows; whether the grid lives
    // after the owner heard of the view scrolled (as for the step below).
    [[nodiscard]] bool ShowFound(plat::TPoint Cell, TFindParams Params);
    // The highlight button is down or AlwaysHighLight is set.
    [[nodiscard]] bool Highlighting();
    void HighlightAll(const std::string& Text);
    void RemoveHighlights();
    // Two rows further on while the current row sits in the last two visible rows and the grid
    // has more rows than show.
    [[nodiscard]] bool KeepRoomBelowCurrentRow();

    TSearchFooterHost& FHost;
};

}  // namespace skelda::grid
