#pragma once

#include "grid/editing/selection/TCellSelectCheck.h"
#include "grid/editing/selection/TGridCursorChoice.h"
#include "grid/editing/selection/TGridFocusHandling.h"
#include "grid/editing/selection/TOwnerFormSizing.h"
#include "grid/editing/selection/TSelectingState.h"
#include "grid/editing/selection/TSelectionHost.h"
#include "grid/editing/selection/TSelectionQueries.h"

namespace skelda::grid {

// The grid's cell selection, focus and cursor, its selection queries and how it follows its owner
// form's size, over one host.
class TGridSelecting {
public:
    explicit TGridSelecting(TSelectionHost& Host) : Check(Host, State), Focus(Host, State), Queries(Host) {}

    TSelectingState State;
    TCellSelectCheck Check;
    TGridFocusHandling Focus;
    TSelectionQueries Queries;
    TOwnerFormSizing FormSizing;
};

}  // namespace skelda::grid
