#pragma once

#include "dropdowns/base/TRemovalNotifiedItems.h"
#include "dropdowns/multicolumn/TDropDownItem.h"

#include <string>

namespace skelda::dropdowns::multicolumn {

// The items of a multi-column drop-down, in the order the popup shows them. OnChange is never
// fired by the drop-down.
class TDropDownItems : public TRemovalNotifiedItems<TDropDownItem> {
public:
    explicit TDropDownItems(plat::TPersistent* AOwner = nullptr) : FOwner(AOwner) {}

    std::string ClassName() const override { return "TDropDownItems"; }
    plat::TPersistent* GetOwner() const { return FOwner; }

    // The first item whose line Column equals Value exactly (case and all); items without that
    // line are skipped. -1 when none matches.
    int IndexInColumn(int Column, const std::string& Value) const;

private:
    plat::TPersistent* FOwner;
};

}  // namespace skelda::dropdowns::multicolumn
