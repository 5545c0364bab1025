#pragma once

#include "grid/support/GridLines.h"

#include <optional>

namespace skelda::grid {

class TCellGraphic;
class TCellObjectStore;

// Single radio buttons, of which one per column is checked when the user selects them; the
// state is CellBoolean. AddRadioButton takes a real row (a hidden row's button goes into its
// parked row) and raises plat::Exception "Invalid cell" outside the grid, as the check box adds
// do; the other operations take shown rows and answer false or none for cells without a button.
class TRadioButtonCells {
public:
    explicit TRadioButtonCells(TCellObjectStore& AStore) : FStore(AStore) {}

    void AddRadioButton(TRealCol ACol, TRealRow ARow, bool State);
    void RemoveRadioButton(TRealCol ACol, TShownRow ARow);
    // Of the base cell.
    bool HasRadioButton(TRealCol ACol, TShownRow ARow) const;
    bool IsRadioButtonChecked(TRealCol ACol, TShownRow ARow) const;
    // A changed state is stored and the cell repainted; whether the base cell is a button.
    bool SetRadioButtonState(TRealCol ACol, TShownRow ARow, bool State);
    // Rows FixedRows .. RowCount - 1, unchecked.
    void AddRadioButtonColumn(TRealCol ACol);
    void RemoveRadioButtonColumn(TRealCol ACol);
    // Over the same rows: checked exactly in row ACheckedRow.
    void SetRadioButtonColumnIndex(TRealCol ACol, TShownRow ACheckedRow);
    // The first checked row of the range.
    std::optional<TShownRow> GetRadioButtonColumnIndex(TRealCol ACol) const;
    // Checks the button and unchecks every other one of its column; from a click only when the
    // cell may be edited or CheckAlwaysActive is on. Whether the cell is a radio button.
    [[nodiscard]] bool SelectRadioButton(TRealCol ACol, TShownRow ARow, bool FromClick);

private:
    TCellGraphic* ButtonOf(TRealCol ACol, TShownRow ARow) const;

    TCellObjectStore& FStore;
};

}  // namespace skelda::grid
