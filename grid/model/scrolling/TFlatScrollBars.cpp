/*
 * Drives the common-controls flat scroll bars of the host's window. Init switches flat mode on
 * only when InitializeFlatSB is found, and SetProp, Show and Sync do nothing until then, so Init
 * has to come before Update. Update applies style, colour and width from the settings, then shows
 * or hides each bar and copies the window bar's state into it. Every call loads the library, looks
 * the function up by name and frees the library again, so no handle is kept between calls.
 */
#include "grid/model/scrolling/TFlatScrollBars.h"

#include "platform/controls/core/ScrollBarCodes.h"
#include "platform/system/Environment.h"
#include "platform/system/LibraryLoader.h"

namespace skelda::grid {

namespace {

constexpr const char* CommonControls = "comctl32.dll";

}  // namespace

template <typename TFunction, typename... TArgs>
bool TFlatScrollBars::Call(const char* AName, TArgs... AArgs)
{
    // No loader in the environment answers false, as a missing function does.
    plat::ILibraryLoader* loader = plat::Env().Libraries;
    if (!loader)
        return false;
    const plat::HMODULE library = loader->LoadLibrary(CommonControls);
    if (library == 0)
        return false;
    // The answer says only whether the function was found and called; what the function itself
    // returned is not read.
    const auto function = reinterpret_cast<TFunction>(loader->GetProcAddress(library, AName));
    if (function)
        function(FHost.ScrollWindow(), AArgs...);
    loader->FreeLibrary(library);
    return function != nullptr;
}

void TFlatScrollBars::Init()
{
    // FFlat records that InitializeFlatSB was found and called, not its result.
    FFlat = Call<plat::TInitializeFlatSB>("InitializeFlatSB");
}

void TFlatScrollBars::Done()
{
    // Cleared first, so the property, show and sync calls stop at once whether or not the
    // uninitialise function exists.
    FFlat = false;
    Call<plat::TUninitializeFlatSB>("UninitializeFlatSB");
}

void TFlatScrollBars::SetInfo(int ABar, const plat::SCROLLINFO& AInfo, bool ARedraw)
{
    // Unlike SetProp this runs whether or not flat mode is on; Sync checks FFlat before it gets
    // here.
    Call<plat::TFlatSBSetScrollInfo>("FlatSB_SetScrollInfo", ABar, &AInfo, static_cast<int>(ARedraw));
}

void TFlatScrollBars::SetProp(unsigned AIndex, std::intptr_t AValue, bool ARedraw)
{
    if (FFlat)
        Call<plat::TFlatSBSetScrollProp>("FlatSB_SetScrollProp", AIndex, AValue, static_cast<int>(ARedraw));
}

bool TFlatScrollBars::Includes(int ABar) const
{
    // Any bar other than SB_HORZ and SB_VERT, such as SB_BOTH, falls through to true.
    const plat::TScrollStyle bars = FHost.ScrollingSettings().ScrollBars;
    if (ABar == plat::SB_HORZ)
        return bars == plat::ssHorizontal || bars == plat::ssBoth;
    if (ABar == plat::SB_VERT)
        return bars == plat::ssVertical || bars == plat::ssBoth;
    return true;
}

void TFlatScrollBars::Show(int ABar, bool AShow)
{
    if (FFlat && Includes(ABar))
        Call<plat::TFlatSBShowScrollBar>("FlatSB_ShowScrollBar", ABar, static_cast<int>(AShow));
}

void TFlatScrollBars::Sync(int ABar)
{
    if (!FFlat || !Includes(ABar))
        return;
    const plat::TGridScrollInfo window = FHost.WindowScrollInfo(ABar);
    plat::SCROLLINFO info;
    // SIF_ALL with every field copied, so the flat bar takes range, page, position and track
    // position together.
    info.fMask = plat::SIF_ALL;
    info.nMin = window.Min;
    info.nMax = window.Max;
    info.nPage = static_cast<unsigned>(window.Page);
    info.nPos = window.Pos;
    info.nTrackPos = window.TrackPos;
    SetInfo(ABar, info, true);
}

void TFlatScrollBars::SyncVertical()
{
    Sync(plat::SB_VERT);
}

void TFlatScrollBars::SyncHorizontal()
{
    Sync(plat::SB_HORZ);
}

void TFlatScrollBars::ApplyStyle()
{
    int mode = plat::FSB_REGULAR_MODE;
    switch (FHost.ScrollingSettings().ScrollType) {
    case ssNormal: mode = plat::FSB_REGULAR_MODE; break;
    case ssFlat: mode = plat::FSB_FLAT_MODE; break;
    case ssEncarta: mode = plat::FSB_ENCARTA_MODE; break;
    // ssMetro returns before any property is set, so both bars keep the style they had.
    case ssMetro: return;
    }
    SetProp(plat::WSB_PROP_VSTYLE, mode, true);
    SetProp(plat::WSB_PROP_HSTYLE, mode, true);
}

void TFlatScrollBars::ApplyColor()
{
    const plat::TColor color = FHost.ScrollingSettings().ScrollColor;
    // clNone leaves the bars' background as it is.
    if (color == plat::clNone)
        return;
    SetProp(plat::WSB_PROP_VBKGCOLOR, color, true);
    SetProp(plat::WSB_PROP_HBKGCOLOR, color, true);
}

void TFlatScrollBars::ApplyWidth()
{
    const int widthPx = FHost.ScrollingSettings().ScrollWidth;
    SetProp(plat::WSB_PROP_CXVSCROLL, widthPx, true);
    SetProp(plat::WSB_PROP_CYHSCROLL, widthPx, true);
}

void TFlatScrollBars::Update()
{
    ApplyStyle();
    ApplyColor();
    ApplyWidth();
    // With 20 visible rows, 1 fixed and 21 rows the sum is not below the count, so the bar hides
    // and is not synchronised.
    const bool rowsScroll = FHost.VisibleRowCount() + FHost.FixedRows() < FHost.RowCount();
    Show(plat::SB_VERT, rowsScroll);
    if (rowsScroll)
        SyncVertical();
    const bool colsScroll = FHost.VisibleColCount() + FHost.FixedCols() < FHost.ColCount();
    Show(plat::SB_HORZ, colsScroll);
    if (colsScroll)
        SyncHorizontal();
}

}  // namespace skelda::grid
