/*
 * Works out where a cell object stands inside its rectangle, as plain integer geometry that the
 * painter and the hit tests share. PlaceCellObject computes in 64 bits and narrows each edge back
 * through ToInt, so extreme sizes saturate instead of wrapping. CheckKindVAlign and CheckBoxLeft
 * give the check kinds, the set IsCheckKind names, their own vertical choice and box edge.
 */
#include "grid/painting/CellObjectPlacement.h"

#include "grid/cells/CheckVAlignment.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace skelda::grid {

namespace {

// The text is its own kind's state for these: the box keeps to the cell's edge.
bool IsStateTextCheckKind(TCellType Kind)
{
    return Kind == ctDataCheckBox || Kind == ctVirtCheckBox || Kind == ctRowCheckBox;
}

// Saturates to the int range: a 64-bit edge above INT_MAX comes back as INT_MAX, one below INT_MIN
// as INT_MIN.
int ToInt(std::int64_t Value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

bool IsCheckKind(TCellType Kind)
{
    return Kind == ctCheckBox || Kind == ctDataCheckBox || Kind == ctVirtCheckBox || Kind == ctRowCheckBox ||
           Kind == ctRadioButton || Kind == ctTriStateCheckBox;
}

int RatingWidthPx(int Scale)
{
    // The product is taken in 64 bits so a huge Scale cannot overflow; Scale 5 gives 90, and any
    // negative Scale gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{StarPitchPx} * Scale, 0, std::numeric_limits<int>::max()));
}

plat::TRect PlaceCellObject(const TCellObjectPlacement& Place)
{
    // In 64 bits: an object's size is whatever its fields say.
    const std::int64_t Left0 = Place.R.Left;
    const std::int64_t Right0 = Place.R.Right;
    const std::int64_t Top0 = Place.R.Top;
    const std::int64_t Bottom0 = Place.R.Bottom;
    const std::int64_t W = Place.WidthPx;
    const std::int64_t H = Place.HeightPx;
    // A text reserves two extra pixels of room and no text reserves none; a 40-pixel text takes
    // 42.
    const std::int64_t TW = Place.TextWidthPx > 0 ? std::int64_t{Place.TextWidthPx} + 2 : 0;
    const std::int64_t Width = Right0 - Left0;
    const std::int64_t Height = Bottom0 - Top0;

    // Left and right placements keep a one-pixel margin from R's edges.
    const std::int64_t AtLeft = Left0 + 1;
    const std::int64_t AtRight = Right0 - 1 - W;
    std::int64_t Left = AtLeft;
    switch (Place.HAlign) {
    case haRight:
        Left = AtRight;
        break;
    case haCenter:
        // An object at least as wide as R starts at the left margin instead of spilling out on
        // both sides.
        Left = W >= Width ? AtLeft : Left0 + (Width - W) / 2;
        break;
    case haBeforeText:
        // Before a right-aligned text: with R 0..100, W 16 and a 40-pixel text (TW 42), Left = 100
        // - 42 - 16 = 42, so the object spans 42..58. Before a left-aligned text the object keeps
        // the left margin.
        if (Place.TextAlign == plat::taRightJustify)
            Left = Right0 - TW - W;
        else if (Place.TextAlign == plat::taCenter)
            Left = Left0 + (Width - TW - W) / 2;
        break;
    case haAfterText:
        // After a left-aligned text the object starts where the text's room ends; after a centred
        // one it is centred in the width the text leaves.
        if (Place.TextAlign == plat::taLeftJustify)
            Left = Left0 + TW;
        else if (Place.TextAlign == plat::taRightJustify)
            Left = AtRight;
        else
            Left = Left0 + TW + (Width - TW - W) / 2;
        break;
    default:
        break;
    }
    // Any place left of R, as when the text is wider than the cell, falls back to the left margin.
    if (Left < Left0)
        Left = AtLeft;
    std::int64_t Right = Left + W;
    // haFull drops the computed place and covers R's whole width with no margin.
    if (Place.HAlign == haFull) {
        Left = Left0;
        Right = Right0;
    }

    std::int64_t Top = Top0 + 1;
    switch (Place.VAlign) {
    case vaBottom:
        Top = Bottom0 - 1 - H;
        break;
    case vaCenter:
        // As horizontally, an object at least as tall as R keeps the top margin.
        Top = H >= Height ? Top0 + 1 : Top0 + (Height - H) / 2;
        break;
    case vaUnderText:
        // Flush with R's bottom, unlike vaBottom, which keeps a one-pixel margin.
        Top = Bottom0 - H;
        break;
    // Every other vertical alignment, the one above the text included, keeps the top margin.
    default:
        break;
    }
    std::int64_t Bottom = Top + H;
    if (Place.VAlign == vaFull) {
        Top = Top0;
        Bottom = Bottom0;
    }
    return {ToInt(Left), ToInt(Top), ToInt(Right), ToInt(Bottom)};
}

TCellVAlign CheckKindVAlign(TCellType Kind, TCellVAlign ObjectVAlign, TVAlignment TextVAlign,
                            TVAlignment GridVAlign)
{
    // Only a check kind whose own vertical text alignment differs from the grid's overrides the
    // object's alignment.
    if (!IsCheckKind(Kind) || TextVAlign == GridVAlign)
        return ObjectVAlign;
    return CheckVAlignFor(TextVAlign);
}

int CheckBoxLeft(TCellType Kind, const plat::TRect& R, int WidthPx, int TextWidthPx, plat::TAlignment TextAlign)
{
    const int TW = TextWidthPx > 0 ? TextWidthPx + 2 : 0;
    const bool AtEdge = IsStateTextCheckKind(Kind);
    int Left = R.Left + 1;
    if (TextAlign == plat::taRightJustify)
        Left = AtEdge ? R.Right - WidthPx - 1 : R.Right - TW - WidthPx - 1;
    else if (TextAlign == plat::taCenter)
        Left = AtEdge || TW < 1 ? R.Left + std::max(0, R.Right - WidthPx - R.Left) / 2
                                : R.Left - WidthPx + std::max(0, R.Right - TW - R.Left) / 2;
    // A box that lands left of R falls back to one pixel inside its left edge.
    return Left < R.Left ? R.Left + 1 : Left;
}

}  // namespace skelda::grid
