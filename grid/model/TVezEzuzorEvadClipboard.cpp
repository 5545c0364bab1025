// The grid's clipboard exchange: each operation forwards to grid/data/clipboard.

#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

int TVezEzuzorEvad::PasteTextAt(int, int, int& Rows, int& Cols, std::string_view)
{
    Rows = 0;
    Cols = 0;
    return 0;
}

void TVezEzuzorEvad::GetTextDimensions(std::string_view, std::array<int, 2>& Dims)
{
    Dims = {0, 0};
}

}  // namespace skelda::grid
