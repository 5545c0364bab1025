/*
 * Renders every part of a grid that a load can change as one text, so a test can compare whole
 * grids with a single string. The sections come in a fixed order: counts, hidden lines, widths,
 * heights, nodes, merged blocks, check boxes, and then one line of texts per real row. Some
 * sections run over the shown counts and others over all rows and columns, so a hidden line shows
 * up in some sections and not in others.
 */
#pragma once

#include "grid/model/TVezEzuzorEvad.h"

#include <sstream>
#include <string>

namespace skelda::grid::testing {

// Everything of a grid a load may change: counts, fixed lines and footers, hidden lines, the filter's passes,
// texts by real row and column, widths and heights, nodes, merged blocks and check boxes.
inline std::string WholeGrid(TVezEzuzorEvad& Grid)
{
    std::ostringstream Out;
    Out << "columns " << Grid.GetColCount() << " of " << Grid.TotalColCount() << ", rows " << Grid.GetRowCount()
        << " of " << Grid.GetAllRowCount() << ", fixed " << Grid.GetFixedCols() << " and " << Grid.GetFixedRows()
        << ", footers " << Grid.GetFixedFooters()
        << ", filter passes " << Grid.GetFilterLevel() << "\nhidden columns:";
    // The hidden lines are looked up over all rows and columns, so the indexes printed here are in
    // the same range as the texts below.
    for (int C = 0; C < Grid.TotalColCount(); ++C)
        if (Grid.IsHiddenColumn(C))
            Out << " " << C;
    Out << "\nhidden rows:";
    for (int R = 0; R < Grid.GetAllRowCount(); ++R)
        if (Grid.IsHiddenRow(R))
            Out << " " << R;
    Out << "\nwidths:";
    // Widths, heights, nodes and blocks use the shown counts (GetColCount, GetRowCount), so they
    // leave out the lines past those counts.
    for (int C = 0; C < Grid.GetColCount(); ++C)
        Out << " " << Grid.GetColWidths(C);
    Out << "\nheights:";
    for (int R = 0; R < Grid.GetRowCount(); ++R)
        Out << " " << Grid.GetRowHeights(R);
    Out << "\nnodes:";
    for (int R = 0; R < Grid.GetRowCount(); ++R)
        if (Grid.IsNode(R))
            Out << " row " << R << (Grid.GetNodeState(R) ? " contracted" : " expanded") << " span " << Grid.GetNodeSpan(R);
    Out << "\nblocks:";
    for (int R = 0; R < Grid.GetRowCount(); ++R)
        for (int C = 0; C < Grid.TotalColCount(); ++C)
            if (Grid.IsMergedCell(C, R))
                Out << " " << C << "," << R;
    Out << "\ncheck boxes:";
    for (int R = 0; R < Grid.GetAllRowCount(); ++R)
        for (int C = 0; C < Grid.TotalColCount(); ++C)
            if (bool State = false; Grid.GetCheckBoxState(C, R, State))
                Out << " " << C << "," << R << (State ? " checked" : " unchecked");
    // Each text is printed in brackets, so an empty text still shows as [] and keeps the columns
    // in line.
    for (int R = 0; R < Grid.GetAllRowCount(); ++R) {
        Out << "\nrow " << R << ":";
        for (int C = 0; C < Grid.TotalColCount(); ++C)
            Out << " [" << Grid.GetAllCellText(C, R) << "]";
    }
    return Out.str();
}

}  // namespace skelda::grid::testing
