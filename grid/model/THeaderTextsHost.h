#pragma once

#include "grid/support/TGridLines.h"

#include <string>

namespace skelda::grid {

// What the header texts ask of their grid besides its lines: the cells they write (through the
// grid's cell text road) and the grid's hook for a change of the column headers.
class THeaderTextsHost : public virtual TGridLines {
public:
    virtual bool IsDesigning() const = 0;
    virtual void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    virtual void ColumnHeadersChanged() = 0;

protected:
    ~THeaderTextsHost() = default;
};

}  // namespace skelda::grid
