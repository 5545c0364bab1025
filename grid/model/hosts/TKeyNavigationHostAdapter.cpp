// The grid's answers to the keys (TKeyNavigationHost) that take more than a line.

#include "grid/model/hosts/TKeyNavigationHostAdapter.h"

#include "grid/controls/TSearchPanel.h"
#include "grid/support/TCellSelection.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TEdit.h"

#include <string>
#include <vector>

namespace skelda::grid {

bool TKeyNavigationHostAdapter::FormKeyPreview() const
{
    const auto* Form = dynamic_cast<const plat::TForm*>(plat::GetParentForm(&FGrid));
    return Form && Form->GetKeyPreview();
}

int TKeyNavigationHostAdapter::SearchPanelHeightPx() const
{
    const TSearchPanel* Panel = FGrid.SearchPanel();
    return Panel ? Panel->GetHeight() : 0;
}

bool TKeyNavigationHostAdapter::HasControlTag(int ACol, int ARow)
{
    return foundation::HasControlTag(FGrid.GetCellText(FGrid.RealColIndex(ACol), ARow));
}

void TKeyNavigationHostAdapter::FocusSearchEdit()
{
    TSearchPanel* Panel = FGrid.SearchPanel();
    plat::TEdit* Edit = Panel ? Panel->EditControl() : nullptr;
    if (Edit && Edit->CanFocus())
        Edit->SetFocus();
}

bool TKeyNavigationHostAdapter::LibraryKeyDown(unsigned Key)
{
    plat::TMessage Own{plat::WM_KEYDOWN, Key, 0, 0};
    plat::TMessage& Message = FState.KeyMessage ? *FState.KeyMessage : Own;
    Message.WParam = Key;
    return FGrid.FireAlive([&] { FGrid.TBaseGrid::Dispatch(Message); });
}

bool TKeyNavigationHostAdapter::FireKeyDown(unsigned Key, plat::TShiftState Shift)
{
    if (!FGrid.OnKeyDown)
        return true;
    // The handler gets a copy: what it does to the key changes nothing here.
    unsigned Copy = Key;
    return FGrid.FireAlive([&] { FGrid.OnKeyDown(&FGrid, Copy, Shift); });
}

bool TKeyNavigationHostAdapter::NextRadio(int ACol, int ARow)
{
    const int RealC = FGrid.RealColIndex(ACol);
    FGrid.SelectNextRadio(RealC, ARow, true);
    int Index = -1;
    FGrid.GetRadioIdx(RealC, ARow, Index);
    return !FGrid.OnRadioClick || FGrid.FireAlive([&] { FGrid.OnRadioClick(&FGrid, ACol, ARow, Index); });
}

bool TKeyNavigationHostAdapter::Clipboard(TClipboardAction Action)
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

void TKeyNavigationHostAdapter::SetCellListed(int ACol, int ARow, bool Listed)
{
    if (Listed)
        FGrid.SelectedCells().Add(ACol, ARow);
    else
        FGrid.SelectedCells().Remove(ACol, ARow);
}

void TKeyNavigationHostAdapter::RepaintListedCells()
{
    TCellSelection& Cells = FGrid.SelectedCells();
    for (int I = 0; I < Cells.Count(); ++I) {
        const plat::TGridCoord Cell = Cells.Item(I);
        FGrid.RepaintCell(Cell.X, Cell.Y);
    }
}

bool TKeyNavigationHostAdapter::CanDeleteRow(int ARealRow, bool& CanDelete)
{
    return !FGrid.OnCanDeleteRow || FGrid.FireAlive([&] { FGrid.OnCanDeleteRow(&FGrid, ARealRow, CanDelete); });
}

bool TKeyNavigationHostAdapter::AutoInsertRow(int ARealRow)
{
    return !FGrid.OnAutoInsertRow || FGrid.FireAlive([&] { FGrid.OnAutoInsertRow(&FGrid, ARealRow); });
}

std::vector<std::string> TKeyNavigationHostAdapter::RowTexts(int ARow)
{
    std::vector<std::string> Texts;
    for (int C = 0; C < FGrid.TotalColCount(); ++C)
        Texts.push_back(FGrid.GetRawCell(C, ARow));
    return Texts;
}

void TKeyNavigationHostAdapter::SetRowTexts(int ARow, const std::vector<std::string>& Texts)
{
    for (int C = 0; C < static_cast<int>(Texts.size()); ++C)
        FGrid.SetRawCell(C, ARow, Texts[C]);
}

void TKeyNavigationHostAdapter::ClearRow(int ARow)
{
    for (int C = 0; C < FGrid.TotalColCount(); ++C) {
        FGrid.SetRawCell(C, ARow, "");
        FGrid.SetRawObject(C, ARow, nullptr);
    }
}

bool TKeyNavigationHostAdapter::HasFormControls(int ACol, int ARow)
{
    const std::string Text = FGrid.GetCellText(FGrid.RealColIndex(ACol), ARow);
    return GetTextKind(Text, FGrid.GetEnableHTML()) == tkHtml && foundation::HasControlTag(Text);
}

bool TKeyNavigationHostAdapter::SelectCell(int ACol, int ARow, bool& CanSelect)
{
    return FGrid.FireAlive([&] { CanSelect = FGrid.SelectCell(ACol, ARow); });
}

bool TKeyNavigationHostAdapter::ToggleCheckBox(int ACol, int ARow)
{
    return FGrid.ToggleCellCheckBox(FGrid.RealColIndex(ACol), ARow, true);
}

bool TKeyNavigationHostAdapter::CheckBoxState(int ADisplCol, int ADisplRow)
{
    return FGrid.CheckBoxState(TShownCol(ADisplCol), TShownRow(ADisplRow));
}

void TKeyNavigationHostAdapter::SelectRadioButton(int ACol, int ARow)
{
    FGrid.SelectRadioButton(FGrid.RealColIndex(ACol), ARow, true);
}

bool TKeyNavigationHostAdapter::ButtonClick(int ACol, int ARow)
{
    return FGrid.FireAlive([&] { FGrid.ButtonClick(FGrid.RealColIndex(ACol), ARow); });
}

bool TKeyNavigationHostAdapter::AutoAddRow(int ARow)
{
    return !FGrid.OnAutoAddRow || FGrid.FireAlive([&] { FGrid.OnAutoAddRow(&FGrid, ARow); });
}

}  // namespace skelda::grid
