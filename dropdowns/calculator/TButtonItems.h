#pragma once

#include "dropdowns/calculator/TButtonItem.h"
#include "platform/core/TCollection.h"

namespace skelda::dropdowns {

// The keys of a button panel, in the order the panel paints and hit-tests them. Adding or
// removing items raises nothing; OnChange reports a key whose properties changed.
class TButtonItems : public plat::TCollectionOf<TButtonItem> {
public:
    explicit TButtonItems(plat::TPersistent* AOwner = nullptr) : FOwner(AOwner) {}

    std::string ClassName() const override { return "TButtonItems"; }

    // The object the collection was made for, as given at creation.
    plat::TPersistent* GetOwner() const { return FOwner; }

private:
    plat::TPersistent* FOwner;
};

}  // namespace skelda::dropdowns
