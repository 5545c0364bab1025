#pragma once

#include "grid/editing/controls/TFramedDateTimePicker.h"
#include "platform/controls/forms/TPopupMenu.h"

namespace skelda::grid {

// The date-time picker with the combo box editor's own border and button drawing and a flat
// "metro" look; the grid's date cell editor stands on it.
class TVeeDateTimePicker : public TFramedDateTimePicker {
public:
    static constexpr std::uint32_t kVersion = 0x01000000;

    explicit TVeeDateTimePicker(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TVeeDateTimePicker"; }

    std::string GetVersion() const { return VersionText(kVersion); }
    // The version is the control's own.
    void SetVersion(const std::string&) {}

protected:
    int OverpaintIndentPx() const override { return 15; }
    bool FlatBorderNeedsColor() const override { return true; }
};

}  // namespace skelda::grid
