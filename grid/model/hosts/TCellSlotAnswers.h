#pragma once

// How the grid answers for a cell slot (TCellSlot, grid/model/cellobjects/TCellObjectsHost.h):
// a stored cell in its record, a parked cell in its hidden row's entry of the hidden-row store.
// The cell objects, the outline and grouping reach a cell object or a row's level this way, so
// that a hidden row's cells are read and written where they are parked. Only the grid's own
// files include this.

#include "grid/model/cellobjects/TCellObjectsHost.h"

#include <memory>

namespace plat {
class TStrings;
}  // namespace plat

namespace skelda::grid {

class TCellProperties;
class THiddenLines;
class TVezEzuzorEvad;

class TCellSlotAnswers {
public:
    TCellSlotAnswers(TVezEzuzorEvad& AGrid, THiddenLines& AHidden) : FGrid(AGrid), FHidden(AHidden) {}

    // The record of the slot's cell; nullptr for none.
    const TCellProperties* Record(const TCellSlot& ASlot) const;
    // The TCellGraphic the record holds; nullptr for none or an object of another class.
    TCellGraphic* Graphic(const TCellSlot& ASlot) const;
    // Stores Value (nullptr: none) in the slot's record, made when the cell has none, and frees
    // the object it held.
    void SetGraphic(const TCellSlot& ASlot, std::unique_ptr<TCellGraphic> Value);
    // Hands the TCellGraphic the record holds over, the record keeping none; nullptr for none
    // or an object of another class, which stays.
    std::unique_ptr<TCellGraphic> TakeGraphic(const TCellSlot& ASlot);
    // Whether the record holds an object, of whatever class.
    bool HoldsObject(const TCellSlot& ASlot) const;

    // Column 0 of a real row, the node column: its parked cell while the row is hidden.
    TCellSlot RowSlot(TRealRow ARow) const;
    // The row's level: that of column 0's record, else the one the row keeps without a record;
    // -1 for a row given none.
    int RowLevel(TRealRow ARow) const;
    // A row given its level without a record keeps it so; otherwise column 0's record takes it,
    // made when there is none.
    void SetRowLevel(TRealRow ARow, int ALevel);
    // As TBaseGrid::TakeRowLevel and PutRowLevel, for shown and parked rows alike.
    int TakeRowLevel(TRealRow ARow);
    void PutRowLevel(TRealRow ARow, int ALevel);

private:
    TCellProperties* FindRecord(const TCellSlot& ASlot) const;
    // The parked cells of the cell's hidden row; nullptr when the row holds no such cell (a
    // parked row holds none past the last one it reaches).
    plat::TStrings* ParkedRow(const TParkedCell& ACell) const;
    // The record of a parked cell; nullptr for none, and none is made outside the parked row.
    TCellProperties* ParkedRecord(const TParkedCell& ACell) const;
    TCellProperties* MakeParkedRecord(const TParkedCell& ACell);

    TVezEzuzorEvad& FGrid;
    THiddenLines& FHidden;
};

}  // namespace skelda::grid
