#pragma once

#include "dropdowns/multicolumn/TDropDownItem.h"

#include <string>

namespace skelda::grid {

// One row of the grid drop-down's items: line c of Text is the row's text in column c, missing
// lines are empty texts. Assignment copies the image index and the lines.
class TDropDownItem : public dropdowns::multicolumn::TDropDownItem {
public:
    std::string ClassName() const override { return "TDropDownItem"; }
};

}  // namespace skelda::grid
