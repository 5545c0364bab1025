// Finding cells: the type-ahead search.

#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

int TVezEzuzorEvad::Search(const std::string& /*s*/)
{
    return -1;
}

}  // namespace skelda::grid
