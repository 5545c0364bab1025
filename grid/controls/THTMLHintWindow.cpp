/*
 * Sizes, places and paints the grid's hint window. ActivateHintData measures the hint through
 * MeasureText, adds room for the frame, pulls the window back inside the nearest monitor and shows
 * it. Paint then draws the frame and the text in the same font and kind that measured it.
 * IsPackedWideText decides each time whether a hint is packed wide or mini-HTML, and the unpacked
 * wide caption is kept from activation to painting.
 */
#include "grid/controls/THTMLHintWindow.h"

#include "foundation/MiniHtmlEngine.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

namespace {

// Room beside the text: a packed wide line needs less than mini-HTML, whose lines start a
// pixel in and may carry shadows.
constexpr int WideExtraPx = 8;
constexpr int HtmlExtraPx = 16;
constexpr int ExtraHeightPx = 4;
constexpr int TextInsetPx = 4;
constexpr plat::TColor LinkColor = 0xFF0000;
constexpr plat::TColor ShadowColor = 0x808080;

// One request serves both measuring (SizeOnly) and drawing, so both runs see the same text,
// bounds, link colour and shadow colour.
foundation::TMiniHtmlRequest HintRequest(const std::string& Text, const plat::TRect& Bounds, bool Measuring)
{
    foundation::TMiniHtmlRequest Request;
    Request.Text = Text;
    Request.Bounds = Bounds;
    Request.SizeOnly = Measuring;
    Request.LinkTextColor = LinkColor;
    Request.ShadowTextColor = ShadowColor;
    return Request;
}

}  // namespace

void THTMLHintWindow::CreateParams(plat::TCreateParams& Params) const
{
    plat::THintWindow::CreateParams(Params);
    Params.Style &= ~plat::WS_BORDER;
    Params.WindowClassStyle |= plat::CS_DROPSHADOW;
}

void THTMLHintWindow::UseWideFont()
{
    Canvas().Font().Assign(Font());
    // This is the window's font with only the face swapped for the grid's, when one is set.
    if (!FGridFontName.empty())
        Canvas().Font().SetName(FGridFontName);
}

plat::TSize THTMLHintWindow::MeasureText(int MaxWidth, const std::string& AHint)
{
    if (IsPackedWideText(AHint)) {
        UseWideFont();
        // With DT_CALCRECT the rectangle is only measured: DrawText fits its width to the line and
        // sets its height, and nothing is drawn.
        plat::TRect R = plat::Rect(0, 0, MaxWidth, 0);
        Canvas().DrawText(UnpackWideTextUtf8(AHint), R, plat::DT_CALCRECT | plat::DT_SINGLELINE | plat::DT_NOPREFIX);
        return {R.Width(), R.Height()};
    }
    Canvas().Font().Assign(Font());
    foundation::TMiniHtmlResult Measured;
    foundation::RunMiniHtml(foundation::TMiniHtmlVariant::Grid(), Canvas(),
                            HintRequest(AHint, plat::Rect(0, 0, MaxWidth, 0), true), Measured);
    return {Measured.ContentWidth, Measured.ContentHeight};
}

plat::TRect THTMLHintWindow::CalcHintRect(int MaxWidth, const std::string& AHint, void*)
{
    const plat::TSize Size = MeasureText(MaxWidth, AHint);
    // This is only the text's own size; ActivateHintData adds the room for the frame.
    return plat::Rect(0, 0, Size.cx, Size.cy);
}

void THTMLHintWindow::ActivateHintData(plat::TRect Rect, const std::string& AHint, void*)
{
    SetText(AHint);
    const bool Wide = IsPackedWideText(AHint);
    // The text is measured at MaxTextWidthPx whatever Rect's size, since Rect gives only the
    // corner.
    const plat::TSize Size = MeasureText(MaxTextWidthPx, AHint);
    FWideCaption = Wide ? UnpackWideTextUtf8(AHint) : std::string();
    const int Extra = Wide ? WideExtraPx : HtmlExtraPx;
    FTextWidth = Size.cx;
    FTextHeight = Size.cy;
    plat::TRect R = plat::Rect(Rect.Left, Rect.Top, Rect.Left + FTextWidth + Extra, Rect.Top + FTextHeight + ExtraHeightPx);

    if (std::optional<plat::TMonitor> Monitor = plat::TheScreen().MonitorNearest({R.Left, R.Top})) {
        const plat::TRect& M = Monitor->BoundsRect;
        // For example, a 200-pixel mini-HTML text makes a 216-pixel window. Placed at Left 1800 on
        // a monitor ending at 1920, it would end at 2016, so it moves to 1702..1918 and keeps its
        // width.
        if (R.Right > M.Right) {
            R.Left = M.Right - MonitorGapPx - (FTextWidth + Extra);
            R.Right = M.Right - MonitorGapPx;
        }
        if (R.Bottom > M.Bottom) {
            R.Bottom = M.Bottom - MonitorGapPx;
            R.Top = R.Bottom - FTextHeight - ExtraHeightPx;
        }
    }
    SetBoundsRect(R);
    HandleNeeded();
    SetVisible(true);
    Invalidate();
}

void THTMLHintWindow::Dispatch(plat::TMessage& Message)
{
    plat::THintWindow::Dispatch(Message);
    // A hint whose text changes while it is shown is repainted.
    if (Message.Msg == plat::CM_TEXTCHANGED)
        Invalidate();
}

void THTMLHintWindow::Paint()
{
    plat::TCanvas& C = Canvas();
    const plat::TRect Client = GetClientRect();
    C.Brush().SetStyle(plat::bsSolid);
    C.Brush().SetColor(GetColor());
    C.FillRect(Client);
    C.Pen().SetStyle(plat::psSolid);
    C.Pen().SetWidth(1);
    C.Pen().SetColor(plat::cl3DLight);
    // A light edge along the left and top and a dark one along the bottom and right give the frame
    // a raised look.
    C.Polyline({{Client.Left, Client.Bottom - 2}, {Client.Left, Client.Top}, {Client.Right - 1, Client.Top}});
    C.Pen().SetColor(plat::cl3DDkShadow);
    C.Polyline({{Client.Left, Client.Bottom - 1}, {Client.Right - 1, Client.Bottom - 1}, {Client.Right - 1, Client.Top - 1}});

    plat::TRect Text;
    Text.Left = Client.Left + TextInsetPx;
    Text.Right = Client.Right - TextInsetPx;
    Text.Top = Client.Top + (Client.Height() - FTextHeight) / 2;
    Text.Bottom = Text.Top + FTextHeight + 8;
    C.Brush().SetStyle(plat::bsClear);
    // The kind is read from the current text; the wide kind paints FWideCaption from the last
    // activation.
    if (IsPackedWideText(GetText())) {
        UseWideFont();
        C.DrawText(FWideCaption, Text, plat::DT_LEFT | plat::DT_SINGLELINE | plat::DT_NOPREFIX);
        return;
    }
    C.Font().Assign(Font());
    foundation::TMiniHtmlResult Drawn;
    foundation::RunMiniHtml(foundation::TMiniHtmlVariant::Grid(), C, HintRequest(GetText(), Text, false), Drawn);
}

}  // namespace skelda::grid
