#pragma once

#include "platform/graphics/Colors.h"

namespace plat {
class TFont;
}  // namespace plat

namespace skelda::dropdowns {

// What the drop button's face asks of the drop-down its container sits in, read at every paint.
// The drop-down implements it; a drop button anywhere else draws from its own state.
class TDropDownEditButtonHost {
public:
    virtual ~TDropDownEditButtonHost() = default;

    // The edit's border colour, which runs on along the face's left edge; clNone for none.
    virtual plat::TColor GetBorderColor() const = 0;
    // False while the drop-down is disabled or read-only: it cannot open, and its button shows so.
    virtual bool GetDropButtonEnabled() const = 0;
    // The font of a push button face's caption.
    virtual const plat::TFont& DropButtonFont() const = 0;
};

}  // namespace skelda::dropdowns
