// The string grid's answers to new sizes: the notices of widths, heights and counts through the
// stretch part, the sizing hit test, the text offset, the move arrows' colour and the dialog code;
// the column stretch and the zoom forward to TGridStretch (grid/model/stretch).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/controls/TArrowWindow.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/stretch/TGridStretch.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/Messages.h"

namespace skelda::grid {

void TVezEzuzorEvad::ApplyColumnStretch(int ADisplCol) { FStretch->Stretch.ApplyNamed(ADisplCol); }
void TVezEzuzorEvad::StretchRightColumn() { FStretch->Stretch.StretchRightColumn(); }
void TVezEzuzorEvad::Zoom(int AStep) { FStretch->Zoom.Zoom(AStep); }
TSizingDrag& TVezEzuzorEvad::SizingDrag() { return FStretch->Notices.Drag(); }

// While the grid is made or goes its settings may be missing: only the geometry follows then.
void TVezEzuzorEvad::ColWidthsChanged()
{
    if (!FStretch || ComponentState().Contains(plat::csDestroying))
        TBaseGrid::ColWidthsChanged();
    else
        FStretch->Notices.ColWidthsChanged();
}

void TVezEzuzorEvad::RowHeightsChanged()
{
    if (!FStretch || ComponentState().Contains(plat::csDestroying))
        TBaseGrid::RowHeightsChanged();
    else
        FStretch->Notices.RowHeightsChanged();
}

void TVezEzuzorEvad::CalcSizingState(int X, int Y, plat::TGridState& State, int& Index, int& SizingPosPx,
                                     int& SizingOfsPx)
{
    TBaseGrid::CalcSizingState(X, Y, State, Index, SizingPosPx, SizingOfsPx);
    (void)FStretch->Veto.Check(X, Y, State);
}

void TVezEzuzorEvad::UpdateColumnSize(int ADisplCol, int& AWidth)
{
    if (OnUpdateColumnSize)
        OnUpdateColumnSize(this, ADisplCol, AWidth);
}

void TVezEzuzorEvad::UpdateAutoColumnSize(int ADisplCol, int& AWidth)
{
    if (OnUpdateColumnSize)
        OnUpdateColumnSize(this, ADisplCol, AWidth);
}

void TVezEzuzorEvad::ColumnStretchSet()
{
    if (GetParent())
        ApplyColumnStretch(FState->ColumnSize->GetStretchColumn());
}

void TVezEzuzorEvad::SetXYOffset(plat::TPoint Value)
{
    FLook->SetXYOffset(Value);
    Invalidate();
}

void TVezEzuzorEvad::UpdateXYOffset(int X, int Y)
{
    FLook->SetXYOffset({X, Y});
}

plat::TColor TVezEzuzorEvad::GetArrowColor() const
{
    const TArrowWindow* Up = FState->Arrows[arrUp];
    return Up ? Up->GetColor() : plat::clNone;
}

void TVezEzuzorEvad::SetArrowColor(plat::TColor Value)
{
    for (TArrowWindow* Arrow : FState->Arrows)
        if (Arrow)
            Arrow->SetColor(Value);
}

void TVezEzuzorEvad::WMGetDlgCode(plat::TMessage& Message)
{
    TBaseGrid::Dispatch(Message);
    if (FState->Navigation->GetAutoGotoWhenSorted() || !GetOptions().Contains(plat::goEditing))
        Message.Result |= plat::DLGC_WANTCHARS;
}

}  // namespace skelda::grid
