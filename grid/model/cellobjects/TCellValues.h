#pragma once

namespace skelda::grid {

class TCellObjectStore;
struct TCellSlot;

// Cells read and written as numbers. The writers go through the grid's text road (so hidden
// columns repaint their display cell); the readers take the trimmed text, "" and "-" reading
// as 0, and raise the grid's error "Cell does not contain integer value" or "Cell does not
// contain a float value" for any other text that is no number. Painting and totals read
// through TryCellTextToInt/TryCellTextToFloat (foundation/text/NumberTexts.h), which never raise.
class TCellValues {
public:
    explicit TCellValues(TCellObjectStore& AStore) : FStore(AStore) {}

    void SetCellInt(int ACol, int ARow, int Value);
    int GetCellInt(int ACol, int ARow);
    // In the grid's FloatFormat; a format that takes no float gives the plain number.
    void SetCellFloat(int ACol, int ARow, double Value);
    double GetCellFloat(int ACol, int ARow);
    // By real row: a hidden row is read in its parked row.
    double GetAllCellFloat(int ACol, int ARealRow);

private:
    double FloatOf(const TCellSlot& ASlot);

    TCellObjectStore& FStore;
};

}  // namespace skelda::grid
