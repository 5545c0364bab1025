/*
 * Paints the floating header caption. When a host is set, it paints the face and draws mini-HTML
 * captions; without one, the caption is plain text on Color.
 */
#include "grid/controls/THeaderDragButton.h"

#include "grid/cells/TBaseGrid.h"
#include "grid/controls/THeaderDragButtonHost.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"

namespace skelda::grid {

THeaderDragButton::THeaderDragButton(plat::TComponent* AOwner)
    : plat::TCustomControl(AOwner), FGrid(dynamic_cast<TBaseGrid*>(AOwner))
{
    SetColor(plat::clBtnFace);
}

void THeaderDragButton::CreateParams(plat::TCreateParams& Params) const
{
    plat::TCustomControl::CreateParams(Params);
    // Assigning replaces the base style, so the button is a bordered popup rather than a child of
    // its owner.
    Params.Style = plat::WS_POPUP | plat::WS_BORDER;
    Params.WindowClassStyle |= plat::CS_SAVEBITS;
}

void THeaderDragButton::Paint()
{
    plat::TCanvas& Canvas = this->Canvas();
    const plat::TRect Client = GetClientRect();
    if (FHost) {
        FHost->PaintFixedCellBackground(Canvas, Client);
    } else {
        Canvas.Brush().SetColor(GetColor());
        Canvas.FillRect(Client);
    }
    // The text is drawn transparent so it keeps the face painted beneath it.
    Canvas.SetBkMode(plat::TRANSPARENT);
    const std::string Caption = GetCaption();
    if (FHost && Caption.find("</") != std::string::npos) {
        FHost->DrawHtml(Canvas, Caption, Client);
        return;
    }
    // DrawText takes a rectangle it can write to, so Client is copied.
    plat::TRect TextRect = Client;
    Canvas.DrawText(Caption, TextRect, plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE | plat::DT_END_ELLIPSIS);
}

}  // namespace skelda::grid
