/*
 * Keeps the list's integers in a vector and reports each reporting change through Changed to
 * OnChange, together with the list's column and row. Index checks go through CheckIndex, which
 * throws by way of RaiseIndexError.
 */
#include "grid/support/TIntList.h"

#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "platform/system/Conversions.h"

#include <algorithm>

namespace skelda::grid {

int TIntList::Add(int Value)
{
    FItems.push_back(Value);
    Changed();
    // The new item is always last, so its index is Count() - 1: adding to an empty list returns 0.
    return Count() - 1;
}

void TIntList::Insert(int Index, int Value)
{
    // An Index equal to Count appends, which CheckIndex would reject, so only other indexes are
    // checked.
    if (Index != Count())
        CheckIndex(Index);
    FItems.insert(FItems.begin() + Index, Value);
}

void TIntList::Delete(int Index)
{
    CheckIndex(Index);
    FItems.erase(FItems.begin() + Index);
    Changed();
}

void TIntList::DeleteValue(int Value)
{
    const auto found = std::find(FItems.begin(), FItems.end(), Value);
    if (found != FItems.end())
        Delete(static_cast<int>(found - FItems.begin()));
}

bool TIntList::HasValue(int Value) const
{
    return std::find(FItems.begin(), FItems.end(), Value) != FItems.end();
}

std::string TIntList::GetStrValue() const
{
    std::string text;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (i > 0)
            text += ',';
        text += plat::IntToStr(FItems[i]);
    }
    return text;
}

void TIntList::SetStrValue(const std::string& Value)
{
    plat::TStringList parts;
    parts.SetCommaText(Value);
    // Clear reports nothing, but each Add below reports one change, so the text "3,5" fires
    // OnChange twice.
    Clear();
    for (int i = 0; i < parts.Count(); ++i)
        Add(plat::StrToInt(parts.GetStrings(i)));
}

void TIntList::RaiseIndexError(int Index)
{
    throw plat::EListError("List index out of bounds (%d)", {Index});
}

}  // namespace skelda::grid
