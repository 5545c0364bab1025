/*
 * Answers selection questions for the host's grid: whether a shown cell counts as selected, and
 * the selection as text separated by tabs and CR LF, with each cell converted as the clipboard
 * copy writes it. Settings are read once per query and passed down. The static helpers only do
 * rectangle arithmetic.
 */
#include "grid/editing/selection/TSelectionQueries.h"

#include "foundation/text/ClipboardFields.h"
#include "foundation/text/LineBreakForms.h"
#include "foundation/text/TRtfReader.h"
#include "foundation/text/TextKinds.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace skelda::grid {

using namespace foundation;

bool TSelectionQueries::IsSelected(TShownCol ACol, TShownRow ARow)
{
    // Fixed lines are never selected, whatever the mode.
    if (ACol.Index() < FHost.FixedCols() || ARow.Index() < FHost.FixedRows())
        return false;
    const TSelectingSettings Settings = FHost.Settings();
    // Only the first disjunct mode that is set is consulted: cell, then row, then column.
    if (Settings.DisjunctCellSelect)
        return FHost.CellListed(ACol, ARow);
    if (Settings.DisjunctRowSelect)
        return FHost.RowSelected(ARow);
    if (Settings.DisjunctColSelect)
        return FHost.ColSelected(ACol);
    return FHost.Selection().Contains(ACol.Index(), ARow.Index());
}

std::string TSelectionQueries::SelectedText()
{
    const TSelectingSettings Settings = FHost.Settings();
    plat::TGridRect R = FHost.Selection();
    // Entire rows widen the columns to the whole grid, fixed columns included.
    if (Settings.RowSelect && Settings.OleEntireRows) {
        R.Left = 0;
        R.Right = FHost.ColCount() - 1;
    }
    std::vector<TShownRow> Rows;
    // Disjunct rows take every flagged row from the first non-fixed one, in order; the rectangle's
    // columns still bound the cells.
    if (Settings.DisjunctRowSelect) {
        for (TShownRow Row(FHost.FixedRows()); Row.Index() < FHost.RowCount(); ++Row)
            if (FHost.RowSelected(Row))
                Rows.push_back(Row);
    } else {
        for (TShownRow Row(R.Top); Row.Index() <= R.Bottom; ++Row)
            Rows.push_back(Row);
    }
    std::string Text;
    for (std::size_t I = 0; I < Rows.size(); ++I) {
        // Separators go before every row but the first, so no CR LF trails the text.
        if (I > 0)
            Text += "\r\n";
        for (TShownCol Col(R.Left); Col.Index() <= R.Right; ++Col) {
            if (Col.Index() > R.Left)
                Text += '\t';
            Text += CellPlainText(Col, Rows[I], Settings);
        }
    }
    return Text;
}

std::string TSelectionQueries::ClipboardCellText(TShownCol ACol, TShownRow ARow)
{
    return CellPlainText(ACol, ARow, FHost.Settings());
}

std::string TSelectionQueries::CellPlainText(TShownCol ACol, TShownRow ARow, const TSelectingSettings& Settings)
{
    // A cell as the clipboard's copy writes it, so that a drop of the text reads back the cells.
    std::string Text = FHost.CellText(ACol, ARow);
    if (GetTextKind(Text, false) == tkRtf)
        Text = TRtfReader::Read(Text).PlainText();
    // For example, with ExcelClipboardFormat a two-line cell becomes one line, its lines joined by
    // VerticalTab.
    if (Settings.ExcelClipboardFormat && CountLines(Text, Settings.Multilinecells) > 1)
        Text = JoinLines(Text, VerticalTab);
    return ClipboardField(Text);
}

plat::TRect TSelectionQueries::CellRangeRect(const plat::TRect& A, const plat::TRect& B)
{
    if (A.IsEmpty())
        return B;
    if (B.IsEmpty())
        return A;
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
            std::max(A.Bottom, B.Bottom)};
}

TBlockPicture TSelectionQueries::BlockPicture(plat::TRect A, plat::TRect B)
{
    // Orders the corners so that A is the left one; the vertical extents are then swapped so that
    // A is also the upper one.
    if (B.Left < A.Left)
        std::swap(A, B);
    if (B.Bottom < A.Bottom) {
        std::swap(A.Top, B.Top);
        std::swap(A.Bottom, B.Bottom);
    }
    // Example: A=(10,20,30,40) and B=(50,60,70,80) give Source (11,21,72,82) and Size (61,61).
    return {{A.Left + 1, A.Top + 1, B.Right + 2, B.Bottom + 2}, {B.Right - A.Left + 1, B.Bottom - A.Top + 1}};
}

}  // namespace skelda::grid
