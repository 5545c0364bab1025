#pragma once

#include "grid/model/scrolling/ScrollingTypes.h"
#include "grid/support/TGridLines.h"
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

// What the scroll bars ask of their grid besides its lines: the view's moves, the lines' places
// and sizes, the control's size, its window's scroll bars and handle, and the events of drag
// scrolling.
class TScrollingHost : public virtual TGridLines {
public:
    // Both answer whether the grid lives: the owner's OnTopLeftChanged may free it.
    [[nodiscard]] virtual bool SetTopRow(TShownRow ARow) = 0;
    [[nodiscard]] virtual bool SetLeftCol(TShownCol ACol) = 0;
    // Start of a column (row), grid lines included, from the start of the first; the line past
    // the last gives the end of all.
    virtual std::int64_t ColPosition(TShownCol ACol) const = 0;
    virtual std::int64_t RowPosition(TShownRow ARow) const = 0;
    virtual int ColWidth(TShownCol ACol) const = 0;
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
    // OnDragScroll: may change the directions and refuse. Whether the grid lives: the owner's
    // handler may free it.
    [[nodiscard]] virtual bool DragScroll(TShownRow ATopRow, TShownCol ALeftCol, TDragScrollDirection& ADirection,
                                          bool& ACanScroll) = 0;

protected:
    ~TScrollingHost() = default;
};

}  // namespace skelda::grid
