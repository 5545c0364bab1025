/*
 * Wraps the GDI+ flat brush functions in classes for solid, hatch, texture, linear-gradient and
 * path-gradient brushes, each holding one native brush handle that the base destructor deletes.
 * Every derived constructor starts from the base's EmptyWrapper constructor and then lets the
 * matching Gdip create function write the handle into nativeBrush, keeping that call's status in
 * lastResult. Each later call hands its GDI+ status to Recorded together with lastResult and
 * returns what Recorded gives back. Getters that answer a value rather than a status start from a
 * default, so a failed call still returns a defined value.
 */
#include "foundation/TGPBrush.h"

#include "foundation/TGPGraphicsPath.h"
#include "foundation/TGPImage.h"
#include "foundation/TGPImageAttributes.h"
#include "platform/gdiplus/GdiplusFlat.h"

namespace skelda::foundation {

namespace {

// Lets the texture constructors take no attributes: a null wrapper becomes a null native pointer
// passed on to GDI+.
GpImageAttributes* NativeAttributes(const TGPImageAttributes* attributes)
{
    return attributes ? attributes->Native() : nullptr;
}

}  // namespace

// A brush built this way holds no native brush of its own, and its status reads NotImplemented
// until something else sets it.
TGPBrush::TGPBrush() : lastResult(NotImplemented) {}

// Adopts NativeBrush: the destructor deletes it, so the caller must not delete it as well.
TGPBrush::TGPBrush(GpBrush* NativeBrush, Status AStatus) : nativeBrush(NativeBrush), lastResult(AStatus) {}

TGPBrush::~TGPBrush()
{
    // Runs for every brush, including those whose create call failed or that never received a
    // handle.
    GdipDeleteBrush(nativeBrush);
}

TGPSolidBrush::TGPSolidBrush(ARGB Color) : TGPBrush(EmptyWrapper{})
{
    // The create call writes the new handle straight into the base's nativeBrush; a failing status
    // stays in lastResult for the caller to check.
    lastResult = GdipCreateSolidFill(Color, &nativeBrush);
}

TGPHatchBrush::TGPHatchBrush(HatchStyle Style, ARGB ForeColor, ARGB BackColor) : TGPBrush(EmptyWrapper{})
{
    lastResult = GdipCreateHatchBrush(Style, ForeColor, BackColor, &nativeBrush);
}

HatchStyle TGPHatchBrush::GetHatchStyle()
{
    // Stays HatchStyleHorizontal when the query does not write a style, so a failure still returns
    // a valid enum value.
    HatchStyle style = HatchStyleHorizontal;
    Recorded(lastResult, GdipGetHatchStyle(nativeBrush, &style));
    return style;
}

Status TGPHatchBrush::GetForegroundColor(ARGB& Color)
{
    return Recorded(lastResult, GdipGetHatchForegroundColor(nativeBrush, &Color));
}

Status TGPHatchBrush::GetBackgroundColor(ARGB& Color)
{
    return Recorded(lastResult, GdipGetHatchBackgroundColor(nativeBrush, &Color));
}

TGPTextureBrush::TGPTextureBrush(const TGPImage& Image, WrapMode Wrap) : TGPBrush(EmptyWrapper{})
{
    lastResult = GdipCreateTexture(Image.Native(), Wrap, &nativeBrush);
}

// Unpacks the float rectangle into origin and size and delegates to the REAL overload, so both
// share one create path.
TGPTextureBrush::TGPTextureBrush(const TGPImage& Image, WrapMode Wrap, const TGPRectF& DstRect)
    : TGPTextureBrush(Image, Wrap, DstRect.X, DstRect.Y, DstRect.Width, DstRect.Height)
{
}

TGPTextureBrush::TGPTextureBrush(const TGPImage& Image, WrapMode Wrap, REAL X, REAL Y, REAL Width, REAL Height)
    : TGPBrush(EmptyWrapper{})
{
    lastResult = GdipCreateTexture2(Image.Native(), Wrap, X, Y, Width, Height, &nativeBrush);
}

// Same as the float rectangle form, but reaches the integer overload and GdipCreateTexture2I.
TGPTextureBrush::TGPTextureBrush(const TGPImage& Image, WrapMode Wrap, const TGPRect& DstRect)
    : TGPTextureBrush(Image, Wrap, DstRect.X, DstRect.Y, DstRect.Width, DstRect.Height)
{
}

TGPTextureBrush::TGPTextureBrush(const TGPImage& Image, WrapMode Wrap, int X, int Y, int Width, int Height)
    : TGPBrush(EmptyWrapper{})
{
    lastResult = GdipCreateTexture2I(Image.Native(), Wrap, X, Y, Width, Height, &nativeBrush);
}

TGPTextureBrush::TGPTextureBrush(const TGPImage& Image, const TGPRectF& DstRect, const TGPImageAttributes* Attributes)
    : TGPBrush(EmptyWrapper{})
{
    // The IA variants take no wrap mode parameter; Attributes may be null, as NativeAttributes
    // shows.
    lastResult = GdipCreateTextureIA(Image.Native(), NativeAttributes(Attributes), DstRect.X, DstRect.Y, DstRect.Width,
                                     DstRect.Height, &nativeBrush);
}

TGPTextureBrush::TGPTextureBrush(const TGPImage& Image, const TGPRect& DstRect, const TGPImageAttributes* Attributes)
    : TGPBrush(EmptyWrapper{})
{
    lastResult = GdipCreateTextureIAI(Image.Native(), NativeAttributes(Attributes), DstRect.X, DstRect.Y, DstRect.Width,
                                      DstRect.Height, &nativeBrush);
}

Status TGPTextureBrush::ResetTransform()
{
    return Recorded(lastResult, GdipResetTextureTransform(nativeBrush));
}

Status TGPTextureBrush::TranslateTransform(REAL Dx, REAL Dy, MatrixOrder Order)
{
    return Recorded(lastResult, GdipTranslateTextureTransform(nativeBrush, Dx, Dy, Order));
}

Status TGPTextureBrush::ScaleTransform(REAL Sx, REAL Sy, MatrixOrder Order)
{
    return Recorded(lastResult, GdipScaleTextureTransform(nativeBrush, Sx, Sy, Order));
}

Status TGPTextureBrush::RotateTransform(REAL Angle, MatrixOrder Order)
{
    return Recorded(lastResult, GdipRotateTextureTransform(nativeBrush, Angle, Order));
}

Status TGPTextureBrush::SetWrapMode(WrapMode Wrap)
{
    return Recorded(lastResult, GdipSetTextureWrapMode(nativeBrush, Wrap));
}

WrapMode TGPTextureBrush::GetWrapMode()
{
    // Defaults to WrapModeTile, the value returned if the query writes nothing.
    WrapMode wrap = WrapModeTile;
    Recorded(lastResult, GdipGetTextureWrapMode(nativeBrush, &wrap));
    return wrap;
}

std::unique_ptr<TGPImage> TGPTextureBrush::GetImage()
{
    // Starts null, so if the query writes nothing the returned wrapper holds a null image,
    // carrying the same status as the brush.
    GpImage* image = nullptr;
    Recorded(lastResult, GdipGetTextureImage(nativeBrush, &image));
    return std::make_unique<TGPImage>(image, lastResult);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPointF& Point1, const TGPPointF& Point2, ARGB Color1, ARGB Color2)
    : TGPBrush(EmptyWrapper{})
{
    // Every linear gradient constructor fixes the wrap mode at WrapModeTile; none of them takes
    // one from the caller.
    lastResult = GdipCreateLineBrush(&Point1, &Point2, Color1, Color2, WrapModeTile, &nativeBrush);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPoint& Point1, const TGPPoint& Point2, ARGB Color1, ARGB Color2)
    : TGPBrush(EmptyWrapper{})
{
    lastResult = GdipCreateLineBrushI(&Point1, &Point2, Color1, Color2, WrapModeTile, &nativeBrush);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& Rect, ARGB Color1, ARGB Color2, LinearGradientMode Mode)
    : TGPBrush(EmptyWrapper{})
{
    lastResult = GdipCreateLineBrushFromRect(&Rect, Color1, Color2, Mode, WrapModeTile, &nativeBrush);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect& Rect, ARGB Color1, ARGB Color2, LinearGradientMode Mode)
    : TGPBrush(EmptyWrapper{})
{
    lastResult = GdipCreateLineBrushFromRectI(&Rect, Color1, Color2, Mode, WrapModeTile, &nativeBrush);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& Rect, ARGB Color1, ARGB Color2, REAL Angle,
                                               bool IsAngleScalable)
    : TGPBrush(EmptyWrapper{})
{
    lastResult = GdipCreateLineBrushFromRectWithAngle(&Rect, Color1, Color2, Angle, IsAngleScalable, WrapModeTile,
                                                      &nativeBrush);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect& Rect, ARGB Color1, ARGB Color2, REAL Angle,
                                               bool IsAngleScalable)
    : TGPBrush(EmptyWrapper{})
{
    lastResult = GdipCreateLineBrushFromRectWithAngleI(&Rect, Color1, Color2, Angle, IsAngleScalable, WrapModeTile,
                                                       &nativeBrush);
}

Status TGPLinearGradientBrush::SetInterpolationColors(const ARGB* PresetColors, const REAL* BlendPositions, int Count)
{
    // A zero or negative count is refused as InvalidParameter before GDI+ is called.
    if (Count <= 0)
        return Recorded(lastResult, InvalidParameter);
    return Recorded(lastResult, GdipSetLinePresetBlend(nativeBrush, PresetColors, BlendPositions, Count));
}

Status TGPLinearGradientBrush::SetGammaCorrection(bool UseGammaCorrection)
{
    return Recorded(lastResult, GdipSetLineGammaCorrection(nativeBrush, UseGammaCorrection));
}

TGPPathGradientBrush::TGPPathGradientBrush(const TGPGraphicsPath& Path) : TGPBrush(EmptyWrapper{})
{
    lastResult = GdipCreatePathGradientFromPath(Path.Native(), &nativeBrush);
}

Status TGPPathGradientBrush::SetCenterColor(ARGB Color)
{
    // Returns lastResult after the call rather than Recorded's own result, unlike most setters
    // here.
    Recorded(lastResult, GdipSetPathGradientCenterColor(nativeBrush, Color));
    return lastResult;
}

Status TGPPathGradientBrush::GetCenterColor(ARGB& Color)
{
    Recorded(lastResult, GdipGetPathGradientCenterColor(nativeBrush, &Color));
    return lastResult;
}

int TGPPathGradientBrush::GetPointCount()
{
    // Starts at 0, so a failed query reports no points, and SetSurroundColors then refuses its
    // input.
    std::int32_t count = 0;
    Recorded(lastResult, GdipGetPathGradientPointCount(nativeBrush, &count));
    return count;
}

// Count is in and out: it gives the number of colours offered and, on Ok, becomes the number GDI+
// reports it took.
Status TGPPathGradientBrush::SetSurroundColors(const ARGB* Colors, int& Count)
{
    const int points = GetPointCount();
    // Checked before calling GDI+: for a path with 4 points, Count 5 returns InvalidParameter and
    // leaves Count unchanged.
    if (!Colors || points <= 0 || Count > points)
        return Recorded(lastResult, InvalidParameter);
    std::int32_t taken = Count;
    const Status status = Recorded(lastResult, GdipSetPathGradientSurroundColorsWithCount(nativeBrush, Colors, &taken));
    if (status == Ok)
        Count = taken;
    return status;
}

// Count gives the buffer's capacity in colours and, on Ok, becomes the number actually copied.
Status TGPPathGradientBrush::GetSurroundColors(ARGB* Colors, int& Count)
{
    if (!Colors)
        return Recorded(lastResult, InvalidParameter);
    std::int32_t stored = 0;
    // The stored count is asked for first; if that query fails, its status is returned and Colors
    // is left untouched.
    if (const Status status = Recorded(lastResult, GdipGetPathGradientSurroundColorCount(nativeBrush, &stored)); status != Ok)
        return status;
    // With 3 colours stored, Count 2 gives InsufficientBuffer, while Count 4 copies them and sets
    // Count to the copied number. No stored colours also gives InsufficientBuffer.
    if (stored <= 0 || Count < stored)
        return Recorded(lastResult, InsufficientBuffer);
    std::int32_t copied = Count;
    const Status status = Recorded(lastResult, GdipGetPathGradientSurroundColorsWithCount(nativeBrush, Colors, &copied));
    if (status == Ok)
        Count = copied;
    return status;
}

Status TGPPathGradientBrush::SetCenterPoint(const TGPPointF& Point)
{
    return Recorded(lastResult, GdipSetPathGradientCenterPoint(nativeBrush, &Point));
}

Status TGPPathGradientBrush::SetCenterPoint(const TGPPoint& Point)
{
    return Recorded(lastResult, GdipSetPathGradientCenterPointI(nativeBrush, &Point));
}

Status TGPPathGradientBrush::GetCenterPoint(TGPPointF& Point)
{
    return Recorded(lastResult, GdipGetPathGradientCenterPoint(nativeBrush, &Point));
}

Status TGPPathGradientBrush::GetCenterPoint(TGPPoint& Point)
{
    return Recorded(lastResult, GdipGetPathGradientCenterPointI(nativeBrush, &Point));
}

Status TGPPathGradientBrush::SetInterpolationColors(const ARGB* PresetColors, const REAL* BlendPositions, int Count)
{
    // Unlike the linear gradient version, this one also refuses a null colour array before calling
    // GDI+.
    if (Count <= 0 || !PresetColors)
        return Recorded(lastResult, InvalidParameter);
    return Recorded(lastResult, GdipSetPathGradientPresetBlend(nativeBrush, PresetColors, BlendPositions, Count));
}

Status TGPPathGradientBrush::SetGammaCorrection(bool UseGammaCorrection)
{
    return Recorded(lastResult, GdipSetPathGradientGammaCorrection(nativeBrush, UseGammaCorrection));
}

Status TGPPathGradientBrush::SetWrapMode(WrapMode Wrap)
{
    return Recorded(lastResult, GdipSetPathGradientWrapMode(nativeBrush, Wrap));
}

}  // namespace skelda::foundation
