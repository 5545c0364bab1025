/*
 * Pulses the glow of tabs. UpdateGlowTimer creates a timer only when first needed, and runs it
 * only while glow is allowed and some tab can glow. Every 70 ms the timer moves FStepHover by
 * FTimeInc, bounces it between its limits and repaints each tab that pulses now. GlowTab starts
 * the glow of a single page.
 */
#include "pager/office/TVezOfficePage.h"
#include "pager/office/TVezOfficePager.h"
#include "platform/controls/forms/TTimer.h"

namespace skelda::pager {

namespace {

constexpr unsigned PagerGlowIntervalMs = 70;
constexpr int PagerGlowTopStep = 140;

bool TabGlows(const TVezOfficePage& Page)
{
    return Page.GetTabVisible() && Page.GetEnabled() && Page.GetGlow() && Page.GetGlowColor() != plat::clNone;
}

}  // namespace

// An index out of range repaints the whole strip instead of one tab.
void TVezOfficePager::InvalidateTab(int Index)
{
    if (Index < 0 || Index >= FVezPages.Count())
        InvalidateTabStrip();
    else
        InvalidateRect(GetTabRect(Index));
}

void TVezOfficePager::GlowTab(int Index, int TimeInc, TGlowState State)
{
    // Indexes out of range are ignored.
    if (Index < 0 || Index >= FVezPages.Count())
        return;
    FVezPages.GetItem(Index)->StartGlow(TimeInc, State, GlowAllowed());
}

bool TVezOfficePager::HasGlowingTabs() const
{
    for (int i = 0; i < FVezPages.Count(); ++i) {
        if (TabGlows(*FVezPages.GetItem(i)))
            return true;
    }
    return false;
}

bool TVezOfficePager::GlowPulsing() const
{
    return FBrGlowTimer && FBrGlowTimer->GetEnabled();
}

void TVezOfficePager::SetGlow(bool Value)
{
    // Setting the flag alone is not enough: the timer must start or stop with it.
    FGlow = Value;
    UpdateGlowTimer();
}

void TVezOfficePager::UpdateGlowTimer()
{
    if (!Designing() && GlowAllowed() && HasGlowingTabs()) {
        if (!FBrGlowTimer) {
            FBrGlowTimer = new plat::TTimer(this);
            // Created stopped, so the start below, with its reset, runs for a new timer too.
            FBrGlowTimer->SetEnabled(false);
            FBrGlowTimer->SetInterval(PagerGlowIntervalMs);
            FBrGlowTimer->OnTimer = [this](plat::TObject*) { GlowTimerTick(); };
        }
        if (!FBrGlowTimer->GetEnabled()) {
            // Every restart begins a rising pulse from zero.
            FTimeInc = 20;
            FStepHover = 0;
            FBrGlowTimer->SetEnabled(true);
        }
    } else if (FBrGlowTimer && FBrGlowTimer->GetEnabled()) {
        FBrGlowTimer->SetEnabled(false);
    }
}

bool TVezOfficePager::PulsesNow(const TVezOfficePage& Page, int Index) const
{
    // Only a glowing tab that is active or hot pulses, or any glowing tab when
    // FShowNonSelectedTabs is set.
    return TabGlows(Page) && (&Page == FActivePage || Index == FHotPageIndex || FShowNonSelectedTabs);
}

void TVezOfficePager::GlowTimerTick()
{
    if (Designing())
        return;
    FStepHover += FTimeInc;
    // The step turns after passing a limit: 0, 20, …, 140, 160 turns to -20, and back down 140, …,
    // 0, -20 turns up again.
    if ((FTimeInc > 0 && FStepHover > PagerGlowTopStep) || (FTimeInc < 0 && FStepHover < 0))
        FTimeInc = -FTimeInc;
    for (int i = 0; i < FVezPages.Count(); ++i) {
        if (PulsesNow(*FVezPages.GetItem(i), i))
            InvalidateTab(i);
    }
}

}  // namespace skelda::pager
