#pragma once

#include "grid/editing/link/TEditLinkHost.h"

namespace skelda::grid {

class TEditLink;

// The grid's side of an editor link: showing the link's control over a cell, or in its popup
// form, filled with the cell's value and focused; and writing the value back when the edit ends.
class TLinkEditing {
public:
    explicit TLinkEditing(TEditLinkHost& Host) : FHost(Host) {}

    // ACol is a display column. Stops when an owner's event frees the grid.
    void Show(TEditLink& Link, int ACol, int ARow);
    // ARealCol is a real column.
    void Commit(TEditLink& Link, int ARealCol, int ARow);

private:
    // Makes the link's popup form on first use and shows it at the cell, or where the link says.
    void ShowPopup(TEditLink& Link, const plat::TRect& R);

    TEditLinkHost& FHost;
};

}  // namespace skelda::grid
