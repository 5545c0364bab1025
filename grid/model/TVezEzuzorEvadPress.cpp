// The left button's press: the message and the MouseDown override; the grid answers the press's
// host in hosts/TMousePressHostAdapter.

#include "grid/editing/mouse/TMousePress.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/hosts/TMousePressHostAdapter.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TShowModified.h"
#include "grid/settings/TSyncGrid.h"
#include "foundation/MiniHtmlDraw.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"
#include "platform/system/Environment.h"
#include "platform/system/Shell.h"

namespace skelda::grid {

// ---- Settings ---------------------------------------------------------------------------------

bool TVezEzuzorEvad::GetFixedAsButtons() const
{
    // The flag is only held in the shared state; nothing here acts on it.
    return FState->FixedAsButtons;
}

void TVezEzuzorEvad::SetFixedAsButtons(bool Value)
{
    FState->FixedAsButtons = Value;
}

plat::TPopupMenu* TVezEzuzorEvad::GetFixedDropDownMenu() const
{
    return FState->FixedDropDownMenu;
}

void TVezEzuzorEvad::SetFixedDropDownMenu(plat::TPopupMenu* Value)
{
    // The old menu's free notice is withdrawn first so the grid stops hearing of a menu it no
    // longer holds; passing the same menu again still ends with the notice set.
    if (FState->FixedDropDownMenu)
        RemoveFreeNotification(FState->FixedDropDownMenu);
    FState->FixedDropDownMenu = Value;
    // A null value leaves no menu; otherwise the grid registers to be told when the new menu is
    // freed.
    if (Value)
        FreeNotification(Value);
}

// ---- The press --------------------------------------------------------------------------------

void TVezEzuzorEvad::WMLButtonDown(plat::TMessage& Message)
{
    // TWMMouse unpacks the message's position and key flags, and the press's answer becomes the
    // message result.
    const plat::TWMMouse Mouse(Message);
    Message.Result =
        TMousePress(*FState->MousePressHost, *FMouse).WMLButtonDown(Mouse.XPos(), Mouse.YPos(), Mouse.Keys());
}

void TVezEzuzorEvad::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // Each call builds a fresh TMousePress over the shared host and FMouse, so anything that must
    // outlast one press lives in FMouse.
    TMousePress(*FState->MousePressHost, *FMouse).MouseDown(Button, Shift, X, Y);
}

void TVezEzuzorEvad::PaintPushedFixedCell()
{
    if (!FMouse->FixedCellPushed)
        return;
    plat::TRect Edge = FMouse->PushedFixedCell;
    // Two sunken inner edges, bottom-right then top-left, together frame the whole pushed
    // rectangle as pressed in.
    Canvas().DrawEdge(Edge, plat::BDR_SUNKENINNER, plat::BF_BOTTOMRIGHT);
    Canvas().DrawEdge(Edge, plat::BDR_SUNKENINNER, plat::BF_TOPLEFT);
}

// ---- The press's host -------------------------------------------------------------------------

TVezEzuzorEvad::THtmlHitTest TVezEzuzorEvad::HitTestCellHtml(TShownCol ACol, TShownRow ARow, const std::string& Text,
                                                              const plat::TRect& R, plat::TPoint At,
                                                              const std::string& ControlId)
{
    plat::TCanvas& Canvas = this->Canvas();
    // The canvas font is saved and put back at the end, since the cell's font properties are
    // written into it for the hit test.
    plat::TFont Saved;
    Saved.Assign(Canvas.Font());
    plat::TBrush Brush;
    FCellLook->GetFontProperties(ACol, FHidden->ToReal(ACol), ARow, Brush, Canvas.Font(), {});
    THtmlHitTest Test;
    Test.ControlId = ControlId;
    std::string PlainText, FocusedLink, Title;
    int Width = 0, Height = 0, Links = 0, LinkIndex = -1;
    plat::TRect LinkRect;
    // The cell text is laid out in R with the grid's images, word wrap and URL colour, testing the
    // point At; Test carries the call's hit result together with the anchor and control fields
    // handed to it.
    Test.Hit = foundation::MiniHtmlDrawGrid(
        Canvas, Text, R, GetGridImages(), At.X, At.Y, -1, -1, 0, true, false, false, false, true, false, GetWordWrap(),
        false, 1.0, GetURLColor(), plat::clNone, plat::clNone, plat::clGray, Test.Anchor, PlainText, FocusedLink,
        Title, Width, Height, Links, LinkIndex, LinkRect, Test.ControlRect, Test.ControlId, Test.ControlValue,
        Test.ControlType, FState->ImageCache.get(), FState->PictureContainer, plat::WindowHandleOf(*this), 0);
    Canvas.Font().Assign(Saved);
    // Test is returned by value, so the caller keeps the anchor and control data after the canvas
    // font is restored.
    return Test;
}

}  // namespace skelda::grid
