#pragma once

#include "grid/model/cellobjects/TCellObjectsHost.h"

namespace skelda::grid {

class TCellObjectStore;

// Cells read and written as numbers. The writers go through the grid's text road (so hidden
// columns repaint their shown cell); the readers take the trimmed text, "" and "-" reading
// as 0, and raise the grid's error "Cell does not contain integer value" or "Cell does not
// contain a float value" for any other text that is no number. Painting and totals read
// through TryCellTextToInt/TryCellTextToFloat (foundation/text/NumberTexts.h), which never raise.
class TCellValues {
public:
    explicit TCellValues(TCellObjectStore& AStore) : FStore(AStore) {}

    void SetCellInt(TRealCol ACol, TShownRow ARow, int Value);
    int GetCellInt(TRealCol ACol, TShownRow ARow);
    // In the grid's FloatFormat; a format that takes no float gives the plain number.
    void SetCellFloat(TRealCol ACol, TShownRow ARow, double Value);
    double GetCellFloat(TRealCol ACol, TShownRow ARow);
    // A hidden row is read in its parked row.
    double GetAllCellFloat(TRealCol ACol, TRealRow ARow);

private:
    double FloatOf(const TCellSlot& ASlot);

    TCellObjectStore& FStore;
};

}  // namespace skelda::grid
