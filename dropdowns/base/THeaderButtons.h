/*
 * A collection holding only header buttons, the list each header appearance owns and copies.
 */
#pragma once

#include "dropdowns/base/THeaderButton.h"
#include "platform/core/TCollection.h"

namespace skelda::dropdowns {

class THeaderButtons : public plat::TCollectionOf<THeaderButton> {
public:
    std::string ClassName() const override { return "THeaderButtons"; }
};

}  // namespace skelda::dropdowns
