#pragma once

#include "platform/core/TSet.h"
#include "platform/graphics/Colors.h"

namespace skelda::grid {

// Where an arrow button's arrow points.
enum TButtonDirection { bdLeft, bdRight, bdUp, bdDown };

// tbFocusRect: the button shows the focus mark; tbAllowTimer: it repeats its click while held.
enum TTimeBtnStateItem { tbFocusRect, tbAllowTimer };
using TTimeBtnState = plat::TSet<TTimeBtnStateItem>;

enum TSpinDirection { spVertical, spHorizontal };
enum TVeeSpinType { sptNormal, sptFloat, sptDate, sptTime };
enum TEditAlign { eaLeft, eaRight, eaCenter };

// The owner colours of a button face, clNone for none. Only the three face colours change what
// is drawn; the text and border colours are kept for whoever reads them.
struct TButtonColors {
    plat::TColor ColorDown = plat::clNone;
    plat::TColor BorderColor = plat::clNone;
    plat::TColor TextColor = plat::clNone;
    plat::TColor TextColorHot = plat::clNone;
    plat::TColor Color = plat::clNone;
    plat::TColor ColorHot = plat::clNone;
    plat::TColor TextColorDown = plat::clNone;
};

}  // namespace skelda::grid
