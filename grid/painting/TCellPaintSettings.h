#pragma once

#include "grid/support/GridLines.h"
#include "grid/support/TLineSelection.h"

namespace skelda::grid {

class TBackGround;
class TBands;
class TCellSelection;
class TControlLook;
class TFilter;
class TFilterDropDown;
class TGridLookSettings;
class TGridLines;
class TMouseActions;
class TPrintSettings;
class TShowModified;
class TSortIndexList;
class TSortSettings;

// The settings groups and selections the cell painters read. The grid owns them; they outlive
// the painters. The background stays writable because its picture is copied from its canvas.
struct TCellPaintSettings {
    const TGridLookSettings& Look;
    const TControlLook& ControlLook;
    const TSortSettings& Sort;
    const TSortIndexList& SortIndexes;
    TBackGround& BackGround;
    const TFilter& Filter;
    const TFilterDropDown& FilterDropDown;
    const TBands& Bands;
    const TShowModified& ShowModified;
    const TMouseActions& MouseActions;
    const TPrintSettings& Print;
    // The disjunct row picks, at shown rows or, with RowSelectPersistent, at real rows; the
    // column picks and the selected cells at shown lines.
    const TLineSelection<TShownRow>& ShownRowPicks;
    const TLineSelection<TRealRow>& RealRowPicks;
    const TLineSelection<TShownCol>& ColPicks;
    const TCellSelection& SelectedCells;

    // Whether the row shown at ARow is picked, in the list the setting keeps the picks in.
    bool RowPicked(const TGridLines& ALines, TShownRow ARow) const;
};

}  // namespace skelda::grid
