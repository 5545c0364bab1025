#pragma once

#include "grid/model/scrolling/ScrollingTypes.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/grids/GridTypes.h"

#include <cstdint>

namespace skelda::grid {

class TDragScrollOptions;

// The scroll settings of the grid, taken once per operation.
struct TScrollingSettings {
    TScrollType ScrollType = ssNormal;
    plat::TScrollStyle ScrollBars = plat::ssBoth;
    TScrollBarAlways ScrollBarAlways = saNone;
    plat::TColor ScrollColor = plat::clNone;
    int ScrollWidth = 17;
    bool ScrollProportional = false;
    // The grid is loading or designed, or a zoom holds the bars (ScrollLock).
    bool Loading = false;
    bool Designing = false;
    bool Locked = false;
};

// What the scroll bars ask of their grid: the lines and the view, the control's size, its
// window's scroll bars and handle, and the events of drag scrolling.
class TScrollingHost {
public:
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    virtual int TopRow() const = 0;
    virtual int LeftCol() const = 0;
    virtual void SetTopRow(int ARow) = 0;
    virtual void SetLeftCol(int ACol) = 0;
    virtual int VisibleRowCount() const = 0;
    virtual int VisibleColCount() const = 0;
    // Start of a display column (row), grid lines included, from the start of the first.
    virtual std::int64_t ColPosition(int ADisplCol) const = 0;
    virtual std::int64_t RowPosition(int ARow) const = 0;
    virtual int ColWidth(int ADisplCol) const = 0;
    virtual int GridLineWidth() const = 0;
    virtual int ControlWidth() const = 0;
    virtual int ControlHeight() const = 0;
    virtual TScrollingSettings ScrollingSettings() const = 0;

    // The window's scroll bars (SB_HORZ, SB_VERT) and the handle the flat functions take.
    virtual plat::HWND ScrollWindow() = 0;
    virtual plat::TGridScrollInfo WindowScrollInfo(int ABar) const = 0;
    virtual void SetWindowScrollInfo(int ABar, const plat::TGridScrollInfo& AInfo) = 0;
    virtual void HideWindowScrollBar(int ABar) = 0;

    virtual const TDragScrollOptions& DragScrollOptions() const = 0;
    // OnDragScroll: may change the directions and refuse.
    virtual void DragScroll(int ATopRow, int ALeftCol, TDragScrollDirection& ADirection, bool& ACanScroll) = 0;

protected:
    ~TScrollingHost() = default;
};

}  // namespace skelda::grid
