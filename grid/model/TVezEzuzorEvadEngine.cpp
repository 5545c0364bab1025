// The editor engine: which editor a cell gets, showing it, and writing its value back.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TVezEzuzorEvadState.h"

namespace skelda::grid {

void TVezEzuzorEvad::ShowSpecialEditor(int /*ACol*/, int /*ARow*/) {}

void TVezEzuzorEvad::HideSpecialEditor(int /*ACol*/, int /*ARow*/) {}

void TVezEzuzorEvad::DoneInplaceEdit(unsigned& /*Key*/, plat::TShiftState /*Shift*/) {}

void TVezEzuzorEvad::EditingDone(int /*ACol*/, int /*ARow*/) {}

bool TVezEzuzorEvad::WantTab() const
{
    return GetOptions().Contains(plat::goTabs) || static_cast<bool>(OnCellValidate);
}

void TVezEzuzorEvad::SetDisplEditText(int ACol, int ARow, const std::string& Value)
{
    SetCellText(ACol, ARow, Value);
}

TEditorType TVezEzuzorEvad::CurrentEditor() const
{
    return FState->Edit.EditControl;
}

}  // namespace skelda::grid
