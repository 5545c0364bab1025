#include "grid/data/filter/TNarrowDown.h"

#include "grid/data/filter/TFilterHost.h"
#include "grid/data/filter/TFilterPasses.h"
#include "grid/settings/TFilter.h"
#include "foundation/text/FilterConditions.h"
#include "platform/core/Utf8.h"

#include <string_view>
#include <utility>

namespace skelda::grid {

using namespace foundation;

namespace {

// Whether Longer is Shorter followed by exactly one character.
bool OneCharacterMore(std::string_view Longer, std::string_view Shorter)
{
    return Longer.size() > Shorter.size() && Longer.starts_with(Shorter) &&
           plat::Utf8Length(Longer.substr(Shorter.size())) == 1;
}

}  // namespace

// The item's column is -1 for a narrowing over whole rows.
void TNarrowDown::SetNarrowingItem(const std::string& ACondition, std::optional<TRealCol> AColumn)
{
    TFilter& Filter = FHost.Filter();
    Filter.Clear();
    TFilterData& Item = Filter.Add();
    if (!AColumn) {
        Item.SetData(fcRow);
        Item.SetCondition(ACondition);
        Item.SetColumn(-1);
    } else {
        Item.SetData(fcNormal);
        Item.SetCondition(FilterContainsLiteral(ACondition));
        Item.SetColumn(AColumn->Index());
    }
    Item.SetCaseSensitive(false);
}

void TNarrowDown::NarrowDown(const std::string& ACondition, std::optional<TRealCol> AColumn)
{
    FHost.SetFixedRowAlways(true);
    // Noted first: the owner's filter events may free the grid, and the passes are the last
    // work that touches it.
    std::string Last = std::exchange(FLastFilter, ACondition);
    // Once every pass was taken back by another way, nothing of the last narrowing stands: this
    // one starts over.
    if (FHost.FilterLevel() == 0)
        Last.clear();
    if (OneCharacterMore(ACondition, Last)) {
        SetNarrowingItem(ACondition, AColumn);
        (void)FPasses.ApplyFilter();
    } else if (!ACondition.empty() && OneCharacterMore(Last, ACondition)) {
        FPasses.RemoveLastFilter();
    } else if (FPasses.RemoveAllFilters() && !ACondition.empty()) {
        SetNarrowingItem(ACondition, AColumn);
        (void)FPasses.ApplyFilter();
    }
}

}  // namespace skelda::grid
