#include "grid/editing/richtext/TRichTextEditing.h"

#include "grid/cells/EditedCell.h"
#include "grid/editing/richtext/TRichEditHost.h"
#include "grid/editing/richtext/TRichTextCells.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"

namespace skelda::grid {

bool TRichTextEditing::Show(TShownCol ACol, TShownRow ARow)
{
    ZIzoZudiZiru& Editor = FHost.InplaceRichEditor();
    Editor.SetParent(FHost.EditorParent());
    Editor.ReCreate();
    Editor.SetBorderStyle(plat::bsNone);
    Editor.SetHideSelection(false);
    const plat::TRect R = FHost.EditorRect(ACol, ARow);
    const plat::TColor Color = FHost.EditorLook(ACol, ARow, Editor.Font());
    Editor.SetBounds(R.Left, R.Top, R.Right - R.Left - 1, R.Bottom - R.Top - 1);
    const TStoredCell Edited = EditedCell(FHost, ACol, ARow);
    const plat::TControlRef<> Alive(&Editor);
    if (!FHost.FireEditorProp(Edited.Col, Edited.Row) || !Alive)
        return false;
    // Loading the text asks for room the cell already has: the row must not grow from it.
    Editor.LockResize();
    TRichTextCells(FHost).CellToRich(Edited.Col, Edited.Row, Editor);
    FOpenedValue = TRichTextCells(FHost).RichToString(Editor);
    if (FHost.Navigation().GetEditSelectAll())
        Editor.SelectAll();
    Editor.SetVisible(true);
    Editor.SetEnabled(true);
    plat::TRect Inner{2, 2, R.Right - R.Left - 2, R.Bottom - R.Top - 2};
    Editor.Perform(plat::EM_SETRECT, 0, reinterpret_cast<plat::LPARAM>(&Inner));
    Editor.SetColor(Color);
    if (Editor.CanFocus())
        Editor.SetFocus();
    if (!Alive)
        return false;
    Editor.UnlockResize();
    FHost.SetEditCtrl(&Editor);
    // Typed at once, not posted: keys typed fast after it (a scanner, a tool that types a paste)
    // may already wait in the event queue, and a posted character would come in behind them.
    if (FHost.StartEditChar() != 0)
        plat::SendMessage(&Editor, plat::WM_CHAR, FHost.StartEditChar());
    return static_cast<bool>(Alive);
}

bool TRichTextEditing::Commit(TRealCol ACol, TShownRow ARow)
{
    const TStoredCell Edited = FHost.BaseCell(ACol, ARow);
    ZIzoZudiZiru& Editor = FHost.InplaceRichEditor();
    const std::string Value = TRichTextCells(FHost).RichToString(Editor);
    const plat::TControlRef<> Alive(&Editor);
    if (Value != FOpenedValue && !FHost.WriteCellText(Edited.Col, Edited.Row, Value))
        return false;
    if (!Alive)
        return true;
    FHost.SetEditMode(false);
    Editor.SetEnabled(false);
    Editor.SetVisible(false);
    return true;
}

}  // namespace skelda::grid
