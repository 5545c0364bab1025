#include "grid/editing/validation/TVezEzuzorEvadCheck.h"

namespace skelda::grid {

std::string TVezEzuzorEvadCheck::MarkError(int /*ACol*/, int /*ARow*/, const std::string& s)
{
    return s;
}

std::string TVezEzuzorEvadCheck::Correct(int /*ACol*/, int /*ARow*/, const std::string& s)
{
    return s;
}

}  // namespace skelda::grid
