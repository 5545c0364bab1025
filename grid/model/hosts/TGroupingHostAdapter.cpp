// The grid's answers to grouping (TGroupingHost) that take more than a line.

#include "grid/model/hosts/TGroupingHostAdapter.h"

#include "grid/controls/TSearchPanel.h"
#include "grid/model/hidden/THiddenLines.h"

#include <span>
#include <vector>

namespace skelda::grid {

void TGroupingHostAdapter::CloseRows(std::span<const int> ASortedRows)
{
    if (ASortedRows.empty())
        return;
    const std::vector<int> Rows(ASortedRows.begin(), ASortedRows.end());
    std::vector<int> RealRows;
    for (const int Row : Rows)
        RealRows.push_back(FGrid.RealRowIndex(Row));
    FGrid.BeginUpdate();
    FGrid.RemoveRowLines(Rows, true);
    FGrid.FHidden->RowsRemoved(RealRows);
    FGrid.EndUpdate();
    FGrid.CellsChanged({0, Rows.front(), FGrid.GetColCount() - 1, Rows.back()});
}

void TGroupingHostAdapter::LayOutSearchPanelAnew()
{
    if (!SearchFooterVisible())
        return;
    TSearchPanel& Panel = *FState.SearchPanel;
    Panel.SetWidth(Panel.GetWidth() + 1);
    Panel.SetWidth(Panel.GetWidth() - 1);
}

}  // namespace skelda::grid
