/*
 * Draws bitmaps with one colour left out, and caches bitmaps loaded from resources by name. One
 * form keys on a chosen pixel and backs the bitmap with a solid colour; the other uses the
 * platform's automatic mode. Each drawing works on a copy, so the caller's bitmap keeps its
 * transparency settings. DrawResourceBitmapTransparent joins the cache to the keyed drawing.
 */
#include "foundation/drawing/TransparentBitmaps.h"

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

#include <map>
#include <memory>
#include <string>

namespace skelda::foundation {

void DrawBitmapTransparent(plat::TCanvas& Canvas, const plat::TBitmap& Bitmap, plat::TColor BackgroundColor,
                           const plat::TRect& Rect)
{
    if (Bitmap.GetEmpty())
        return;
    plat::TBitmap keyed;
    keyed.Assign(Bitmap);
    // The key comes from the copy's top-left pixel, so every pixel of that colour anywhere in the
    // bitmap is left out as well.
    keyed.SetTransparentColor(keyed.Canvas().GetPixels(0, 0));
    keyed.SetTransparent(true);

    // The keyed copy is drawn over a filled bitmap of the same size, so the left-out pixels show
    // BackgroundColor; only Rect's top-left corner is used.
    plat::TBitmap face;
    face.SetSize(Bitmap.GetWidth(), Bitmap.GetHeight());
    face.Canvas().Brush().SetColor(BackgroundColor);
    face.Canvas().FillRect(plat::Bounds(0, 0, face.GetWidth(), face.GetHeight()));
    face.Canvas().Draw(0, 0, &keyed);
    Canvas.Draw(Rect.Left, Rect.Top, &face);
}

const plat::TBitmap& ResourceBitmap(std::string_view ResourceName)
{
    // std::less<> lets find take the string_view without building a std::string; entries are never
    // removed, so returned references stay valid.
    static std::map<std::string, std::unique_ptr<plat::TBitmap>, std::less<>> Loaded;
    auto It = Loaded.find(ResourceName);
    if (It == Loaded.end()) {
        auto Bitmap = std::make_unique<plat::TBitmap>();
        // If loading throws, nothing is stored, so the next call tries again.
        Bitmap->LoadFromResourceName(ResourceName);
        It = Loaded.emplace(std::string(ResourceName), std::move(Bitmap)).first;
    }
    return *It->second;
}

void DrawResourceBitmapTransparent(plat::TCanvas& Canvas, plat::TColor BackgroundColor, const plat::TRect& Rect,
                                   std::string_view ResourceName)
{
    DrawBitmapTransparent(Canvas, ResourceBitmap(ResourceName), BackgroundColor, Rect);
}

void DrawBitmapAutoTransparent(plat::TCanvas& Canvas, int X, int Y, const plat::TBitmap& Bitmap)
{
    if (Bitmap.GetEmpty())
        return;
    plat::TBitmap Keyed;
    Keyed.Assign(Bitmap);
    Keyed.SetTransparentMode(plat::tmAuto);
    Keyed.SetTransparent(true);
    Canvas.Draw(X, Y, &Keyed);
}

}  // namespace skelda::foundation
