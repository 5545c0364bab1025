// Tab and Enter: the walks to the next cell that can be entered.

#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

void TVezEzuzorEvad::TabNavigation(bool /*Backward*/) {}

void TVezEzuzorEvad::AdvanceToNextCell(int /*ACol*/, int /*ARow*/, bool /*DoEdit*/, bool /*Again*/, bool /*Forward*/,
                                       bool /*AutoEdit*/, bool /*Force*/)
{
}

}  // namespace skelda::grid
