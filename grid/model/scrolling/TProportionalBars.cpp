/*
 * Sets thumbs in proportion to the visible part on the window bars, computed by ProportionalThumb
 * from the host's line positions, then mirrors them to the flat bars. Both updates stop unless
 * Active passes. The vertical one also stops while all rows fit; the horizontal one then hides the
 * horizontal bar when the columns fit or ScrollBars leaves it out, unless ScrollBarAlways keeps
 * it.
 */
#include "grid/model/scrolling/TProportionalBars.h"

#include "grid/model/scrolling/ScrollThumbs.h"
#include "platform/controls/core/ScrollBarCodes.h"

namespace skelda::grid {

namespace {

// Starts from the window's current info so fields not set here keep their values; with no position
// from ProportionalThumb, APosWhenFits is used, and the track position follows the position.
void SetThumb(TScrollingHost& AHost, int ABar, const TProportionalThumb& AThumb, int APosWhenFits)
{
    plat::TGridScrollInfo info = AHost.WindowScrollInfo(ABar);
    info.Min = 0;
    info.Max = AThumb.Max;
    info.Page = AThumb.Page;
    info.Pos = AThumb.Pos.value_or(APosWhenFits);
    info.TrackPos = info.Pos;
    AHost.SetWindowScrollInfo(ABar, info);
}

}  // namespace

bool TProportionalBars::Active() const
{
    // The settings are taken once, so all four flags come from the same snapshot.
    const TScrollingSettings settings = FHost.ScrollingSettings();
    return settings.ScrollProportional && !settings.Loading && !settings.Designing && !settings.Locked;
}

void TProportionalBars::UpdateVertical()
{
    if (!Active() || FHost.VisibleRowCount() + FHost.FixedRows() >= FHost.RowCount())
        return;
    const int linePx = FHost.GridLineWidth();
    // The end of the fixed rows is subtracted so only scrolled pixels count, and the line width is
    // added per the contract: fixed rows ending at 20, all rows at 520, the top row at 120 and
    // 1-pixel lines give 21, 501 and 101.
    const std::int64_t fixedEndPx = FHost.RowPosition(TShownRow(FHost.FixedRows()));
    const auto thumb = ProportionalThumb(linePx + fixedEndPx,
                                         linePx + FHost.RowPosition(TShownRow(FHost.RowCount())) - fixedEndPx,
                                         linePx + FHost.RowPosition(FHost.TopRow()) - fixedEndPx, FHost.ControlHeight());
    if (!thumb)
        return;
    // Vertically the fallback position is 127; horizontally the bar keeps the position it has.
    SetThumb(FHost, plat::SB_VERT, *thumb, ThumbPosMax);
    FFlat.SyncVertical();
}

void TProportionalBars::UpdateHorizontal()
{
    if (!Active())
        return;
    const int linePx = FHost.GridLineWidth();
    const std::int64_t fixedEndPx = FHost.ColPosition(TShownCol(FHost.FixedCols()));
    const auto thumb = ProportionalThumb(linePx + fixedEndPx,
                                         linePx + FHost.ColPosition(TShownCol(FHost.ColCount())) - fixedEndPx,
                                         linePx + FHost.ColPosition(FHost.LeftCol()) - fixedEndPx, FHost.ControlWidth());
    if (!thumb)
        return;
    SetThumb(FHost, plat::SB_HORZ, *thumb, FHost.WindowScrollInfo(plat::SB_HORZ).Pos);
    FFlat.SyncHorizontal();
    const TScrollingSettings settings = FHost.ScrollingSettings();
    // ScrollBarAlways for the horizontal bar keeps it whatever the widths.
    if (settings.ScrollBarAlways == saHorz || settings.ScrollBarAlways == saBoth)
        return;
    // All shown columns are summed, fixed ones included, without grid lines.
    std::int64_t widthsPx = 0;
    for (TShownCol col(0); col.Index() < FHost.ColCount(); ++col)
        widthsPx += FHost.ColWidth(col);
    const bool horizontalBars = settings.ScrollBars == plat::ssHorizontal || settings.ScrollBars == plat::ssBoth;
    // The bar also hides when ScrollBars leaves the horizontal bar out.
    if (widthsPx < FHost.ControlWidth() || !horizontalBars)
        FHost.HideWindowScrollBar(plat::SB_HORZ);
}

}  // namespace skelda::grid
