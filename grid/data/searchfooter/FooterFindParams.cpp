/*
 * Turns a footer search kind, the footer settings and the bar's state into one set of find flags,
 * plus the preset column when the search column lies inside the grid.
 */
#include "grid/data/searchfooter/FooterFindParams.h"

#include "grid/settings/TSearchFooter.h"

namespace skelda::grid {

TFooterFind FooterFindParams(TFooterSearch Search, const TSearchFooter& Footer, const TFooterSearchState& State)
{
    TFooterFind Result;
    TFindParams& P = Result.Params;
    // Every search goes to the cell it finds. Only Previous adds fnBackward, so First and Next get
    // the same flags.
    P.Include(fnAutoGoto);
    if (Search == TFooterSearch::Previous)
        P.Include(fnBackward);
    if (State.HighlightDown)
        P.Include(fnIgnoreHTMLTags);
    if (State.MatchCase)
        P.Include(fnMatchCase);
    if (Footer.GetSearchActiveColumnOnly())
        P.Include(fnFindInCurrentCol);
    if (Footer.GetSearchMatchStart())
        P.Include(fnMatchStart);
    if (Footer.GetSearchFixedCells())
        P.Include(fnIncludeFixed);
    if (Footer.GetSearchHiddenRows())
        P.Include(fnIncludeHiddenRows);
    if (Footer.GetSearchDirection() == sdLeftRight)
        P.Include(fnDirectionLeftRight);
    const int Column = Footer.GetSearchColumn();
    // A column counts only inside 0 .. ColCount - 1. E.g. with ColCount 5, a column of 5 or -1
    // leaves PresetCol empty and fnFindInPresetCol off, so every column is searched.
    if (Column >= 0 && Column < State.ColCount) {
        P.Include(fnFindInPresetCol);
        Result.PresetCol = TShownCol(Column);
    }
    return Result;
}

}  // namespace skelda::grid
