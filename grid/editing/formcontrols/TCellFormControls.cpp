#include "grid/editing/formcontrols/TCellFormControls.h"

#include "foundation/HtmlControlTags.h"
#include "grid/settings/TNavigation.h"
#include "platform/core/TStringList.h"

#include <algorithm>
#include <set>

namespace skelda::grid {

namespace {

bool IsTextControl(const std::string& CtrlType)
{
    return CtrlType == "EDIT" || CtrlType == "PASSWORD" || CtrlType == "MASK";
}

bool IsEditedControl(const std::string& CtrlType)
{
    return IsTextControl(CtrlType) || CtrlType == "COMBO";
}

}  // namespace

TCellFormControls::TCellFormControls(TFormControlsHost& Host, TControlEdit& EditControl, TControlCombo& ComboControl)
    : FHost(Host), FEditControl(&EditControl), FComboControl(&ComboControl)
{
    EditControl.SetEvents(this);
    ComboControl.SetEvents(this);
}

TCellFormControls::~TCellFormControls()
{
    if (TControlEdit* Edit = FEditControl.Get())
        Edit->SetEvents(nullptr);
    if (TControlCombo* Combo = FComboControl.Get())
        Combo->SetEvents(nullptr);
}

bool TCellFormControls::Click(TShownCol ACol, TShownRow ARow, const std::string& CtrlID, const std::string& CtrlType,
                              const std::string& CtrlValue)
{
    if (FCtrlEditing && !EndCellControlEdit())
        return false;
    const TRealCol RealCol = FHost.ToReal(ACol);
    if (CtrlType == "BUTTON") {
        FHost.HoldControlButton(ACol, ARow);
    } else if (CtrlType == "CHECK" || CtrlType == "RADIO") {
        const bool Radio = CtrlType == "RADIO";
        const std::string Text = FHost.ReadCell(RealCol, ARow);
        std::string NewText = Radio ? foundation::ResetRadioControls(Text) : Text;
        const char* NewValue = Radio || CtrlValue != "TRUE" ? "TRUE" : "FALSE";
        // A control the cell no longer holds changes nothing, not even the other radio controls.
        if (foundation::SetControlValue(NewText, CtrlID, NewValue) && !FHost.WriteCell(RealCol, ARow, NewText))
            return false;
    }
    if (!FHost.ControlClick(ARow, ACol, CtrlID, CtrlType, CtrlValue))
        return false;
    if (!IsEditedControl(CtrlType))
        return true;
    // Read after the owner's event, which may have rewritten the cell.
    const std::string Text = FHost.ReadCell(RealCol, ARow);
    const TFormControlsHost::TControlPlace Place = FHost.LocateControl(ACol, ARow, Text, CtrlID);
    if (!Place.Found)
        return true;
    return EditCellControl(Text, Place.Type, ARow, RealCol, ACol, Place.Rect, Place.Value, CtrlID);
}

bool TCellFormControls::EditCellControl(const std::string& CellText, const std::string& CtrlType, TShownRow ARow,
                                        TRealCol ACol, TShownCol ADisplCol, const plat::TRect& R,
                                        const std::string& CtrlValue, const std::string& CtrlID)
{
    if (!IsEditedControl(CtrlType))
        return true;
    // The value of an editor still open would be lost when the editor is taken over.
    if (FCtrlEditing && !EndCellControlEdit())
        return false;
    TControlEdit* Edit = FEditControl.Get();
    TControlCombo* Combo = FComboControl.Get();
    if (!Edit || !Combo)
        return true;
    FCtrlCell = TStoredCell{ACol, ARow};
    FCtrlDisplCol = ADisplCol;
    FCtrlID = CtrlID;
    FCtrlType = CtrlType;
    FCtrlEditing = true;
    if (CtrlType == "COMBO")
        return OpenCombo(*Combo, CellText, R, CtrlValue);
    return OpenEdit(*Edit, CellText, R, CtrlValue);
}

bool TCellFormControls::OpenEdit(TControlEdit& Edit, const std::string& CellText, const plat::TRect& R,
                                 const std::string& CtrlValue)
{
    Edit.SetPasswordChar(FCtrlType == "PASSWORD" ? U'*' : 0);
    Edit.SetEditMask(FCtrlType == "MASK" ? foundation::GetControlProp(CellText, FCtrlID) : std::string());
    Edit.SetText(CtrlValue);
    Edit.SetBorderStyle(plat::bsNone);
    Edit.SetBounds(R.Left + 1, R.Top + 8, std::max(R.Right - R.Left - 4, 0), 14);
    Edit.SetMaxLength(std::max(foundation::GetControlMaxLen(CellText, FCtrlID), 0));
    Edit.SetParent(FHost.EditorParent());
    return Present(Edit);
}

bool TCellFormControls::OpenCombo(TControlCombo& Combo, const std::string& CellText, const plat::TRect& R,
                                  const std::string& CtrlValue)
{
    Combo.SetIsWinXP(FHost.IsWinXP());
    Combo.SetFlat(false);
    // The list's height follows the drop-down count; the field keeps the combo box's own height.
    Combo.SetBounds(R.Left - 1, R.Top + 4, R.Right - R.Left, Combo.GetHeight());
    Combo.SetParent(FHost.EditorParent());

    plat::TStringList Values;
    bool Edit = true;
    int DropCount = 8;
    if (!FHost.ControlComboList(FCtrlCell->Row, FCtrlDisplCol, FCtrlID, FCtrlType, CtrlValue, Values, Edit, DropCount))
        return false;
    Combo.SetStyle(Edit ? plat::csDropDown : plat::csDropDownList);
    // The list is this control's alone, never what an earlier control left in it.
    Combo.Items().Assign(Values);
    Combo.SetItemIndex(Combo.Items().IndexOf(CtrlValue));
    if (Edit)
        Combo.SetText(CtrlValue);
    Combo.SetDropDownCount(DropCount);
    Combo.SetMaxLength(std::max(foundation::GetControlMaxLen(CellText, FCtrlID), 0));
    if (!Present(Combo))
        return false;
    Combo.SetDroppedDown(true);
    return true;
}

bool TCellFormControls::Present(plat::TWinControl& Editor)
{
    Editor.Show();
    Editor.BringToFront();
    if (!Editor.CanFocus())
        return true;
    // The grid's exit handling runs as the editor takes the focus.
    const plat::TControlRef<> Alive(&Editor);
    Editor.SetFocus();
    return static_cast<bool>(Alive);
}

bool TCellFormControls::EndCellControlEdit()
{
    if (!FCtrlEditing)
        return true;
    // However the edit ends, an incomplete masked value stays in the open editor and raises, as
    // it does when the editor is left.
    if (IsTextControl(FCtrlType))
        if (TControlEdit* Edit = FEditControl.Get())
            Edit->ValidateEdit();
    FCtrlEditing = false;
    const TStoredCell Cell = *FCtrlCell;
    const std::string ID = FCtrlID;
    const std::string Type = FCtrlType;
    FCtrlType.clear();
    TControlCombo* Combo = Type == "COMBO" ? FComboControl.Get() : nullptr;
    plat::TWinControl* Editor = Combo ? static_cast<plat::TWinControl*>(Combo) : FEditControl.Get();
    if (!Editor)
        return true;

    const std::string Value = Editor->GetText();
    // A list-only combo box with nothing chosen shows no text; the control keeps its value rather
    // than lose it to a list that did not hold it.
    const bool Kept = Combo && Combo->GetStyle() == plat::csDropDownList && Combo->GetItemIndex() < 0;
    std::string Text = FHost.ReadCell(Cell.Col, Cell.Row);
    const bool Written = !Kept && foundation::SetControlValue(Text, ID, Value);
    if (Written && !FHost.WriteCell(Cell.Col, Cell.Row, Text))
        return false;
    const plat::TControlRef<> Alive(Editor);
    Editor->Hide();
    if (!Alive)
        return false;
    if (!Written)
        return true;
    return FHost.ControlEditDone(Cell.Row, Cell.Col, ID, Type, Value);
}

bool TCellFormControls::ControlComboSelect()
{
    TControlCombo* Combo = FComboControl.Get();
    if (!Combo || !FCtrlCell)
        return true;
    const int Index = Combo->GetItemIndex();
    const std::string Item = Index >= 0 && Index < Combo->Items().Count() ? Combo->Items().GetStrings(Index) : "";
    return FHost.ControlComboSelect(FCtrlCell->Row, FCtrlCell->Col, Index, FCtrlID, Item);
}

bool TCellFormControls::FocusNextCellControl(TShownCol ACol, TShownRow ARow, const std::string& AfterID)
{
    return OpenNextControl(FHost.ToReal(ACol), ACol, ARow, AfterID);
}

bool TCellFormControls::OpenNextControl(TRealCol ACol, TShownCol ADisplCol, TShownRow ARow, const std::string& AfterID)
{
    const std::string Text = FHost.ReadCell(ACol, ARow);
    // Controls of a TYPE no editor serves are stepped over; a repeated ID ends the walk, which
    // would otherwise go round for ever.
    std::set<std::string> Seen{AfterID};
    for (std::string Next = foundation::NextEditControlID(Text, AfterID); !Next.empty() && Seen.insert(Next).second;
         Next = foundation::NextEditControlID(Text, Next)) {
        const TFormControlsHost::TControlPlace Place = FHost.LocateControl(ADisplCol, ARow, Text, Next);
        if (Place.Found && IsEditedControl(Place.Type))
            return EditCellControl(Text, Place.Type, ARow, ACol, ADisplCol, Place.Rect, Place.Value, Next);
    }
    return FHost.TakeGridFocus();
}

void TCellFormControls::EditorExit()
{
    (void)EndCellControlEdit();
}

void TCellFormControls::EditorEnterKey()
{
    (void)FHost.TakeGridFocus();
}

void TCellFormControls::EditorTabKey()
{
    const std::optional<TStoredCell> Cell = FCtrlCell;
    const TShownCol DisplCol = FCtrlDisplCol;
    const std::string ID = FCtrlID;
    if (!FHost.TakeGridFocus() || !Cell)
        return;
    // The control's own cell, not the grid's current one: a click on a control leaves the
    // current cell where it was.
    if (FHost.Navigation().GetAdvanceAuto())
        (void)FHost.AdvanceToNextCell(DisplCol, Cell->Row, true, false, true, false, true);
    else
        (void)OpenNextControl(Cell->Col, DisplCol, Cell->Row, ID);
}

void TCellFormControls::ComboSelect()
{
    (void)ControlComboSelect();
}

}  // namespace skelda::grid
