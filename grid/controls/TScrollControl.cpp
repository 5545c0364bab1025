/*
 * Maps the grid's rows or columns onto the bar and back. Axis builds a TMetroAxis from the grid's
 * lines and their sizes. MetroThumb turns that axis into the thumb that Paint fills and MouseDown
 * tests, and MetroDragTarget turns a drag distance into a first line for ScrollTo. FPressed,
 * FPressPx and FPressFirst carry a thumb drag from MouseDown through MouseMove to MouseUp.
 */
#include "grid/controls/TScrollControl.h"

#include "platform/controls/core/ParentBackdrop.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>

namespace skelda::grid {

TScrollControl::TScrollControl(plat::TComponent* AOwner) : plat::TCustomControl(AOwner)
{
    SetColor(plat::clSilver);
}

std::optional<TMetroAxis> TScrollControl::Axis() const
{
    if (!FGrid)
        return std::nullopt;
    return Vertical() ? RowAxis() : ColAxis();
}

TMetroAxis TScrollControl::RowAxis() const
{
    return Measured({.ControlPx = GetHeight(), .First = FGrid->TopRow().Index(), .Fixed = FGrid->FixedRows(),
                     .Count = FGrid->RowCount(), .Visible = FGrid->VisibleRowCount()},
                    [this](int ALine) { return FGrid->RowHeight(TShownRow(ALine)); });
}

TMetroAxis TScrollControl::ColAxis() const
{
    return Measured({.ControlPx = GetWidth(), .First = FGrid->LeftCol().Index(), .Fixed = FGrid->FixedCols(),
                     .Count = FGrid->ColCount(), .Visible = FGrid->VisibleColCount()},
                    [this](int ALine) { return FGrid->ColWidth(TShownCol(ALine)); });
}

// The last FixedFooters lines end the track in either direction: the horizontal bar leaves as many
// columns off its end as there are footer rows.
TMetroAxis TScrollControl::Measured(TMetroAxis AAxis, const std::function<int(int ALine)>& ASizePx) const
{
    // For example, on a 200-pixel bar with one fixed row and one footer row of 20 pixels each,
    // TrackStartPx gains 20 and TrackPx is 200 minus TrackStartPx minus 20.
    AAxis.FirstLinePx = AAxis.Count > 0 ? ASizePx(0) : 0;
    for (int line = 0; line < std::min(AAxis.Fixed, AAxis.Count); ++line)
        AAxis.TrackStartPx += ASizePx(line);
    int footerPx = 0;
    for (int line = std::max(AAxis.Count - FGrid->FixedFooters(), 0); line < AAxis.Count; ++line)
        footerPx += ASizePx(line);
    AAxis.TrackPx = AAxis.ControlPx - AAxis.TrackStartPx - footerPx;
    return AAxis;
}

void TScrollControl::ScrollTo(int AFirstLine)
{
    if (Vertical())
        FGrid->SetTopRow(TShownRow(AFirstLine));
    else
        FGrid->SetLeftCol(TShownCol(AFirstLine));
}

std::optional<TMetroThumbSpan> TScrollControl::Thumb() const
{
    const auto axis = Axis();
    return axis ? MetroThumb(*axis) : std::nullopt;
}

void TScrollControl::Paint()
{
    plat::TCanvas& canvas = Canvas();
    plat::PaintParentBackdrop(*this, canvas);
    const auto axis = Axis();
    // There is no thumb when all the scrollable lines fit: 10 lines with 1 fixed and 9 visible
    // show only the backdrop.
    if (!axis || axis->Visible >= axis->Count - axis->Fixed)
        return;
    const auto thumb = MetroThumb(*axis);
    if (!thumb)
        return;
    canvas.Brush().SetColor(GetColor());
    canvas.Brush().SetStyle(plat::bsSolid);
    if (Vertical())
        canvas.FillRect(plat::Rect(GetWidth() - FScrollWidth, thumb->StartPx, GetWidth(), thumb->StartPx + thumb->SizePx));
    else
        canvas.FillRect(
            plat::Rect(thumb->StartPx, GetHeight() - FScrollWidth, thumb->StartPx + thumb->SizePx, GetHeight()));
}

void TScrollControl::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    plat::TCustomControl::MouseDown(Button, Shift, X, Y);
    const auto axis = Axis();
    const auto thumb = axis ? MetroThumb(*axis) : std::nullopt;
    // A bar no longer than the first line is left alone.
    if (!thumb || axis->ControlPx - axis->FirstLinePx <= 0)
        return;
    const int atPx = Vertical() ? Y : X;
    if (atPx < thumb->StartPx) {
        // Paging back stops at the first scrollable line: with 10 visible and 1 fixed, First 30
        // goes to 20 and First 5 goes to 1.
        ScrollTo(std::max(axis->First - axis->Visible, axis->Fixed));
    } else if (atPx >= thumb->StartPx + thumb->SizePx) {
        // Paging on stops where the last page fills the view: with 100 lines and 10 visible, First
        // 95 goes to 90.
        ScrollTo(std::min(axis->First + axis->Visible, axis->Count - axis->Visible));
    } else {
        FPressed = true;
        FPressPx = atPx;
        // A press on the thumb starts a drag that is measured from this point and this first line.
        FPressFirst = axis->First;
    }
    Invalidate();
}

void TScrollControl::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    plat::TCustomControl::MouseMove(Shift, X, Y);
    if (!FPressed)
        return;
    const auto axis = Axis();
    // The target comes from the whole distance moved since the press and the first line at the
    // press, not from the last move.
    const auto target = axis ? MetroDragTarget(*axis, FPressFirst, (Vertical() ? Y : X) - FPressPx) : std::nullopt;
    if (!target)
        return;
    ScrollTo(*target);
    Invalidate();
}

void TScrollControl::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // Releasing any button ends a drag.
    FPressed = false;
    plat::TCustomControl::MouseUp(Button, Shift, X, Y);
}

}  // namespace skelda::grid
