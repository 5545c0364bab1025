#pragma once

#include "grid/model/sizing/TCellContentMeasure.h"
#include "grid/model/sizing/TColumnFitting.h"
#include "grid/model/sizing/TControlSizing.h"
#include "grid/model/sizing/TLineSizing.h"

namespace skelda::grid {

// Automatic sizing of one grid: measuring a cell's content, sizing columns and rows to it,
// fitting the columns into the width and sizing the control, all on the grid's host.
struct TGridSizing {
    explicit TGridSizing(TSizingHost& AHost)
        : Measure(AHost), Lines(AHost, Measure), Fitting(AHost), Control(AHost)
    {
    }

    TCellContentMeasure Measure;
    TLineSizing Lines;
    TColumnFitting Fitting;
    TControlSizing Control;
};

}  // namespace skelda::grid
