// Mouse release, right button, double click and the fixed-cell editors.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/mouse/TMouseState.h"

namespace skelda::grid {

void TVezEzuzorEvad::EditFixedCell(int, int) {}

void TVezEzuzorEvad::ClickRadioItem(int, int, int, int) {}

}  // namespace skelda::grid
