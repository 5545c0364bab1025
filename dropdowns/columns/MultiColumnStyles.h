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

// A column drop-down (the multi-column or the grid kind) takes the lines Style brings along.
template <class TDropDown>
void ApplyMultiColumnLines(TDropDown& DropDown, TSelectionColorStyle Style)
{
    if (const TMultiColumnLineColors* lines = FindMultiColumnLines(Style)) {
        DropDown.SetLineColor(lines->LineColor);
        DropDown.SetFixedLineColor(lines->FixedLineColor);
    }
}

// A column drop-down takes the colours of Style: header, selection, then the lines, which
// override those of the selection colour style.
template <class TDropDown>
void ApplyMultiColumnStyle(TDropDown& DropDown, const TMultiColumnStyleColors& Style)
{
    DropDown.SetHeaderColor(Style.HeaderColor);
    DropDown.SetHeaderColorTo(Style.HeaderColorTo);
    if (Style.HeaderFontColor)
        DropDown.HeaderFont().SetColor(*Style.HeaderFontColor);
    DropDown.SetSelectionColorStyle(Style.Selection);
    if (Style.SelectionColor) {
        DropDown.SetSelectionColor(*Style.SelectionColor);
        DropDown.SetSelectionColorTo(*Style.SelectionColor);
    }
    DropDown.SetLineColor(Style.LineColor);
    DropDown.SetFixedLineColor(Style.FixedLineColor);
    DropDown.SetSelectionTextColor(Style.SelectionTextColor);
}

}  // namespace skelda::dropdowns::columns
