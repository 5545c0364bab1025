#pragma once

#include "grid/model/cellobjects/TButtonCells.h"
#include "grid/model/cellobjects/TCellMarks.h"
#include "grid/model/cellobjects/TCellObjectStore.h"
#include "grid/model/cellobjects/TCellValues.h"
#include "grid/model/cellobjects/TCheckBoxCells.h"
#include "grid/model/cellobjects/TImageCells.h"
#include "grid/model/cellobjects/TIndicatorCells.h"
#include "grid/model/cellobjects/TRadioButtonCells.h"
#include "grid/model/cellobjects/TRadioGroupCells.h"

namespace skelda::grid {

// The cell objects of one grid: the store that attaches them, and one class per family of
// kinds, all on the grid's host.
struct TCellObjects {
    explicit TCellObjects(TCellObjectsHost& AHost)
        : Store(AHost), Images(Store), Indicators(Store), Marks(Store), Buttons(Store), RadioGroups(Store),
          CheckBoxes(Store), RadioButtons(Store), Values(Store)
    {
    }

    TCellObjectStore Store;
    TImageCells Images;
    TIndicatorCells Indicators;
    TCellMarks Marks;
    TButtonCells Buttons;
    TRadioGroupCells RadioGroups;
    TCheckBoxCells CheckBoxes;
    TRadioButtonCells RadioButtons;
    TCellValues Values;
};

}  // namespace skelda::grid
