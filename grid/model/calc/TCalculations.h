#pragma once

#include "grid/model/calc/TAutoNumbering.h"
#include "grid/model/calc/TColumnCalcs.h"
#include "grid/model/calc/TFooterCalc.h"
#include "grid/model/calc/TRowCalcs.h"

namespace skelda::grid {

// The calculations of one grid, all on the grid's host: column and row aggregates,
// auto-numbering and the floating footer's calculation.
struct TCalculations {
    explicit TCalculations(TCalcHost& AHost) : Columns(AHost), Rows(AHost), Numbering(AHost), Footer(AHost, Columns) {}

    TColumnCalcs Columns;
    TRowCalcs Rows;
    TAutoNumbering Numbering;
    TFooterCalc Footer;
};

}  // namespace skelda::grid
