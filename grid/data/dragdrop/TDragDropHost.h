#pragma once

namespace skelda::grid {

// What the grid's drop target and drop source ask of their grid.
class TDragDropHost {
public:
protected:
    ~TDragDropHost() = default;
};

}  // namespace skelda::grid
