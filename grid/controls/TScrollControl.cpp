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
    const bool vertical = Vertical();
    TMetroAxis axis;
    axis.ControlPx = vertical ? GetHeight() : GetWidth();
    axis.Count = FGrid->LineCount(vertical);
    axis.Fixed = FGrid->FixedLines(vertical);
    axis.First = FGrid->FirstLine(vertical);
    axis.Visible = FGrid->VisibleLines(vertical);
    axis.FirstLinePx = axis.Count > 0 ? FGrid->LineSizePx(vertical, 0) : 0;
    for (int line = 0; line < std::min(axis.Fixed, axis.Count); ++line)
        axis.TrackStartPx += FGrid->LineSizePx(vertical, line);
    int footerPx = 0;
    for (int line = std::max(axis.Count - FGrid->FooterLines(vertical), 0); line < axis.Count; ++line)
        footerPx += FGrid->LineSizePx(vertical, line);
    axis.TrackPx = axis.ControlPx - axis.TrackStartPx - footerPx;
    return axis;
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
    if (!thumb || axis->ControlPx - axis->FirstLinePx <= 0)
        return;
    const bool vertical = Vertical();
    const int atPx = vertical ? Y : X;
    if (atPx < thumb->StartPx) {
        FGrid->SetFirstLine(vertical, std::max(axis->First - axis->Visible, axis->Fixed));
    } else if (atPx >= thumb->StartPx + thumb->SizePx) {
        FGrid->SetFirstLine(vertical, std::min(axis->First + axis->Visible, axis->Count - axis->Visible));
    } else {
        FPressed = true;
        FPressPx = atPx;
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
    const auto target = axis ? MetroDragTarget(*axis, FPressFirst, (Vertical() ? Y : X) - FPressPx) : std::nullopt;
    if (!target)
        return;
    FGrid->SetFirstLine(Vertical(), *target);
    Invalidate();
}

void TScrollControl::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    FPressed = false;
    plat::TCustomControl::MouseUp(Button, Shift, X, Y);
}

}  // namespace skelda::grid
