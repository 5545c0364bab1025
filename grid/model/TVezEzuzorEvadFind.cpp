// Finding cells: the type-ahead search.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/find/TTypeAheadSearch.h"
#include "grid/model/TVezEzuzorEvadHost.h"

namespace skelda::grid {

int TVezEzuzorEvad::Search(const std::string& s)
{
    return TTypeAheadSearch(*FHost).Search(s);
}

}  // namespace skelda::grid
