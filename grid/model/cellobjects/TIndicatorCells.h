#pragma once

#include "grid/support/CellObjectTypes.h"
#include "grid/support/GridLines.h"
#include "grid/support/TCellGraphic.h"
#include "platform/graphics/Colors.h"

#include <string>

namespace skelda::grid {

class TCellObjectStore;

// The indicator kinds of cell objects: progress bars (plain, with own text colours, formatted,
// themed), progress pies, range indicators, shapes, ratings and in-cell scroll bars. Colours
// are kept as colour values, never as objects. Adds replace the cell's object and do not
// repaint; the setters and readers act on their own kind only and answer -1, 0x1FFFFFFF
// (clNone) or false for other cells; nothing happens outside the grid.
class TIndicatorCells {
public:
    explicit TIndicatorCells(TCellObjectStore& AStore) : FStore(AStore) {}

    // 0 .. 100 without own text colours.
    void AddProgress(TRealCol ACol, TShownRow ARow, plat::TColor FGColor, plat::TColor BKColor);
    // 0 .. 100 with own text colours.
    void AddProgressEx(TRealCol ACol, TShownRow ARow, plat::TColor FGColor, plat::TColor FGTextColor,
                       plat::TColor BKColor, plat::TColor BKTextColor);
    void AddProgressFormatted(TRealCol ACol, TShownRow ARow, plat::TColor FGColor, plat::TColor FGTextColor,
                              plat::TColor BKColor, plat::TColor BKTextColor, const std::string& Fmt, int Min, int Max);
    bool HasProgress(TRealCol ACol, TShownRow ARow) const;
    void RemoveProgress(TRealCol ACol, TShownRow ARow);
    // The themed bar; its look comes from the grid's progress appearance.
    void AddVezProgress(TRealCol ACol, TShownRow ARow, int Min, int Max);
    void RemoveVezProgress(TRealCol ACol, TShownRow ARow);
    // Value in percent.
    void AddProgressPie(TRealCol ACol, TShownRow ARow, plat::TColor Color, int Value);
    // Repaints.
    void SetProgressPie(TRealCol ACol, TShownRow ARow, int Value);
    void RemoveProgressPie(TRealCol ACol, TShownRow ARow);
    void AddRangeIndicator(TRealCol ACol, TShownRow ARow, int Range, plat::TColor NegColor, plat::TColor PosColor,
                           bool ShowValue);
    void RemoveRangeIndicator(TRealCol ACol, TShownRow ARow);

    void AddShape(TRealCol ACol, TShownRow ARow, TCellShape Shape, plat::TColor FillColor, plat::TColor LineColor,
                  TCellHAlign hal, TCellVAlign val);
    // No repaint.
    void SetShapeColor(TRealCol ACol, TShownRow ARow, plat::TColor FillColor);
    plat::TColor GetShapeColor(TRealCol ACol, TShownRow ARow) const;
    void RemoveShape(TRealCol ACol, TShownRow ARow);
    // Scale stars; the cell text holds the value.
    void AddRating(TRealCol ACol, TShownRow ARow, int Scale, plat::TColor FillColor, plat::TColor EmptyColor);
    bool HasRating(TRealCol ACol, TShownRow ARow) const;
    void RemoveRating(TRealCol ACol, TShownRow ARow);

    // Position 0, page size 0, range 100. With AutoRange the grid's text-changed hook runs at
    // once, which sets page size and range from the row's height and the text's.
    void AddScrollBar(TRealCol ACol, TShownRow ARow, bool AutoRange);
    // On the base cell.
    bool HasScrollBar(TRealCol ACol, TShownRow ARow) const;
    bool HasAutoRangeScrollBar(TRealCol ACol, TShownRow ARow) const;
    void RemoveScrollBar(TRealCol ACol, TShownRow ARow);
    // Repaints.
    void SetScrollPosition(TRealCol ACol, TShownRow ARow, int Pos);
    int GetScrollPosition(TRealCol ACol, TShownRow ARow) const;
    // No repaint.
    void SetScrollProp(TRealCol ACol, TShownRow ARow, const TScrollProp& Prop);
    TScrollProp GetScrollProp(TRealCol ACol, TShownRow ARow) const;

private:
    TCellGraphic* MakeProgress(TRealCol ACol, TShownRow ARow, plat::TColor FGColor, plat::TColor FGTextColor,
                               plat::TColor BKColor, plat::TColor BKTextColor);
    TCellGraphic* ScrollBarOf(TRealCol ACol, TShownRow ARow) const;

    TCellObjectStore& FStore;
};

}  // namespace skelda::grid
