/*
 * Holds the look of the grid's cell controls and fixed-cell gradients, with FGrid as an optional
 * grid whose own gradient colours the gradient setters keep in step. Plain colour and size fields
 * are only stored; glyph setters and Assign notify through Changed; the drop-down header and
 * footer are copied by content without a notice.
 */
#include "grid/settings/TControlLook.h"

#include "platform/graphics/TBitmap.h"

namespace skelda::grid {

TControlLook::TControlLook(TFixedGradientHost* AGrid)
    : FGrid(AGrid)
    , FCheckedGlyph(std::make_unique<plat::TBitmap>())
    , FUnCheckedGlyph(std::make_unique<plat::TBitmap>())
    , FRadioOnGlyph(std::make_unique<plat::TBitmap>())
    , FRadioOffGlyph(std::make_unique<plat::TBitmap>())
    , FDropDownHeader(std::make_unique<THeaderAppearance>())
    , FDropDownFooter(std::make_unique<TFooterAppearance>())
{
    // Runs after FGrid is set, so the setters Init calls already see the grid.
    Init();
}

TControlLook::~TControlLook() = default;

// The first nine colours are written straight to the fields and do not reach the grid; Hover and
// Down take their default structures whole before their mirror colours are set to none through the
// setters.
void TControlLook::Init()
{
    FColor = plat::clBlack;
    FCommentColor = plat::clRed;
    FProgressBorderColor = plat::clGray;
    FFixedGradientFrom = plat::clNone;
    FFixedGradientTo = plat::clNone;
    FFixedGradientMirrorFrom = plat::clNone;
    FFixedGradientMirrorTo = plat::clNone;
    FFixedGradientHover = DefaultHoverGradient;
    FFixedGradientDown = DefaultDownGradient;
    SetFixedGradientHoverMirrorFrom(plat::clNone);
    SetFixedGradientHoverMirrorTo(plat::clNone);
    SetFixedGradientDownMirrorFrom(plat::clNone);
    SetFixedGradientDownMirrorTo(plat::clNone);
}

// The grid keeps its own start and end colour when the look has none to give; its mirrors
// follow the look's even to none.
void TControlLook::SetFixedGradientFrom(plat::TColor Value)
{
    FFixedGradientFrom = Value;
    if (FGrid && Value != plat::clNone)
        FGrid->SetZORGradientFrom(Value);
}

void TControlLook::SetFixedGradientTo(plat::TColor Value)
{
    FFixedGradientTo = Value;
    if (FGrid && Value != plat::clNone)
        FGrid->SetZORGradientTo(Value);
}

void TControlLook::SetFixedGradientMirrorFrom(plat::TColor Value)
{
    FFixedGradientMirrorFrom = Value;
    if (FGrid)
        FGrid->SetZORGradientMirrorFrom(Value);
}

void TControlLook::SetFixedGradientMirrorTo(plat::TColor Value)
{
    FFixedGradientMirrorTo = Value;
    if (FGrid)
        FGrid->SetZORGradientMirrorTo(Value);
}

namespace {

// Color picks one member of the gradient: the look's copy always takes Value, the grid's copy only
// when Value is a colour or the member is a mirror. SetHover(From, clNone) leaves the grid's hover
// start as it was, while SetHover(MirrorTo, clNone) clears the grid's too.
void StoreGradientColor(TFixedCellGradient& Own, TFixedCellGradient* Grids, plat::TColor TFixedCellGradient::*Color,
                        plat::TColor Value)
{
    Own.*Color = Value;
    const bool Mirror = Color == &TFixedCellGradient::MirrorFrom || Color == &TFixedCellGradient::MirrorTo;
    if (Grids && (Mirror || Value != plat::clNone))
        Grids->*Color = Value;
}

}  // namespace

void TControlLook::SetHover(TGradientColor Color, plat::TColor Value)
{
    // Without a grid only the look's own gradient changes.
    StoreGradientColor(FFixedGradientHover, FGrid ? &FGrid->ZORGradientHover() : nullptr, Color, Value);
}

void TControlLook::SetDown(TGradientColor Color, plat::TColor Value)
{
    StoreGradientColor(FFixedGradientDown, FGrid ? &FGrid->ZORGradientDown() : nullptr, Color, Value);
}

void TControlLook::SetCheckedGlyph(const plat::TBitmap& Value)
{
    // Each glyph setter copies the picture's content and then notifies.
    FCheckedGlyph->Assign(Value);
    Changed();
}

void TControlLook::SetUnCheckedGlyph(const plat::TBitmap& Value)
{
    FUnCheckedGlyph->Assign(Value);
    Changed();
}

void TControlLook::SetRadioOnGlyph(const plat::TBitmap& Value)
{
    FRadioOnGlyph->Assign(Value);
    Changed();
}

void TControlLook::SetRadioOffGlyph(const plat::TBitmap& Value)
{
    FRadioOffGlyph->Assign(Value);
    Changed();
}

void TControlLook::SetDropDownHeader(const THeaderAppearance& Value)
{
    // Copied by content with no Changed call.
    FDropDownHeader->Assign(Value);
}

void TControlLook::SetDropDownFooter(const TFooterAppearance& Value)
{
    FDropDownFooter->Assign(Value);
}

void TControlLook::Assign(const plat::TPersistent& Source)
{
    const auto* source = dynamic_cast<const TControlLook*>(&Source);
    if (!source)
        return;
    FCheckSize = source->FCheckSize;
    FRadioSize = source->FRadioSize;
    FControlStyle = source->FControlStyle;
    FCheckedGlyph->Assign(*source->FCheckedGlyph);
    FUnCheckedGlyph->Assign(*source->FUnCheckedGlyph);
    FRadioOnGlyph->Assign(*source->FRadioOnGlyph);
    FRadioOffGlyph->Assign(*source->FRadioOffGlyph);
    FProgressMarginX = source->FProgressMarginX;
    FProgressMarginY = source->FProgressMarginY;
    FCommentColor = source->FCommentColor;
    FColor = source->FColor;
    FProgressBorderColor = source->FProgressBorderColor;
    FCheckAlwaysActive = source->FCheckAlwaysActive;
    FRadioAlwaysActive = source->FRadioAlwaysActive;
    // The gradient colours are written to the fields only, so Assign does not pass them on to
    // FGrid as the setters do.
    FFixedGradientFrom = source->FFixedGradientFrom;
    FFixedGradientTo = source->FFixedGradientTo;
    FFixedGradientMirrorFrom = source->FFixedGradientMirrorFrom;
    FFixedGradientMirrorTo = source->FFixedGradientMirrorTo;
    FFixedGradientHover = source->FFixedGradientHover;
    FFixedGradientDown = source->FFixedGradientDown;
    FDropDownAlwaysVisible = source->FDropDownAlwaysVisible;
    FSpinButtonsAlwaysVisible = source->FSpinButtonsAlwaysVisible;
    FDropDownCount = source->FDropDownCount;
    FDropDownFooter->Assign(*source->FDropDownFooter);
    FDropDownHeader->Assign(*source->FDropDownHeader);
    // One notice for the whole copy, after every field is in place.
    Changed();
}

}  // namespace skelda::grid
