#pragma once

#include "dropdowns/multicolumn/TDropDownItem.h"

#include <cstdint>
#include <string>

namespace skelda::grid {

// One row of the grid drop-down's items: line c of Text is the row's text in column c, missing
// lines are empty texts. Assignment copies the image index and the lines.
class TDropDownItem : public dropdowns::multicolumn::TDropDownItem {
public:
    TDropDownItem() : FSerial(NextSerial()) {}

    std::string ClassName() const override { return "TDropDownItem"; }

    // Tells this item apart from every other item the process made, also from one made later at
    // the same address: the popup grid's rows keep the items they show by it.
    std::uint64_t Serial() const { return FSerial; }

private:
    // User-interface thread only, as every item.
    static std::uint64_t NextSerial()
    {
        static std::uint64_t last = 0;
        return ++last;
    }

    std::uint64_t FSerial;
};

}  // namespace skelda::grid
