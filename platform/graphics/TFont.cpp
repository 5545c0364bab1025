/*
 * Stores a font description whose setters call Changed() only when the stored value actually
 * differs. Height is kept in device pixels, and Size is converted to and from it through
 * FPixelsPerInch at 72 points per inch. Assign copies another TFont, recomputing the height when
 * the two resolutions differ.
 */
#include "platform/graphics/TFont.h"

#include "platform/core/MulDiv.h"

#include <algorithm>

namespace plat {

namespace {

// The widest stretch Qt draws.
constexpr int kMaxStretchPercent = 4000;

}  // namespace

TFont::TFont() : FName("Tahoma") {}

void TFont::Assign(const TPersistent& Source)
{
    // Any source that is not a TFont goes to the base class Assign.
    if (const auto* font = dynamic_cast<const TFont*>(&Source)) {
        FName = font->FName;
        // Across resolutions the point size carries over, so a screen font copied to a printer
        // keeps its size on paper.
        FHeightPx = font->FPixelsPerInch == FPixelsPerInch ? font->FHeightPx
                                                           : -MulDiv(font->GetSize(), FPixelsPerInch, 72);
        FStyle = font->FStyle;
        FColor = font->FColor;
        FPitch = font->FPitch;
        FCharset = font->FCharset;
        FOrientationTenthsDeg = font->FOrientationTenthsDeg;
        FStretchPercent = font->FStretchPercent;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

void TFont::SetName(const std::string& Value)
{
    if (Value == FName)
        return;
    FName = Value;
    Changed();
}

int TFont::GetSize() const
{
    return -MulDiv(FHeightPx, 72, FPixelsPerInch);
}

void TFont::SetSize(int Value)
{
    // At 96 pixels per inch, SetSize(9) gives -MulDiv(9, 96, 72) = -12, a 12-pixel em height.
    SetHeight(-MulDiv(Value, FPixelsPerInch, 72));
}

void TFont::SetHeight(int Value)
{
    if (Value == FHeightPx)
        return;
    FHeightPx = Value;
    Changed();
}

void TFont::SetStyle(TFontStyles Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}

void TFont::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

void TFont::SetPitch(TFontPitch Value)
{
    if (Value == FPitch)
        return;
    FPitch = Value;
    Changed();
}

void TFont::SetCharset(TFontCharset Value)
{
    if (Value == FCharset)
        return;
    FCharset = Value;
    Changed();
}

void TFont::SetOrientation(int Value)
{
    if (Value == FOrientationTenthsDeg)
        return;
    FOrientationTenthsDeg = Value;
    Changed();
}

void TFont::SetStretch(int Value)
{
    // The value is clamped before the comparison, so SetStretch(5000) on a font already at 4000
    // raises no Changed().
    const int percent = std::clamp(Value, 0, kMaxStretchPercent);
    if (percent == FStretchPercent)
        return;
    FStretchPercent = percent;
    Changed();
}

void TFont::SetPixelsPerInch(int Value)
{
    // Zero or negative resolutions are ignored, which keeps the divisor in GetSize nonzero. The
    // height is left as it is and Changed() is not called.
    if (Value > 0)
        FPixelsPerInch = Value;
}

}  // namespace plat
