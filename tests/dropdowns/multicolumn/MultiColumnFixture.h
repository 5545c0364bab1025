#pragma once

// A shown form holding a focused multi-column drop-down, a button to click outside it, and a
// log of the drop-down's events.

#include "dropdowns/multicolumn/TVezColGrid.h"
#include "dropdowns/multicolumn/TVezMultiColumnDropDown.h"
#include "tests/dropdowns/multicolumn/ColumnDropDownFixture.h"

#include <string>
#include <vector>

namespace skelda::dropdowns::multicolumn::testing {

class MultiColumnFixture : public ColumnDropDownFixture<TVezMultiColumnDropDown, TVezColGrid> {
protected:
    TDropDownItem& AddItem(const std::vector<std::string>& Lines, int ImageIndex = -1)
    {
        TDropDownItem& item = ColumnDropDownFixture::AddItem(Lines);
        item.SetImageIndex(ImageIndex);
        return item;
    }

    TVezColGrid& Grid() const override { return *dropDown->GetVezColGrid(); }
    std::string SelectedText() const { return dropDown->GetSelText(); }
};

}  // namespace skelda::dropdowns::multicolumn::testing
