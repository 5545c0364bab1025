#pragma once

#include "grid/editing/controls/ButtonColorSetters.h"
#include "grid/editing/controls/SpinControlTypes.h"
#include "platform/controls/core/TWinControl.h"

namespace plat {
class TBitmap;
}

namespace skelda::grid {

class TVezSpeedButton;

// The button part of an edit-with-button: a small window filled by one TVezSpeedButton. A
// release of the left button over it fires OnClick (Sender = this part), then moves the focus to
// FocusControl, else to the part itself when it is a tab stop.
class TVeeEditButton : public plat::TWinControl, public TButtonColorSetters {
public:
    explicit TVeeEditButton(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TVeeEditButton"; }

    TVezSpeedButton& Button() const { return *FButton; }

    plat::TWinControl* GetFocusControl() const { return FFocusControl.Get(); }
    void SetFocusControl(plat::TWinControl* Value) { FFocusControl = plat::TControlRef<plat::TWinControl>(Value); }
    bool GetFlat() const { return FFlat; }
    void SetFlat(bool Value);
    plat::TBitmap& Glyph() const;
    void SetGlyph(const plat::TBitmap* Value);
    std::string GetButtonCaption() const;
    void SetButtonCaption(const std::string& Value);
    int GetNumGlyphs() const;
    void SetNumGlyphs(int Value);

    plat::TNotifyEvent OnClick;

protected:
    void FaceColorChanged() override;
    void Resize() override;
    void Loaded() override;

private:
    void ButtonReleased(plat::TMouseButton MouseButton);
    void FillWithButton();

    TVezSpeedButton* FButton = nullptr;
    plat::TControlRef<plat::TWinControl> FFocusControl;
    bool FFlat = false;
};

}  // namespace skelda::grid
