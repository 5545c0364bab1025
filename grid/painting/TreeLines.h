#pragma once

namespace skelda::grid {

class TCellPainterHost;
struct TCellPaintContext;

// The outline's tree lines in a column-0 cell of a normal row, in CellNode.TreeColor: the
// branch to the row's indent, the stem of a row inside or at the end of a span, and one stem per
// level of the nodes around it, ended at the middle with a step over where the outline closes.
// They keep to the row's indent (NodeIndentWidth), where the cell's text does not stand; only in
// a cell without text does the full branch run on to the cell's edge.
// The pen is left solid. The caller paints only while the grid has nodes and ShowTree is on.
void DrawTreeLines(TCellPaintContext& P, TCellPainterHost& Host);

}  // namespace skelda::grid
