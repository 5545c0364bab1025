#pragma once

#include "grid/editing/hints/TBalloonHost.h"

#include <memory>

#include "platform/controls/forms/ToolTipMessages.h"

namespace plat {
class TBalloonToolTip;
}

namespace skelda::grid {

// The grid's one balloon tooltip window: made when balloons are switched on (the grid's whole
// client area its tool, the text asked for when a balloon shows), freed when they are switched
// off. The window dies with this object.
class TBalloonTips {
public:
    // The title the tool is registered with; the grid's answer to the text request sets the
    // title each balloon shows.
    static constexpr const char* ToolTitle = "ToolTipText";

    explicit TBalloonTips(TBalloonHost& AHost);
    ~TBalloonTips();

    // Sets the window up once; nothing while it is.
    void BalloonInit();
    void BalloonDone();
    // Balloon.OnEnableChange: nothing while the grid loads.
    void BalloonEnableChange();

    bool GetInit() const { return FWindow != nullptr; }
    // The tooltip window while balloons are set up, else nullptr.
    plat::TBalloonToolTip* Window() const { return FWindow.get(); }
    // Hides the balloon showing now.
    void Pop();
    // The grid's client area changed: the balloons watch all of it.
    void ToolRectChanged();

private:
    void AddToolTip(int Icon, const char* Title);
    plat::TToolInfo GridTool(plat::TWinControl& Grid) const;

    TBalloonHost& FHost;
    std::unique_ptr<plat::TBalloonToolTip> FWindow;
};

}  // namespace skelda::grid
