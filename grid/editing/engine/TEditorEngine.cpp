#include "grid/editing/engine/TEditorEngine.h"

#include "grid/cells/EditedCell.h"
#include "grid/editing/engine/EditorKinds.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/OnExit.h"
#include "platform/controls/core/VirtualKeys.h"

#include <utility>

namespace skelda::grid {

bool TEditorEngine::CanEditShow(bool LibraryAnswer, bool& Alive)
{
    Alive = true;
    if (FHost.Validating())
        return false;
    if (FHost.Designing() || !LibraryAnswer)
        return LibraryAnswer;
    const TShownCell Base = FHost.ShownBase(FHost.CurrentCol(), FHost.CurrentRow());
    if (!FHost.EditMode()) {
        if (FHost.IsControlCell(Base.Col, Base.Row))
            return false;
        FHost.SetNoEditChange(true);
        FHost.SetOriginalCellValue(FHost.CurrentCell());
        FCommitted = edNone;
        TEditorType Kind = FHost.DefaultEditor();
        // The kind is the block's base's, at its real column also when that column is hidden.
        const TStoredCell Edited = EditedCell(FHost, Base.Col, Base.Row);
        Alive = FHost.EditorTypeQuery(Edited.Col, Edited.Row, Kind);
        if (!Alive)
            return false;
        FHost.SetEditControl(Kind);
        if (!IsTextEditorKind(Kind))
            return OpenSpecialEditor(Base, Kind, Alive);
        FHost.SetEditMode(true);
        FHost.SetShowEditProcess(true);
    } else if (!IsTextEditorKind(FHost.EditControl())) {
        // The library asks again after it made its editor: the special editor stays alone over
        // the cell, also one without a control of its own.
        return false;
    }
    FHost.SetEntered(true);
    FHost.SetEditing(true);
    ShowFocus();
    return true;
}

bool TEditorEngine::OpenSpecialEditor(TShownCell Base, TEditorType Kind, bool& Alive)
{
    if (Kind == edNone || !FTable.Find(Kind))
        return false;
    FHost.SetEditMode(true);
    Alive = ShowSpecialEditor(Base.Col, Base.Row);
    if (!Alive)
        return false;
    FHost.SetEntered(true);
    ShowFocus();
    return false;
}

void TEditorEngine::ShowFocus()
{
    if (FHost.FocusHelperEnabled())
        FHost.ShowFocusWindow();
}

bool TEditorEngine::ShowSpecialEditor(TShownCol ACol, TShownRow ARow)
{
    const TEditorType Kind = FHost.EditControl();
    const TSpecialEditorRow* Row = FTable.Find(Kind);
    if (!Row)
        return true;
    FHost.SetEditing(true);
    FHost.SetSpecialEditor(true);
    FHost.SetEditActive(true);
    FHost.SetGridState(plat::gsNormal);
    FHost.ClearEditCtrl();
    // A refused value stays refused while the link that refused it edits on.
    if (Kind != edCustom)
        FHost.SetLastValidation(true);
    if (Row->Show && !Row->Show(ACol.Index(), ARow.Index()))
        return false;
    FHost.ClearStartEditChar();
    return true;
}

bool TEditorEngine::HideSpecialEditor(TShownCol ACol, TShownRow ARow)
{
    if (FHost.Destroying())
        return true;
    bool Alive = true;
    FHost.SetSpecialEditor(false);
    // A commit under way around this one (a text editor hidden while a special editor commits)
    // keeps the focus handling out until it ends itself.
    const bool WasBlocked = FHost.KillBlocked();
    FHost.SetBlockKill(true);
    const TOnExit Unblock([&] {
        if (!Alive)
            return;
        FHost.SetBlockKill(WasBlocked);
        FHost.SetEditActive(false);
    });
    const TRealCol RealCol = FHost.ToReal(ACol);
    FHost.ClearStartEditChar();
    const TEditorType Kind = FHost.EditControl();
    if (const TSpecialEditorRow* Row = FTable.Find(Kind)) {
        if (Row->Commit)
            Alive = Row->Commit(RealCol.Index(), ARow.Index());
        if (!Alive)
            return false;
        FCommitted = Kind;
        FHost.SetEditMode(false);
    }
    if (Kind != edNormal && FHost.EditActive())
        Alive = EditingDone(RealCol, ARow);
    return Alive;
}

bool TEditorEngine::HideInplaceEdit()
{
    if (!FHost.EditMode())
        return true;
    if (!FHost.CloseTextEditor() || !HideSpecialEditor(FHost.CurrentCol(), FHost.CurrentRow()))
        return false;
    FHost.SetEditMode(false);
    bool CanSelect = true;
    return FHost.SelectCell(FHost.CurrentCol(), FHost.CurrentRow(), CanSelect);
}

bool TEditorEngine::DoneInplaceEdit(unsigned& Key, plat::TShiftState Shift)
{
    bool Alive = true;
    FHost.SetBlockFocus(true);
    const TOnExit Unblock([&] {
        if (Alive)
            FHost.SetBlockFocus(false);
    });
    // Escape took the value back. Any other key that did not validate the value itself leaves it
    // to the close, which validates it before the key moves on.
    if (Key == plat::VK_ESCAPE)
        FHost.SetEditing(false);
    const unsigned Refusals = FHost.RefusedValues();
    Alive = HideInplaceEdit();
    if (!Alive)
        return false;
    // A refused value keeps the edit on its cell: the key moves nowhere, and the editor opens
    // there again once the grid has the focus.
    const bool Refused = FHost.RefusedValues() != Refusals;
    if (!Refused && FHost.Navigation().GetAppendOnArrowDown() && Key == plat::VK_DOWN && FHost.IsLastNormalRow())
        Alive = FHost.AppendRow();
    if (!Refused && Alive && (Key == plat::VK_TAB || (Key >= plat::VK_LEFT && Key <= plat::VK_DOWN)))
        Alive = FHost.GridKeyDown(Key, Shift);
    if (!Alive)
        return false;
    {
        const bool AlwaysEdit = FHost.Navigation().GetAlwaysEdit();
        FHost.SetAlwaysEdit(false);
        const TOnExit Restore([&] {
            if (Alive)
                FHost.SetAlwaysEdit(AlwaysEdit);
        });
        Alive = FHost.TakeGridFocus();
    }
    if (Alive && Refused)
        return FHost.EditMode() || FHost.ReopenEditor();
    if (Alive && Key == plat::VK_RETURN)
        Alive = FHost.AdvanceToNextCell(FHost.CurrentCol(), FHost.CurrentRow(), false, false, true, true, false);
    return Alive;
}

bool TEditorEngine::EditingDone(TRealCol ACol, TShownRow ARow)
{
    if (!FHost.FireEditingDone())
        return false;
    FHost.SetEditMode(false);
    FHost.PostEditDone(ACol, ARow);
    return true;
}

bool TEditorEngine::EditCellDone(TRealCol ACol, TShownRow ARow)
{
    if (!FHost.FireEditCellDone(ACol, ARow))
        return false;
    if (!FHost.MouseActions().GetEditOnDblClickOnly())
        return true;
    if (!HideInplaceEdit())
        return false;
    FHost.SetEditMode(false);
    FHost.SetEditingOption(false);
    return true;
}

bool TEditorEngine::Scrolled()
{
    if (FHost.EditMode() && !IsTextEditorKind(FHost.EditControl()))
        return HideInplaceEdit();
    return true;
}

bool TEditorEngine::TakeBackCommit()
{
    const TSpecialEditorRow* Row = FTable.Find(std::exchange(FCommitted, edNone));
    return !Row || !Row->TakeBack || Row->TakeBack();
}

bool TEditorEngine::LiveText(std::string& Text) const
{
    const TSpecialEditorRow* Row = FTable.Find(FHost.EditControl());
    if (!Row || !Row->LiveText)
        return false;
    Text = Row->LiveText();
    return true;
}

}  // namespace skelda::grid
