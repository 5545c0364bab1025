// The grid's answers to the keys (TKeyNavigationHost) that take more than a line.

#include "grid/model/hosts/TKeyNavigationHostAdapter.h"

#include "foundation/HtmlControlTags.h"
#include "grid/controls/TSearchPanel.h"
#include "grid/support/TCellSelection.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TEdit.h"

#include <string>
#include <vector>

namespace skelda::grid {

// A parent form that is missing or not a TForm counts as no key preview. A dynamic_cast of a null
// pointer yields null, so both cases end in false.
bool TKeyNavigationHostAdapter::FormKeyPreview() const
{
    const auto* Form = dynamic_cast<const plat::TForm*>(plat::GetParentForm(&FGrid));
    return Form && Form->GetKeyPreview();
}

// With no search panel, the height is 0.
int TKeyNavigationHostAdapter::SearchPanelHeightPx() const
{
    const TSearchPanel* Panel = FGrid.SearchPanel();
    return Panel ? Panel->GetHeight() : 0;
}

// Looks for a control tag in the text of the real column behind the shown one.
bool TKeyNavigationHostAdapter::HasControlTag(TShownCol ACol, TShownRow ARow)
{
    return foundation::HasControlTag(FGrid.GetCellText(ToReal(ACol).Index(), ARow.Index()));
}

// Returns true without focusing when there is no panel, no edit, or the edit cannot take focus.
// Only a focusable edit goes through FireAlive.
bool TKeyNavigationHostAdapter::FocusSearchEdit()
{
    TSearchPanel* Panel = FGrid.SearchPanel();
    plat::TEdit* Edit = Panel ? Panel->EditControl() : nullptr;
    return !Edit || !Edit->CanFocus() || FGrid.FireAlive([&] { Edit->SetFocus(); });
}

bool TKeyNavigationHostAdapter::LibraryKeyDown(unsigned Key)
{
    plat::TMessage Own{plat::WM_KEYDOWN, Key, 0, 0};
    // Reuses the message being handled when FState.KeyMessage points at one, else builds a local
    // WM_KEYDOWN. Either way WParam is overwritten with Key, so the stored message changes too.
    plat::TMessage& Message = FState.KeyMessage ? *FState.KeyMessage : Own;
    Message.WParam = Key;
    // The qualified TBaseGrid::Dispatch is a non-virtual call, so any Dispatch override in the
    // grid's own class is bypassed.
    return FGrid.FireAlive([&] { FGrid.TBaseGrid::Dispatch(Message); });
}

bool TKeyNavigationHostAdapter::FireKeyDown(unsigned Key, plat::TShiftState Shift)
{
    // With no OnKeyDown handler, true is returned without firing.
    if (!FGrid.OnKeyDown)
        return true;
    // The handler gets a copy: what it does to the key changes nothing here.
    unsigned Copy = Key;
    return FGrid.FireAlive([&] { FGrid.OnKeyDown(&FGrid, Copy, Shift); });
}

bool TKeyNavigationHostAdapter::NextRadio(TShownCol ACol, TShownRow ARow)
{
    // Selecting the next radio and looking up its index use the real column, but the OnRadioClick
    // handler is given the shown column index.
    const int RealC = ToReal(ACol).Index();
    FGrid.SelectNextRadio(RealC, ARow.Index(), true);
    int Index = -1;
    FGrid.GetRadioIdx(RealC, ARow.Index(), Index);
    return !FGrid.OnRadioClick ||
           FGrid.FireAlive([&] { FGrid.OnRadioClick(&FGrid, ACol.Index(), ARow.Index(), Index); });
}

bool TKeyNavigationHostAdapter::Clipboard(TClipboardAction Action)
{
    // Any action other than caCut or caCopy picks the paste handler and, below, the paste
    // operation.
    const TClipboardEvent& Event = Action == caCut    ? FGrid.OnClipboardCut
                                   : Action == caCopy ? FGrid.OnClipboardCopy
                                                      : FGrid.OnClipboardPaste;
    bool Allow = true;
    // Three outcomes: a false from FireAlive stops at once and is returned; a handler that clears
    // Allow gets true back with no clipboard work; otherwise the operation runs inside FireAlive.
    // With no handler, Allow stays true and the operation runs.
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

void TKeyNavigationHostAdapter::SetCellListed(TShownCol ACol, TShownRow ARow, bool Listed)
{
    // SelectedCells holds shown column and row pairs. Listing a cell adds it, and unlisting
    // removes it.
    if (Listed)
        FGrid.SelectedCells().Add(ACol, ARow);
    else
        FGrid.SelectedCells().Remove(ACol, ARow);
}

void TKeyNavigationHostAdapter::RepaintListedCells()
{
    TCellSelection& Cells = FGrid.SelectedCells();
    // Repaints each listed cell by its shown indexes and leaves the list itself unchanged.
    for (int I = 0; I < Cells.Count(); ++I) {
        const TShownCell Cell = Cells.Item(I);
        FGrid.RepaintCell(Cell.Col.Index(), Cell.Row.Index());
    }
}

bool TKeyNavigationHostAdapter::CanDeleteRow(TRealRow ARow, bool& CanDelete)
{
    // Without an OnCanDeleteRow handler, CanDelete keeps the caller's value and true is returned.
    // The auto-insert and auto-add hooks also return true when no handler is set.
    return !FGrid.OnCanDeleteRow || FGrid.FireAlive([&] { FGrid.OnCanDeleteRow(&FGrid, ARow.Index(), CanDelete); });
}

bool TKeyNavigationHostAdapter::AutoInsertRow(TRealRow ARow)
{
    return !FGrid.OnAutoInsertRow || FGrid.FireAlive([&] { FGrid.OnAutoInsertRow(&FGrid, ARow.Index()); });
}

// The store keeps every real column, hidden ones too.
std::vector<std::string> TKeyNavigationHostAdapter::RowTexts(TShownRow ARow)
{
    std::vector<std::string> Texts;
    // Reads the raw text of columns 0 to TotalColCount-1, so the vector has one entry per real
    // column, in real order.
    for (int C = 0; C < FGrid.TotalColCount(); ++C)
        Texts.push_back(FGrid.GetRawCell(C, ARow.Index()));
    return Texts;
}

void TKeyNavigationHostAdapter::SetRowTexts(TShownRow ARow, const std::vector<std::string>& Texts)
{
    // Writes only as many columns as Texts holds, starting at column 0, so a vector from RowTexts
    // puts that row's texts back in place.
    for (int C = 0; C < static_cast<int>(Texts.size()); ++C)
        FGrid.SetRawCell(C, ARow.Index(), Texts[C]);
}

void TKeyNavigationHostAdapter::ClearRow(TShownRow ARow)
{
    // Each real column loses both its raw text and its object pointer.
    for (int C = 0; C < FGrid.TotalColCount(); ++C) {
        FGrid.SetRawCell(C, ARow.Index(), "");
        FGrid.SetRawObject(C, ARow.Index(), nullptr);
    }
}

bool TKeyNavigationHostAdapter::SelectCell(TShownCol ACol, TShownRow ARow, bool& CanSelect)
{
    // CanSelect is written only inside the lambda, from SelectCell's answer. The returned bool is
    // FireAlive's.
    return FGrid.FireAlive([&] { CanSelect = FGrid.SelectCell(ACol.Index(), ARow.Index()); });
}

bool TKeyNavigationHostAdapter::ToggleCheckBox(TShownCol ACol, TShownRow ARow, bool& Toggled)
{
    // Toggled is likewise written inside the lambda. The checkbox is found at the real column
    // behind the shown one.
    return FGrid.FireAlive([&] { Toggled = FGrid.ToggleCellCheckBox(ToReal(ACol).Index(), ARow.Index(), true); });
}

void TKeyNavigationHostAdapter::SelectRadioButton(TShownCol ACol, TShownRow ARow)
{
    // Uses the real column behind the shown one.
    FGrid.SelectRadioButton(ToReal(ACol).Index(), ARow.Index(), true);
}

bool TKeyNavigationHostAdapter::ButtonClick(TShownCol ACol, TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.ButtonClick(ToReal(ACol).Index(), ARow.Index()); });
}

bool TKeyNavigationHostAdapter::AutoAddRow(TShownRow ARow)
{
    return !FGrid.OnAutoAddRow || FGrid.FireAlive([&] { FGrid.OnAutoAddRow(&FGrid, ARow.Index()); });
}

}  // namespace skelda::grid
