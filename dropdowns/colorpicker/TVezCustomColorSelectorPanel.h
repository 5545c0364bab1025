#pragma once

#include "platform/controls/core/ControlTypes.h"
#include "platform/controls/core/TCustomControl.h"

namespace skelda::dropdowns {

// The common ground of the colour picker's panels (cube, spectrum, palette): a control that
// paints on its own Color and can tell an owner that a pick is over, so that a popup holding it
// may close.
class TVezCustomColorSelectorPanel : public plat::TCustomControl {
public:
    explicit TVezCustomColorSelectorPanel(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TVezCustomColorSelectorPanel"; }

    // Raised by the cube and the spectrum on mouse-up; nothing of the picker assigns it.
    plat::TNotifyEvent OnShouldHide;

protected:
    // Keeps Left and Top.
    void SetPanelSize(int WidthPx, int HeightPx);
    void DoShouldHide();
};

}  // namespace skelda::dropdowns
