#pragma once

// A drop-down as the header and footer bars see it: real bar settings and button colours, the
// popup's frame and sizing as a test sets them, and a log of what the bars asked of it.

#include "dropdowns/base/TDropDownBarHost.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TVezButtonAppearance.h"

#include <functional>
#include <string>
#include <vector>

namespace skelda::dropdowns::testing {

class FakeBarHost : public TDropDownBarHost {
public:
    THeaderAppearance& GetDropDownHeader() override { return Header; }
    TFooterAppearance& GetDropDownFooter() override { return Footer; }
    TVezButtonAppearance& GetButtonAppearance() override { return ButtonAppearance; }
    plat::TImageList* GetImages() const override { return Images; }
    int GetDropDownBorderWidth() const override { return BorderWidth; }
    plat::TColor GetDropDownBorderColor() const override { return BorderColor; }
    bool GetDropDownSizeable() const override { return Sizeable; }
    void HeaderButtonClicked(int ButtonIndex) override
    {
        Log.push_back("header " + std::to_string(ButtonIndex));
        if (OnButtonClicked)
            OnButtonClicked(ButtonIndex);
    }
    void FooterButtonClicked(int ButtonIndex) override
    {
        Log.push_back("footer " + std::to_string(ButtonIndex));
        if (OnButtonClicked)
            OnButtonClicked(ButtonIndex);
    }
    void DoHideDropDown(bool Cancelled) override
    {
        Log.push_back(Cancelled ? "hide cancelled" : "hide accepted");
        if (OnHide)
            OnHide();
    }

    THeaderAppearance Header;
    TFooterAppearance Footer;
    TVezButtonAppearance ButtonAppearance;
    plat::TImageList* Images = nullptr;
    int BorderWidth = 1;
    plat::TColor BorderColor = plat::clNone;
    bool Sizeable = false;
    std::vector<std::string> Log;
    // Runs inside either click report, as an owner's handler would.
    std::function<void(int ButtonIndex)> OnButtonClicked;
    std::function<void()> OnHide;
};

}  // namespace skelda::dropdowns::testing
