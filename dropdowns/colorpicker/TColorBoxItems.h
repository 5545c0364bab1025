#pragma once

#include "dropdowns/colorpicker/TColorBoxItem.h"
#include "platform/core/TCollection.h"

namespace skelda::dropdowns {

// The boxes of a palette, in the order it lays out, paints and hit-tests them.
class TColorBoxItems : public plat::TCollectionOf<TColorBoxItem> {
public:
    explicit TColorBoxItems(plat::TPersistent* AOwner = nullptr) : FOwner(AOwner) {}

    std::string ClassName() const override { return "TColorBoxItems"; }

    // The object the collection was made for, as given at creation.
    plat::TPersistent* GetOwner() const { return FOwner; }

private:
    plat::TPersistent* FOwner;
};

}  // namespace skelda::dropdowns
