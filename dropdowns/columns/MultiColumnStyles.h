#pragma once

// The colours the multi-column drop-down takes for each component style and each selection
// colour style, as data.

#include "dropdowns/base/DropDownTypes.h"
#include "foundation/ZORStyle.h"
#include "platform/graphics/Colors.h"

#include <optional>

namespace skelda::dropdowns::columns {

// One component style. An empty optional leaves the value as it is. Selection is applied as a
// selection colour style; with scCustom, SelectionColor (when given) becomes both selection
// colours. The lines come after the selection colour style, whose own lines they override.
struct TMultiColumnStyleColors {
    foundation::TZORStyle Style;
    plat::TColor HeaderColor;
    plat::TColor HeaderColorTo;
    std::optional<plat::TColor> HeaderFontColor;
    TSelectionColorStyle Selection;
    std::optional<plat::TColor> SelectionColor;
    plat::TColor LineColor;
    plat::TColor FixedLineColor;
    plat::TColor SelectionTextColor;
};

// The grid lines a selection colour style brings along.
struct TMultiColumnLineColors {
    TSelectionColorStyle Style;
    plat::TColor LineColor;
    plat::TColor FixedLineColor;
};

// nullptr for tsCustom, which changes nothing.
const TMultiColumnStyleColors* FindMultiColumnStyle(foundation::TZORStyle Style);
// nullptr for scCustom, which changes no line.
const TMultiColumnLineColors* FindMultiColumnLines(TSelectionColorStyle Style);

}  // namespace skelda::dropdowns::columns
