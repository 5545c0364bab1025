#pragma once

#include "dropdowns/base/TDropDownBarButton.h"

namespace skelda::dropdowns {

// A button in the header bar of a drop-down.
class THeaderButton : public TDropDownBarButton {
public:
    std::string ClassName() const override { return "THeaderButton"; }

    // From another THeaderButton, through the setters; other sources raise plat::EConvertError.
    void Assign(const plat::TPersistent& Source) override;
};

}  // namespace skelda::dropdowns
