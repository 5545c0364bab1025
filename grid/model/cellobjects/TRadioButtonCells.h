#pragma once

namespace skelda::grid {

class TCellGraphic;
class TCellObjectStore;

// Single radio buttons, of which one per column is checked when the user selects them; the
// state is CellBoolean. AddRadioButton takes a real row (a hidden row's button goes into its
// parked row) and raises plat::Exception "Invalid cell" outside the grid, as the check box adds
// do; the other operations take display rows and answer false or -1 for cells without a button.
class TRadioButtonCells {
public:
    explicit TRadioButtonCells(TCellObjectStore& AStore) : FStore(AStore) {}

    void AddRadioButton(int ACol, int ARealRow, bool State);
    void RemoveRadioButton(int ACol, int ARow);
    // Of the base cell.
    bool HasRadioButton(int ACol, int ARow) const;
    bool IsRadioButtonChecked(int ACol, int ARow) const;
    // A changed state is stored and the cell repainted; whether the base cell is a button.
    bool SetRadioButtonState(int ACol, int ARow, bool State);
    // Rows FixedRows .. RowCount - 1, unchecked.
    void AddRadioButtonColumn(int ACol);
    void RemoveRadioButtonColumn(int ACol);
    // Over the same rows: checked exactly in row Index.
    void SetRadioButtonColumnIndex(int ACol, int Index);
    // The first checked row of the range; -1 for none.
    int GetRadioButtonColumnIndex(int ACol) const;
    // Checks the button and unchecks every other one of its column; from a click only when the
    // cell may be edited or CheckAlwaysActive is on. Whether the cell is a radio button.
    bool SelectRadioButton(int ACol, int ARow, bool FromClick);

private:
    TCellGraphic* ButtonOf(int ACol, int ARow) const;

    TCellObjectStore& FStore;
};

}  // namespace skelda::grid
