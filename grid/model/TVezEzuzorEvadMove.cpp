// Mouse movement, hover and drag feedback.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/mouse/TMouseState.h"

namespace skelda::grid {

void TVezEzuzorEvad::ResetFixedCellHighlight() {}

}  // namespace skelda::grid
