/*
 * Keeps a map from open theme handles to theme classes. Each query resolves the handle, part and
 * state through Find: E_HANDLE for a handle not open, E_INVALIDARG for a part or state the class
 * lacks. Drawing goes through Canvas.PaintWith with a text naming the call. The style's painting
 * is clipped to the part's rectangle and to the optional clip.
 */
#include "platform/graphics/QtThemeServices.h"

#include "platform/graphics/QtConversions.h"
#include "platform/graphics/QtThemeElements.h"
#include "platform/graphics/TCanvas.h"

#include <QPainter>

#include <algorithm>
#include <string>

namespace plat {

namespace {

std::string PartRectText(const TRect& Rect)
{
    return std::to_string(Rect.Left) + "," + std::to_string(Rect.Top) + "," + std::to_string(Rect.Right) + "," +
           std::to_string(Rect.Bottom);
}

}  // namespace

HTHEME QtThemeServices::OpenThemeData(std::string_view ClassList)
{
    const std::optional<TThemeClass> found = FindThemeClass(ClassList);
    if (!found)
        return 0;
    // Handles count up from 1, so 0 stays the failure value and a closed handle's number is not
    // handed out again.
    const HTHEME handle = FNextHandle++;
    FOpen.emplace(handle, *found);
    return handle;
}

HRESULT QtThemeServices::CloseThemeData(HTHEME Theme)
{
    // erase returns the number removed, so a second close of the same handle gives E_HANDLE.
    return FOpen.erase(Theme) == 1 ? S_OK : E_HANDLE;
}

HRESULT QtThemeServices::Find(HTHEME Theme, int PartId, int StateId, TThemeClass& Class, TThemeElement& Element) const
{
    const auto open = FOpen.find(Theme);
    if (open == FOpen.end())
        return E_HANDLE;
    const std::optional<TThemeElement> element = FindThemeElement(open->second, PartId, StateId);
    if (!element)
        return E_INVALIDARG;
    Class = open->second;
    Element = *element;
    return S_OK;
}

HRESULT QtThemeServices::DrawThemeBackground(HTHEME Theme, TCanvas& Canvas, int PartId, int StateId,
                                             const TRect& Rect, const TRect* ClipRect)
{
    TThemeClass themeClass{};
    TThemeElement element;
    if (const HRESULT found = Find(Theme, PartId, StateId, themeClass, element); FAILED(found))
        return found;
    // An empty rectangle succeeds with nothing drawn, but only after the handle, part and state
    // have been checked.
    if (Rect.IsEmpty())
        return S_OK;
    // Names the class, part and state, then the rectangle as Left,Top,Right,Bottom, plus the clip
    // when one is given.
    std::string call = "DrawThemeBackground(" + std::string(ThemeClassName(themeClass)) + "," +
                       std::to_string(PartId) + "," + std::to_string(StateId) + "," + PartRectText(Rect);
    if (ClipRect)
        call += " clip=" + PartRectText(*ClipRect);
    call += ")";
    Canvas.PaintWith(call, [&](QPainter& painter) {
        // Some styles reach past the rectangle (the selected tab, the groove's shadow); a part
        // of the platform stays inside it.
        painter.setClipRect(ToQRect(Rect), painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        // The optional clip only narrows the rectangle's clip further.
        if (ClipRect)
            painter.setClipRect(ToQRect(*ClipRect), Qt::IntersectClip);
        PaintThemeElement(painter, element, Rect);
    });
    return S_OK;
}

HRESULT QtThemeServices::GetThemePartSize(HTHEME Theme, int PartId, int StateId, const TRect* Rect, THEMESIZE Size,
                                          TSize& Result)
{
    TThemeClass themeClass{};
    TThemeElement element;
    if (const HRESULT found = Find(Theme, PartId, StateId, themeClass, element); FAILED(found))
        return found;
    // Checked after Find, so a bad handle reports E_HANDLE before a bad size kind does.
    if (Size != TS_MIN && Size != TS_TRUE && Size != TS_DRAW)
        return E_INVALIDARG;
    const std::optional<TSize> own = ThemeElementOwnSize(element);
    // A part with no size of its own takes the rectangle's size, or zero without a rectangle.
    if (!own) {
        Result = Rect ? TSize{Rect->Width(), Rect->Height()} : TSize{};
        return S_OK;
    }
    Result = *own;
    // TS_DRAW shrinks the part's size to fit the rectangle: 16x16 in a 12x20 rectangle gives
    // 12x16.
    if (Size == TS_DRAW && Rect)
        Result = {std::min(Result.cx, Rect->Width()), std::min(Result.cy, Rect->Height())};
    return S_OK;
}

HRESULT QtThemeServices::GetThemeColor(HTHEME Theme, int PartId, int StateId, int PropId, TColor& Result)
{
    TThemeClass themeClass{};
    TThemeElement element;
    if (const HRESULT found = Find(Theme, PartId, StateId, themeClass, element); FAILED(found))
        return found;
    const std::optional<TColor> color = ThemeElementColor(element, PropId);
    // A property the element does not supply gives E_PROP_ID_UNSUPPORTED and leaves Result
    // unchanged.
    if (!color)
        return E_PROP_ID_UNSUPPORTED;
    Result = *color;
    return S_OK;
}

}  // namespace plat
