// The grid's answers to the release, the right button and the double click (TMouseReleaseHost) that
// take more than a line.

#include "grid/model/hosts/TMouseReleaseHostAdapter.h"


#include <string>
#include <vector>

namespace skelda::grid {

bool TMouseReleaseHostAdapter::FixedEdit(int ACol, int ARow, TGridFixedCellEditor& AEditor,
                                         std::vector<std::string>& Values)
{
    plat::TStringList Items;
    for (const std::string& V : Values)
        Items.Add(V);
    const bool Alive = FGrid.FireAlive([&] { FGrid.FixedEdit(ACol, ARow, AEditor, Items); });
    if (Alive) {
        Values.clear();
        for (int I = 0; I < Items.Count(); ++I)
            Values.push_back(Items.GetStrings(I));
    }
    return Alive;
}

bool TMouseReleaseHostAdapter::IsInCheckBox(int ACol, int ARow, int X, int Y)
{
    return FGrid.IsInCheckBox(FGrid.RealColIndex(ACol), ARow, X, Y);
}

bool TMouseReleaseHostAdapter::ButtonClick(int ACol, int ARow)
{
    return FGrid.FireAlive([&] { FGrid.ButtonClick(FGrid.RealColIndex(ACol), ARow); });
}

bool TMouseReleaseHostAdapter::SelectCell(int ACol, int ARow, bool& CanSelect)
{
    return FGrid.FireAlive([&] { CanSelect = FGrid.SelectCell(ACol, ARow); });
}

}  // namespace skelda::grid
