#include "grid/data/delimited/ColumnTextWidth.h"

#include "grid/data/delimited/PlainTextLayout.h"
#include "grid/data/delimited/TDelimitedHost.h"

#include <algorithm>
#include <string>

namespace skelda::grid {

int MaxColumnTextLength(TDelimitedHost& AHost, int ARealCol)
{
    const bool MultiLine = AHost.Multilinecells();
    int WidthChars = 0;
    std::string Value;
    for (int R = 0; R < AHost.RowCount(); ++R) {
        Value.clear();
        AHost.SaveCell(ARealCol, R, Value);
        WidthChars = std::max(WidthChars, LongestLineChars(Value, MultiLine));
    }
    return WidthChars;
}

}  // namespace skelda::grid
