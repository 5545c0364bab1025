#pragma once

#include "grid/data/print/TPrintCells.h"
#include "grid/data/print/TTextWidthBound.h"
#include "grid/support/GridLines.h"
#include "platform/core/Types.h"

#include <optional>
#include <string>
#include <vector>

namespace skelda::grid {

class IPrintLayout;
class TPrintCellHost;
struct TPrintRun;

// How much room a cell's content takes on paper, in tenths of a millimetre: mini-HTML as the
// renderer lays it out, wrapped text within its column, lines of text beside the cell's picture,
// turned text by its turned box; the owner may change the answer (OnCustomCellSize). The canvas
// keeps its font and mapping mode.
//
// Asked for a width only up to a bound, lines of plain text that is neither wrapped nor turned
// are not shaped while a bound of their width (TTextWidthBound) stays within it; never for an
// owner that sees the sizes.
class TPrintCellMeasure {
public:
    TPrintCellMeasure(TPrintCellHost& AHost, TPrintRun& ARun)
        : FHost(AHost)
        , FRun(ARun)
    {
    }

    plat::TPoint Measure(TRealCol ACol, TShownRow ARow);
    TPrintCellSize MeasureUpTo(TRealCol ACol, TShownRow ARow, int WidthBound);

private:
    TPrintCellSize MeasureCell(TRealCol ACol, TShownRow ARow, std::optional<int> WidthBound);
    plat::TPoint MeasureHtml(const std::string& Text, TRealCol ACol, TShownRow ARow);
    TPrintCellSize MeasureText(const std::string& Text, TRealCol ACol, TShownRow ARow, std::optional<int> WidthBound);
    plat::TSize PictureSize(TRealCol ACol, TShownRow ARow);

    TPrintCellHost& FHost;
    TPrintRun& FRun;
    TTextWidthBound FWidthBound;
};

}  // namespace skelda::grid
