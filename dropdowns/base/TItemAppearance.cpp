/*
 * Keeps the colours and font of hot and selected items: the constructor gives a Tahoma font and
 * loads the scOffice2007 preset, SetColorStyle overwrites twelve colours from a looked-up preset,
 * and Assign copies every field one by one without going through the preset.
 */
#include "dropdowns/base/TItemAppearance.h"

#include "dropdowns/base/DropDownStyles.h"
#include "platform/graphics/TFont.h"

namespace skelda::dropdowns {

TItemAppearance::TItemAppearance(plat::TComponent* AOwner)
    : FOwner(AOwner), FFont(std::make_unique<plat::TFont>())
{
    FFont->SetName("Tahoma");
    // FColorStyle starts as scCustom, so this differs from the current style and the preset really
    // loads.
    SetColorStyle(scOffice2007);
}

TItemAppearance::~TItemAppearance() = default;

void TItemAppearance::SetColorStyle(TSelectionColorStyle Style)
{
    // Returning on an equal style keeps colours edited by hand from being reset when the same
    // style is set again.
    if (Style == FColorStyle)
        return;
    FColorStyle = Style;
    const TItemSelectionStyleColors* preset = FindItemSelectionStyle(Style);
    // Without a preset the new style is recorded but the colours stay as they were; the text
    // colours and the hot and selected border colours are never touched here.
    if (!preset)
        return;
    FColorHot = preset->ColorHot;
    FColorHotTo = preset->ColorHotTo;
    FColorMirrorHot = preset->ColorMirrorHot;
    FColorMirrorHotTo = preset->ColorMirrorHotTo;
    FBorderColorTop = preset->BorderColorTop;
    FBorderColorBottom = preset->BorderColorBottom;
    FBorderColor = preset->BorderColor;
    FEdgeColor = preset->EdgeColor;
    FColorSelected = preset->ColorSelected;
    FColorSelectedTo = preset->ColorSelectedTo;
    FColorMirrorSelected = preset->ColorMirrorSelected;
    FColorMirrorSelectedTo = preset->ColorMirrorSelectedTo;
}

void TItemAppearance::SetFont(const plat::TFont& Value)
{
    FFont->Assign(Value);
}

void TItemAppearance::Assign(const plat::TPersistent& Source)
{
    const auto* source = dynamic_cast<const TItemAppearance*>(&Source);
    if (!source) {
        plat::TPersistent::Assign(Source);
        return;
    }
    // The style is taken as a name only: loading its preset after the colours would replace
    // the source's own colours with the preset's.
    FColorStyle = source->FColorStyle;
    FColorMirrorHotTo = source->FColorMirrorHotTo;
    FBorderColor = source->FBorderColor;
    FColorMirrorHot = source->FColorMirrorHot;
    FColorSelectedTo = source->FColorSelectedTo;
    FColorSelected = source->FColorSelected;
    FEdgeColor = source->FEdgeColor;
    FColorHotTo = source->FColorHotTo;
    FBorderColorBottom = source->FBorderColorBottom;
    FColorHot = source->FColorHot;
    FBorderColorTop = source->FBorderColorTop;
    FColorMirrorSelectedTo = source->FColorMirrorSelectedTo;
    FColorMirrorSelected = source->FColorMirrorSelected;
    // The source font's settings are copied into this appearance's own font object, which stays
    // the same object.
    FFont->Assign(*source->FFont);
    FColorSelectedText = source->FColorSelectedText;
    FColorHotText = source->FColorHotText;
    FBorderColorHot = source->FBorderColorHot;
    FBorderColorSelected = source->FBorderColorSelected;
}

}  // namespace skelda::dropdowns
