#pragma once

namespace skelda::grid {

// What the grid's HTML and XML exchange asks of its grid.
class TMarkupHost {
public:
protected:
    ~TMarkupHost() = default;
};

}  // namespace skelda::grid
