/*
 * Holds and fills a cell's object. Each setter puts the kind in FCellType and stores that kind's
 * values in shared general-purpose fields, so one field can be a padding, a packed button size or
 * an image index. Setters for related kinds call a base setter and then overwrite the type, so
 * those two steps must stay in that order. GetPictureSize reads a picture back and scales it by
 * the stored stretch mode.
 */
#include "grid/support/TCellGraphic.h"

#include "grid/support/CellGraphicCopy.h"
#include "grid/support/CellObjectTypes.h"
#include "grid/support/TFilePicture.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TIcon.h"
#include "platform/graphics/TPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace skelda::grid {

void TCellGraphic::Assign(const plat::TPersistent& Source)
{
    const auto* source = dynamic_cast<const TCellGraphic*>(&Source);
    // A source of another class, or the object itself, leaves every field as it is.
    if (!source || source == this)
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
    FMarkerFrom = source->FMarkerFrom;
    FMarkerLen = source->FMarkerLen;
    FCellText = source->FCellText;
    FCellCreated = source->FCellCreated;
    FCellVar = source->FCellVar;
    FCellCheckBoxState = source->FCellCheckBoxState;
    CopyCellReference(source->FCellBitmap, FCellBitmap);
    CopyCellReference(source->FCellIcon, FCellIcon);
}

void TCellGraphic::SetBitmap(plat::TBitmap* ABmp, bool Transparent, TCellHAlign hal, TCellVAlign val)
{
    FCellType = ctBitmap;
    FCellBitmap.Borrow(ABmp);
    FCellTransparent = Transparent;
    FCellHAlign = hal;
    FCellVAlign = val;
}

void TCellGraphic::SetIcon(plat::TIcon* AIcon, TCellHAlign hal, TCellVAlign val)
{
    FCellType = ctIcon;
    FCellIcon.Borrow(AIcon);
    FCellHAlign = hal;
    FCellVAlign = val;
}

void TCellGraphic::SetImageIdx(int Idx, TCellHAlign hal, TCellVAlign val)
{
    FCellType = ctImageList;
    FCellIndex = Idx;
    FCellHAlign = hal;
    FCellVAlign = val;
}

void TCellGraphic::SetDataImage(int Idx, TCellHAlign hal, TCellVAlign val)
{
    // The type is set after SetImageIdx, which would otherwise leave ctImageList.
    SetImageIdx(Idx, hal, val);
    FCellType = ctDataImage;
}

void TCellGraphic::SetMultiImage(int Col, int Row, int Dir, TCellHAlign hal, TCellVAlign val,
                                 const TImageChangeEvent& Notifier)
{
    FCellType = ctImages;
    auto List = std::make_unique<TIntList>(Col, Row);
    List->OnChange = Notifier;
    FCellBitmap.Own(std::move(List));
    FCellCreated = true;
    FCellBoolean = Dir == 0;
    FCellHAlign = hal;
    FCellVAlign = val;
}

void TCellGraphic::SetPicture(plat::TPicture* APicture, bool Transparent, TStretchMode StretchMode, int Padding,
                              TCellHAlign hal, TCellVAlign val)
{
    FCellType = ctPicture;
    FCellBitmap.Borrow(APicture);
    FCellTransparent = Transparent;
    // The stretch mode goes in CellAngle and the padding in CellIndex, where GetPictureSize reads
    // them back.
    FCellAngle = StretchMode;
    FCellIndex = Padding;
    FCellHAlign = hal;
    FCellVAlign = val;
}

void TCellGraphic::SetFilePicture(TFilePicture* APicture, bool Transparent, TStretchMode StretchMode, int Padding,
                                  TCellHAlign hal, TCellVAlign val)
{
    // SetPicture with no picture fills the shared fields; the type and the file picture then
    // replace its ctPicture and null reference.
    SetPicture(nullptr, Transparent, StretchMode, Padding, hal, val);
    FCellType = ctFilePicture;
    FCellBitmap.Borrow(APicture);
}

void TCellGraphic::SetCheckBox(bool Value, bool Data, bool Flat, TCellHAlign hal, TCellVAlign val)
{
    FCellType = Data ? ctDataCheckBox : ctCheckBox;
    FCellBoolean = Value;
    FCellTransparent = Flat;
    FCellAngle = 0;
    FCellHAlign = hal;
    FCellVAlign = val;
}

void TCellGraphic::SetCheckBox(TCheckBoxState Value, bool Flat, TCellHAlign hal, TCellVAlign val)
{
    // Fills the shared fields as an unchecked plain check box, then replaces the type and keeps
    // the three-state value apart from CellBoolean.
    SetCheckBox(false, false, Flat, hal, val);
    FCellType = ctTriStateCheckBox;
    FCellCheckBoxState = Value;
}

void TCellGraphic::SetRadioButton(bool Value, bool Flat, TCellHAlign hal, TCellVAlign val)
{
    SetCheckBox(Value, false, Flat, hal, val);
    FCellType = ctRadioButton;
}

void TCellGraphic::SetButton(int bw, int bh, const std::string& Caption, TCellHAlign hal, TCellVAlign val)
{
    FCellType = ctButton;
    // Height goes in the high 16 bits and width in the low 16: bw 80 and bh 24 pack to 24 * 65536
    // + 80 = 1572944. A width beyond 16 bits loses its high bits.
    FCellIndex = static_cast<int>((static_cast<unsigned>(bh) << 16) | (static_cast<unsigned>(bw) & 0xFFFFu));
    FCellText = Caption;
    FCellBoolean = false;
    FCellHAlign = hal;
    FCellVAlign = val;
}

void TCellGraphic::SetBitButton(int bw, int bh, const std::string& Caption, plat::TBitmap* Glyph, TCellHAlign hal,
                                TCellVAlign val)
{
    SetButton(bw, bh, Caption, hal, val);
    FCellType = ctBitButton;
    FCellBitmap.Borrow(Glyph);
}

void TCellGraphic::SetInterfacedCell(plat::TObject* AObject)
{
    FCellType = ctInterface;
    FCellBitmap.Borrow(AObject);
}

void TCellGraphic::SetAngle(int AAngle)
{
    FCellType = ctRotated;
    // Brings any int, negative too, into 0 .. 359: -90 gives (-90 % 360 + 360) % 360 = 270, and
    // 450 gives 90.
    FCellAngle = (AAngle % 360 + 360) % 360;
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
        // The subtraction is done in 64 bits and clamped, so a huge or negative padding cannot
        // overflow: width 100 with padding 4 gives 96.
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{SidePx} - FCellIndex,
                                                         std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    };
    const int A = Less(CellWidthPx);
    const int B = Less(RowHeightPx);
    // Fits decides the shrink modes: a picture no larger than the room on both sides keeps its own
    // size.
    const bool Fits = A >= Own.cx && B >= Own.cy;
    const auto WithAspectRatio = [&](double Cap) {
        // Each ratio is the room per picture pixel, capped by Cap. The cap is 1.0 for shrinking,
        // so the picture never grows, and huge for stretching, so it can grow freely.
        const double Rx = std::min(Cap, Own.cx > 0 ? static_cast<double>(A) / Own.cx : 1.0);
        const double Ry = std::min(Cap, Own.cy > 0 ? static_cast<double>(B) / Own.cy : 1.0);
        const auto Scaled = [](int SidePx, double By) {
            // Halves to the even neighbour, as Round does.
            return static_cast<int>(std::clamp<double>(std::nearbyint(SidePx * By), std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max()));
        };
        // The smaller ratio wins: the side with more room takes the scaled size and the other the
        // full room. A 200 x 100 picture in 100 x 100 gives Rx 0.5 and Ry 1.0, so the result is
        // 100 x round(100 * 0.5) = 100 x 50.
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
