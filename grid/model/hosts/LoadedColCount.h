#pragma once

namespace skelda::grid {

class TVezEzuzorEvad;

// The shown column count a file's load sets: hidden columns after the last column the count keeps
// go with the shown ones past it, as hidden rows go with a row count (TVezEzuzorEvad::SetRowCount).
// Left behind they would lie beyond the grid's last real column, where showing every column
// again never reaches them. Only the loads count so: the grid's own column operations keep their
// hidden columns whatever the count.
void SetLoadedColCount(TVezEzuzorEvad& AGrid, int AShownCount);

}  // namespace skelda::grid
