// The grid's answers to typed characters (TCharInputHost) that take more than a line.

#include "grid/model/hosts/TCharInputHostAdapter.h"


namespace skelda::grid {

bool TCharInputHostAdapter::FireKeyPress(char32_t& Key)
{
    if (!FGrid.OnKeyPress)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnKeyPress(&FGrid, Key); });
}

bool TCharInputHostAdapter::HasFormControls(int ACol, int ARow)
{
    const std::string Text = FGrid.GetCellText(FGrid.RealColIndex(ACol), ARow);
    return GetTextKind(Text, FGrid.GetEnableHTML()) == tkHtml && foundation::HasControlTag(Text);
}

bool TCharInputHostAdapter::AdvanceToNextCell(int ACol, int ARow, bool DoEdit, bool Again, bool Forward, bool AutoEdit,
                                              bool Force)
{
    return FGrid.FireAlive([&] { FGrid.AdvanceToNextCell(ACol, ARow, DoEdit, Again, Forward, AutoEdit, Force); });
}

}  // namespace skelda::grid
