#pragma once

#include "grid/support/GridLines.h"

#include <memory>
#include <utility>
#include <vector>

namespace skelda::grid {

class TCellGraphic;
class TNodeFolding;
class TOutlineHost;
class TOutlineNodes;

// The outline lives in the node column, real column 0, yet belongs to the rows. Column
// operations that move column 0's cells elsewhere, or other cells into it, keep each row's node
// (or summary mark, with its span, state and sub-nodes) and its level on the row: TakeOut lifts
// them out of every row's column-0 cell, shown or parked, and PutBack gives them to whatever
// cell stands in column 0 then, every row's level set anew (a record that came into column 0
// brings none along). The pair brackets the move of the cells alone, so that whatever else the
// operation does finds the nodes in place.
//
// A cell coming into column 0 that holds an object of its own leaves no room for a node: GiveWayTo
// removes such nodes beforehand, their rows shown first, so that no row stays hidden without a
// node to show it. A summary mark meeting such an object is dropped.
//
// Each call is one pass over every real row.
class TNodeColumnParts {
public:
    TNodeColumnParts(TOutlineHost& AHost, TOutlineNodes& ANodes, TNodeFolding& AFolding)
        : FHost(AHost), FNodes(ANodes), FFolding(AFolding)
    {
    }
    ~TNodeColumnParts();
    TNodeColumnParts(const TNodeColumnParts&) = delete;
    TNodeColumnParts& operator=(const TNodeColumnParts&) = delete;

    // Before real column ANext's cells take column 0's place. Whether the grid lives: the rows
    // coming back may free it, and nothing more is done then.
    [[nodiscard]] bool GiveWayTo(TRealCol ANext);
    // The same for one cell: the cell (AIncomingCol, AIncomingRow) is about to take the place of
    // row ARow's column-0 cell (an exchange of two cells). A cell of column 0 brings its own
    // node or summary mark no further: it stays on its row.
    [[nodiscard]] bool GiveWayToCell(TRealRow ARow, TRealCol AIncomingCol, TRealRow AIncomingRow);
    // The same for an object put into row ARow's column-0 cell, or the cell's object or record
    // taken away, by other work than the outline's: a contracted node there is removed, its rows
    // shown first. An expanded node hides no row and is left to that work.
    [[nodiscard]] bool GiveWay(TRealRow ARow);
    // Every row's parts, or those of the rows named (ascending).
    void TakeOut();
    void TakeOut(const std::vector<TRealRow>& ASortedRows);
    void PutBack();

private:
    TOutlineHost& FHost;
    TOutlineNodes& FNodes;
    TNodeFolding& FFolding;
    // The rows taken out when only some were; empty when every row was.
    std::vector<TRealRow> FRows;
    // Each row's level (every real row's, or FRows' in turn), -1 for a row that kept none.
    std::vector<int> FLevels;
    std::vector<std::pair<TRealRow, std::unique_ptr<TCellGraphic>>> FObjects;
};

}  // namespace skelda::grid
