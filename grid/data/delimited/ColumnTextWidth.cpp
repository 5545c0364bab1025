#include "grid/data/delimited/ColumnTextWidth.h"

#include "grid/data/delimited/PlainTextLayout.h"
#include "grid/data/delimited/TDelimitedHost.h"

#include <algorithm>
#include <string>

namespace skelda::grid {

int MaxColumnTextLength(TDelimitedHost& AHost, TRealCol ACol)
{
    const bool MultiLine = AHost.Multilinecells();
    const int Rows = AHost.RowCount();
    int WidthChars = 0;
    std::string Value;
    for (TShownRow R(0); R.Index() < Rows; ++R) {
        Value.clear();
        AHost.SaveCell(ACol, R, Value);
        WidthChars = std::max(WidthChars, LongestLineChars(Value, MultiLine));
    }
    return WidthChars;
}

}  // namespace skelda::grid
