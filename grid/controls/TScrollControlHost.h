#pragma once

#include "grid/support/TGridLines.h"

namespace skelda::grid {

// The grid a metro bar scrolls, besides its lines: the view's moves and the lines' sizes, along
// one direction at a time.
class TScrollControlHost : public virtual TGridLines {
public:
    virtual void SetTopRow(TShownRow ARow) = 0;
    virtual void SetLeftCol(TShownCol ACol) = 0;
    virtual int RowHeight(TShownRow ARow) const = 0;
    virtual int ColWidth(TShownCol ACol) const = 0;

protected:
    ~TScrollControlHost() = default;
};

}  // namespace skelda::grid
