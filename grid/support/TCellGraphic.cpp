#include "grid/support/TCellGraphic.h"

#include "grid/support/CellObjectTypes.h"
#include "grid/support/TFilePicture.h"
#include "platform/graphics/TPicture.h"
#include "platform/system/MathRoutines.h"

#include <algorithm>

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
    const int A = CellWidthPx - FCellIndex;
    const int B = RowHeightPx - FCellIndex;
    const bool Fits = A >= Own.cx && B >= Own.cy;
    const auto WithAspectRatio = [&](double Cap) {
        const double Rx = std::min(Cap, Own.cx > 0 ? static_cast<double>(A) / Own.cx : 1.0);
        const double Ry = std::min(Cap, Own.cy > 0 ? static_cast<double>(B) / Own.cy : 1.0);
        if (Rx >= Ry)
            return plat::TSize{static_cast<int>(plat::Round(Own.cx * Ry)), B};
        return plat::TSize{A, static_cast<int>(plat::Round(Own.cy * Rx))};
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
