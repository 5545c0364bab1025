/*
 * Hands one cell's mini-HTML to the renderer. GridHtmlRequest turns the grid's roles into a
 * renderer request, and drawing, measuring and locating each adjust that request before running
 * the renderer's grid variant. Only drawing goes through the grid's kept layouts when there are
 * any; measuring and locating always lay the text out anew. GridHtmlHitRect derives the rectangle
 * that a press is tested against.
 */
#include "grid/painting/GridMiniHtml.h"

#include "foundation/MiniHtmlEngine.h"
#include "grid/painting/TGridHtmlLayoutCache.h"

namespace skelda::grid {

namespace {

// The grid's cells carry a grey shadow and no hover colours of their own.
constexpr plat::TColor kShadowColor = 0x808080;

foundation::TMiniHtmlRequest GridHtmlRequest(const std::string& Text, const plat::TRect& Rect,
                                             const TGridHtmlRoles& Roles)
{
    foundation::TMiniHtmlRequest request;
    request.Text = Text;
    request.Bounds = Rect;
    request.ImageList = Roles.Images;
    // While a control is held, the renderer gets the press point and MouseIsDown; otherwise it
    // gets the cell's top-left corner with the mouse up.
    const plat::TPoint Point = Roles.HeldAt.value_or(Roles.CellTopLeft);
    request.PointX = Point.X;
    request.PointY = Point.Y;
    request.HoverLinkIndex = Roles.HoverAnchor;
    request.HoverOnlyLinks = Roles.UnderlineOnHover;
    request.BlinkVisible = Roles.BlinkVisible;
    // Words wrap unless EnhTextSize asks for cut lines with an ellipsis.
    request.WrapWords = !Roles.EnhTextSize;
    request.MouseIsDown = Roles.HeldAt.has_value();
    request.LinkTextColor = Roles.LinkColor;
    request.ShadowTextColor = kShadowColor;
    request.PictureCache = Roles.Cache;
    request.Pictures = Roles.Container;
    request.ThemeWindow = Roles.Window;
    request.ReadingOrder = Roles.BiDiMode;
    request.PrintScale = Roles.PrintScale;
    return request;
}

}  // namespace

int DrawGridHtml(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect, const TGridHtmlRoles& Roles)
{
    const foundation::TMiniHtmlRequest request = GridHtmlRequest(Text, Rect, Roles);
    foundation::TMiniHtmlResult result;
    // The same request goes either way; the kept layouts only spare laying the text out again.
    if (Roles.Layouts)
        Roles.Layouts->Run(Canvas, request, result);
    else
        foundation::RunMiniHtml(foundation::TMiniHtmlVariant::Grid(), Canvas, request, result);
    return result.ContentWidth;
}

plat::TSize MeasureGridHtml(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect,
                            const TGridHtmlRoles& Roles)
{
    foundation::TMiniHtmlRequest request = GridHtmlRequest(Text, Rect, Roles);
    // SizeOnly lays the text out without drawing and always bypasses the kept layouts.
    request.SizeOnly = true;
    foundation::TMiniHtmlResult result;
    foundation::RunMiniHtml(foundation::TMiniHtmlVariant::Grid(), Canvas, request, result);
    return {result.ContentWidth, result.ContentHeight};
}

plat::TRect GridHtmlHitRect(plat::TRect Cell, plat::TPoint XYOffset, int ScrollBarPx, int CheckPx)
{
    // With cell 0,0,100,20, offset (2,3), a 16-pixel scroll bar and a 15-pixel check box, the
    // result is 18,4,82,20; the bottom is never trimmed.
    Cell.Right -= ScrollBarPx + XYOffset.X;
    Cell.Left += XYOffset.X + 1 + CheckPx;
    Cell.Top += XYOffset.Y + 1;
    return Cell;
}

TGridHtmlHit LocateGridHtml(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect,
                            const TGridHtmlRoles& Roles, plat::TPoint Point)
{
    foundation::TMiniHtmlRequest request = GridHtmlRequest(Text, Rect, Roles);
    request.LocateOnly = true;
    // The probed point replaces the one the roles gave.
    request.PointX = Point.X;
    request.PointY = Point.Y;
    foundation::TMiniHtmlResult result;
    foundation::RunMiniHtml(foundation::TMiniHtmlVariant::Grid(), Canvas, request, result);
    TGridHtmlHit Hit;
    // A hit on plain text with no link under the point answers the empty hit, with LinkIndex -1.
    if (!result.Hit || result.LinkUnderPoint.empty())
        return Hit;
    Hit.Anchor = result.LinkUnderPoint;
    Hit.Title = result.TitleUnderPoint;
    Hit.LinkIndex = result.LinkIndexUnderPoint;
    return Hit;
}

}  // namespace skelda::grid
