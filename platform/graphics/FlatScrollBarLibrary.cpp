/*
 * Keeps a process-wide map from window handles to their registered scroll-bar objects and exposes
 * five C-style entry points that look a window up and forward the call to it. A window must be
 * registered through RegisterFlatScrollBars before the entry points reach it; until then, and
 * after it is taken off, each answers 0. FlatScrollBarExports casts each function to FARPROC, so
 * callers cast it back to the matching published type before calling.
 */
#include "platform/graphics/FlatScrollBarLibrary.h"

#include <unordered_map>

namespace plat {

namespace {

// A function-local static, created on first use; it stores the pointers without owning them, so
// bars must be taken off before they are destroyed.
std::unordered_map<HWND, IFlatScrollBars*>& Registered()
{
    static std::unordered_map<HWND, IFlatScrollBars*> bars;
    return bars;
}

IFlatScrollBars* BarsOf(HWND AWindow)
{
    const auto it = Registered().find(AWindow);
    return it == Registered().end() ? nullptr : it->second;
}

int InitializeFlatSB(HWND AWindow)
{
    IFlatScrollBars* bars = BarsOf(AWindow);
    if (!bars)
        return 0;
    bars->SetFlat(true);
    return 1;
}

int UninitializeFlatSB(HWND AWindow)
{
    IFlatScrollBars* bars = BarsOf(AWindow);
    if (!bars)
        return 0;
    bars->SetFlat(false);
    return 1;
}

int FlatSBSetScrollInfo(HWND AWindow, int ABar, const SCROLLINFO* AInfo, int)
{
    IFlatScrollBars* bars = BarsOf(AWindow);
    if (!bars || !AInfo)
        return 0;
    bars->SetFlatInfo(ABar, *AInfo);
    // Answers the position from the caller's info, not one read back from the bars.
    return AInfo->nPos;
}

int FlatSBSetScrollProp(HWND AWindow, unsigned AIndex, std::intptr_t AValue, int)
{
    IFlatScrollBars* bars = BarsOf(AWindow);
    // Properties are set only while the bars are flat, after InitializeFlatSB; otherwise it
    // answers 0 and nothing changes.
    if (!bars || !bars->GetFlat())
        return 0;
    bars->SetFlatProp(AIndex, AValue);
    return 1;
}

int FlatSBShowScrollBar(HWND AWindow, int ABar, int AShow)
{
    IFlatScrollBars* bars = BarsOf(AWindow);
    if (!bars)
        return 0;
    bars->ShowFlatBar(ABar, AShow != 0);
    return 1;
}

template <typename TFunction>
FARPROC Entry(TFunction AFunction)
{
    return reinterpret_cast<FARPROC>(AFunction);
}

}  // namespace

void RegisterFlatScrollBars(HWND AWindow, IFlatScrollBars* ABars)
{
    // Registering a window again replaces its earlier bars.
    if (ABars)
        Registered()[AWindow] = ABars;
    else
        Registered().erase(AWindow);
}

TLibraryTable::TExports FlatScrollBarExports()
{
    return {{"InitializeFlatSB", Entry(&InitializeFlatSB)},
            {"UninitializeFlatSB", Entry(&UninitializeFlatSB)},
            {"FlatSB_SetScrollInfo", Entry(&FlatSBSetScrollInfo)},
            {"FlatSB_SetScrollProp", Entry(&FlatSBSetScrollProp)},
            {"FlatSB_ShowScrollBar", Entry(&FlatSBShowScrollBar)}};
}

}  // namespace plat
