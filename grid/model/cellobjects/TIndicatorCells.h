#pragma once

#include "grid/support/CellObjectTypes.h"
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
    void AddProgress(int ACol, int ARow, plat::TColor FGColor, plat::TColor BKColor);
    // 0 .. 100 with own text colours.
    void AddProgressEx(int ACol, int ARow, plat::TColor FGColor, plat::TColor FGTextColor, plat::TColor BKColor,
                       plat::TColor BKTextColor);
    void AddProgressFormatted(int ACol, int ARow, plat::TColor FGColor, plat::TColor FGTextColor,
                              plat::TColor BKColor, plat::TColor BKTextColor, const std::string& Fmt, int Min,
                              int Max);
    bool HasProgress(int ACol, int ARow) const;
    void RemoveProgress(int ACol, int ARow);
    // The themed bar; its look comes from the grid's progress appearance.
    void AddVezProgress(int ACol, int ARow, int Min, int Max);
    void RemoveVezProgress(int ACol, int ARow);
    // Value in percent.
    void AddProgressPie(int ACol, int ARow, plat::TColor Color, int Value);
    // Repaints.
    void SetProgressPie(int ACol, int ARow, int Value);
    void RemoveProgressPie(int ACol, int ARow);
    void AddRangeIndicator(int ACol, int ARow, int Range, plat::TColor NegColor, plat::TColor PosColor,
                           bool ShowValue);
    void RemoveRangeIndicator(int ACol, int ARow);

    void AddShape(int ACol, int ARow, TCellShape Shape, plat::TColor FillColor, plat::TColor LineColor,
                  TCellHAlign hal, TCellVAlign val);
    // No repaint.
    void SetShapeColor(int ACol, int ARow, plat::TColor FillColor);
    plat::TColor GetShapeColor(int ACol, int ARow) const;
    void RemoveShape(int ACol, int ARow);
    // Scale stars; the cell text holds the value.
    void AddRating(int ACol, int ARow, int Scale, plat::TColor FillColor, plat::TColor EmptyColor);
    bool HasRating(int ACol, int ARow) const;
    void RemoveRating(int ACol, int ARow);

    // Position 0, page size 0, range 100. With AutoRange the grid's text-changed hook runs at
    // once, which sets page size and range from the row's height and the text's.
    void AddScrollBar(int ACol, int ARow, bool AutoRange);
    // On the base cell.
    bool HasScrollBar(int ACol, int ARow) const;
    bool HasAutoRangeScrollBar(int ACol, int ARow) const;
    void RemoveScrollBar(int ACol, int ARow);
    // Repaints.
    void SetScrollPosition(int ACol, int ARow, int Pos);
    int GetScrollPosition(int ACol, int ARow) const;
    // No repaint.
    void SetScrollProp(int ACol, int ARow, const TScrollProp& Prop);
    TScrollProp GetScrollProp(int ACol, int ARow) const;

private:
    TCellGraphic* MakeProgress(int ACol, int ARow, plat::TColor FGColor, plat::TColor FGTextColor,
                               plat::TColor BKColor, plat::TColor BKTextColor);
    TCellGraphic* ScrollBarOf(int ACol, int ARow) const;

    TCellObjectStore& FStore;
};

}  // namespace skelda::grid
