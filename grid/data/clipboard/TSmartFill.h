#pragma once

#include "grid/support/GridLines.h"
#include "platform/grids/GridTypes.h"

#include <string>

namespace skelda::grid {

class TClipboardHost;
struct TClipboardSettings;
struct TClipboardState;

// The smart clipboard: after a paste of Pasted cells at the selection's top-left cell, fills the
// rest of the selection (shown cells) from what was pasted.
//
// - One value over a larger selection: every editable cell gets it (a check box's CheckTrue or
//   CheckFalse by its state).
// - Several values in a single column or row: a series continued from the first two cells,
//   dates and times (a pure day, month or year step where only that part differs), floats in
//   FloatFormat, integers; else the pasted cells repeated as a pattern.
// Every cell but the top-left one passes the owner's paste events. A value that does not convert
// ends the fill quietly, keeping the cells filled so far.
class TSmartFill {
public:
    TSmartFill(TClipboardHost& AHost, TClipboardState& AState) : FHost(AHost), FState(AState) {}

    // Each answers whether the grid lives: an owner's paste handler may free it, and the fill
    // then ends at once.
    [[nodiscard]] bool FillValue(const plat::TGridRect& Sel, const TClipboardSettings& Settings);
    [[nodiscard]] bool FillSeries(const plat::TGridRect& Sel, int Pasted, const TClipboardSettings& Settings);

private:
    // The text a fill starts from: a check box's CheckTrue or CheckFalse by its state.
    std::string SourceText(TShownCol ACol, TShownRow ARow, const TClipboardSettings& Settings);
    // Writes Value into an editable cell (events for all but the selection's top-left cell);
    // whether the grid lives.
    [[nodiscard]] bool WriteCell(TShownCol ACol, TShownRow ARow, std::string Value, const plat::TGridRect& Sel,
                   const TClipboardSettings& Settings);
    [[nodiscard]] bool Writable(TShownCol ACol, TShownRow ARow, const TClipboardSettings& Settings);
    // Each answers whether the series applied (Applied) and whether the grid lives.
    [[nodiscard]] bool FillDates(bool& Applied, const plat::TGridRect& Sel, const std::string& First,
                                 const std::string& Second, const TClipboardSettings& Settings);
    [[nodiscard]] bool FillNumbers(bool& Applied, const plat::TGridRect& Sel, const std::string& First,
                                   const std::string& Second, const TClipboardSettings& Settings);
    [[nodiscard]] bool FillPattern(const plat::TGridRect& Sel, int Period, const TClipboardSettings& Settings);

    TClipboardHost& FHost;
    TClipboardState& FState;
};

}  // namespace skelda::grid
