// Validation of an edited value and the cell checker's runs over cells.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TVezEzuzorEvadState.h"

namespace skelda::grid {

bool TVezEzuzorEvad::ValidateCell(const std::string& /*NewValue*/)
{
    return true;
}

bool TVezEzuzorEvad::ValidateCellWide(const std::u16string& /*NewValue*/)
{
    return true;
}

}  // namespace skelda::grid
