/*
 * Decides whether a shown row is picked, looking in the real-row picks when RowSelectPersistent is
 * set, else in the shown-row picks.
 */
#include "grid/painting/TCellPaintSettings.h"

#include "grid/settings/TMouseActions.h"
#include "grid/support/TGridLines.h"

namespace skelda::grid {

bool TCellPaintSettings::RowPicked(const TGridLines& ALines, TShownRow ARow) const
{
    if (MouseActions.GetRowSelectPersistent())
        return RealRowPicks.IsSelected(ALines.ToReal(ARow));
    return ShownRowPicks.IsSelected(ARow);
}

}  // namespace skelda::grid
