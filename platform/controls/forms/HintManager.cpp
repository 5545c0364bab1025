/*
 * Shows a hint window for the control under the mouse after a pause, and hides it again.
 * MouseMoved picks the nearest control with ShowHint as the candidate and starts the pause timer.
 * When the timer fires, ActivateHint fills a THintInfo, lets the control (CM_HINTSHOW) and the
 * application (DoShowHint) change or refuse it, and creates the window. One shared state holds the
 * candidate, the shown window, two timers and a Recent flag that makes the next pause short, and a
 * release hook drops references to controls being freed.
 */
#include "platform/controls/forms/HintManager.h"

#include "platform/controls/core/ExceptionBoundary.h"
#include "platform/controls/forms/HintInfo.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TBalloonToolTip.h"
#include "platform/controls/forms/THintWindow.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/services/InputState.h"
#include "platform/controls/services/TimerService.h"
#include "platform/controls/services/UiServices.h"

namespace plat {

namespace {

// Below the arrow cursor, where the hint does not hide what the cursor points at.
constexpr int cursorHeightMargin = 20;

// A timer of the timer service, where Handle 0 means it is not running; Start stops any running
// timer first, so one ServiceTimer never holds two.
struct ServiceTimer {
    ITimerService* Service = nullptr;
    int Handle = 0;

    void Stop()
    {
        if (Handle)
            Service->KillTimer(Handle);
        Handle = 0;
    }
    void Start(int Ms, std::function<void()> Tick)
    {
        Stop();
        Service = &Timers();
        Handle = Service->StartTimer(Ms, std::move(Tick));
    }
};

void HintControlDestroying(TControl& Control);

struct HintState {
    TControlRef<> Candidate;
    TPoint CursorScreen;
    ServiceTimer Pause;
    ServiceTimer Hide;
    THintWindow* Window = nullptr;
    TControlRef<> ShownFor;
    TRect CursorRectScreen;
    // A hint showed a moment ago: the next one follows after the short pause.
    bool Recent = false;
    TReleaseHookRegistration Release = TControl::AddReleaseHook(HintControlDestroying);
};

HintState& Hints()
{
    static HintState state;
    return state;
}

// The first control from Control up with ShowHint.
TControl* HintControlOf(TControl* Control)
{
    for (TControl* c = Control; c; c = c->GetParent())
        if (c->GetShowHint())
            return c;
    return nullptr;
}

std::string HintTextOf(const TControl* Control)
{
    // The text comes from the first control up the parent chain with a non-empty hint, which may
    // sit above the control with ShowHint.
    for (const TControl* c = Control; c; c = c->GetParent())
        if (!c->GetHint().empty())
            return c->GetHint();
    return {};
}

void HideHint()
{
    HintState& state = Hints();
    state.Hide.Stop();
    // Cleared before the delete, so nothing reached during the delete still finds the window
    // recorded.
    if (THintWindow* window = state.Window) {
        state.Window = nullptr;
        delete window;
    }
    state.ShownFor = {};
}

void ActivateHint();

void StartPause(int Ms)
{
    Hints().Pause.Start(Ms, [] { Guarded(nullptr, ActivateHint); });
}

void ActivateHint()
{
    HintState& state = Hints();
    state.Pause.Stop();
    TControl* control = state.Candidate.Get();
    // Shows only while the candidate exists, hints are on in the application and the control is
    // showing.
    if (!control || !Application->GetShowHint() || !control->Showing())
        return;
    // Any hint still up goes before the new one is built.
    HideHint();
    THintInfo info;
    info.HintControl = control;
    info.HintWindowClass = Application->HintWindowClass;
    // Below the pointer by the margin: a pointer at (200, 150) puts the hint at (200, 170).
    info.HintPos = {state.CursorScreen.X, state.CursorScreen.Y + cursorHeightMargin};
    info.HintMaxWidth = TheScreen().Width();
    info.HintColor = Application->GetHintColor();
    // The whole client area is where the pointer may move without hiding the hint, unless
    // CM_HINTSHOW changes it.
    info.CursorRect = control->GetClientRect();
    info.CursorPos = control->ScreenToClient(state.CursorScreen);
    info.HideTimeout = Application->GetHintHidePause();
    info.HintStr = GetShortHint(HintTextOf(control));
    const TControlRef<> alive(control);
    // A non-zero answer to CM_HINTSHOW refuses the hint, and so does a handler that frees the
    // control.
    if (control->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) != 0 || !alive)
        return;
    bool canShow = true;
    Application->DoShowHint(info.HintStr, canShow, info);
    if (!canShow || info.HintStr.empty() || !alive)
        return;

    // A window class set in the info builds the window; otherwise a plain THintWindow is made.
    THintWindow* window = info.HintWindowClass ? info.HintWindowClass(nullptr) : new THintWindow(nullptr);
    state.Window = window;
    window->SetColor(info.HintColor);
    const TRect size = window->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
    window->ActivateHintData(Bounds(info.HintPos.X, info.HintPos.Y, size.Width(), size.Height()), info.HintStr,
                             info.HintData);
    state.ShownFor = TControlRef<>(control);
    // The cursor rectangle is turned into screen coordinates, since MouseMoved compares it with
    // screen positions.
    const TPoint origin = control->ClientToScreen({info.CursorRect.Left, info.CursorRect.Top});
    state.CursorRectScreen = Bounds(origin.X, origin.Y, info.CursorRect.Width(), info.CursorRect.Height());
    state.Recent = true;
    if (info.HideTimeout > 0)
        state.Hide.Start(info.HideTimeout, [] { Guarded(nullptr, HideHint); });
    // A reshow timeout starts another pause, after which the hint is built again for the same
    // candidate.
    if (info.ReshowTimeout > 0)
        StartPause(info.ReshowTimeout);
}

// A control being freed takes its hint along; the hint window being freed is forgotten.
void HintControlDestroying(TControl& Control)
{
    HintState& state = Hints();
    // When the hint window itself is freed, only the shown state is cleared and the candidate
    // stays.
    if (&Control == state.Window) {
        state.Window = nullptr;
        state.Hide.Stop();
        state.ShownFor = {};
        return;
    }
    if (&Control == state.Candidate.Get() || &Control == state.ShownFor.Get())
        HintManager::CancelHint();
}

}  // namespace

void HintManager::MouseMoved(TControl* Control, TPoint ScreenPos)
{
    // Balloon tooltips watch the pointer over their tools as hints do, whatever the hint does.
    TBalloonToolTip::PointerMoved(Control, ScreenPos);
    HintState& state = Hints();
    state.CursorScreen = ScreenPos;
    TControl* candidate = HintControlOf(Control);
    // A move inside the cursor rectangle of the control whose hint is showing keeps the hint; any
    // other move hides it.
    if (state.Window || state.ShownFor.Get()) {
        if (candidate && candidate == state.ShownFor.Get() && state.CursorRectScreen.Contains(ScreenPos))
            return;
        HideHint();
    }
    // Staying over the same candidate while its pause is running lets that pause run on.
    if (candidate == state.Candidate.Get() && state.Pause.Handle)
        return;
    state.Candidate = TControlRef<>(candidate);
    state.Pause.Stop();
    // Leaving every hint control ends the run of short pauses, so the next hint waits the full
    // pause.
    if (!candidate) {
        state.Recent = false;
        return;
    }
    // Recent picks the short pause once a hint has been shown.
    StartPause(state.Recent ? Application->GetHintShortPause() : Application->GetHintPause());
}

void HintManager::CancelHint()
{
    HintState& state = Hints();
    state.Pause.Stop();
    HideHint();
    state.Candidate = {};
    state.Recent = false;
}

THintWindow* HintManager::ShowingHintWindow()
{
    return Hints().Window;
}

TControl* HintManager::HintControl()
{
    return Hints().ShownFor.Get();
}

}  // namespace plat
