#pragma once

#include "grid/editing/link/TEditLinkHost.h"

namespace skelda::grid {

class TEditLink;

// The grid's side of an editor link: showing the link's control over a cell, or in its popup
// form, filled with the cell's value and focused; and writing the value back when the edit ends.
class TLinkEditing {
public:
    explicit TLinkEditing(TEditLinkHost& Host) : FHost(Host) {}

    // The link shows over the shown cell and edits its block's base, at the base's real column also
    // when that column is hidden. Stops when an owner's event frees the grid.
    void Show(TEditLink& Link, TShownCol ACol, TShownRow ARow);
    // Writes the link's value into the base of the block holding the cell.
    void Commit(TEditLink& Link, TRealCol ACol, TShownRow ARow);

private:
    // Makes the link's popup form on first use and shows it at the cell, or where the link says.
    void ShowPopup(TEditLink& Link, const plat::TRect& R);

    TEditLinkHost& FHost;
};

}  // namespace skelda::grid
