#pragma once

namespace skelda::grid {

// What the grid's exchange with office programs asks of its grid.
class TOfficeHost {
public:
protected:
    ~TOfficeHost() = default;
};

}  // namespace skelda::grid
