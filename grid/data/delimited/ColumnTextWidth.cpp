/*
 * Finds a real column's widest text by reading every file row once and keeping the largest line
 * length that LongestLineChars reports.
 */
#include "grid/data/delimited/ColumnTextWidth.h"

#include "grid/data/delimited/PlainTextLayout.h"
#include "grid/data/delimited/TDelimitedHost.h"
#include "grid/support/FileRows.h"

#include <algorithm>
#include <string>

namespace skelda::grid {

int MaxColumnTextLength(TDelimitedHost& AHost, TRealCol ACol)
{
    const bool MultiLine = AHost.Multilinecells();
    const TFileRows Rows(AHost, TShownRow(0), TShownRow(AHost.RowCount() - 1), AHost.SaveHiddenCells());
    int WidthChars = 0;
    std::string Value;
    for (int R = 0; R < Rows.Count(); ++R) {
        const TFileRows::TRow Row = Rows.Row(R);
        Value.clear();
        // A hidden row gives the text the grid keeps for it, and a shown row gives its SaveCell
        // text; Value is cleared before each row.
        if (Row.Hidden)
            Value = AHost.HiddenRowSaveText(ACol, Row.Real);
        else
            AHost.SaveCell(ACol, Row.Shown, Value);
        WidthChars = std::max(WidthChars, LongestLineChars(Value, MultiLine));
    }
    return WidthChars;
}

}  // namespace skelda::grid
