// The grid's keys: the key table, the wrapping rules and the key release, rows inserted,
// deleted and appended from the keyboard.

#include "grid/editing/keyboard/TKeyNavigation.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadInteractionHost.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/controls/TSearchPanel.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/support/OnExit.h"
#include "foundation/text/TextKinds.h"
#include "foundation/HtmlControlTags.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TEdit.h"

#include <algorithm>

namespace skelda::grid {

int TVezEzuzorEvad::NumLeadingFixedCols()
{
    // Without fixed columns, column 0 of an outline holds the node glyphs.
    if (GetFixedCols() == 0 && HasNodes())
        return 1;
    return GetFixedCols();
}

int TVezEzuzorEvad::NumVisibleFixedRightCols() const
{
    const int All = GetAllColCount();
    int Visible = GetFixedRightCols();
    for (int RealC = std::max(0, All - GetFixedRightCols()); RealC < All; ++RealC)
        if (IsHiddenColumn(RealC))
            --Visible;
    return Visible;
}

bool TVezEzuzorEvad::IsLastNormalRow() const
{
    return GetRow() == GetRowCount() - GetFixedFooters() - 1
           || (FState->FloatingFooter->GetVisible() && GetRow() == GetRowCount() - 2);
}

void TVezEzuzorEvad::GotoFirstRow()
{
    SetRow(GetFixedRows());
}

// ---- The key messages and overrides -----------------------------------------------------------

void TVezEzuzorEvad::WMKeyDown(plat::TMessage& Message)
{
    plat::TShiftState Shift;
    if (plat::GetKeyState(plat::VK_CONTROL) < 0)
        Shift.Include(plat::ssCtrl);
    if (plat::GetKeyState(plat::VK_SHIFT) < 0)
        Shift.Include(plat::ssShift);
    if (plat::GetKeyState(plat::VK_MENU) < 0)
        Shift.Include(plat::ssAlt);
    const plat::TControlRef<> Alive(this);
    TInteractionHost& Host = *FInteraction;
    plat::TMessage* const Outer = Host.KeyMessage;
    Host.KeyMessage = &Message;
    // The message is gone once the handler returns, also when an owner's handler raises.
    TOnExit Forget([&] {
        if (Alive)
            Host.KeyMessage = Outer;
    });
    const int Result = TKeyNavigation(Host, *FKeyboard).WMKeyDown(plat::TWMKey(Message).CharCode(), Shift);
    if (Result != 0)
        Message.Result = Result;
}

void TVezEzuzorEvad::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    TKeyNavigation(*FInteraction, *FKeyboard).KeyDown(Key, Shift);
}

void TVezEzuzorEvad::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    TKeyNavigation(*FInteraction, *FKeyboard).KeyUp(Key, Shift);
}

// ---- How the grid answers the keys ----------------------------------------------------------------

bool TVezEzuzorEvad::TInteractionHost::SearchFooterVisible() const
{
    return FGrid.FState->SearchPanel && FGrid.FState->SearchFooter->GetVisible();
}

bool TVezEzuzorEvad::TInteractionHost::FloatingFooterVisible() const
{
    return FGrid.FState->FloatingFooter->GetVisible();
}

bool TVezEzuzorEvad::TInteractionHost::FormKeyPreview() const
{
    const auto* Form = dynamic_cast<const plat::TForm*>(plat::GetParentForm(&FGrid));
    return Form && Form->GetKeyPreview();
}

int TVezEzuzorEvad::TInteractionHost::SearchPanelHeightPx() const
{
    const TSearchPanel* Panel = FGrid.SearchPanel();
    return Panel ? Panel->GetHeight() : 0;
}

bool TVezEzuzorEvad::TInteractionHost::HasFormControls(int ACol, int ARow)
{
    const std::string Text = FGrid.GetCellText(FGrid.RealColIndex(ACol), ARow);
    return GetTextKind(Text, FGrid.GetEnableHTML()) == tkHtml && foundation::HasControlTag(Text);
}

bool TVezEzuzorEvad::TInteractionHost::HasControlTag(int ACol, int ARow)
{
    return foundation::HasControlTag(FGrid.GetCellText(FGrid.RealColIndex(ACol), ARow));
}

void TVezEzuzorEvad::TInteractionHost::FocusSearchEdit()
{
    TSearchPanel* Panel = FGrid.SearchPanel();
    plat::TEdit* Edit = Panel ? Panel->EditControl() : nullptr;
    if (Edit && Edit->CanFocus())
        Edit->SetFocus();
}

bool TVezEzuzorEvad::TInteractionHost::LibraryKeyDown(unsigned Key)
{
    plat::TMessage Own{plat::WM_KEYDOWN, Key, 0, 0};
    plat::TMessage& Message = KeyMessage ? *KeyMessage : Own;
    Message.WParam = Key;
    return FGrid.FireAlive([&] { FGrid.TBaseGrid::Dispatch(Message); });
}

bool TVezEzuzorEvad::TInteractionHost::FireKeyDown(unsigned Key, plat::TShiftState Shift)
{
    if (!FGrid.OnKeyDown)
        return true;
    // The handler gets a copy: what it does to the key changes nothing here.
    unsigned Copy = Key;
    return FGrid.FireAlive([&] { FGrid.OnKeyDown(&FGrid, Copy, Shift); });
}

bool TVezEzuzorEvad::TInteractionHost::NextRadio(int ACol, int ARow)
{
    const int RealC = FGrid.RealColIndex(ACol);
    FGrid.SelectNextRadio(RealC, ARow, true);
    int Index = -1;
    FGrid.GetRadioIdx(RealC, ARow, Index);
    return !FGrid.OnRadioClick || FGrid.FireAlive([&] { FGrid.OnRadioClick(&FGrid, ACol, ARow, Index); });
}

bool TVezEzuzorEvad::TInteractionHost::Clipboard(TClipboardAction Action)
{
    const TClipboardEvent& Event = Action == caCut    ? FGrid.OnClipboardCut
                                   : Action == caCopy ? FGrid.OnClipboardCopy
                                                      : FGrid.OnClipboardPaste;
    bool Allow = true;
    if (Event && !FGrid.FireAlive([&] { Event(&FGrid, Allow); }))
        return false;
    if (!Allow)
        return true;
    return FGrid.FireAlive([&] {
        if (Action == caCut)
            FGrid.CutSelectionToClipboard();
        else if (Action == caCopy)
            FGrid.CopySelectionToClipboard();
        else
            FGrid.PasteSelectionFromClipboard();
    });
}

void TVezEzuzorEvad::TInteractionHost::SetCellListed(int ACol, int ARow, bool Listed)
{
    if (Listed)
        FGrid.SelectedCells().Add(ACol, ARow);
    else
        FGrid.SelectedCells().Remove(ACol, ARow);
}

void TVezEzuzorEvad::TInteractionHost::RepaintListedCells()
{
    TCellSelection& Cells = FGrid.SelectedCells();
    for (int I = 0; I < Cells.Count(); ++I) {
        const plat::TGridCoord Cell = Cells.Item(I);
        FGrid.RepaintCell(Cell.X, Cell.Y);
    }
}

bool TVezEzuzorEvad::TInteractionHost::CanDeleteRow(int ARealRow, bool& CanDelete)
{
    return !FGrid.OnCanDeleteRow || FGrid.FireAlive([&] { FGrid.OnCanDeleteRow(&FGrid, ARealRow, CanDelete); });
}

bool TVezEzuzorEvad::TInteractionHost::AutoAddRow(int ARow)
{
    return !FGrid.OnAutoAddRow || FGrid.FireAlive([&] { FGrid.OnAutoAddRow(&FGrid, ARow); });
}

bool TVezEzuzorEvad::TInteractionHost::AutoInsertRow(int ARealRow)
{
    return !FGrid.OnAutoInsertRow || FGrid.FireAlive([&] { FGrid.OnAutoInsertRow(&FGrid, ARealRow); });
}

std::vector<std::string> TVezEzuzorEvad::TInteractionHost::RowTexts(int ARow)
{
    std::vector<std::string> Texts;
    for (int C = 0; C < FGrid.TotalColCount(); ++C)
        Texts.push_back(FGrid.GetRawCell(C, ARow));
    return Texts;
}

void TVezEzuzorEvad::TInteractionHost::SetRowTexts(int ARow, const std::vector<std::string>& Texts)
{
    for (int C = 0; C < static_cast<int>(Texts.size()); ++C)
        FGrid.SetRawCell(C, ARow, Texts[C]);
}

void TVezEzuzorEvad::TInteractionHost::ClearRow(int ARow)
{
    for (int C = 0; C < FGrid.TotalColCount(); ++C) {
        FGrid.SetRawCell(C, ARow, "");
        FGrid.SetRawObject(C, ARow, nullptr);
    }
}

}  // namespace skelda::grid
