#pragma once

#include <string>

namespace skelda::grid {

// What the editors over fixed cells ask of their grid when they stop: validate the value
// (OnCellValidate, which may change it or refuse it), tell the owner the edit is done
// (OnEditingDone), write the cell, and make a cell current. The editors check that they still
// live after each event: an event may free the grid and the editors with it.
class TFixedCellEditHost {
public:
    virtual void ValidateFixedCell(int ACol, int ARow, std::string& Value, bool& Valid) = 0;
    virtual void FixedCellEditingDone() = 0;
    virtual void WriteFixedCell(int ACol, int ARow, const std::string& Value) = 0;
    virtual void MakeCurrent(int ACol, int ARow) = 0;

protected:
    ~TFixedCellEditHost() = default;
};

}  // namespace skelda::grid
