#pragma once

#include "grid/data/filter/TFilterChoices.h"
#include "grid/data/filter/TFilterPasses.h"
#include "grid/data/filter/TFilterValueList.h"
#include "grid/data/filter/TNarrowDown.h"

namespace skelda::grid {

class TFilterHost;

// Filtering the grid's rows, behind TFilterHost: the passes and FilterActive (TFilterPasses),
// type-ahead narrowing (TNarrowDown), the columns' value lists (TFilterValueList) and the
// choices made in the header's lists (TFilterChoices). The grid forwards to these in one line
// each.
class TGridFilter {
public:
    explicit TGridFilter(TFilterHost& AHost)
        : Passes(AHost), Narrowing(AHost, Passes), Values(AHost), Choices(AHost, Passes)
    {
    }

    TFilterPasses Passes;
    TNarrowDown Narrowing;
    TFilterValueList Values;
    TFilterChoices Choices;
};

}  // namespace skelda::grid
