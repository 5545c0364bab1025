#pragma once

namespace skelda::dropdowns {

// The moves of a list kind's selection by keys and the wheel.
enum TListMove { lmFirst, lmLast, lmNext, lmPrevious };

// The item a move selects from Index in a list of Count items; from none (a negative Index)
// Next and Previous both select the first. -1 when the move goes nowhere: an empty list, or
// past either end.
int ListMoveTarget(TListMove Move, int Index, int Count);

}  // namespace skelda::dropdowns
