#pragma once

// What a control sends a tooltip window (TBalloonToolTip): its tool, its title, its delays, its
// look and the order to hide. The numbers are the platform's own.

#include "platform/controls/core/Messages.h"
#include "platform/controls/core/Notifications.h"

#include <cstdint>
#include <string>

namespace plat {

class TWinControl;

enum : unsigned {
    // WParam: 1 shows a tracking tool's balloon now at the tracking position, 0 hides it; LParam:
    // the tool (TToolInfo*).
    TTM_TRACKACTIVATE = WM_USER + 17,
    // LParam: where a tracking balloon's top-left goes, in screen pixels (MAKELPARAM(x, y)).
    TTM_TRACKPOSITION = WM_USER + 18,
    // WParam: one of the TTDT_ values; LParam: milliseconds, -1 back to the tooltip's own.
    TTM_SETDELAYTIME = WM_USER + 3,
    // WParam: the background colour (TColor).
    TTM_SETTIPBKCOLOR = WM_USER + 19,
    // WParam: the text colour (TColor).
    TTM_SETTIPTEXTCOLOR = WM_USER + 20,
    // LParam: the widest a line may run in pixels, -1 for no limit; answers the old width.
    TTM_SETMAXTIPWIDTH = WM_USER + 24,
    // Hides the tooltip now; while the pointer stays over the tool the next one comes after the
    // reshow delay, not the initial one.
    TTM_POP = WM_USER + 28,
    // WParam: the title's icon (TTI_NONE .. TTI_ERROR); LParam: the title (const char*, copied).
    TTM_SETTITLEW = WM_USER + 33,
    // LParam: the tool (TToolInfo*); answers 1 when it is registered.
    TTM_ADDTOOLW = WM_USER + 50,
    // LParam: the tool (TToolInfo*) with the rectangle its window has now; the tool is found by
    // its window and identifier.
    TTM_NEWTOOLRECTW = WM_USER + 52,
};

// Which delay TTM_SETDELAYTIME sets.
enum : unsigned { TTDT_AUTOMATIC = 0, TTDT_RESHOW = 1, TTDT_AUTOPOP = 2, TTDT_INITIAL = 3 };

// Tooltip window styles.
enum : std::uint32_t { TTS_ALWAYSTIP = 0x01, TTS_NOPREFIX = 0x02, TTS_BALLOON = 0x40 };

// Tool flags: the identifier is the tool window itself; the tooltip watches the pointer over
// that window without being told of it; the balloon shows where and when the tool says
// (TTM_TRACKPOSITION, TTM_TRACKACTIVATE), not under the pointer.
enum : unsigned { TTF_IDISHWND = 0x01, TTF_SUBCLASS = 0x10, TTF_TRACK = 0x20 };

// The text marker that makes the tooltip ask the tool window for its text (TTN_GETDISPINFO)
// each time it is about to show.
inline const char* const LPSTR_TEXTCALLBACK = reinterpret_cast<const char*>(static_cast<std::intptr_t>(-1));

// A tool: the part of a window over which the tooltip shows.
struct TToolInfo {
    unsigned Size = sizeof(TToolInfo);
    unsigned Flags = 0;
    TWinControl* Window = nullptr;
    std::uintptr_t Id = 0;
    // In Window's client coordinates.
    TRect Rect;
    const char* Text = LPSTR_TEXTCALLBACK;
};

}  // namespace plat
