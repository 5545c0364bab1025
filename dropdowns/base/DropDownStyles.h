#pragma once

#include "dropdowns/base/DropDownTypes.h"
#include "foundation/ZORStyle.h"
#include "platform/graphics/Colors.h"

#include <optional>
#include <span>

namespace skelda::dropdowns {

// The colours the drop-downs take from a colour style, as data. Every TZORStyle but tsCustom has
// one record in each style table and every TSelectionColorStyle but scCustom one in each
// selection table; a lookup of tsCustom, scCustom or a value outside its enumeration finds
// nothing, which leaves every colour as it is. System colours stand as their constants
// (clBtnFace, ...), so that they follow the desktop.

// The colours a style gives a header or footer bar of the popup.
struct TBarStyleColors {
    plat::TColor Color;
    plat::TColor ColorTo;
    plat::TColor FontColor;
    plat::TColor BorderColor;
};

// The popup's background and border and its two bars. Three styles leave the popup's border
// colour as it was (no value).
struct TPopupStyleColors {
    foundation::TZORStyle Style;
    plat::TColor DropDownColor;
    plat::TColor DropDownColorTo;
    std::optional<plat::TColor> DropDownBorderColor;
    TBarStyleColors Header;
    TBarStyleColors Footer;
};

// The colours of the buttons on the bars, in each state.
struct TBarButtonStyleColors {
    foundation::TZORStyle Style;
    plat::TColor Color;
    plat::TColor ColorTo;
    plat::TColor BorderColor;
    plat::TColor ColorHot;
    plat::TColor ColorHotTo;
    plat::TColor BorderColorHot;
    plat::TColor ColorDown;
    plat::TColor ColorDownTo;
    plat::TColor BorderColorDown;
    plat::TColor ColorDisabled;
    plat::TColor ColorDisabledTo;
    plat::TColor ColorChecked;
    plat::TColor ColorCheckedTo;
    plat::TColor BorderColorChecked;
};

// A style's preset for the items of the list-like kinds (TItemAppearance).
struct TItemStyleColors {
    foundation::TZORStyle Style;
    plat::TColor ColorHot;
    plat::TColor ColorHotTo;
    plat::TColor ColorMirrorHot;
    plat::TColor ColorMirrorHotTo;
    plat::TColor ColorSelected;
    plat::TColor ColorSelectedTo;
    plat::TColor ColorMirrorSelected;
    plat::TColor ColorMirrorSelectedTo;
    plat::TColor BorderColor;
    plat::TColor BorderColorTop;
    plat::TColor BorderColorBottom;
    plat::TColor EdgeColor;
    plat::TColor ColorSelectedText;
};

// A selection colour style's pair for the selected item, and the face it is drawn in: the
// corner pixels, the frame, the inner lines and, where the face is mirrored, the gradient of its
// lower half (clNone: one gradient over the whole face).
struct TSelectionStyleColors {
    TSelectionColorStyle Style;
    plat::TColor SelectionColor;
    plat::TColor SelectionColorTo;
    plat::TColor CornerColor;
    plat::TColor FrameColor;
    plat::TColor LowerInnerLine;
    plat::TColor UpperInnerLine;
    plat::TColor MirrorColor;
    plat::TColor MirrorColorTo;
};

// The twelve colours TItemAppearance::SetColorStyle loads for a selection colour style.
struct TItemSelectionStyleColors {
    TSelectionColorStyle Style;
    plat::TColor ColorHot;
    plat::TColor ColorHotTo;
    plat::TColor ColorMirrorHot;
    plat::TColor ColorMirrorHotTo;
    plat::TColor BorderColorTop;
    plat::TColor BorderColorBottom;
    plat::TColor BorderColor;
    plat::TColor EdgeColor;
    plat::TColor ColorSelected;
    plat::TColor ColorSelectedTo;
    plat::TColor ColorMirrorSelected;
    plat::TColor ColorMirrorSelectedTo;
};

std::span<const TPopupStyleColors> PopupStyleTable();
std::span<const TBarButtonStyleColors> BarButtonStyleTable();
std::span<const TItemStyleColors> ItemStyleTable();
std::span<const TSelectionStyleColors> SelectionStyleTable();
std::span<const TItemSelectionStyleColors> ItemSelectionStyleTable();

// The record of Style in its table; nullptr when there is none.
const TPopupStyleColors* FindPopupStyle(foundation::TZORStyle Style);
const TBarButtonStyleColors* FindBarButtonStyle(foundation::TZORStyle Style);
const TItemStyleColors* FindItemStyle(foundation::TZORStyle Style);
const TSelectionStyleColors* FindSelectionStyle(TSelectionColorStyle Style);
const TItemSelectionStyleColors* FindItemSelectionStyle(TSelectionColorStyle Style);

}  // namespace skelda::dropdowns
