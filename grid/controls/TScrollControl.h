#pragma once

#include "grid/controls/MetroThumb.h"
#include "grid/controls/TScrollControlHost.h"
#include "platform/controls/core/TCustomControl.h"

#include <functional>

namespace skelda::grid {

enum TScrollDirection { sdVertical, sdHorizontal };

// The thin "metro" scroll bar the grid puts along its right or bottom edge in place of the
// window's scroll bars: only a thumb in Color, ScrollWidth pixels thick, over what the grid
// shows beneath. A press on the thumb drags it, a press before or after it pages. Without a
// grid (SetGrid) it paints nothing and does not scroll. Color (silver) repaints when it changes,
// as every control's does.
class TScrollControl : public plat::TCustomControl {
public:
    explicit TScrollControl(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TScrollControl"; }

    int GetScrollWidth() const { return FScrollWidth; }
    void SetScrollWidth(int Value) { FScrollWidth = Value; }
    TScrollDirection GetDirection() const { return FDirection; }
    void SetDirection(TScrollDirection Value) { FDirection = Value; }
    void SetGrid(TScrollControlHost* AGrid) { FGrid = AGrid; }

    // The grid's axis along the bar, and the thumb on it; nothing without a grid.
    std::optional<TMetroAxis> Axis() const;
    std::optional<TMetroThumbSpan> Thumb() const;

protected:
    void Paint() override;
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseMove(plat::TShiftState Shift, int X, int Y) override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;

private:
    bool Vertical() const { return FDirection == sdVertical; }
    // The rows' or the columns' axis; the lines' places are a bar's own, counted from 0 either way.
    TMetroAxis RowAxis() const;
    TMetroAxis ColAxis() const;
    // The axis's pixels from its lines' sizes: the fixed lines before the track and the footer
    // lines after it.
    TMetroAxis Measured(TMetroAxis AAxis, const std::function<int(int ALine)>& ASizePx) const;
    void ScrollTo(int AFirstLine);

    int FScrollWidth = 4;
    TScrollDirection FDirection = sdVertical;
    TScrollControlHost* FGrid = nullptr;
    bool FPressed = false;
    int FPressPx = 0;
    int FPressFirst = 0;
};

}  // namespace skelda::grid
