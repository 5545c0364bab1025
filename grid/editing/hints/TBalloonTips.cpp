/*
 * Owns the grid's single balloon tooltip window. BalloonInit creates it, registers the grid's
 * client area as its tool and applies the delay and transparency settings. ToolRectChanged keeps
 * the tool's rectangle in step with the grid, and BalloonDone or destruction frees the window.
 * BalloonEnableChange switches between the two on the Enable setting, except while the host is
 * loading.
 */
#include "grid/editing/hints/TBalloonTips.h"

#include "grid/controls/LayeredWindowCalls.h"
#include "grid/settings/TBalloonSettings.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/forms/TBalloonToolTip.h"

namespace skelda::grid {

namespace {

// The delay values that keep the tooltip's own.
constexpr int KeepDelay = -1;

}  // namespace

TBalloonTips::TBalloonTips(TBalloonHost& AHost) : FHost(AHost) {}

TBalloonTips::~TBalloonTips() = default;

void TBalloonTips::BalloonInit()
{
    if (FWindow)
        return;
    // The window has no owner component, so the unique_ptr alone frees it.
    FWindow = std::make_unique<plat::TBalloonToolTip>(nullptr);
    AddToolTip(plat::TTI_ERROR, ToolTitle);

    const TBalloonSettings& Settings = FHost.BalloonSettings();
    // A setting of -1 sends nothing, which leaves the tooltip's own delay in place.
    const auto SetDelay = [this](unsigned Which, int DelayMs) {
        if (DelayMs != KeepDelay)
            FWindow->Perform(plat::TTM_SETDELAYTIME, Which, DelayMs);
    };
    SetDelay(plat::TTDT_INITIAL, Settings.GetInitialDelay());
    SetDelay(plat::TTDT_RESHOW, Settings.GetReshowDelay());
    SetDelay(plat::TTDT_AUTOPOP, Settings.GetAutoHideDelay());

    // Transparency counts down from opaque: a setting of 55 gives alpha 255 - 55 = 200. The handle
    // must exist before the layered style and alpha can be applied.
    if (Settings.GetTransparency() != 0) {
        FWindow->HandleNeeded();
        plat::SetWindowLayered(*FWindow, true);
        DynSetLayeredWindowAttributes(*FWindow, 0, static_cast<std::uint8_t>(255 - Settings.GetTransparency()),
                                      plat::LWA_ALPHA);
    }
}

void TBalloonTips::AddToolTip(int Icon, const char* Title)
{
    plat::TWinControl* Grid = FHost.ToolWindow();
    // Without a grid window no tool is registered, though the tooltip window itself still exists.
    if (!Grid)
        return;
    plat::TToolInfo Tool = GridTool(*Grid);
    FWindow->Perform(plat::TTM_ADDTOOLW, 0, reinterpret_cast<plat::LPARAM>(&Tool));
    // Icons outside TTI_NONE..TTI_ERROR are sent as TTI_NONE.
    const int SentIcon = Icon >= plat::TTI_NONE && Icon <= plat::TTI_ERROR ? Icon : plat::TTI_NONE;
    FWindow->Perform(plat::TTM_SETTITLEW, static_cast<plat::WPARAM>(SentIcon), reinterpret_cast<plat::LPARAM>(Title));
}

plat::TToolInfo TBalloonTips::GridTool(plat::TWinControl& Grid) const
{
    plat::TToolInfo Tool;
    // TTF_SUBCLASS lets the tooltip watch the grid's mouse messages itself, and LPSTR_TEXTCALLBACK
    // makes it ask the grid for the text each time a balloon shows.
    Tool.Flags = plat::TTF_SUBCLASS | plat::TTF_IDISHWND;
    Tool.Window = &Grid;
    Tool.Id = reinterpret_cast<std::uintptr_t>(&Grid);
    Tool.Rect = Grid.GetClientRect();
    Tool.Text = plat::LPSTR_TEXTCALLBACK;
    return Tool;
}

void TBalloonTips::ToolRectChanged()
{
    plat::TWinControl* Grid = FHost.ToolWindow();
    // Before BalloonInit or after BalloonDone there is no tool to move.
    if (!FWindow || !Grid)
        return;
    plat::TToolInfo Tool = GridTool(*Grid);
    FWindow->Perform(plat::TTM_NEWTOOLRECTW, 0, reinterpret_cast<plat::LPARAM>(&Tool));
}

void TBalloonTips::BalloonDone()
{
    FWindow.reset();
}

void TBalloonTips::BalloonEnableChange()
{
    // Enable changes made during loading are ignored.
    if (FHost.Loading())
        return;
    if (FHost.BalloonSettings().GetEnable())
        BalloonInit();
    else
        BalloonDone();
}

void TBalloonTips::Pop()
{
    if (FWindow)
        FWindow->Perform(plat::TTM_POP);
}

}  // namespace skelda::grid
