#pragma once

namespace skelda::grid {

// What the grid's binary cell stream asks of its grid.
class TCellStreamHost {
public:
protected:
    ~TCellStreamHost() = default;
};

}  // namespace skelda::grid
