#pragma once

#include "grid/settings/TFilterData.h"
#include "platform/core/TCollection.h"

#include <functional>

namespace skelda::grid {

// The conditions of the grid's row filter, tested in order.
class TFilter : public plat::TCollectionOf<TFilterData> {
public:
    std::string ClassName() const override { return "TFilter"; }

    // Appends a condition that joins the ones before it with foAND (foNONE when it is the only
    // one). Insert leaves the new item's operation as it is.
    TFilterData& Add();
    // True when some condition tests column Col.
    bool HasFilter(int Col) const;
    // The first condition of column Col; one is added for it when there is none.
    TFilterData& ColumnFilter(int Col);
    // Deletes every condition of column Col; OnColumnFilterRemoved then repaints its header.
    void RemoveColumnFilter(int Col);

    // Set by the grid that owns the conditions: column Col lost its conditions, so the header
    // cell (Col, 0) shows the plain filter glyph again.
    std::function<void(int Col)> OnColumnFilterRemoved;
};

}  // namespace skelda::grid
