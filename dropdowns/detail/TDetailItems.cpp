/*
 * Both lookups scan from the first item, so among equal captions the lowest index wins.
 */
#include "dropdowns/detail/TDetailItems.h"

#include "dropdowns/base/DropDownDrawing.h"

namespace skelda::dropdowns {

int TDetailItems::IndexOf(const std::string& Value) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i).GetCaption() == Value)
            return i;
    return -1;
}

int TDetailItems::IndexIgnoringCase(const std::string& Value) const
{
    // Value is upper-cased once, but each caption is upper-cased again on every call, with nothing
    // kept between calls.
    const std::string key = CaseMatchText(Value, false);
    for (int i = 0; i < Count(); ++i)
        if (CaseMatchText(GetItem(i).GetCaption(), false) == key)
            return i;
    return -1;
}

}  // namespace skelda::dropdowns
