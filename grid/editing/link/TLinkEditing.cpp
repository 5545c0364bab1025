#include "grid/editing/link/TLinkEditing.h"

#include "grid/cells/EditedCell.h"
#include "grid/editing/link/TEditLink.h"
#include "grid/editing/link/TLinkPopupForm.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/graphics/TFont.h"

namespace skelda::grid {

void TLinkEditing::Show(TEditLink& Link, TShownCol ACol, TShownRow ARow)
{
    const plat::TRect R = FHost.EditorRect(ACol, ARow);
    plat::TFont Font;
    const plat::TColor Color = FHost.EditorLook(ACol, ARow, Font);
    const TStoredCell Edited = EditedCell(FHost, ACol, ARow);

    FHost.SetEditMode(true);
    Link.FEditCell = {Edited.Col.Index(), Edited.Row.Index()};
    if (Link.FEditStyle == esPopup) {
        ShowPopup(Link, R);
        Link.CreateEditor(Link.FPopupForm.Get());
        Link.SetRect({0, 0, Link.FPopupWidth, Link.FPopupHeight});
    } else {
        Link.CreateEditor(FHost.EditorParent());
        Link.SetRect(R);
    }
    Link.SetVisible(true);
    Link.SetCellProps(Color, &Font);
    Link.SetProperties();
    if (!FHost.GetEditorProp(Edited.Col, Edited.Row, &Link))
        return;
    Link.SetEditorValue(FHost.EditText(ACol, ARow));

    // Focusing may take the character away; it belongs to the control.
    const char32_t StartChar = FHost.StartEditChar();
    Link.SetFocus(true);
    // The grid's OnExit may have freed the grid; the link heard of it.
    if (!Link.FHost)
        return;
    FHost.SetEditActive(true);
    FHost.SetStartEditChar(StartChar);
    plat::TWinControl* Control = Link.GetEditControl();
    FHost.SetEditCtrl(Control);
    // Typed at once, not posted: keys typed fast after it (a scanner, a tool that types a paste)
    // may already wait in the event queue, and a posted character would come in behind them.
    if (StartChar != 0 && Control)
        plat::SendMessage(Control, plat::WM_CHAR, StartChar);
}

void TLinkEditing::ShowPopup(TEditLink& Link, const plat::TRect& R)
{
    if (Link.FAutoPopupWidth)
        Link.FPopupWidth = R.Right - R.Left;
    if (!Link.FPopupForm)
        Link.FPopupForm = plat::TControlRef<plat::TForm>(plat::CreateForm<TLinkPopupForm>(&Link));
    plat::TForm& Form = *Link.FPopupForm.Get();

    plat::TPoint At = FHost.ClientToScreen({R.Left, R.Top});
    if (Link.FPopupLeft != -1 && Link.FPopupTop != -1)
        At = {Link.FPopupLeft, Link.FPopupTop};
    Form.SetBounds(At.X, At.Y, 0, 0);
    Form.OnDeactivate = [&Link](plat::TObject* Sender) { Link.FormExit(Sender); };
    Form.Show();
    Form.SetBounds(At.X, At.Y, Link.FPopupWidth, Link.FPopupHeight);
}

void TLinkEditing::Commit(TEditLink& Link, TRealCol ACol, TShownRow ARow)
{
    const TStoredCell Edited = FHost.BaseCell(ACol, ARow);
    if (!FHost.WriteEditText(Edited.Col, Edited.Row, Link.GetEditorValue()))
        return;
    if (Link.FEditStyle != esPopup)
        Link.SetVisible(false);
    Link.RestoreWinProc();
    FHost.SetEditMode(false);
}

}  // namespace skelda::grid
