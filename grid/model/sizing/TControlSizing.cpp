/*
 * Sizes the control's client area to the sum of the column widths, the row heights, or both,
 * summing in 64 bits and capping the result at the largest int.
 */
#include "grid/model/sizing/TControlSizing.h"

#include "grid/model/sizing/TSizingHost.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace skelda::grid {

namespace {

int ClampedPx(std::int64_t Px)
{
    return static_cast<int>(std::min<std::int64_t>(Px, std::numeric_limits<int>::max()));
}

}  // namespace

void TControlSizing::SizeToCols()
{
    std::int64_t Width = 0;
    for (TShownCol Col(0); Col.Index() < FHost.ColCount(); ++Col)
        Width += FHost.ColWidth(Col);
    FHost.SetClientWidth(ClampedPx(Width));
}

void TControlSizing::SizeToRows()
{
    std::int64_t Height = 0;
    for (TShownRow Row(0); Row.Index() < FHost.RowCount(); ++Row)
        Height += FHost.RowHeight(Row);
    FHost.SetClientHeight(ClampedPx(Height));
}

void TControlSizing::SizeToCells()
{
    // Without scroll bars the client area is the whole inside of the control.
    const plat::TScrollStyle Bars = FHost.ScrollBars();
    // Scroll bars stay off for both sums and go back to their former style afterwards; columns are
    // sized before rows.
    FHost.SetScrollBars(plat::ssNone);
    SizeToCols();
    SizeToRows();
    FHost.SetScrollBars(Bars);
}

}  // namespace skelda::grid
