/*
 * Binds the grid drop-down to a grid's cell. Registering hands grids a creator for this editor.
 * ShowCellValue sets the text and the row that matches it. A closing by Enter that is still held
 * passes that Enter on to the edit.
 */
#include "grid/griddropdown/TGridVezGridDropDown.h"

#include "grid/griddropdown/TVezColGrid.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"

namespace skelda::grid {

using namespace dropdowns;

TGridVezGridDropDown::TGridVezGridDropDown(plat::TComponent* AOwner)
    : TDropDownCellEditor<TCustomVezGridDropDown>(AOwner)
{
}

void TGridVezGridDropDown::RegisterGridEditor()
{
    SetVezGridDropDownCreator([](plat::TComponent* AOwner) -> TVezGridDropDownEditor* {
        return CreateDropDown<TGridVezGridDropDown>(AOwner);
    });
}

void TGridVezGridDropDown::UnregisterGridEditor()
{
    SetVezGridDropDownCreator({});
}

void TGridVezGridDropDown::ShowCellValue(const std::string& Value)
{
    // Setting the item index can run handlers that free this editor, so the text is written only
    // if it is still alive.
    const plat::TControlRef<> Alive(this);
    SetItemIndex(IndexOfLookup(Value));
    if (Alive)
        SetText(Value);
}

int TGridVezGridDropDown::IndexOfLookup(const std::string& Value) const
{
    if (Value.empty())
        return -1;
    if (GetUseItems()) {
        for (int Index = 0; Index < GetItems().Count(); ++Index)
            if (GetItems().GetItem(Index).Line(GetLookupColumn()) == Value)
                return Index;
        return -1;
    }
    const TVezColGrid* Popup = GetGrid();
    if (!Popup)
        return -1;
    // Data rows follow the fixed rows: with one fixed row, row 3 answers index 2.
    for (int Row = Popup->GetFixedRows(); Row < Popup->GetRowCount(); ++Row)
        if (Popup->GetCells(GetLookupColumn(), Row) == Value)
            return Row - Popup->GetFixedRows();
    return -1;
}

void TGridVezGridDropDown::SetFixedRowAlways(bool Value)
{
    if (TVezColGrid* Popup = GetGrid())
        Popup->SetFixedRowAlways(Value);
}

void TGridVezGridDropDown::DoHideDropDown(bool Cancelled)
{
    const plat::TControlRef<> Alive(this);
    TCustomVezGridDropDown::DoHideDropDown(Cancelled);
    // A chosen, uncancelled closing while Enter is still down is sent as a key-down to the hosted
    // edit, so that one Enter also ends the cell's edit.
    if (Alive && !Cancelled && GetHost() && GetVisible() && plat::GetKeyState(plat::VK_RETURN) < 0)
        Perform(plat::WM_KEYDOWN, plat::VK_RETURN, 0);
}

}  // namespace skelda::grid
