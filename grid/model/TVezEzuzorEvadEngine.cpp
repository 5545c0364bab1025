// The editor engine: which editor a cell gets, showing it, and writing its value back; the
// controls over the cells kept in step with scrolling; the child controls' notifications.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/engine/EditorKinds.h"
#include "grid/editing/engine/TCellControlPlacement.h"
#include "grid/editing/engine/TEditorEngine.h"
#include "grid/editing/keyboard/TKeyboardRows.h"
#include "grid/editing/keyboard/TKeyboardState.h"
#include "grid/editing/selection/TGridSelecting.h"
#include "grid/model/GridModuleIds.h"
#include "grid/model/hosts/TEditorEngineHostAdapter.h"
#include "grid/model/hosts/TCellEditorHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TFocusHelper.h"
#include "grid/settings/TMouseActions.h"
#include "grid/support/OnExit.h"
#include "foundation/HtmlTagText.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/TStrings.h"
#include "platform/controls/standard/TComboBox.h"
#include "platform/controls/standard/TScrollBar.h"
#include "platform/grids/TInplaceEdit.h"

namespace skelda::grid {

// ---- The engine and its special editors --------------------------------------------------------

TEditorEngine& TVezEzuzorEvad::Engine()
{
    if (FState->Engine)
        return *FState->Engine;
    FState->Engine = std::make_unique<TEditorEngine>(*FState->EditorEngineHost);
    TSpecialEditorTable& Table = FState->Engine->SpecialEditors();
    // The link's control is shown at the display column; its value goes to the real one, as
    // SetDisplEditText takes it.
    Table.Register(edCustom, {[this](int ACol, int ARow) { return FireAlive([&] { ShowLinkEditor(ACol, ARow); }); },
                              [this](int ARealCol, int ARow) {
                                  return FireAlive([&] {
                                      if (FState->ControlLook->GetDropDownAlwaysVisible())
                                          GetCellEditor(ARealCol, ARow, FState->Edit.EditControl);
                                      HideLinkEditor(ARealCol, ARow);
                                  });
                              },
                              {}});
    // Edit mode without a control: the cell is edited by clicking its data check box.
    Table.Register(edDataCheckBox, {});
    RegisterCellEditorRows(Table);
    RegisterRichTextRow(Table);
    return *FState->Engine;
}

void TVezEzuzorEvad::RegisterSpecialEditor(TEditorType Kind, TSpecialEditorRow Row)
{
    Engine().SpecialEditors().Register(Kind, std::move(Row));
}

bool TVezEzuzorEvad::CanEditShow()
{
    bool Alive = true;
    return Engine().CanEditShow(TBaseGrid::CanEditShow(), Alive) && Alive;
}

void TVezEzuzorEvad::ShowSpecialEditor(int ADisplCol, int ADisplRow)
{
    (void)Engine().ShowSpecialEditor(TShownCol(ADisplCol), TShownRow(ADisplRow));
}

void TVezEzuzorEvad::HideSpecialEditor(int ADisplCol, int ADisplRow)
{
    (void)Engine().HideSpecialEditor(TShownCol(ADisplCol), TShownRow(ADisplRow));
}

void TVezEzuzorEvad::DoneInplaceEdit(unsigned& Key, plat::TShiftState Shift)
{
    (void)Engine().DoneInplaceEdit(Key, Shift);
}

void TVezEzuzorEvad::EditingDone(int ARealCol, int ADisplRow)
{
    (void)Engine().EditingDone(TRealCol(ARealCol), TShownRow(ADisplRow));
}

bool TVezEzuzorEvad::WantTab() const
{
    return GetOptions().Contains(plat::goTabs) || static_cast<bool>(OnCellValidate) ||
           static_cast<bool>(OnCellValidateWide);
}

TEditorType TVezEzuzorEvad::CurrentEditor() const
{
    return FState->Edit.EditControl;
}

bool TVezEzuzorEvad::GetEditActive() const
{
    return FState->Edit.EditActive;
}

// ---- Showing and hiding ------------------------------------------------------------------------

void TVezEzuzorEvad::ShowInplaceEdit()
{
    if (IsControlCell(RealColIndex(GetCol()), GetRow()))
        return;
    if (GetRow() < GetTopRow())
        SetTopRow(GetRow());
    if (GetCol() < GetLeftCol())
        SetLeftCol(GetCol());
    ShowEditor();
}

void TVezEzuzorEvad::HideInplaceEdit()
{
    (void)Engine().HideInplaceEdit();
}

void TVezEzuzorEvad::ShowCellEdit()
{
    Perform(plat::WM_KEYDOWN, plat::VK_F2, 0);
}

void TVezEzuzorEvad::HideCellEdit()
{
    HideSpecialEditor(GetCol(), GetRow());
}

void TVezEzuzorEvad::WMEditCellDone(plat::TMessage& Message)
{
    // Posted with the cell's real column and shown row (PostEditDone).
    (void)Engine().EditCellDone(TRealCol(static_cast<int>(Message.WParam)),
                                TShownRow(static_cast<int>(Message.LParam)));
}

// ---- The in-place editor's text -----------------------------------------------------------------

// The editor stands on a displayed cell; a block's text lies at its base's real column, also when
// that column is hidden.
std::string TVezEzuzorEvad::GetEditText(int ADisplCol, int ADisplRow)
{
    FState->Edit.NoEditChange = true;
    const plat::TPoint RealBase = BaseCell(RealColIndex(ADisplCol), ADisplRow);
    std::string Text = TBaseGrid::GetEditText(RealBase.X, RealBase.Y);
    if (!FState->Edit.EditWithTags)
        Text = foundation::StripHtmlTags(Text);
    return Text;
}

void TVezEzuzorEvad::SetEditText(int ADisplCol, int ADisplRow, const std::string& Value)
{
    const plat::TPoint RealBase = BaseCell(RealColIndex(ADisplCol), ADisplRow);
    TBaseGrid::SetEditText(RealBase.X, RealBase.Y, Value);
}

void TVezEzuzorEvad::SetDisplEditText(int ARealCol, int ADisplRow, const std::string& Value)
{
    // OnSetEditText may free the grid.
    if (!FireAlive([&] { SetEditText(DisplColIndex(ARealCol), ADisplRow, Value); }))
        return;
    SetCellText(ARealCol, ADisplRow, Value);
}

std::string TVezEzuzorEvad::GetEditMask(int ADisplCol, int ADisplRow)
{
    std::string Value = FState->Edit.EditMask;
    if (OnGetEditMask && !IsDestroying())
        OnGetEditMask(this, RealColIndex(ADisplCol), ADisplRow, Value);
    return Value;
}

int TVezEzuzorEvad::GetEditLimit()
{
    return GetMaxEditLength();
}

void TVezEzuzorEvad::CommitCellCache()
{
    const plat::TPoint RealBase = BaseCell(RealColIndex(GetCol()), GetRow());
    SetCellText(RealBase.X, RealBase.Y, FSelecting->State.OriginalCellValue);
    RepaintCell(GetCol(), GetRow());
}

bool TVezEzuzorEvad::IsPasswordCell(int ARealCol, int ADisplRow)
{
    bool IsPassword = false;
    QueryPasswordCell(ARealCol, ADisplRow, IsPassword);
    return IsPassword;
}

plat::TCustomForm* TVezEzuzorEvad::FindParentForm(plat::TControl* AControl)
{
    for (plat::TControl* C = AControl; C; C = C->GetParent())
        if (auto* Form = dynamic_cast<plat::TCustomForm*>(C))
            return Form;
    return nullptr;
}

// ---- Settings ----------------------------------------------------------------------------------

bool TVezEzuzorEvad::GetEditWithTags() const
{
    return FState->Edit.EditWithTags;
}

void TVezEzuzorEvad::SetEditWithTags(bool Value)
{
    FState->Edit.EditWithTags = Value;
}

std::string TVezEzuzorEvad::GetEditMask() const
{
    return FState->Edit.EditMask;
}

void TVezEzuzorEvad::SetEditMask(const std::string& Value)
{
    FState->Edit.EditMask = Value;
}

int TVezEzuzorEvad::GetMaxComboLength() const
{
    return FState->Edit.MaxComboLength;
}

void TVezEzuzorEvad::SetMaxComboLength(int Value)
{
    FState->Edit.MaxComboLength = Value;
}

// ---- The combo editor's items ------------------------------------------------------------------

void TVezEzuzorEvad::ClearComboString()
{
    FState->GridCombo->Items().Clear();
}

void TVezEzuzorEvad::AddComboString(const std::string& S)
{
    FState->GridCombo->Items().Add(S);
}

void TVezEzuzorEvad::AddComboStringObject(const std::string& S, plat::TObject* AObject)
{
    FState->GridCombo->Items().AddObject(S, AObject);
}

bool TVezEzuzorEvad::RemoveComboString(const std::string& S)
{
    plat::TStrings& Items = FState->GridCombo->Items();
    const int Index = Items.IndexOf(S);
    if (Index < 0)
        return false;
    Items.Delete(Index);
    return true;
}

bool TVezEzuzorEvad::SetComboSelectionString(const std::string& S)
{
    const int Index = FState->GridCombo->Items().IndexOf(S);
    if (Index < 0)
        return false;
    FState->Edit.ComboIdx = Index;
    // The shown editor read the selection when it opened: it is what the grid stores next.
    if (FState->GridCombo->GetVisible())
        FState->GridCombo->SetItemIndex(Index);
    return true;
}

void TVezEzuzorEvad::SetComboSelection(int Index)
{
    FState->Edit.ComboIdx = Index;
}

int TVezEzuzorEvad::GetComboCount()
{
    return FState->GridCombo->Items().Count();
}

// ---- Scrolling and the controls in cells -------------------------------------------------------

void TVezEzuzorEvad::TopLeftChanged()
{
    if (!FireAlive([this] { TBaseGrid::TopLeftChanged(); }) || IsDestroying() || !Engine().Scrolled())
        return;
    SyncFlatVScrollBar();
    SyncFlatHScrollBar();
    UpdateFooter();
    CellControlsUpdate(false);
}

void TVezEzuzorEvad::CellControlsUpdate(bool RebuildList)
{
    if (IsDestroying())
        return;
    TCellControlPlacement(*FState->EditorEngineHost).Update(RebuildList);
}

// ---- Notifications of the child controls --------------------------------------------------------

void TVezEzuzorEvad::WMCommand(plat::TMessage& Message)
{
    const plat::TWMCommand Command(Message);
    plat::TControl* Sender = Command.Ctl();
    const unsigned Code = Command.NotifyCode();
    // The control's own handler may free the grid.
    if (Sender && Sender != this &&
        !FireAlive([&] { Message.Result = Sender->Perform(plat::CN_COMMAND, Message.WParam, Message.LParam); }))
        return;
    if (Code == plat::EN_CHANGE) {
        if (FState->Edit.ShowEditProcess)
            LiveEditText(Sender);
        return;
    }
    ComboCommand(Sender, Code);
}

// Each change of the open editor goes into the cell as it is typed, while an edit has begun.
bool TVezEzuzorEvad::LiveEditText(plat::TControl* Sender)
{
    if (!FState->Edit.EditMode || !FState->Edit.Editing)
        return false;
    std::string Text;
    if (IsTextEditorKind(FState->Edit.EditControl)) {
        plat::TInplaceEdit* Editor = InplaceEditor();
        if (!Editor || Sender != Editor)
            return false;
        Text = Editor->GetText();
    } else if (!Engine().LiveText(Text)) {
        return false;
    }
    SetCurrentEditText(Text);
    return true;
}

void TVezEzuzorEvad::ComboCommand(plat::TControl* Sender, unsigned Code)
{
    const bool Change = Code == plat::CBN_SELCHANGE || Code == plat::CBN_EDITCHANGE;
    TGridCombo* Combo = FState->GridCombo;
    const int RealCol = RealColIndex(GetCol());
    if (Sender && Sender == Combo) {
        if (Change && FState->Edit.EditMode) {
            FireComboChange(*Combo);
        } else if (Code == plat::CBN_CLOSEUP) {
            // Closing the editor tells the owner, which may free the grid.
            if (FState->MouseActions->GetDirectComboClose() && !CloseComboEditor(*Combo))
                return;
            // The message's last step: nothing of the grid runs after it here, and a hide of the
            // combo that closed the list learns of a freed grid from the combo's own end.
            ComboCloseUp(RealCol, GetRow());
        } else if (Code == plat::CBN_DROPDOWN) {
            ComboDropDown(RealCol, GetRow());
        }
        return;
    }
    if (!Change || !OnComboChange)
        return;
    if (Sender && Sender == LinkEditControl()) {
        if (auto* LinkCombo = dynamic_cast<plat::TComboBox*>(Sender)) {
            const int Index = LinkCombo->GetItemIndex();
            OnComboChange(this, RealCol, GetRow(), Index, Index >= 0 ? LinkCombo->Items().GetStrings(Index) : std::string());
        }
        return;
    }
    if (Code == plat::CBN_EDITCHANGE)
        OnComboChange(this, RealCol, GetRow(), -1, Combo ? Combo->GetText() : std::string());
}

bool TVezEzuzorEvad::FireComboChange(TGridCombo& Combo)
{
    const int Index = Combo.GetItemIndex();
    plat::TStrings& Items = Combo.Items();
    const std::string Selection = Index >= 0 ? Items.GetStrings(Index) : Combo.GetText();
    plat::TObject* Object = Index >= 0 ? Items.GetObjects(Index) : nullptr;
    TCellEditorHost& Host = *FState->CellEditorHost;
    return Host.FireComboChange(Host.ToReal(Host.CurrentCol()), Host.CurrentRow(), Index, Selection, Object);
}

// The list closed on a choice: the choice is the value, and the edit ends with the grid focused.
bool TVezEzuzorEvad::CloseComboEditor(TGridCombo& Combo)
{
    const int Index = Combo.GetItemIndex();
    if (Index >= 0)
        Combo.SetText(Combo.Items().GetStrings(Index));
    if (!FireComboChange(Combo))
        return false;
    FState->Edit.EditControl = edComboEdit;
    FState->Edit.EditMode = true;
    TMouseActions& Actions = *FState->MouseActions;
    const bool DirectEdit = Actions.GetDirectEdit();
    Actions.SetDirectEdit(false);
    bool Alive = true;
    {
        const TOnExit Restore([&] {
            if (Alive)
                Actions.SetDirectEdit(DirectEdit);
        });
        Alive = FireAlive([this] { HideInplaceEdit(); });
    }
    return Alive && FireAlive([this] { SetFocus(); });
}

}  // namespace skelda::grid
