#pragma once

#include "grid/painting/CellPaintTypes.h"

#include <optional>
#include <string>

namespace skelda::grid {

// The look's name as stored with the grid's visual properties: "glStandard" ... "glCustom".
// Every look has its own name, so a custom look read back stays custom.
std::string LookToString(TGridLook Look);

// The look a stored name gives back; nothing for a name no look has.
std::optional<TGridLook> LookFromString(const std::string& Name);

// The look's name as a person reads it in the grid's look menu ("Windows XP", "Office2007");
// empty for glCustom, which that menu does not offer.
std::string LookToDisplayName(TGridLook Look);

}  // namespace skelda::grid
