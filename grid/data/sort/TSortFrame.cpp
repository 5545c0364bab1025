/*
 * Brackets a sort of the grid. The constructor records the row count, the current row and the top
 * row, saves column 0 when it must stay, begins the update block and opens the scratch rows.
 * Finish restores the view according to the frame's kind, and the destructor closes any frame that
 * was never finished. Close removes the scratch rows, puts column 0 back and ends the update.
 */
#include "grid/data/sort/TSortFrame.h"

#include "grid/data/sort/TSortCounters.h"
#include "grid/data/sort/TSortHost.h"
#include "grid/settings/TSortSettings.h"

#include <exception>

namespace skelda::grid {

TSortFrame::TSortFrame(TSortHost& AHost, TSortCounters& ACounters, TKind AKind)
    : FHost(AHost)
    , FCounters(ACounters)
    , FKind(AKind)
    , FFirstStays(AHost.SortSettings().GetNormalCellsOnly() && AHost.FixedCols() > 0)
    , FRowCount(AHost.RowCount())
    , FRow(AHost.CurrentRow())
    , FTopRow(AHost.TopRow())
{
    // DetachFirstColumn also runs under SingleColumn, where column 0 is not saved.
    if (FFirstStays || FHost.SortSettings().GetSingleColumn())
        FHost.DetachFirstColumn();
    if (FFirstStays) {
        FFirstColumn.reserve(static_cast<std::size_t>(FRowCount));
        for (TShownRow Row(0); Row.Index() < FRowCount; ++Row)
            FFirstColumn.emplace_back(FHost.RawText(TRealCol(0), Row), FHost.RawObject(TRealCol(0), Row));
    }
    FHost.BeginUpdate();
    if (FKind == TKind::Unsort)
        return;
    // If the scratch rows cannot be opened, the constructor throws and no destructor runs, so the
    // update block begun above is ended here.
    try {
        FHost.OpenScratchRows(TSortHost::ScratchRows);
    } catch (...) {
        FHost.EndUpdate();
        throw;
    }
    FCounters.SortRow = FRow;
}

TSortFrame::~TSortFrame()
{
    if (FClosed)
        return;
    // A sort that failed part way; a second error while putting the grid back must not end
    // the program while the first one unwinds.
    try {
        Close();
    } catch (...) {
    }
}

void TSortFrame::Finish()
{
    const bool Follows = FHost.MoveRowOnSort();
    if (FHost.RowCount() > FRowCount)
        FHost.CloseScratchRows(TSortHost::ScratchRows);
    if (FKind == TKind::Unsort) {
        Close();
        return;
    }
    if (FKind != TKind::Plain || !FHost.DisjunctRowSelect()) {
        // With MoveRowOnSort the current row follows its data to SortRow; otherwise it returns to
        // the row number it had.
        const TShownRow Row = Follows ? FCounters.SortRow : FRow;
        if (Row != FHost.CurrentRow())
            FHost.SetCurrentRow(Row);
    }
    // Nothing is put back on a grid the owner freed as it heard of the row.
    if (FKind == TKind::Plain && !Follows && !FHost.RowChangedEvent(FRow, FHost.CurrentRow())) {
        FClosed = true;
        return;
    }
    Close();
    if (FKind != TKind::Groups)
        FHost.RepaintFooterPanel();
    if (FKind == TKind::Plain)
        FHost.RepaintSearchPanel();
}

void TSortFrame::Close()
{
    FClosed = true;
    if (FHost.RowCount() > FRowCount)
        FHost.CloseScratchRows(TSortHost::ScratchRows);
    for (std::size_t At = 0; At < FFirstColumn.size(); ++At) {
        const TShownRow Row(static_cast<int>(At));
        FHost.SetRawText(TRealCol(0), Row, FFirstColumn[At].first);
        FHost.SetRawObject(TRealCol(0), Row, FFirstColumn[At].second);
    }
    // TopRow is also put back while an exception is unwinding, which covers a sort that failed
    // part way.
    if (FHost.KeepScrollOnSort() || std::uncaught_exceptions() > 0)
        FHost.SetTopRow(FTopRow);
    FHost.RowsReordered();
    FHost.EndUpdate();
}

}  // namespace skelda::grid
