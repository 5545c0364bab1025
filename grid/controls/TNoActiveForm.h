#pragma once

#include "platform/controls/forms/TForm.h"

#include <cstdint>

namespace skelda::grid {

// A form that never takes the activation: shown, it leaves the focus where it is (the drag
// image of a block of cells is one). With AlphaBlend it shows at AlphaBlendValue (0 clear to
// 255 opaque) as a layered window.
class TNoActiveForm : public plat::TForm {
public:
    using plat::TForm::TForm;

    std::string ClassName() const override { return "TNoActiveForm"; }

    bool GetAlphaBlend() const { return FAlphaBlend; }
    void SetAlphaBlend(bool Value);
    std::uint8_t GetAlphaBlendValue() const { return FAlphaBlendValue; }
    void SetAlphaBlendValue(std::uint8_t Value);

protected:
    void CreateParams(plat::TCreateParams& Params) const override;
    void CreateWnd() override;

private:
    void ApplyAlphaBlend();

    bool FAlphaBlend = false;
    std::uint8_t FAlphaBlendValue = 255;
};

}  // namespace skelda::grid
