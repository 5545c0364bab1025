#pragma once

#include "grid/support/TGridLines.h"

#include <string>

namespace skelda::grid {

// What the editors over fixed cells ask of their grid when they stop: validate the value
// (OnCellValidate, which may change it or refuse it), tell the owner the edit is done
// (OnEditingDone), write the cell, and make a cell current. The editors check that they still
// live after each event: an event may free the grid and the editors with it.
class TFixedCellEditHost : public virtual TGridLines {
public:
    virtual void ValidateFixedCell(TStoredCell ACell, std::string& Value, bool& Valid) = 0;
    virtual void FixedCellEditingDone() = 0;
    virtual void WriteFixedCell(TStoredCell ACell, const std::string& Value) = 0;
    virtual void MakeCurrent(TStoredCell ACell) = 0;

protected:
    ~TFixedCellEditHost() = default;
};

}  // namespace skelda::grid
