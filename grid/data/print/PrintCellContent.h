#pragma once

#include "grid/cells/TCellVisualProperties.h"
#include "foundation/text/TextKinds.h"
#include "grid/support/GridLines.h"

#include <string>
#include <vector>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

using namespace foundation;

class TCellGraphic;
class TPrintCellHost;
struct TPrintRun;

// Data check boxes, data images, virtual and row check boxes: their text is their state or
// index, not something to print.
[[nodiscard]] bool IsDataCell(const TCellGraphic* Object);

// What a cell prints as text: nothing for a data cell, the formatted display text, for a formula
// the text ReadCellText gives. Kind is the kind of the text returned (a formula's own text that
// again reads as a formula prints plainly).
struct TPrintCellText {
    std::string Text;
    TTextKind Kind = tkPlain;
};
TPrintCellText PrintCellText(TPrintCellHost& Host, TRealCol ACol, TShownRow ARow);

// The lines of a plain text: broken at CR (an LF after it goes too) only with MultiLine; with
// StripUrls each line loses its URL protocol.
std::vector<std::string> PrintTextLines(std::string Text, bool MultiLine, bool StripUrls);

// The canvas's brush and font become the cell's print look, the font's height its point size
// through the run's font scale; returns the rest of the look.
TCellVisualProperties SelectPrintCellLook(TPrintCellHost& Host, const TPrintRun& Run, TRealCol ACol, TShownRow ARow);

// The orientation (tenths of a degree) that turns a cell's text by AngleDeg as the screen turns
// it; PrinterDriverFix turns it the other way on printers whose landscape turn is not 270.
int PrintTextOrientation(TPrintCellHost& Host, const TPrintRun& Run, int AngleDeg);

}  // namespace skelda::grid
