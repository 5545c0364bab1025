#pragma once

#include "grid/model/frame/TFrameHost.h"

#include <string>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

// The quick-configuration panel the grid shows in its lower-right corner at design time with
// ShowDesignHelper: switches for editing and column numbers, a menu of looks and a close glyph.
class TDesignHelper {
public:
    // The panel's items.
    enum TItem : int { None = -1, AllowEdit = 1, ColumnNumbers = 2, SetLook = 3, Close = 4 };

    static constexpr int PanelWidthPx = 150;

    explicit TDesignHelper(TFrameHost& AHost) : FHost(AHost) {}

    void PaintDesignHelper(plat::TCanvas& Canvas);
    // The item under a client point; None off the items or when the panel is not shown.
    int DesignHelperHitTest(int X, int Y);
    // The designer asks whether the grid takes the mouse at a point: true over an item. Repaints
    // the panel when the item under the mouse changed.
    [[nodiscard]] bool DesignHitTest(int X, int Y);
    void DesignHelperClick(int X, int Y);

    int GetLastDesignChoice() const { return FLastDesignChoice; }
    // The panel's rectangle in the client area, measured in its font on Canvas.
    plat::TRect PanelRect(plat::TCanvas& Canvas) const;

private:
    struct TGeometry {
        plat::TRect Panel;
        // A text line: the text height of "gh" and 2.
        int LinePx = 0;
    };
    TGeometry Measure(plat::TCanvas& Canvas) const;
    bool Shown() const;
    std::string LookLine() const;
    void ChooseLook(int X, int Y);

    TFrameHost& FHost;
    int FLastDesignChoice = None;
};

}  // namespace skelda::grid
