#pragma once

// What the tests of the bars and their buttons share: the controls' fixture (test environment,
// a form, an event log) with a fake drop-down whose button colours tell the states apart.

#include "FakeBarHost.h"

#include "tests/grid/controls/ControlsFixture.h"

namespace skelda::dropdowns::testing {

class BarsFixture : public grid::testing::ControlsFixture {
protected:
    BarsFixture()
    {
        form->SetColor(kFormColor);
        TVezButtonAppearance& look = host.ButtonAppearance;
        look.SetColor(kNormal);
        look.SetColorTo(kNormal);
        look.SetBorderColor(kBorder);
        look.SetColorHot(kHot);
        look.SetColorDown(kPressed);
        look.SetColorChecked(kChecked);
        look.SetColorDisabled(kDisabled);
        look.SetColorDisabledTo(kDisabled);
    }

    static constexpr plat::TColor kFormColor = 0x203040;
    static constexpr plat::TColor kNormal = 0xEEEEEE;
    static constexpr plat::TColor kBorder = 0x404040;
    static constexpr plat::TColor kHot = 0x00FF00;
    static constexpr plat::TColor kPressed = 0x0000FF;
    static constexpr plat::TColor kChecked = 0xFF0000;
    static constexpr plat::TColor kDisabled = 0x808000;

    FakeBarHost host;
};

}  // namespace skelda::dropdowns::testing
