// The grid's answers to typed characters (TCharInputHost) that take more than a line.

#include "grid/model/hosts/TCharInputHostAdapter.h"


namespace skelda::grid {

bool TCharInputHostAdapter::FireKeyPress(char32_t& Key)
{
    if (!FGrid.OnKeyPress)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnKeyPress(&FGrid, Key); });
}

}  // namespace skelda::grid
