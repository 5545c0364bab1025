/*
 * A small window that hosts one TVezSpeedButton sized to its client area and turns the speed
 * button's left-button release into OnClick followed by a focus move. The speed button reads its
 * face colours from this part's FColors, so FaceColorChanged only has to make it flat and repaint
 * it.
 */
#include "grid/editing/controls/TVeeEditButton.h"

#include "grid/editing/controls/ButtonFocus.h"
#include "grid/editing/controls/TVezSpeedButton.h"
#include "platform/graphics/TBitmap.h"

namespace skelda::grid {

TVeeEditButton::TVeeEditButton(plat::TComponent* AOwner) : plat::TWinControl(AOwner)
{
    plat::TControlStyle style = GetControlStyle();
    style.Exclude(plat::csAcceptsControls).Exclude(plat::csSetCaption).Include(plat::csOpaque);
    SetControlStyle(style);
    FButton = new TVezSpeedButton(this);
    FButton->SetOwnerColors(&FColors);
    FButton->OnMouseUp = [this](plat::TObject*, plat::TMouseButton MouseButton, plat::TShiftState, int, int) {
        ButtonReleased(MouseButton);
    };
    FButton->SetParent(this);
    SetBounds(0, 0, 20, 25);
}

void TVeeEditButton::FillWithButton()
{
    // Skipped while loading; Loaded calls it again once loading ends.
    if (FButton && !ComponentState().Contains(plat::csLoading))
        FButton->SetBounds(0, 0, GetClientWidth(), GetClientHeight());
}

void TVeeEditButton::Resize()
{
    plat::TWinControl::Resize();
    FillWithButton();
}

void TVeeEditButton::Loaded()
{
    plat::TWinControl::Loaded();
    FillWithButton();
}

void TVeeEditButton::ButtonReleased(plat::TMouseButton MouseButton)
{
    // Right and middle releases do nothing.
    if (MouseButton != plat::mbLeft)
        return;
    const plat::TControlRef<> alive(this);
    if (OnClick)
        OnClick(this);
    // OnClick may free this part, and then the focus move is skipped.
    if (!alive)
        return;
    FocusAfterPress(*this, FFocusControl);
}

void TVeeEditButton::SetFlat(bool Value)
{
    FFlat = Value;
    FButton->SetFlat(Value);
}

plat::TBitmap& TVeeEditButton::Glyph() const
{
    return FButton->Glyph();
}

void TVeeEditButton::SetGlyph(const plat::TBitmap* Value)
{
    // A null bitmap empties the glyph to 0 by 0 instead of copying.
    if (Value)
        FButton->Glyph().Assign(*Value);
    else
        FButton->Glyph().SetSize(0, 0);
}

std::string TVeeEditButton::GetButtonCaption() const
{
    return FButton->GetText();
}

void TVeeEditButton::SetButtonCaption(const std::string& Value)
{
    FButton->SetText(Value);
}

int TVeeEditButton::GetNumGlyphs() const
{
    return FButton->GetNumGlyphs();
}

void TVeeEditButton::SetNumGlyphs(int Value)
{
    FButton->SetNumGlyphs(Value);
}

void TVeeEditButton::FaceColorChanged()
{
    // The button draws its face colours flat, and stays flat once it has had them.
    if (FColors.Color != plat::clNone)
        FButton->SetFlat(true);
    FButton->Invalidate();
}

}  // namespace skelda::grid
