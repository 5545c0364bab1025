#include "grid/painting/CellObjectPlacement.h"

#include <algorithm>

namespace skelda::grid {

namespace {

// The text is its own kind's state for these: the box keeps to the cell's edge.
bool IsStateTextCheckKind(TCellType Kind)
{
    return Kind == ctDataCheckBox || Kind == ctVirtCheckBox || Kind == ctRowCheckBox;
}

}  // namespace

bool IsCheckKind(TCellType Kind)
{
    return Kind == ctCheckBox || Kind == ctDataCheckBox || Kind == ctVirtCheckBox || Kind == ctRowCheckBox ||
           Kind == ctRadioButton || Kind == ctTriStateCheckBox;
}

plat::TRect PlaceCellObject(const TCellObjectPlacement& Place)
{
    const plat::TRect& R = Place.R;
    const int W = Place.WidthPx;
    const int H = Place.HeightPx;
    const int TW = Place.TextWidthPx > 0 ? Place.TextWidthPx + 2 : 0;
    const int Width = R.Right - R.Left;
    const int Height = R.Bottom - R.Top;
    plat::TRect G;

    const auto AtLeft = [&] { return R.Left + 1; };
    const auto AtRight = [&] { return R.Right - 1 - W; };
    const auto Centred = [&] { return W >= Width ? AtLeft() : R.Left + (Width - W) / 2; };
    int Left = AtLeft();
    switch (Place.HAlign) {
    case haRight:
        Left = AtRight();
        break;
    case haCenter:
        Left = Centred();
        break;
    case haBeforeText:
        if (Place.TextAlign == plat::taRightJustify)
            Left = R.Right - TW - W;
        else if (Place.TextAlign == plat::taCenter)
            Left = R.Left + (Width - TW - W) / 2;
        break;
    case haAfterText:
        if (Place.TextAlign == plat::taLeftJustify)
            Left = R.Left + TW;
        else if (Place.TextAlign == plat::taRightJustify)
            Left = AtRight();
        else
            Left = R.Left + TW + (Width - TW - W) / 2;
        break;
    default:
        break;
    }
    if (Left < R.Left)
        Left = AtLeft();
    G.Left = Left;
    G.Right = Left + W;
    if (Place.HAlign == haFull) {
        G.Left = R.Left;
        G.Right = R.Right;
    }

    switch (Place.VAlign) {
    case vaBottom:
        G.Top = R.Bottom - 1 - H;
        break;
    case vaCenter:
        G.Top = H >= Height ? R.Top + 1 : R.Top + (Height - H) / 2;
        break;
    case vaUnderText:
        G.Top = R.Bottom - H;
        break;
    default:
        G.Top = R.Top + 1;
        break;
    }
    G.Bottom = G.Top + H;
    if (Place.VAlign == vaFull) {
        G.Top = R.Top;
        G.Bottom = R.Bottom;
    }
    return G;
}

TCellVAlign CheckKindVAlign(TCellType Kind, TCellVAlign ObjectVAlign, TVAlignment TextVAlign,
                            TVAlignment GridVAlign)
{
    if (!IsCheckKind(Kind) || TextVAlign == GridVAlign)
        return ObjectVAlign;
    switch (TextVAlign) {
    case vtaCenter:
        return vaCenter;
    case vtaBottom:
        return vaBottom;
    default:
        return vaTop;
    }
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
    return Left < R.Left ? R.Left + 1 : Left;
}

}  // namespace skelda::grid
