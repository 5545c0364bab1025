#pragma once

#include "grid/support/TIntList.h"

#include <memory>

namespace skelda::grid {

class TCellGraphic;
class TCellReference;

// Target becomes what Source refers to: nothing, the same colour, the same borrowed object, or
// a copy of the owned picture, file picture, bitmap, icon, string list or image-index list (the
// list's copy keeps the source's cell and change event). An owned object of another class
// cannot be copied and leaves Target empty.
void CopyCellReference(const TCellReference& Source, TCellReference& Target);

// A copy of a cell object for cell (ACol, ARow) of another grid: every field and its references
// as CopyCellReference copies them; an image-index list of the copy belongs to (ACol, ARow) and
// reports its changes to ImageChanged.
std::unique_ptr<TCellGraphic> CopyCellGraphic(const TCellGraphic& Source, int ACol, int ARow,
                                              const TImageChangeEvent& ImageChanged);

}  // namespace skelda::grid
