#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

class TPersistenceHost;

// The state of all columns as one text: "<n>#<widths>#<order>#<flags>", with n the number of
// columns (hidden ones included), the widths by shown column (a hidden column's position,
// after the shown ones, reads as the default width), the column order (TColumnArrangement) and
// a flag per real column, "1" shown and "0" hidden; lists separated by ",":
// "3#64,80,40#0,1,2#1,1,1".
//
// Reading checks the whole text before the grid changes; an empty order keeps the columns where
// they stand. Errors: plat::EConvertError "Invalid column states: <why>" for a count other than
// the grid's, widths that are not n integers of 0 or more, an order that is not a permutation of
// 0 .. n - 1, flags that are not n of "0" and "1", or every column hidden.
class TColumnStatesText {
public:
    explicit TColumnStatesText(TPersistenceHost& AHost) : FHost(AHost) {}

    std::string Format() const;
    // A text without "#" changes nothing.
    void Apply(std::string_view Text);

private:
    void ApplyWidths(const std::vector<int>& WidthsPx);

    TPersistenceHost& FHost;
};

}  // namespace skelda::grid
