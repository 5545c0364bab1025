#pragma once

#include "foundation/ZORStyle.h"
#include "grid/cells/CellPropertyTypes.h"
#include "grid/painting/CellPaintTypes.h"
#include "grid/settings/TFixedGradientHost.h"
#include "platform/graphics/Colors.h"

#include <array>
#include <optional>

namespace skelda::grid {

struct TColorPair {
    plat::TColor From = plat::clNone;
    plat::TColor To = plat::clNone;
};

// What a style does with the control look's FixedGradientFrom and FixedGradientTo: keep what the
// reset gave them, clear them, give them the grid's gradient, or give it and clear them again
// (which leaves the grid's colours, as the look passes no clNone on).
enum class TFixedGradientUse { ResetOnly, Cleared, Set, SetThenCleared };

// One state of the fixed cells as a style gives it to the control look; no Border keeps the
// look's border.
struct TStateColors {
    plat::TColor From;
    plat::TColor To;
    plat::TColor MirrorFrom;
    plat::TColor MirrorTo;
    std::optional<plat::TColor> Border = std::nullopt;
};

// Everything one component style sets, after the reset every style starts with. An empty entry
// leaves the value as the reset and the style's look left it.
struct TStyleColors {
    foundation::TZORStyle Style = foundation::tsCustom;
    std::optional<TGridLook> Look = std::nullopt;
    // ZORGradientFrom and ZORGradientTo, then their mirror.
    std::optional<TColorPair> Gradient = std::nullopt;
    std::optional<TColorPair> Mirror = std::nullopt;
    TFixedGradientUse FixedGradient = TFixedGradientUse::ResetOnly;
    // ActiveCellColor and ActiveCellColorTo.
    std::optional<TColorPair> Active = std::nullopt;
    // SelectionColor and SelectionColorTo, with black text.
    std::optional<TColorPair> Selection = std::nullopt;
    // The search footer takes the gradient's start and the mirror's end as they then are.
    bool Footer = false;
    // GridLineColor and GridFixedLineColor.
    std::optional<TColorPair> Lines = std::nullopt;
    std::optional<TGridSelectionStyle> SelectionStyle = std::nullopt;
    std::optional<TStateColors> LookHover = std::nullopt;
    std::optional<TStateColors> LookDown = std::nullopt;
    // The sort settings' HeaderColor, HeaderColorTo, HeaderMirrorColor and HeaderMirrorColorTo.
    std::optional<std::array<plat::TColor, 4>> SortHeader = std::nullopt;
    std::optional<TFixedCellGradient> GridHover = std::nullopt;
    // The control look's fixed mirrors take the grid's mirror at the end.
    bool LookMirrorsFollowGrid = false;
};

// The record of a style; every TZORStyle has one.
const TStyleColors& StyleColors(foundation::TZORStyle Style);

// What SetTheme gives for one colour scheme of the desktop (1 blue, 2 olive, 3 silver, 4 white
// with a mirror, anything else classic).
struct TSchemeColors {
    TColorPair Gradient;
    TColorPair Mirror;
    TColorPair Footer;
    TColorPair Active;
    // The control look's FixedGradientFrom and FixedGradientTo take the gradient, else clNone.
    bool LookTakesGradient;
};

const TSchemeColors& SchemeColors(int Scheme);

// The style that dresses the grid in an office theme; none for otUnknown.
std::optional<foundation::TZORStyle> StyleOfOfficeTheme(foundation::TOfficeTheme Theme);

}  // namespace skelda::grid
