#pragma once

// Items that go from under a list kind's selection: each case starts from ItemsBefore items with
// the third (index 2) selected and says the index the kind holds afterwards: the selection moves
// down with its item and is dropped with it.

#include "platform/core/TCollection.h"

#include <functional>
#include <vector>

namespace skelda::dropdowns::testing {

struct TItemRemovalCase {
    const char* What;
    int ItemsBefore;
    std::function<void(plat::TCollection&)> Remove;
    int ItemIndexAfter;
};

inline const std::vector<TItemRemovalCase>& ItemRemovalCases()
{
    static const std::vector<TItemRemovalCase> cases = {
        {"Delete of the selected item", 3, [](plat::TCollection& Items) { Items.Delete(2); }, -1},
        {"Delete before it, leaving fewer items than its index", 3,
         [](plat::TCollection& Items) { Items.Delete(0); }, 1},
        {"Delete after it", 4, [](plat::TCollection& Items) { Items.Delete(3); }, 2},
        {"Clear", 3, [](plat::TCollection& Items) { Items.Clear(); }, -1},
    };
    return cases;
}

}  // namespace skelda::dropdowns::testing
