#pragma once

namespace skelda::grid {

// What the grid's clipboard exchange asks of its grid.
class TClipboardHost {
public:
protected:
    ~TClipboardHost() = default;
};

}  // namespace skelda::grid
