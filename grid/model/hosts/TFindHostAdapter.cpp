/*
 * Serves the find with the grid's texts, current cell, row selection, modified marks, outline
 * nodes and sort state, forwarding to FGrid or the shared FState. Moving the current column, row
 * or top row and expanding a node run inside FGrid.FireAlive and return its bool. Raw texts can
 * also be read straight from the cell store row by row, and NodeRowCovering searches the outline's
 * node index for the node whose covered range holds a row.
 */
#include "grid/model/hosts/TFindHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/outline/TOutline.h"
#include "grid/model/outline/TOutlineNodes.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TMouseActions.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

bool TFindHostAdapter::SetCurrentCol(TShownCol ACol)
{
    return FGrid.FireAlive([&] { FGrid.SetCol(ACol.Index()); });
}

bool TFindHostAdapter::SetCurrentRow(TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.SetRow(ARow.Index()); });
}

bool TFindHostAdapter::SetTopRow(TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.SetTopRow(ARow.Index()); });
}
bool TFindHostAdapter::FloatingFooterVisible() const { return FState.FloatingFooter->GetVisible(); }
void TFindHostAdapter::BeginUpdate() { FGrid.BeginUpdate(); }
void TFindHostAdapter::EndUpdate() { FGrid.EndUpdate(); }

std::string TFindHostAdapter::CellText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellText(ACol.Index(), ARow.Index());
}

std::string TFindHostAdapter::CellPlainText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellPlainText(ACol.Index(), ARow.Index());
}

std::string TFindHostAdapter::GetAllCellText(TRealCol ACol, TRealRow ARow)
{
    return FGrid.GetAllCellText(ACol.Index(), ARow.Index());
}

const std::string& TFindHostAdapter::RawText(TRealCol ACol, TShownRow ARow) const
{
    return FGrid.GetRawCell(ACol.Index(), ARow.Index());
}

// Straight from the store: one lookup of the row for all its cells, where RawText looks the row
// up again for each.
void TFindHostAdapter::RawTextsOfRow(TShownRow ARow, std::span<const TRealCol> ACols,
                                     std::span<const std::string*> ATexts) const
{
    // Static, so pointers handed out for missing cells stay valid after return.
    static const std::string Empty;
    const plat::TGridCellStore& Store = FGrid.CellStore();
    const plat::TGridRow* Row = Store.FindRow(ARow.Index());
    // ATexts must hold at least ACols.size() entries; when the row is missing each of them points
    // at the empty text.
    for (std::size_t I = 0; I < ACols.size(); ++I) {
        const plat::TGridCell* Cell = Row ? Store.FindCell(*Row, ACols[I].Index()) : nullptr;
        ATexts[I] = Cell ? &Cell->Text : &Empty;
    }
}

std::uint64_t TFindHostAdapter::CellChanges() const { return FGrid.CellStore().Changes(); }
bool TFindHostAdapter::DisplayTextIsStored() const { return FGrid.ShowsStoredTexts(); }
bool TFindHostAdapter::HasDisplTextEvent() const { return static_cast<bool>(FGrid.OnGetDisplText); }

void TFindHostAdapter::SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    FGrid.SetCellText(ACol.Index(), ARow.Index(), Value);
}

bool TFindHostAdapter::IsIgnoredColumn(TRealCol ACol) const { return FGrid.IsIgnoredColumn(ACol.Index()); }
bool TFindHostAdapter::DisjunctRowSelect() const { return FState.MouseActions->GetDisjunctRowSelect(); }
void TFindHostAdapter::ClearRowSelect() { FGrid.ClearRowSelect(); }
// Selection goes through the selection object by shown row, not through the grid.
void TFindHostAdapter::SetRowSelect(TShownRow ARow, bool Select) { FGrid.FSelection->PickShownRow(ARow, Select); }
bool TFindHostAdapter::ShowModifiedEnabled() const { return FGrid.ModifiedMarksShown(); }
void TFindHostAdapter::MarkRowModified(TShownRow ARow) { FGrid.SetRowModified(ARow.Index(), true); }

// The node index keeps the nodes' real rows, ascending.
std::optional<TRealRow> TFindHostAdapter::NodeRowCovering(TRealRow ARow)
{
    TOutlineNodes& Nodes = FGrid.FOutline->Nodes;
    const std::vector<TRealRow>& NodeRows = Nodes.Index().Rows();
    // lower_bound stops at the first node row not below ARow; the loop then steps back through
    // earlier nodes and returns the first whose cover end is past ARow. Example: nodes at rows 2,
    // 5 and 9, ARow 6: it tries 5, then 2, and returns nullopt when neither covers row 6. A node
    // at ARow itself is never tried.
    for (auto It = std::lower_bound(NodeRows.begin(), NodeRows.end(), ARow); It != NodeRows.begin();)
        if (const TRealRow Node = *--It; ARow < Nodes.CoverEnd(Node))
            return Node;
    return std::nullopt;
}

bool TFindHostAdapter::ExpandNode(TRealRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.ExpandNode(ARow.Index()); });
}
TSortSettings& TFindHostAdapter::SortSettings() { return *FState.SortSettings; }
TSortIndexList& TFindHostAdapter::SortIndexes() { return FGrid.SortIndexes(); }
// The grid's notice is virtual: a descendant may follow a find's progress.
void TFindHostAdapter::ExportNotification(TGridExportState AState, int ARow) { FGrid.ExportNotification(AState, ARow); }

}  // namespace skelda::grid
