#include "grid/support/TCellGraphic.h"

#include "grid/support/CellObjectTypes.h"
#include "grid/support/TFilePicture.h"
#include "platform/graphics/TPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace skelda::grid {

void TCellGraphic::Assign(const plat::TPersistent& Source)
{
    const auto* source = dynamic_cast<const TCellGraphic*>(&Source);
    if (!source)
        return;
    FCellType = source->FCellType;
    FCellVAlign = source->FCellVAlign;
    FCellHAlign = source->FCellHAlign;
    FCellIndex = source->FCellIndex;
    FCellTransparent = source->FCellTransparent;
    FCellValue = source->FCellValue;
    FCellAngle = source->FCellAngle;
    FCellBoolean = source->FCellBoolean;
    FCellErrFrom = source->FCellErrFrom;
    FCellErrLen = source->FCellErrLen;
    FCellText = source->FCellText;
    FCellCreated = source->FCellCreated;
}

// ---- Picture size ---------------------------------------------------------------------------

plat::TSize TCellGraphic::GetPictureSize(int CellWidthPx, int RowHeightPx) const
{
    plat::TSize Own;
    const auto* Picture = FCellType == ctPicture ? FCellBitmap.As<plat::TPicture>() : nullptr;
    const auto* File = FCellType == ctFilePicture ? FCellBitmap.As<TFilePicture>() : nullptr;
    if (Picture)
        Own = {Picture->GetWidth(), Picture->GetHeight()};
    else if (File)
        Own = {File->GetWidth(), File->GetHeight()};
    else
        return {};
    // A padding is a stored number: any value leaves a side an int.
    const auto Less = [this](int SidePx) {
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{SidePx} - FCellIndex,
                                                         std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    };
    const int A = Less(CellWidthPx);
    const int B = Less(RowHeightPx);
    const bool Fits = A >= Own.cx && B >= Own.cy;
    const auto WithAspectRatio = [&](double Cap) {
        const double Rx = std::min(Cap, Own.cx > 0 ? static_cast<double>(A) / Own.cx : 1.0);
        const double Ry = std::min(Cap, Own.cy > 0 ? static_cast<double>(B) / Own.cy : 1.0);
        const auto Scaled = [](int SidePx, double By) {
            // Halves to the even neighbour, as Round does.
            return static_cast<int>(std::clamp<double>(std::nearbyint(SidePx * By), std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max()));
        };
        return Rx >= Ry ? plat::TSize{Scaled(Own.cx, Ry), B} : plat::TSize{A, Scaled(Own.cy, Rx)};
    };
    // The mode is a stored number: one past the modes draws as noStretch.
    switch (FCellAngle) {
    case Stretch:
        return {A, B};
    case StretchWithAspectRatio:
        return WithAspectRatio(1e300);
    case Shrink:
        return Fits ? Own : plat::TSize{A, B};
    case ShrinkWithAspectRatio:
        return Fits ? Own : WithAspectRatio(1.0);
    default:
        return Own;
    }
}

}  // namespace skelda::grid
