/*
 * The colour picker panels' base: it resizes itself while keeping its position and raises
 * OnShouldHide, when assigned, to tell its owner that a pick is over.
 */
#include "dropdowns/colorpicker/TVezCustomColorSelectorPanel.h"

namespace skelda::dropdowns {

TVezCustomColorSelectorPanel::TVezCustomColorSelectorPanel(plat::TComponent* AOwner)
    : plat::TCustomControl(AOwner)
{
}

void TVezCustomColorSelectorPanel::SetPanelSize(int WidthPx, int HeightPx)
{
    SetBounds(GetLeft(), GetTop(), WidthPx, HeightPx);
}

void TVezCustomColorSelectorPanel::DoShouldHide()
{
    if (OnShouldHide)
        OnShouldHide(this);
}

}  // namespace skelda::dropdowns
