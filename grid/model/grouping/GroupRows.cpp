/*
 * Applies group header and summary colours to rows and cells, and finds how far a group node
 * reaches. TGroupLook takes three colours from the grouping settings; ToRow and ToCell set only
 * the colours that are not clNone, converted to RGB. NodeEnd gives the first shown row after a
 * node, from its contracted state, its span or a scan.
 */
#include "grid/model/grouping/GroupRows.h"

#include "grid/model/grouping/TGroupingHost.h"
#include "grid/settings/TGrouping.h"

#include <algorithm>

namespace skelda::grid {

namespace {

plat::TColor Rgb(plat::TColor AColor)
{
    // ColorToRGB turns system colours into plain RGB values before they are stored in the rows and
    // cells.
    return plat::ColorToRGB(AColor);
}

}  // namespace

TGroupLook TGroupLook::Header(const TGrouping& AGrouping)
{
    return {AGrouping.GetHeaderColor(), AGrouping.GetHeaderColorTo(), AGrouping.GetHeaderTextColor()};
}

TGroupLook TGroupLook::Summary(const TGrouping& AGrouping)
{
    return {AGrouping.GetSummaryColor(), AGrouping.GetSummaryColorTo(), AGrouping.GetSummaryTextColor()};
}

void TGroupLook::ToRow(TGroupingHost& AHost, TShownRow ARow) const
{
    if (Color != plat::clNone)
        AHost.SetRowColor(ARow, Rgb(Color));
    if (ColorTo != plat::clNone)
        AHost.SetRowColorTo(ARow, Rgb(ColorTo));
    if (TextColor != plat::clNone)
        AHost.SetRowFontColor(ARow, Rgb(TextColor));
}

void TGroupLook::ToCell(TGroupingHost& AHost, TRealCol ACol, TShownRow ARow) const
{
    if (Color != plat::clNone)
        AHost.SetCellColor(ACol, ARow, Rgb(Color));
    if (ColorTo != plat::clNone)
        AHost.SetCellColorTo(ACol, ARow, Rgb(ColorTo));
    if (TextColor != plat::clNone)
        AHost.SetCellFontColor(ACol, ARow, Rgb(TextColor));
}

int ColumnsToTheEnd(const TGroupingHost& AHost, TRealCol ACol)
{
    // With 8 columns in all, column 3 leaves 8 - 3 = 5 columns.
    return AHost.TotalColCount() - ACol.Index();
}

TShownRow NodeEnd(TGroupingHost& AHost, TShownRow ARow)
{
    const TShownRow Rows(AHost.RowCount());
    // A contracted node shows only its own row, so it ends at the next one, capped at the row
    // count.
    if (AHost.NodeContracted(ARow))
        return std::min(ARow + 1, Rows);
    // The span counts real rows, rows hidden inside the node among them: the node ends at the
    // row shown after its last real row.
    if (const int Span = AHost.NodeSpan(ARow); Span > 0)
        return std::clamp(AHost.ToShown(AHost.ToReal(ARow) + Span), ARow + 1, std::max(Rows, ARow + 1));
    // With no span, the node runs up to the next node or the last row.
    TShownRow End = ARow + 1;
    while (End < Rows && !AHost.IsNode(End))
        ++End;
    return End;
}

}  // namespace skelda::grid
