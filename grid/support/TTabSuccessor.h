#pragma once

#include "platform/controls/core/TControl.h"
#include "platform/controls/core/TWinControl.h"

namespace skelda::grid {

// The control a Tab hands the focus to from a control, found before the control's own Tab step
// runs. An owner's handler may free the control during that step, and with it the focus: no
// control holds it then, and the keys typed after the Tab would be lost. The focus then goes on
// to the control found, as the Tab asked, unless another control took it meanwhile.
//
// The control that follows is the next focusable Tab stop of the top-level window outside the
// control itself (its own children, editors and panels, are passed over), going backwards for
// Shift+Tab. Holds only references that learn of frees: it outlives the control it was made on.
class TTabSuccessor {
public:
    TTabSuccessor(plat::TWinControl& AControl, bool AForward);

    // After the step: when the control went and no control has the focus, the successor takes
    // it if it can.
    void TakeOverIfGone() const;

private:
    plat::TControlRef<plat::TWinControl> FControl;
    plat::TControlRef<plat::TWinControl> FSuccessor;
};

}  // namespace skelda::grid
