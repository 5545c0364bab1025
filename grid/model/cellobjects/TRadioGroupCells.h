#pragma once

#include "grid/support/GridLines.h"
#include <string>

namespace plat {
class TStrings;
class TStringList;
}  // namespace plat

namespace skelda::grid {

class TCellObjectStore;

// Radio group cells: a list of captions, one of them selected. The selection is CellIndex (-1:
// the item whose caption is the cell text) and the cell text holds the selected caption. The
// operations act on radio groups only; nothing happens outside the grid.
class TRadioGroupCells {
public:
    explicit TRadioGroupCells(TCellObjectStore& AStore) : FStore(AStore) {}

    // DirRadio <> 0 lays the items side by side. The list stays the caller's.
    void AddRadio(TRealCol ACol, TShownRow ARow, int DirRadio, int IdxRadio, plat::TStrings* sl);
    // A list the cell owns, handed out for filling.
    plat::TStringList* CreateRadio(TRealCol ACol, TShownRow ARow, int DirRadio, int IdxRadio);
    bool GetRadioIdx(TRealCol ACol, TShownRow ARow, int& IdxRadio) const;
    // -1 also clears the cell text; repaints.
    bool SetRadioIdx(TRealCol ACol, TShownRow ARow, int IdxRadio);
    // Of the base cell.
    plat::TStrings* GetRadioStrings(TRealCol ACol, TShownRow ARow) const;
    bool IsRadio(TRealCol ACol, TShownRow ARow) const;
    void RemoveRadio(TRealCol ACol, TShownRow ARow);
    // The space key's step to the next item, wrapping past the last to the first; from the key
    // only when the cell may be edited or RadioAlwaysActive is on. The caption becomes the cell
    // text. Whether the cell is a radio group.
    bool SelectNextRadio(TRealCol ACol, TShownRow ARow, bool FromKey);

private:
    TCellObjectStore& FStore;
};

}  // namespace skelda::grid
