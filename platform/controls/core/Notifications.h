#pragma once

// The records child windows send their parent with WM_NOTIFY: LParam points at a record that
// starts with TNMHdr, whose Code says which record it is. Codes keep their platform numbers.

#include "platform/controls/core/Messages.h"
#include "platform/graphics/Colors.h"

#include <cstdint>

namespace plat {

enum : unsigned {
    // A tooltip asks for the text it is about to show (TNMTTDispInfo).
    TTN_GETDISPINFO = 0u - 530u,
    TTN_SHOW = 0u - 521u,
    TTN_POP = 0u - 522u,
    // A date and time picker's value changed (TNMDateTimeChange).
    DTN_DATETIMECHANGE = 0u - 759u,
};

struct TNMHdr {
    TWinControl* From = nullptr;
    std::uintptr_t IdFrom = 0;
    unsigned Code = 0;
};

struct TSystemTime {
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;
    std::uint16_t DayOfWeek = 0;
    std::uint16_t Day = 0;
    std::uint16_t Hour = 0;
    std::uint16_t Minute = 0;
    std::uint16_t Second = 0;
    std::uint16_t Milliseconds = 0;
};

enum : unsigned { GDT_VALID = 0, GDT_NONE = 1 };

struct TNMDateTimeChange {
    TNMHdr Hdr;
    unsigned Flags = GDT_VALID;
    TSystemTime Time;
};

// Tooltip icons as a tooltip's title takes them.
enum : int { TTI_NONE = 0, TTI_INFO = 1, TTI_WARNING = 2, TTI_ERROR = 3 };

// The answer to TTN_GETDISPINFO. The receiver points Text and Title at buffers of its own that
// outlive the answer, and sets the look the tooltip takes with them: the title's icon, the
// widest line in pixels and the colours (clNone keeps the tooltip's own). Every record that
// starts with TNMHdr stays standard-layout, so that its header's address is its own.
struct TNMTTDispInfo {
    TNMHdr Hdr;
    const char* Text = nullptr;
    const char* Title = nullptr;
    int Icon = TTI_NONE;
    int MaxWidthPx = -1;
    TColor TextColor = clNone;
    TColor BackgroundColor = clNone;
};

// WM_NOTIFY: the record's header.
struct TWMNotify {
    TMessage& Message;
    explicit TWMNotify(TMessage& m) : Message(m) {}
    TNMHdr* Header() const { return reinterpret_cast<TNMHdr*>(Message.LParam); }
};

}  // namespace plat
