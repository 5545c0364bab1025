#pragma once

#include "dropdowns/clock/TWatchAppearance.h"
#include "dropdowns/clock/WatchFace.h"

namespace skelda::dropdowns::testing {

// A new clock's face: 180 x 180 client pixels, dial centre (90, 90), radius 80, and the AM/PM box
// where a Tahoma 10 "AM" puts it.
class WatchFaceFixture {
protected:
    WatchFaceFixture()
    {
        face.Appearance = &appearance;
        face.ClientRect = plat::Rect(0, 0, 180, 180);
        face.Center = {90, 90};
        face.Radius = 80;
        face.AMPMRect = plat::Rect(74, 111, 106, 124);
    }

    TWatchAppearance appearance;
    TWatchFaceInput face;
};

}  // namespace skelda::dropdowns::testing
