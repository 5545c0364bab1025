#pragma once

#include "dropdowns/base/TRemovalNotifiedItems.h"
#include "dropdowns/detail/TDetailItem.h"

#include <string>

namespace skelda::dropdowns {

// The items of a detail drop-down, in the order the list shows them.
class TDetailItems : public TRemovalNotifiedItems<TDetailItem> {
public:
    explicit TDetailItems(plat::TPersistent* AOwner = nullptr) : FOwner(AOwner) {}

    std::string ClassName() const override { return "TDetailItems"; }
    plat::TPersistent* GetOwner() const { return FOwner; }

    // The first item whose caption equals Value exactly (case and all); -1 when none.
    int IndexOf(const std::string& Value) const;
    // The first item whose caption equals Value but for case (as the locale upper-cases); -1 when
    // none.
    int IndexIgnoringCase(const std::string& Value) const;

private:
    plat::TPersistent* FOwner;
};

}  // namespace skelda::dropdowns
