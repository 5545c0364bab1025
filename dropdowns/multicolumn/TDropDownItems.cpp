#include "dropdowns/multicolumn/TDropDownItems.h"

namespace skelda::dropdowns::multicolumn {

// Searches the items one by one for an exact text in one column.
int TDropDownItems::IndexInColumn(int Column, const std::string& Value) const
{
    for (int i = 0; i < Count(); ++i) {
        const TDropDownItem& item = GetItem(i);
        // HasLine keeps an item without that line from matching, even when Value is empty and Line
        // would return the empty text.
        if (item.HasLine(Column) && item.Line(Column) == Value)
            return i;
    }
    return -1;
}

}  // namespace skelda::dropdowns::multicolumn
