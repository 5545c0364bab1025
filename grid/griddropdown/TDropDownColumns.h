#pragma once

#include "grid/griddropdown/TDropDownColumn.h"
#include "platform/core/TCollection.h"

#include <string>

namespace skelda::grid {

// The columns of the grid drop-down, left to right. OnChange is never fired by the drop-down.
class TDropDownColumns : public plat::TCollectionOf<TDropDownColumn> {
public:
    explicit TDropDownColumns(plat::TPersistent* AOwner = nullptr) : FOwner(AOwner) {}

    std::string ClassName() const override { return "TDropDownColumns"; }
    plat::TPersistent* GetOwner() const { return FOwner; }

private:
    plat::TPersistent* FOwner;
};

}  // namespace skelda::grid
