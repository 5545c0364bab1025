// Cell selection, focus and cursor; selection queries; the owner form's size.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TVezEzuzorEvadState.h"
#include "platform/controls/forms/TForm.h"

namespace skelda::grid {

bool TVezEzuzorEvad::IsSelected(int ACol, int ARow)
{
    if (ACol < GetFixedCols() || ARow < GetFixedRows())
        return false;
    return GetSelection().Contains(ACol, ARow);
}

std::string TVezEzuzorEvad::SelectedText()
{
    return {};
}

plat::TCustomForm* TVezEzuzorEvad::SelectionToForm(const plat::TGridRect&)
{
    return nullptr;
}

bool TVezEzuzorEvad::IsEditable(int ACol, int ARow)
{
    return GetOptions().Contains(plat::goEditing) && !IsFixed(ACol, ARow);
}

void TVezEzuzorEvad::ShowInplaceEdit()
{
    ShowEditor();
}

void TVezEzuzorEvad::HideInplaceEdit()
{
    if (GetEditorMode())
        HideEditor();
}

void TVezEzuzorEvad::RowColChanging(int, int, bool&) {}

void TVezEzuzorEvad::StartBlockFocus() {}

void TVezEzuzorEvad::EndBlockFocus() {}

}  // namespace skelda::grid
