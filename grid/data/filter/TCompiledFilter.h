#pragma once

#include "grid/data/filter/TLiteralContains.h"
#include "grid/settings/TFilterData.h"
#include "grid/support/GridLines.h"
#include "foundation/text/TFilterCondition.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

using namespace foundation;

class TFilter;
class TFilterHost;

// The grid's filter items read once, for a pass that tests every row: each condition is
// compiled here, not at each cell. Tests the items in order and joins their outcomes by their
// operations, starting from true; foSHORT ends the walk at its first failure. An item whose
// condition cannot be read, or that raises while it reads its text or tests it, fails, and
// nothing leaves Matches. Holds copies of the items, so an owner's handler that edits the filter
// during a pass changes nothing of it. Cost per row: one cell text per item (fcRow: every cell
// of the row); a stored text (fcNormal, and fcVirtual where the grid shows it as stored) is read
// in place.
class TCompiledFilter {
public:
    TCompiledFilter(TFilterHost& AHost, const TFilter& AFilter);

    // Whether the row passes the items (the owner's OnCustomFilter not included).
    bool Matches(TShownRow ARow) const;

private:
    struct TItem {
        TRealCol Column;
        TFilterCells Data = fcVirtual;
        TFilterOperation Operation = foSHORT;
        std::string Prefix;
        std::string Suffix;
        bool AcceptsAll = false;
        // fcRow: the condition with a to z upper-cased, looked for anywhere in the row.
        std::string RowNeedle;
        // Empty when the condition could not be read: the item fails every row.
        std::optional<TFilterCondition> Condition;
        // The same answer without decoding, where the condition only asks for a text inside.
        std::optional<TLiteralContains> Contains;
    };

    // The item's text of the row: the stored text itself, or one made into Owned.
    std::string_view ItemText(const TItem& Item, TShownRow ARow, std::string& Owned) const;
    bool ItemMatches(const TItem& Item, TShownRow ARow) const;

    TFilterHost& FHost;
    std::vector<TItem> FItems;
};

}  // namespace skelda::grid
