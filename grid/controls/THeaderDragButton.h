#pragma once

#include "platform/controls/core/TCustomControl.h"

namespace skelda::grid {

class TBaseGrid;
class THeaderDragButtonHost;

// The header caption that follows the mouse while a column is dragged. Its Caption is plain
// or mini-HTML text.
class THeaderDragButton : public plat::TCustomControl {
public:
    explicit THeaderDragButton(plat::TComponent* AOwner);

    std::string ClassName() const override { return "THeaderDragButton"; }

    // The owning grid; nullptr when the owner is no grid.
    TBaseGrid* Grid() const { return FGrid; }
    bool GetFlat() const { return FFlat; }
    void SetFlat(bool Value) { FFlat = Value; }
    // What paints the face like the grid's fixed cells; without one the face is plain Color
    // and the caption plain text.
    void SetHost(THeaderDragButtonHost* Value) { FHost = Value; }

protected:
    // A thin-bordered popup whose screen is restored without repainting when it moves on.
    void CreateParams(plat::TCreateParams& Params) const override;
    // A fixed cell's face under the caption: plain text on one line, centred and cut with an
    // ellipsis, or mini-HTML when it holds a closing tag.
    void Paint() override;

private:
    TBaseGrid* FGrid = nullptr;
    THeaderDragButtonHost* FHost = nullptr;
    bool FFlat = false;
};

}  // namespace skelda::grid
