/*
 * Implements a balloon tooltip that gets its tool, delays, colours and commands as messages
 * through Dispatch, and follows the pointer through the static PointerMoved relay. PointerMoved
 * hands each move to PointerAt on every tooltip still alive, which either starts the wait timer or
 * pops the balloon. When the wait timer fires, Show asks the tool window for its text (WM_NOTIFY
 * when the text is a callback), sizes and places the balloon, and arms the auto-pop timer. The
 * flags FWaiting, FShowing, FPopped and FLatched are shared by these paths and decide whether a
 * wait starts and which delay it uses. Layout serves both the sizing in Show and the placing of
 * title and text in Paint.
 */
#include "platform/controls/forms/TBalloonToolTip.h"

#include "platform/controls/core/TWinControl.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/forms/WindowTimers.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <vector>

namespace plat {

namespace {

// Two timer ids on the same control: WM_TIMER tells them apart by WParam, and Pop kills both.
enum : std::uintptr_t { WaitTimer = 1, AutoPopTimer = 2 };

constexpr int MarginPx = 8;
constexpr int IconPx = 16;
constexpr int IconGapPx = 6;
constexpr int TitleGapPx = 4;
constexpr int CornerPx = 12;
// Below the pointer, clear of the cursor's shape.
constexpr int PointerOffsetPx = 20;

// Every tooltip constructed and not yet destroyed, in construction order. Being a function-local
// static, it exists before any constructor first uses it.
std::vector<TBalloonToolTip*>& LiveToolTips()
{
    static std::vector<TBalloonToolTip*> list;
    return list;
}

// Compares pointers, not text: only the sentinel pointer itself marks a callback tool.
bool IsCallback(const char* Text)
{
    return Text == LPSTR_TEXTCALLBACK;
}

}  // namespace

TBalloonToolTip::TBalloonToolTip(TComponent* AOwner) : TCustomControl(AOwner)
{
    // Starts hidden in the default info colour, and joins the list so that PointerMoved reaches
    // it.
    InitVisible(false);
    SetColor(FBackgroundColor);
    LiveToolTips().push_back(this);
}

TBalloonToolTip::~TBalloonToolTip()
{
    // Leaving the list keeps PointerMoved from calling into a freed tooltip.
    auto& list = LiveToolTips();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TBalloonToolTip::CreateParams(TCreateParams& Params) const
{
    TCustomControl::CreateParams(Params);
    // Replaces the inherited style rather than adding to it. The ex-style makes showing the
    // balloon leave the activation where it was and keeps it above other windows.
    Params.Style = WS_POPUP | static_cast<std::uint32_t>(TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_BALLOON);
    Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST;
}

void TBalloonToolTip::PointerMoved(TControl* Control, TPoint ScreenPos)
{
    // A tooltip freed by a notification of another one leaves the list: walk a copy, asking it.
    const std::vector<TBalloonToolTip*> tips = LiveToolTips();
    // Each tip is checked against the current list before it is called, because an earlier tip's
    // work may have freed it.
    for (TBalloonToolTip* tip : tips) {
        const auto& live = LiveToolTips();
        if (std::find(live.begin(), live.end(), tip) != live.end())
            tip->PointerAt(Control, ScreenPos);
    }
}

void TBalloonToolTip::PointerAt(TControl* Control, TPoint ScreenPos)
{
    TWinControl* window = FToolWindow.Get();
    // Only a subclassing tool is watched; a tracking tool ignores the pointer.
    if (!FHasTool || !window || !(FTool.Flags & TTF_SUBCLASS))
        return;
    // The pointer must be over the tool window itself, not a child of it, and inside the tool
    // rectangle, which is in the window's client coordinates.
    const bool over = Control && Control == window && FTool.Rect.Contains(window->ScreenToClient(ScreenPos));
    FPointer = ScreenPos;
    // Leaving the tool clears every state, so the next entry waits the initial delay again.
    if (!over) {
        FOverTool = false;
        FPopped = false;
        FLatched = false;
        Pop();
        return;
    }
    FOverTool = true;
    // With the default delays, a balloon popped by TTM_POP while the pointer stays gives FPopped
    // true, so the next wait is 100 ms instead of 500 ms. A latched tool starts no wait.
    if (!FShowing && !FWaiting && !FLatched)
        StartWait(FPopped ? FReshowDelayMs : FInitialDelayMs);
}

void TBalloonToolTip::StartWait(int DelayMs)
{
    FWaiting = true;
    // A delay of 0 or below becomes 1 ms, so the balloon still comes through the timer.
    SetTimer(this, WaitTimer, static_cast<unsigned>(std::max(DelayMs, 1)));
}

void TBalloonToolTip::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case TTM_ADDTOOLW: {
        const auto* tool = reinterpret_cast<const TToolInfo*>(Message.LParam);
        // A tool without a window is refused, and FHasTool false stops any tool set earlier from
        // being used.
        FHasTool = tool && tool->Window;
        if (FHasTool) {
            FTool = *tool;
            FToolWindow = TControlRef<TWinControl>(tool->Window);
        }
        Message.Result = FHasTool ? 1 : 0;
        return;
    }
    case TTM_NEWTOOLRECTW: {
        const auto* tool = reinterpret_cast<const TToolInfo*>(Message.LParam);
        // The rectangle changes only for the same window and id as the stored tool.
        if (FHasTool && tool && tool->Window == FTool.Window && tool->Id == FTool.Id)
            FTool.Rect = tool->Rect;
        return;
    }
    case TTM_SETTITLEW: {
        const char* title = reinterpret_cast<const char*>(Message.LParam);
        FTitle = title ? title : "";
        // An icon above TTI_ERROR becomes TTI_NONE. These are the configured title and icon; what
        // shows comes from Show's answer.
        FIcon = Message.WParam <= TTI_ERROR ? static_cast<int>(Message.WParam) : TTI_NONE;
        Message.Result = 1;
        return;
    }
    case TTM_SETDELAYTIME: {
        const int ms = static_cast<int>(Message.LParam);
        switch (Message.WParam) {
        // Any negative delay restores the system default.
        case TTDT_INITIAL: FInitialDelayMs = ms < 0 ? DefaultInitialDelayMs : ms; break;
        case TTDT_RESHOW: FReshowDelayMs = ms < 0 ? DefaultReshowDelayMs : ms; break;
        case TTDT_AUTOPOP: FAutoPopDelayMs = ms < 0 ? DefaultAutoPopDelayMs : ms; break;
        default:
            // The automatic setting derives the others from the initial delay, as the system does.
            FInitialDelayMs = ms < 0 ? DefaultInitialDelayMs : ms;
            // Example: an automatic delay of 600 gives reshow 120 and auto-pop 6000; -1 gives 500,
            // 100 and 5000.
            FReshowDelayMs = FInitialDelayMs / 5;
            FAutoPopDelayMs = FInitialDelayMs * 10;
        }
        return;
    }
    case TTM_SETMAXTIPWIDTH:
        // Answers the previous width. A width of 0 or less means no limit, as Layout then uses the
        // screen width.
        Message.Result = FMaxTipWidthPx;
        FMaxTipWidthPx = static_cast<int>(Message.LParam);
        return;
    case TTM_SETTIPBKCOLOR:
        FBackgroundColor = static_cast<TColor>(Message.WParam);
        SetColor(FBackgroundColor);
        Invalidate();
        return;
    case TTM_SETTIPTEXTCOLOR:
        FTextColor = static_cast<TColor>(Message.WParam);
        Invalidate();
        return;
    case TTM_TRACKPOSITION:
        // The position is only stored; it takes effect at the next Show of a tracking balloon.
        FTrackPos = Point(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
        return;
    case TTM_TRACKACTIVATE: {
        const auto* tool = reinterpret_cast<const TToolInfo*>(Message.LParam);
        if (!FHasTool || !(FTool.Flags & TTF_TRACK) || !tool || tool->Window != FTool.Window || tool->Id != FTool.Id)
            return;
        // Pop first, so an earlier balloon and its timers go. Activation then shows at once,
        // without the wait timer.
        Pop();
        FTracking = Message.WParam != 0;
        if (FTracking)
            Show();
        return;
    }
    case TTM_POP:
        // If the pointer is still over the tool, the next balloon waits the reshow delay; the
        // latch is released.
        FPopped = FOverTool;
        FLatched = false;
        Pop();
        return;
    case WM_TIMER:
        // Killing the timer on arrival makes each timer fire once.
        KillTimer(this, Message.WParam);
        if (Message.WParam == WaitTimer) {
            FWaiting = false;
            // The balloon shows only if the pointer is still over the tool when the wait ends.
            if (FOverTool)
                Show();
        } else if (Message.WParam == AutoPopTimer) {
            FPopped = FOverTool;
            // An auto-pop latches while the pointer stays, so no balloon comes back until it
            // leaves or TTM_POP arrives.
            FLatched = FOverTool;
            Pop();
        }
        return;
    default:
        TCustomControl::Dispatch(Message);
    }
}

void TBalloonToolTip::Show()
{
    // Prefilled with the stored values; the tool window's answer may overwrite any of them.
    TNMTTDispInfo info;
    info.Hdr.From = nullptr;
    info.Hdr.IdFrom = FTool.Id;
    info.Hdr.Code = TTN_GETDISPINFO;
    info.Title = FTitle.c_str();
    info.Icon = FIcon;
    info.MaxWidthPx = FMaxTipWidthPx;
    info.TextColor = clNone;
    info.BackgroundColor = clNone;
    // A callback tool has no text until the tool window answers the WM_NOTIFY below.
    if (!IsCallback(FTool.Text))
        info.Text = FTool.Text;
    TWinControl* window = FToolWindow.Get();
    if (!window)
        return;
    // The tool window may go, or free this tooltip, while it answers.
    const TControlRef<> self(this);
    if (IsCallback(FTool.Text))
        window->Perform(WM_NOTIFY, FTool.Id, reinterpret_cast<LPARAM>(&info));
    // The tool window's handler may have freed this tooltip or the tool window itself.
    if (!self || !FToolWindow)
        return;
    FShownText = info.Text ? info.Text : "";
    FShownTitle = info.Title ? info.Title : "";
    // An icon outside TTI_NONE..TTI_ERROR shows as none, which keeps Paint's arrays in range.
    FShownIcon = info.Icon >= TTI_NONE && info.Icon <= TTI_ERROR ? info.Icon : TTI_NONE;
    // The answered width stays for later balloons as well.
    FMaxTipWidthPx = info.MaxWidthPx;
    if (info.TextColor != clNone)
        FTextColor = info.TextColor;
    if (info.BackgroundColor != clNone) {
        FBackgroundColor = info.BackgroundColor;
        SetColor(FBackgroundColor);
    }
    // An empty answer latches without showing, so the tool is not asked again while the pointer
    // stays.
    if (FShownText.empty()) {
        FLatched = true;
        return;
    }

    // Laid out at the origin only to get the size.
    const TRect size = Layout(Rect(0, 0, 0, 0), nullptr, nullptr);
    const TPoint at = FTracking ? FTrackPos : FPointer;
    TRect r = Bounds(at.X, at.Y + (FTracking ? 0 : PointerOffsetPx), size.Width(), size.Height());
    // Kept on the monitor the pointer (or the tracking position) is on.
    if (std::optional<TMonitor> monitor = TheScreen().MonitorNearest(at)) {
        const TRect& m = monitor->BoundsRect;
        // Example: monitor from 0 to 1920, balloon 300 wide, pointer at x 1800: left =
        // max(min(1800, 1620), 0) = 1620.
        const int left = std::max(std::min(r.Left, m.Right - r.Width()), m.Left);
        // A balloon reaching below the monitor flips above the point; the max that follows keeps
        // it below the monitor's top.
        const int top = r.Bottom > m.Bottom ? at.Y - r.Height() : r.Top;
        r = Bounds(left, std::max(top, m.Top), r.Width(), r.Height());
    }
    SetBoundsRect(r);
    HandleNeeded();
    SetVisible(true);
    Invalidate();
    FShowing = true;
    FPopped = false;
    // The auto-pop delay is counted from the moment the balloon shows.
    SetTimer(this, AutoPopTimer, static_cast<unsigned>(std::max(FAutoPopDelayMs, 1)));
}

void TBalloonToolTip::Pop()
{
    // Both timers go, and tracking ends, even when no balloon shows.
    KillTimer(this, WaitTimer);
    KillTimer(this, AutoPopTimer);
    FWaiting = false;
    FTracking = false;
    if (!FShowing)
        return;
    FShowing = false;
    SetVisible(false);
}

// The balloon's size for the text shown now (Bounds' top-left is where it starts), and where
// the title and the text go inside it.
TRect TBalloonToolTip::Layout(const TRect& Bounds, TRect* TitleRect, TRect* TextRect)
{
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(Font());
    // Example: FMaxTipWidthPx of -1 wraps the text at the screen's width.
    const int widest = FMaxTipWidthPx > 0 ? FMaxTipWidthPx : TheScreen().Width();
    TRect text = Rect(0, 0, widest, 0);
    // DT_CALCRECT only measures: text keeps its left and top and gets the wrapped width and
    // height.
    canvas.DrawText(FShownText, text, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    TRect title = Rect(0, 0, 0, 0);
    const bool hasTitle = !FShownTitle.empty() || FShownIcon != TTI_NONE;
    if (hasTitle) {
        canvas.Font().SetStyle({fsBold});
        const TSize extent = canvas.TextExtent(FShownTitle);
        canvas.Font().SetStyle({});
        const int iconPx = FShownIcon != TTI_NONE ? IconPx + IconGapPx : 0;
        // With an icon, the title row is at least the icon's 16 pixels high.
        title = Rect(0, 0, iconPx + extent.cx, std::max(extent.cy, FShownIcon != TTI_NONE ? IconPx : 0));
    }
    const int innerWidth = std::max(text.Width(), title.Width());
    const int titleHeight = hasTitle ? title.Height() + TitleGapPx : 0;
    if (TitleRect)
        *TitleRect = plat::Bounds(Bounds.Left + MarginPx, Bounds.Top + MarginPx, title.Width(), title.Height());
    if (TextRect)
        *TextRect = plat::Bounds(Bounds.Left + MarginPx, Bounds.Top + MarginPx + titleHeight, innerWidth, text.Height());
    // Example: text 200×30, icon plus a title 80×14: title 102×16, inner width 200, title height
    // 20, balloon 216×66.
    return plat::Bounds(Bounds.Left, Bounds.Top, innerWidth + 2 * MarginPx, titleHeight + text.Height() + 2 * MarginPx);
}

void TBalloonToolTip::Paint()
{
    TCanvas& canvas = Canvas();
    const TRect c = GetClientRect();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(FBackgroundColor);
    canvas.FillRect(c);
    canvas.Pen().SetColor(clGray);
    canvas.Brush().SetStyle(bsClear);
    // The clear brush draws only the rounded outline over the filled background.
    canvas.RoundRect(c.Left, c.Top, c.Right, c.Bottom, CornerPx, CornerPx);

    TRect title;
    TRect text;
    Layout(c, &title, &text);
    canvas.Font().Assign(Font());
    canvas.Font().SetColor(FTextColor);
    if (FShownIcon != TTI_NONE) {
        // Indexed by FShownIcon, which Show keeps within TTI_NONE..TTI_ERROR; they are reached
        // only when it is not TTI_NONE.
        static constexpr TColor IconColors[] = {clNone, clBlue, clOlive, clRed};
        static constexpr const char* IconMarks[] = {"", "i", "!", "x"};
        const TRect icon = Bounds(title.Left, title.Top, IconPx, IconPx);
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(IconColors[FShownIcon]);
        canvas.Pen().SetColor(IconColors[FShownIcon]);
        canvas.Ellipse(icon);
        canvas.Brush().SetStyle(bsClear);
        canvas.Font().SetColor(clWhite);
        canvas.Font().SetStyle({fsBold});
        TRect mark = icon;
        canvas.DrawText(IconMarks[FShownIcon], mark, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        canvas.Font().SetColor(FTextColor);
        // The title text starts past the icon and its gap.
        title.Left += IconPx + IconGapPx;
    }
    canvas.Brush().SetStyle(bsClear);
    // An icon without a title still takes the title row, which Layout reserved.
    if (!FShownTitle.empty()) {
        canvas.Font().SetStyle({fsBold});
        canvas.DrawText(FShownTitle, title, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        canvas.Font().SetStyle({});
    }
    canvas.DrawText(FShownText, text, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

}  // namespace plat
