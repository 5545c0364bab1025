#pragma once

#include "grid/editing/controls/SpinControlTypes.h"
#include "platform/controls/standard/TSpeedButton.h"

namespace skelda::grid {

// The push button inside an edit-with-button: hot while the mouse is over it, drawn themed, as a
// flat edge or as a classic push button, or filled with its owner's face colours (which turn it
// flat for good), then the glyph and the caption in black, both a pixel down and right while
// pressed. Its click does nothing: the owner acts on the release.
class TVezSpeedButton : public plat::TSpeedButton {
public:
    explicit TVezSpeedButton(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TVezSpeedButton"; }

    bool GetIsWinXP() const { return FIsWinXP; }
    void SetIsWinXP(bool Value);
    // The owner's face colours; nullptr draws no colours.
    void SetOwnerColors(const TButtonColors* Value) { FOwnerColors = Value; }

    void Click() override {}
    void Dispatch(plat::TMessage& Message) override;

protected:
    void Paint() override;

private:
    // Draws the face without colours; the rectangle left for glyph and caption.
    plat::TRect PaintPlainFace(bool Pressed);

    bool FIsWinXP = false;
    const TButtonColors* FOwnerColors = nullptr;
};

}  // namespace skelda::grid
