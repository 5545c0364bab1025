#include "dropdowns/detail/TDetailItems.h"

namespace skelda::dropdowns {

int TDetailItems::IndexOf(const std::string& Value) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i).GetCaption() == Value)
            return i;
    return -1;
}

}  // namespace skelda::dropdowns
