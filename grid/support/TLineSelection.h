#pragma once

#include "grid/support/GridLines.h"

#include <cstdint>
#include <vector>

namespace skelda::grid {

// The disjunct selection of lines of one index space (GridLines.h): a flag per line for
// membership, and the lines in the order they were selected, each once. Lines never written
// read as not selected; lines before the first (negative indexes) are never selected.
template <class TLine>
class TLineSelection {
public:
    bool IsSelected(TLine ALine) const;
    // Both answer whether the flag changed.
    bool Select(TLine ALine);
    bool Deselect(TLine ALine);
    // Selected lines before AEnd.
    int CountBefore(TLine AEnd) const;
    int Count() const { return static_cast<int>(FOrder.size()); }
    const std::vector<TLine>& Order() const { return FOrder; }
    void Clear();

private:
    std::vector<std::uint8_t> FFlags;
    std::vector<TLine> FOrder;
};

extern template class TLineSelection<TShownRow>;
extern template class TLineSelection<TRealRow>;
extern template class TLineSelection<TShownCol>;

}  // namespace skelda::grid
