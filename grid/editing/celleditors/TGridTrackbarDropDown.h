#pragma once

#include "dropdowns/trackbar/TVezTrackBarDropDown.h"
#include "grid/editing/celleditors/TDropDownCellEditor.h"

namespace skelda::grid {

// The grid's track-bar editor (edTrackbarDropDown): the track-bar drop-down bound to its grid.
// A cell's text is read leniently as its position (a text that is no number gives 0), so that
// neither opening nor Escape raises the drop-down's strict conversion error. It claims Enter and
// Escape too, and a click that opened it leaves the caret under the mouse.
class TGridTrackbarDropDown : public TDropDownCellEditor<dropdowns::TVezTrackBarDropDown> {
public:
    explicit TGridTrackbarDropDown(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridTrackbarDropDown"; }

    void ShowCellValue(const std::string& Value) override;

protected:
    bool ClaimsEnterAndEscape() const override { return true; }
    bool CaretFollowsClick() const override { return true; }
};

}  // namespace skelda::grid
