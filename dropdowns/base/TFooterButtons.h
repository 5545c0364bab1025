/*
 * A collection holding only footer buttons, the list each footer appearance owns and copies.
 */
#pragma once

#include "dropdowns/base/TFooterButton.h"
#include "platform/core/TCollection.h"

namespace skelda::dropdowns {

class TFooterButtons : public plat::TCollectionOf<TFooterButton> {
public:
    std::string ClassName() const override { return "TFooterButtons"; }
};

}  // namespace skelda::dropdowns
