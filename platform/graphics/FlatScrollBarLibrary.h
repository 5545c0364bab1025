#pragma once

#include "platform/core/Types.h"
#include "platform/system/LibraryLoader.h"

#include <cstdint>

namespace plat {

// The flat scroll bars of the common-controls library, as this platform stands them in: the
// entry points "InitializeFlatSB", "UninitializeFlatSB", "FlatSB_SetScrollInfo",
// "FlatSB_SetScrollProp" and "FlatSB_ShowScrollBar" of "COMCTL32.DLL" (MakeStandInLibraries).
// Each takes a window handle and reaches the scroll bars that window registered
// (RegisterFlatScrollBars); a window without registered bars answers 0 and nothing changes.

enum : unsigned {
    SIF_RANGE = 0x1,
    SIF_PAGE = 0x2,
    SIF_POS = 0x4,
    SIF_DISABLENOSCROLL = 0x8,
    SIF_TRACKPOS = 0x10,
    SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS,
};

struct SCROLLINFO {
    unsigned cbSize = sizeof(SCROLLINFO);
    unsigned fMask = 0;
    int nMin = 0;
    int nMax = 0;
    unsigned nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

// The properties FlatSB_SetScrollProp sets.
enum : unsigned {
    WSB_PROP_CYVSCROLL = 0x1,
    WSB_PROP_CXHSCROLL = 0x2,
    WSB_PROP_CYHSCROLL = 0x4,
    WSB_PROP_CXVSCROLL = 0x8,
    WSB_PROP_CXHTHUMB = 0x10,
    WSB_PROP_CYVTHUMB = 0x20,
    WSB_PROP_VBKGCOLOR = 0x40,
    WSB_PROP_HBKGCOLOR = 0x80,
    WSB_PROP_VSTYLE = 0x100,
    WSB_PROP_HSTYLE = 0x200,
};

// The looks of WSB_PROP_VSTYLE and WSB_PROP_HSTYLE.
enum : int { FSB_REGULAR_MODE = 0, FSB_ENCARTA_MODE = 1, FSB_FLAT_MODE = 2 };

// The published types of the entry points, for callers that look them up by name.
using TInitializeFlatSB = int (*)(HWND);
using TUninitializeFlatSB = int (*)(HWND);
using TFlatSBSetScrollInfo = int (*)(HWND, int ABar, const SCROLLINFO*, int ARedraw);
using TFlatSBSetScrollProp = int (*)(HWND, unsigned AIndex, std::intptr_t AValue, int ARedraw);
using TFlatSBShowScrollBar = int (*)(HWND, int ABar, int AShow);

// A window's scroll bars as the flat entry points reach them. ABar is SB_HORZ, SB_VERT or
// SB_BOTH where the entry point takes one.
class IFlatScrollBars {
public:
    virtual void SetFlat(bool AFlat) = 0;
    virtual bool GetFlat() const = 0;
    virtual void SetFlatInfo(int ABar, const SCROLLINFO& AInfo) = 0;
    virtual void SetFlatProp(unsigned AIndex, std::intptr_t AValue) = 0;
    virtual void ShowFlatBar(int ABar, bool AShow) = 0;

protected:
    ~IFlatScrollBars() = default;
};

// Registers the bars of a window (nullptr takes them off again).
void RegisterFlatScrollBars(HWND AWindow, IFlatScrollBars* ABars);

// The entry points by name, for the library table.
TLibraryTable::TExports FlatScrollBarExports();

}  // namespace plat
