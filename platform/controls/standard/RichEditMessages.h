#pragma once

// The messages and records of the rich edit (TRichEdit.h), with their platform numbers.

#include "platform/controls/core/Messages.h"
#include "platform/controls/core/Notifications.h"
#include "platform/core/Types.h"

namespace plat {

enum : unsigned {
    // LParam points at a TCharFormat; WParam SCF_SELECTION. The answer is the record's Mask.
    EM_GETCHARFORMAT = WM_USER + 58,
    // The answer is the event mask.
    EM_GETEVENTMASK = WM_USER + 59,
    // Sends EN_REQUESTRESIZE now, when the event mask asks for it.
    EM_REQUESTRESIZE = WM_USER + 65,
    // LParam points at a TCharFormat; WParam SCF_SELECTION. The answer is 1, or 0 for another WParam.
    EM_SETCHARFORMAT = WM_USER + 68,
    // LParam is the new mask; the answer is the old one.
    EM_SETEVENTMASK = WM_USER + 69,
};

// Which characters EM_GETCHARFORMAT and EM_SETCHARFORMAT take: the selection, or the format
// the next typed character gets when nothing is selected.
enum : unsigned { SCF_SELECTION = 0x0001 };

// The notifications the event mask switches on.
enum : unsigned { ENM_REQUESTRESIZE = 0x00040000, ENM_SELCHANGE = 0x00080000 };

// WM_NOTIFY codes: the room the content needs changed (TReqResize), the selection moved
// (TSelChange).
enum : unsigned { EN_REQUESTRESIZE = 0x0701, EN_SELCHANGE = 0x0702 };

// TCharFormat::Mask: which fields count. TCharFormat::Effects: which styles are on.
enum : unsigned { CFM_BOLD = 0x1, CFM_ITALIC = 0x2, CFM_UNDERLINE = 0x4, CFM_OFFSET = 0x10000000 };
enum : unsigned { CFE_BOLD = 0x1, CFE_ITALIC = 0x2, CFE_UNDERLINE = 0x4 };

// A character format. Setting one changes only the fields its mask names. Reading one answers in
// the mask the fields that are the same over the whole selection.
struct TCharFormat {
    unsigned Mask = 0;
    unsigned Effects = 0;
    // Raised above the baseline (positive) or lowered below it (negative).
    int OffsetTwips = 0;
};

// Selections and positions count code points; a line break counts one.
struct TCharRange {
    int Min = 0;
    int Max = 0;
};

struct TSelChange {
    TNMHdr Hdr;
    TCharRange Range;
};

// The rectangle the content needs, in client pixels: it starts at the formatting rectangle's
// top-left corner.
struct TReqResize {
    TNMHdr Hdr;
    TRect Rect;
};

}  // namespace plat
