#pragma once

#include "platform/graphics/Colors.h"

namespace plat {
class TImageList;
}  // namespace plat

namespace skelda::dropdowns {

class TFooterAppearance;
class THeaderAppearance;
class TVezButtonAppearance;

// What the popup's header and footer bars and their buttons ask of the drop-down they serve:
// its bar settings, the shared button colours, the images, the popup's frame, and the two things
// a button does to it (report a click, close the popup). The drop-down implements it; the bars'
// tests use a fake.
class TDropDownBarHost {
public:
    virtual ~TDropDownBarHost() = default;

    virtual THeaderAppearance& GetDropDownHeader() = 0;
    virtual TFooterAppearance& GetDropDownFooter() = 0;
    virtual TVezButtonAppearance& GetButtonAppearance() = 0;
    virtual plat::TImageList* GetImages() const = 0;
    virtual int GetDropDownBorderWidth() const = 0;
    virtual plat::TColor GetDropDownBorderColor() const = 0;
    // Whether the footer's size grip may show and act.
    virtual bool GetDropDownSizeable() const = 0;
    // Fire OnDropDownHeaderButtonClick / OnDropDownFooterButtonClick with the drop-down as sender.
    virtual void HeaderButtonClicked(int ButtonIndex) = 0;
    virtual void FooterButtonClicked(int ButtonIndex) = 0;
    // Closes the popup; Cancelled puts back the value the edit had when it opened.
    virtual void DoHideDropDown(bool Cancelled) = 0;
};

}  // namespace skelda::dropdowns
