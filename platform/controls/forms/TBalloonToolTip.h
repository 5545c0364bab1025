#pragma once

#include "platform/controls/core/TCustomControl.h"
#include "platform/controls/forms/ToolTipMessages.h"

#include <string>

namespace plat {

// A balloon tooltip of the common controls' kind: one tool, a window (TTM_ADDTOOLW), over whose
// rectangle the tooltip watches the pointer. After the initial delay (or the reshow delay, when
// a balloon was popped while the pointer stayed) it asks the tool window for its text with
// WM_NOTIFY TTN_GETDISPINFO, shows the title with its icon and the text below the pointer without
// taking the activation, and hides after the auto-pop delay, when the pointer leaves the tool or
// on TTM_POP. An empty text shows nothing. After an auto-pop or an empty text no balloon comes
// back, nor is the tool asked again, until the pointer leaves the tool or TTM_POP arrives.
// Delays run on the window timers (the timer service).
// A tracking tool (TTF_TRACK) is not watched: its balloon shows at once at the tracking position
// on TTM_TRACKACTIVATE and hides on its deactivation, TTM_POP or the auto-pop delay.
class TBalloonToolTip : public TCustomControl {
public:
    // The system's delays, which a delay of -1 keeps.
    static constexpr int DefaultInitialDelayMs = 500;
    static constexpr int DefaultReshowDelayMs = 100;
    static constexpr int DefaultAutoPopDelayMs = 5000;

    explicit TBalloonToolTip(TComponent* AOwner);
    ~TBalloonToolTip() override;

    std::string ClassName() const override { return "TBalloonToolTip"; }

    TWinControl* GetToolWindow() const { return FToolWindow.Get(); }
    TRect GetToolRect() const { return FTool.Rect; }
    int GetInitialDelayMs() const { return FInitialDelayMs; }
    int GetReshowDelayMs() const { return FReshowDelayMs; }
    int GetAutoPopDelayMs() const { return FAutoPopDelayMs; }
    int GetMaxTipWidthPx() const { return FMaxTipWidthPx; }
    const std::string& GetTitle() const { return FTitle; }
    int GetTitleIcon() const { return FIcon; }
    TColor GetTipTextColor() const { return FTextColor; }
    TColor GetTipBackgroundColor() const { return FBackgroundColor; }
    // Whether a balloon shows now, and what the tool window answered for it.
    bool IsShowing() const { return FShowing; }
    const std::string& GetShownTitle() const { return FShownTitle; }
    const std::string& GetShownText() const { return FShownText; }
    int GetShownIcon() const { return FShownIcon; }

    // The pointer is at ScreenPos over Control; the hint manager tells every tooltip of every
    // move, so that a subclassing tool needs no relay of its own.
    static void PointerMoved(TControl* Control, TPoint ScreenPos);

protected:
    void CreateParams(TCreateParams& Params) const override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;

private:
    void PointerAt(TControl* Control, TPoint ScreenPos);
    void StartWait(int DelayMs);
    void Show();
    void Pop();
    TRect Layout(const TRect& Bounds, TRect* TitleRect, TRect* TextRect);

    TToolInfo FTool;
    // The tool's window, which may be freed before the tooltip: FTool.Window is only compared.
    TControlRef<TWinControl> FToolWindow;
    bool FHasTool = false;
    int FInitialDelayMs = DefaultInitialDelayMs;
    int FReshowDelayMs = DefaultReshowDelayMs;
    int FAutoPopDelayMs = DefaultAutoPopDelayMs;
    int FMaxTipWidthPx = -1;
    std::string FTitle;
    int FIcon = TTI_NONE;
    TColor FTextColor = clInfoText;
    TColor FBackgroundColor = clInfoBk;
    // What the tool window answered for the balloon showing now.
    std::string FShownTitle;
    std::string FShownText;
    int FShownIcon = TTI_NONE;
    bool FShowing = false;
    bool FWaiting = false;
    // The pointer stayed over the tool since a balloon was popped: the next waits the reshow delay.
    bool FPopped = false;
    // The balloon auto-popped or the tool had nothing to show while the pointer stayed: none
    // until the pointer leaves the tool or TTM_POP arrives.
    bool FLatched = false;
    bool FOverTool = false;
    TPoint FPointer;
    // A tracking tool's balloon is active, and where it goes.
    bool FTracking = false;
    TPoint FTrackPos;
};

}  // namespace plat
