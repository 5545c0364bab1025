#pragma once

#include "grid/support/GridLines.h"

#include <string>
#include <vector>

namespace skelda::grid {

class TFilterHost;
class TFilterPasses;

// What a choice in a header's filter list does to the grid's Filter. The list belongs to the
// column whose list is open (FilterColumn); the column's value list is prepared again and the
// entry read from it by index. Invalid columns and indexes do nothing.
//
// - The single list: the entry's condition becomes the column's (its first item's), or the
//   column's items go when it is empty ("(All)"). With AutoFilterUpdate the latest pass is taken
//   back and the filter applied again, and OnFilterDone follows.
// - The check list: the column's items are replaced by one item, the checked entries'
//   conditions each in brackets and joined by "|"; the other columns' items stay, AND-joined.
//   A checked "(All)", or an empty condition, removes the column's items. The filter is
//   applied again; the list stays open.
class TFilterChoices {
public:
    TFilterChoices(TFilterHost& AHost, TFilterPasses& APasses) : FHost(AHost), FPasses(APasses) {}

    void FilterListSelect(int AItemIndex);
    void FilterCheckSelect();
    // For the check list opening over the column: which entries of the value list the column's
    // items name.
    std::vector<bool> CheckedEntries(TRealCol ACol);

private:
    // The column whose list is open, when it is one of the grid's.
    std::optional<TRealCol> OpenColumn() const;
    // An entry's condition, the clearing entry's being empty.
    std::string ChoiceCondition(const std::string& Condition) const;

    TFilterHost& FHost;
    TFilterPasses& FPasses;
};

}  // namespace skelda::grid
