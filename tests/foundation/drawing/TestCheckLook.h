/*
 * Gives the check drawer a fixed look: 15-pixel check boxes and 10-pixel radio buttons. The
 * colour, the disabled-look and always-active flags, and the checked, unchecked and radio-on
 * glyphs have setters, so a test can change them before drawing. FColor starts black, every flag
 * starts false, and each glyph field is a default-constructed bitmap.
 */
#pragma once

#include "foundation/drawing/TCheckLook.h"
#include "platform/graphics/TBitmap.h"

namespace skelda::foundation {

// The check drawer's look with the grid's defaults (15-pixel boxes, 10-pixel radio buttons, a
// black mark), its settings open to the tests.
class TTestCheckLook : public TCheckLook {
public:
    int GetCheckSize() const override { return 15; }
    int GetRadioSize() const override { return 10; }
    plat::TColor GetColor() const override { return FColor; }
    void SetColor(plat::TColor Value) { FColor = Value; }
    bool GetNoDisabledCheckRadioLook() const override { return FNoDisabledLook; }
    void SetNoDisabledCheckRadioLook(bool Value) { FNoDisabledLook = Value; }
    bool GetCheckAlwaysActive() const override { return FCheckAlwaysActive; }
    void SetCheckAlwaysActive(bool Value) { FCheckAlwaysActive = Value; }
    bool GetRadioAlwaysActive() const override { return FRadioAlwaysActive; }
    void SetRadioAlwaysActive(bool Value) { FRadioAlwaysActive = Value; }
    const plat::TBitmap& CheckedGlyph() const override { return FCheckedGlyph; }
    void SetCheckedGlyph(const plat::TBitmap& Value) { FCheckedGlyph.Assign(Value); }
    const plat::TBitmap& UnCheckedGlyph() const override { return FUnCheckedGlyph; }
    void SetUnCheckedGlyph(const plat::TBitmap& Value) { FUnCheckedGlyph.Assign(Value); }
    const plat::TBitmap& RadioOnGlyph() const override { return FRadioOnGlyph; }
    void SetRadioOnGlyph(const plat::TBitmap& Value) { FRadioOnGlyph.Assign(Value); }
    // No setter exists for this glyph, so it always returns the default-constructed
    // FRadioOffGlyph.
    const plat::TBitmap& RadioOffGlyph() const override { return FRadioOffGlyph; }

private:
    plat::TColor FColor = plat::clBlack;
    bool FNoDisabledLook = false;
    bool FCheckAlwaysActive = false;
    bool FRadioAlwaysActive = false;
    plat::TBitmap FCheckedGlyph;
    plat::TBitmap FUnCheckedGlyph;
    plat::TBitmap FRadioOnGlyph;
    plat::TBitmap FRadioOffGlyph;
};

}  // namespace skelda::foundation
