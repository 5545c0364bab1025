#pragma once

#include "dropdowns/multicolumn/TDropDownColumn.h"

#include <string>

namespace skelda::grid {

// One column of the grid drop-down's popup grid: header text, width (also its weight when the
// popup's width is spread over the columns), the colour and alignment its cells start from, and
// AutoSize and Wordwrap for the measuring at each opening. The settings are those of the
// multi-column drop-down's column, whose assignment copies either class.
class TDropDownColumn : public dropdowns::multicolumn::TDropDownColumn {
public:
    std::string ClassName() const override { return "TDropDownColumn"; }
};

}  // namespace skelda::grid
