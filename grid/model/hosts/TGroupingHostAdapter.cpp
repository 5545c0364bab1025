// The grid's answers to grouping (TGroupingHost) that take more than a line.

#include "grid/model/hosts/TGroupingHostAdapter.h"

#include "grid/controls/TSearchPanel.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/outline/TOutline.h"
#include "grid/model/outline/TOutlineNodes.h"
#include "platform/core/TStrings.h"

#include <span>
#include <string>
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

std::vector<int> TGroupingHostAdapter::NodeRows()
{
    // The outline keeps its node rows by real index; real order is display order for shown rows.
    std::vector<int> Rows;
    for (const TRealRow Real : FGrid.FOutline->Nodes.Index().Rows())
        if (!FGrid.IsHiddenRow(Real.Index()))
            Rows.push_back(FGrid.DisplRowIndex(Real.Index()));
    return Rows;
}

void TGroupingHostAdapter::LayOutSearchPanelAnew()
{
    if (!SearchFooterVisible())
        return;
    TSearchPanel& Panel = *FState.SearchPanel;
    Panel.SetWidth(Panel.GetWidth() + 1);
    Panel.SetWidth(Panel.GetWidth() - 1);
}

bool TGroupingHostAdapter::HasParkedRows() const
{
    return FGrid.TotalRowCount() != FGrid.GetRowCount();
}

std::vector<TGroupCell> TGroupingHostAdapter::TakeColumnCells(int ACol)
{
    // The records leave with the cells, and a row's level goes as a record would.
    if (ACol == 0)
        FGrid.MoveLevelsIntoRecords();
    std::vector<TGroupCell> Cells(static_cast<std::size_t>(FGrid.TotalRowCount()));
    // Without parked rows and merged blocks every real row is the store's row of that index:
    // one pass over the store reads the column without a lookup per cell.
    if (ACol > 0 && !HasParkedRows() && FGrid.GetMergeCount() == 0) {
        FGrid.CellStore().TakeColumnObjects(ACol, FGrid.TotalRowCount(),
                                            [&](int ARow, const std::string& AText, plat::TObject* AObject) {
                                                TGroupCell& Cell = Cells[static_cast<std::size_t>(ARow)];
                                                Cell.Text = AText;
                                                Cell.Record.reset(AObject);
                                            });
        return Cells;
    }
    for (int R = 0; R < FGrid.TotalRowCount(); ++R) {
        TGroupCell& Cell = Cells[static_cast<std::size_t>(R)];
        if (plat::TStrings* Hidden = FGrid.GetHiddenRowStrings(R)) {
            // A parked row holds no cells past the last one it reaches.
            if (ACol < Hidden->Count()) {
                Cell.Text = Hidden->GetStrings(ACol);
                Cell.Record.reset(Hidden->GetObjects(ACol));
                Hidden->SetObjects(ACol, nullptr);
            }
            continue;
        }
        const int Row = FGrid.DisplRowIndex(R);
        // A merged block cannot keep a cell without its record, a block of one cell neither.
        // Most grids have no block at all, and then the count answers for every row without a
        // look at the row's records.
        if (FGrid.GetMergeCount() > 0)
            FGrid.SplitCells(ACol, Row);
        Cell.Text = FGrid.GetRawCell(ACol, Row);
        Cell.Record.reset(FGrid.GetRawObject(ACol, Row));
        FGrid.SetRawObject(ACol, Row, nullptr);
    }
    return Cells;
}

void TGroupingHostAdapter::PutColumnCells(int ACol, std::vector<TGroupCell> ACells)
{
    if (ACol > 0 && !HasParkedRows()) {
        FGrid.CellStore().PutColumn(ACol, static_cast<int>(ACells.size()), [&](int ARow) {
            TGroupCell& Cell = ACells[static_cast<std::size_t>(ARow)];
            return plat::TGridCell{std::move(Cell.Text), Cell.Record.release()};
        });
        return;
    }
    for (int R = 0; R < static_cast<int>(ACells.size()); ++R) {
        TGroupCell& Cell = ACells[static_cast<std::size_t>(R)];
        if (Cell.Text.empty() && !Cell.Record)
            continue;
        if (plat::TStrings* Hidden = FGrid.GetHiddenRowStrings(R)) {
            Hidden->SetStrings(ACol, Cell.Text);
            Hidden->SetObjects(ACol, Cell.Record.release());
            continue;
        }
        const int Row = FGrid.DisplRowIndex(R);
        FGrid.SetRawCell(ACol, Row, Cell.Text);
        FGrid.SetRawObject(ACol, Row, Cell.Record.release());
    }
}

}  // namespace skelda::grid
