/*
 * The footer bar: it hands TDropDownBar the drop-down's footer buttons and its own appearance, and
 * draws its border line along the top edge. While SizeGripVisible holds, it paints a dotted grip
 * in the bottom-right corner, and a left press in the grip zone there becomes a bottom-right
 * sizing drag of the parent form. FOldCursor is saved when the mouse enters. It is put back when
 * the mouse leaves, on mouse up, and whenever a move falls outside the grip zone.
 */
#include "dropdowns/base/TVezFooter.h"

#include "dropdowns/base/TDropDownBarHost.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/TVezButton.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/graphics/TCanvas.h"

#include <array>

namespace skelda::dropdowns {

namespace {

// The grip's room at the right of the button area, and the zone where a press sizes.
constexpr int kGripAreaPx = 14;
// A point counts as in the grip zone when X > Width - 12 and Y > Height - 15.
constexpr int kGripZoneWidthPx = 12;
constexpr int kGripZoneHeightPx = 15;

}  // namespace

TVezFooter::TVezFooter(plat::TComponent* AOwner)
    : TDropDownBar(AOwner), FAppearance(std::make_unique<TFooterAppearance>())
{
    SetControlStyle(plat::TControlStyle{plat::csAcceptsControls, plat::csCaptureMouse, plat::csClickEvents,
                                        plat::csDoubleClicks});
    // The lambda captures this, so the destructor clears it before FAppearance, which outlives the
    // destructor body, can call back.
    FAppearance->OnChange = [this](plat::TObject*) { AppearanceChanged(); };
}

TVezFooter::~TVezFooter()
{
    FAppearance->OnChange = nullptr;
}

void TVezFooter::SetAppearance(const TFooterAppearance& Value)
{
    FAppearance->Assign(Value);
}

TFooterButtons* TVezFooter::GetButtons() const
{
    return GetVezDropDown() ? &GetVezDropDown()->GetDropDownFooter().Buttons() : nullptr;
}

bool TVezFooter::SizeGripVisible() const
{
    return FAppearance->GetSizeGrip() && GetVezDropDown() && GetVezDropDown()->GetDropDownSizeable();
}

plat::TRect TVezFooter::GetButtonArea() const
{
    const plat::TRect client = GetClientRect();
    // With a client of (0, 0, 200, 30) this gives (2, 2, 186, 28) while the grip shows and (2, 2,
    // 198, 28) otherwise.
    return plat::Rect(client.Left + 2, client.Top + 2, client.Right - (SizeGripVisible() ? kGripAreaPx : 2),
                      client.Bottom - 2);
}

TDropDownBarAppearance& TVezFooter::BarAppearance()
{
    return *FAppearance;
}

void TVezFooter::AssignFromHost(TDropDownBarHost& Host)
{
    FAppearance->Assign(Host.GetDropDownFooter());
}

int TVezFooter::ButtonItemCount() const
{
    return GetVezDropDown()->GetDropDownFooter().Buttons().Count();
}

const TDropDownBarButton& TVezFooter::ButtonItem(int Index) const
{
    return GetVezDropDown()->GetDropDownFooter().Buttons().GetItem(Index);
}

void TVezFooter::PrepareButton(TVezButton& Button, int Index)
{
    // Each button copies its footer item's ModalResult.
    Button.SetModalResult(GetVezDropDown()->GetDropDownFooter().Buttons().GetItem(Index).GetModalResult());
    Button.SetVezDropDown(GetVezDropDown());
}

void TVezFooter::ReportClick(TDropDownBarHost& Host, int ButtonIndex)
{
    Host.FooterButtonClicked(ButtonIndex);
}

void TVezFooter::DrawBorderLines(plat::TCanvas& Canvas, const plat::TRect& Rect, bool Framed)
{
    // The top line is always drawn; when not framed, the left, bottom and right edges follow to
    // close the outline.
    Canvas.MoveTo(Rect.Left, Rect.Top);
    Canvas.LineTo(Rect.Right, Rect.Top);
    if (Framed)
        return;
    Canvas.MoveTo(Rect.Left, Rect.Top);
    Canvas.LineTo(Rect.Left, Rect.Bottom);
    Canvas.LineTo(Rect.Right, Rect.Bottom);
    Canvas.LineTo(Rect.Right, Rect.Top);
}

plat::TRect TVezFooter::HighlightRect(const plat::TRect& Rect, int BorderWidth) const
{
    // Leaves out the top BorderWidth rows where the border line runs: (0, 0, 100, 24) with width 1
    // gives (0, 1, 100, 24).
    return plat::Rect(Rect.Left, Rect.Top + BorderWidth, Rect.Right, Rect.Bottom);
}

void TVezFooter::PaintOver(plat::TCanvas& Canvas, const plat::TRect& Rect)
{
    if (!SizeGripVisible())
        return;
    const int borderPx = FAppearance->GetBorderWidth();
    // The grip box ends borderPx + 1 pixels left of Rect.Right and is 15 wide: Right 200 and
    // border 1 give Left 183, Right 198.
    DrawSizeGrip(Canvas, plat::Rect(Rect.Right - borderPx - 16, 1, Rect.Right - borderPx - 1, Rect.Bottom));
}

void TVezFooter::DrawSizeGrip(plat::TCanvas& Canvas, const plat::TRect& Rect)
{
    // These are dot offsets from an anchor at the box's bottom-left, with Y going up. Each dot is
    // a 2x2 square whose bottom edge lies at the anchor's Y plus the offset.
    static constexpr std::array<plat::TPoint, 6> kDots = {{{0, 0}, {4, 0}, {8, 0}, {8, -4}, {8, -8}, {4, -4}}};
    const auto pass = [&](plat::TColor Color, int X, int Y) {
        Canvas.Pen().SetColor(Color);
        Canvas.Brush().SetStyle(plat::bsSolid);
        Canvas.Brush().SetColor(Color);
        for (const plat::TPoint& dot : kDots)
            Canvas.FillRect(plat::Rect(X + dot.X, Y + dot.Y - 2, X + dot.X + 2, Y + dot.Y));
    };
    // The white pass runs first, one pixel right and one lower than the border-colour pass, so
    // each white dot shows below and to the right of its coloured one.
    pass(plat::clWhite, Rect.Left + 5, Rect.Bottom - 2);
    pass(FAppearance->GetBorderColor(), Rect.Left + 4, Rect.Bottom - 3);
}

bool TVezFooter::InGripZone(int X, int Y) const
{
    return SizeGripVisible() && GetParent() && X > GetWidth() - kGripZoneWidthPx && Y > GetHeight() - kGripZoneHeightPx;
}

void TVezFooter::RestoreCursor()
{
    if (plat::Screen->GetCursor() != FOldCursor)
        plat::Screen->SetCursor(FOldCursor);
}

void TVezFooter::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // The base handler may run code that frees the footer, so alive is checked before any member
    // is touched.
    const plat::TControlRef<TVezFooter> alive(this);
    TDropDownBar::MouseDown(Button, Shift, X, Y);
    if (!alive || Button != plat::mbLeft || !InGripZone(X, Y))
        return;
    // The form sizes itself from here on, as when its own corner is dragged.
    plat::ReleaseCapture();
    if (plat::TCustomForm* form = plat::GetParentForm(this))
        form->Perform(plat::WM_NCLBUTTONDOWN, plat::HTBOTTOMRIGHT, plat::PointToLParam(ClientToScreen({X, Y})));
}

void TVezFooter::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    TDropDownBar::MouseMove(Shift, X, Y);
    if (InGripZone(X, Y))
        plat::Screen->SetCursor(plat::crSizeNWSE);
    else
        RestoreCursor();
}

void TVezFooter::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    TDropDownBar::MouseUp(Button, Shift, X, Y);
    RestoreCursor();
}

void TVezFooter::Dispatch(plat::TMessage& Message)
{
    // The cursor is not saved when it is already the sizing cursor, so restoring never brings back
    // the grip's cursor.
    if (Message.Msg == plat::CM_MOUSEENTER && plat::Screen->GetCursor() != plat::crSizeNWSE)
        FOldCursor = plat::Screen->GetCursor();
    else if (Message.Msg == plat::CM_MOUSELEAVE)
        RestoreCursor();
    TDropDownBar::Dispatch(Message);
}

}  // namespace skelda::dropdowns
