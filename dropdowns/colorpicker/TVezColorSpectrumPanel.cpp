/*
 * A panel that shows a spectrum bitmap in a child TImage and lets the user pick a colour from it
 * with the mouse. The image's mouse events feed SpectrumMouseMove, which reads the colour under
 * the pointer into FHotColor, and SpectrumMouseDown, which copies that into FSelectedColor and
 * raises OnSelect; mouse-up on the image or on the panel raises OnShouldHide. ArrangeSpectrum
 * sizes the panel and places the picture and the two colour boxes, whose rectangles Paint and the
 * invalidations use. Colours are read back from the panel's canvas, and from the bitmap before any
 * paint.
 */
#include "dropdowns/colorpicker/TVezColorSpectrumPanel.h"

#include "platform/controls/forms/TScreen.h"
#include "platform/controls/standard/TImage.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TIcon.h"
#include "platform/graphics/TPicture.h"

#include <QImage>

namespace skelda::dropdowns {

namespace {

// The picture's side: the image is made this size, square, at construction.
constexpr int SpectrumSizePx = 128;
constexpr int SpectrumPanelWidthPx = 150;
constexpr int SpectrumPanelHeightPx = 174;
constexpr int PictureTopPx = 10;
// Colour of the outer frame around the picture and around each box.
constexpr plat::TColor FrameGrey = 0x808080;
// The open middle of the pointer's cross, where the pick happens.
constexpr plat::TPoint PointerHotSpot{7, 7};

// One pixel larger on every side, so that a box's frame is drawn and invalidated with it; {10, 20,
// 30, 40} gives {9, 19, 31, 41}.
plat::TRect Grown(const plat::TRect& R)
{
    return {R.Left - 1, R.Top - 1, R.Right + 1, R.Bottom + 1};
}

// Registers the pointer icon as cursor crSpectrumPointer with its hot spot; each construction
// loads it again.
void LoadPointerCursor()
{
    plat::TIcon pointer;
    pointer.LoadFromResourceName("ZOR_POINTER");
    plat::Screen->SetCursorImage(crSpectrumPointer, pointer.Image(), PointerHotSpot);
}

}  // namespace

TVezColorSpectrumPanel::TVezColorSpectrumPanel(plat::TComponent* AOwner)
    : TVezCustomColorSelectorPanel(AOwner)
{
    // The picks read the colours back from the image of the last paint.
    SetDoubleBuffered(true);
    // The image is owned and parented by the panel and sits at the origin until ArrangeSpectrum
    // moves it.
    FSpectrumImage = new plat::TImage(this);
    FSpectrumImage->SetParent(this);
    FSpectrumImage->SetBounds(0, 0, SpectrumSizePx, SpectrumSizePx);
    FSpectrumImage->Picture().Bitmap().LoadFromResourceName("ZOR_SPECTRUM");
    FSpectrumImage->OnMouseMove = [this](plat::TObject*, plat::TShiftState, int X, int Y) { SpectrumMouseMove(X, Y); };
    FSpectrumImage->OnMouseDown = [this](plat::TObject*, plat::TMouseButton, plat::TShiftState, int X, int Y) {
        SpectrumMouseDown(X, Y);
    };
    // Mouse-up on the picture ends a pick just as mouse-up on the panel does in MouseUp.
    FSpectrumImage->OnMouseUp = [this](plat::TObject*, plat::TMouseButton, plat::TShiftState, int, int) {
        DoShouldHide();
    };
    LoadPointerCursor();
    FSpectrumImage->SetCursor(crSpectrumPointer);
}

TVezColorSpectrumPanel::~TVezColorSpectrumPanel() = default;

void TVezColorSpectrumPanel::ArrangeSpectrum()
{
    SetPanelSize(SpectrumPanelWidthPx, SpectrumPanelHeightPx);
    plat::TImage& picture = *FSpectrumImage;
    // Centred across: in the 150-pixel panel the 128-pixel picture's left is (150 - 128) / 2 = 11.
    picture.SetLeft((GetWidth() - picture.GetWidth()) / 2);
    picture.SetTop(PictureTopPx);
    const int left = picture.GetLeft();
    const int b = picture.GetTop() + picture.GetHeight();
    // The selected box takes the left half, 8 pixels below the picture and 20 high; the hot box
    // starts 4 pixels to its right and ends one past the picture. With left 11 and top 10 the
    // picture ends at 138, the selected box is {10, 146, 73, 166} and the hot box {77, 146, 140,
    // 166}.
    FSelectedRect = {left - 1, b + 8, left + picture.GetWidth() / 2 - 2, b + 28};
    FHotRect = {FSelectedRect.Right + 4, FSelectedRect.Top, left + picture.GetWidth() + 1, FSelectedRect.Bottom};
    // No colour is under the mouse yet, so the hot box shows the background.
    FHotColor = plat::clNone;
    Invalidate();
}

void TVezColorSpectrumPanel::DrawBox(plat::TCanvas& Canvas, const plat::TRect& Rect, plat::TColor Colour)
{
    // The grey frame goes one pixel outside Rect with a clear brush, then Rect itself is filled
    // inside a white pen.
    Canvas.Pen().SetColor(FrameGrey);
    Canvas.Brush().SetStyle(plat::bsClear);
    Canvas.Rectangle(Grown(Rect));
    Canvas.Pen().SetColor(plat::clWhite);
    // A box without a colour shows the panel's background.
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(Colour == plat::clNone ? GetColor() : Colour);
    Canvas.Rectangle(Rect);
}

void TVezColorSpectrumPanel::DrawSelectedBox(plat::TCanvas& Canvas)
{
    DrawBox(Canvas, FSelectedRect, FSelectedColor);
}

void TVezColorSpectrumPanel::DrawHotBox(plat::TCanvas& Canvas)
{
    DrawBox(Canvas, FHotRect, FHotColor);
}

void TVezColorSpectrumPanel::Paint()
{
    plat::TCanvas& canvas = Canvas();
    const plat::TImage& picture = *FSpectrumImage;
    const int l = picture.GetLeft();
    const int t = picture.GetTop();
    const int r = l + picture.GetWidth();
    const int b = t + picture.GetHeight();
    // Two frames with a clear brush: white just around the picture, grey one pixel farther out;
    // the image paints the picture itself.
    canvas.Brush().SetStyle(plat::bsClear);
    canvas.Pen().SetColor(plat::clWhite);
    canvas.Rectangle(l - 1, t - 1, r + 1, b + 1);
    canvas.Pen().SetColor(FrameGrey);
    canvas.Rectangle(l - 2, t - 2, r + 2, b + 2);
    DrawSelectedBox(canvas);
    DrawHotBox(canvas);
}

plat::TColor TVezColorSpectrumPanel::PictureColorAt(int X, int Y)
{
    // Panel coordinates are the picture's offset plus (X, Y).
    const plat::TColor shown = Canvas().GetPixels(FSpectrumImage->GetLeft() + X, FSpectrumImage->GetTop() + Y);
    // CLR_INVALID means the panel's canvas could not give the pixel.
    if (shown != plat::CLR_INVALID)
        return shown;
    // Before the panel's first paint nothing can be read back; the picture holds the same pixel.
    return FSpectrumImage->Picture().Bitmap().Canvas().GetPixels(X, Y);
}

void TVezColorSpectrumPanel::SpectrumMouseMove(int X, int Y)
{
    // A held button sends moves from beyond the picture too; only the picture has colours.
    if (!plat::Rect(0, 0, FSpectrumImage->GetWidth(), FSpectrumImage->GetHeight()).Contains({X, Y}))
        return;
    FHotColor = PictureColorAt(X, Y);
    // Only the hot box and its frame are repainted.
    InvalidateRect(Grown(FHotRect));
}

void TVezColorSpectrumPanel::SpectrumMouseDown(int X, int Y)
{
    // The press itself names the pixel: a press without a move before it picks no stale colour.
    SpectrumMouseMove(X, Y);
    // A press beyond the picture reads no colour, so the selection takes the last hot colour, or
    // clNone before any move over the picture.
    FSelectedColor = FHotColor;
    InvalidateRect(Grown(FSelectedRect));
    // Without a handler a pick only updates the selected box.
    if (OnSelect)
        OnSelect(this);
}

void TVezColorSpectrumPanel::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // Base handling first, then the owner is told the pick is over.
    TVezCustomColorSelectorPanel::MouseUp(Button, Shift, X, Y);
    DoShouldHide();
}

}  // namespace skelda::dropdowns
