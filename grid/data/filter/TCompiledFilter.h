#pragma once

#include "grid/data/filter/TLiteralContains.h"
#include "grid/settings/TFilterData.h"
#include "grid/support/GridLines.h"
#include "foundation/text/TFilterCondition.h"

#include <memory>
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
//
// A quiet pass (TFilterHost::QuietPass) may settle which items read their texts in place once,
// as nothing can change the grid between its rows, read those texts a band of rows at a time,
// and test the rows through MatchesInPlace, which asks the host nothing per row.
class TCompiledFilter {
public:
    // Rows read at once: few enough that their cells stay in the cache until they are tested.
    static constexpr int BandRows = 256;

    TCompiledFilter(TFilterHost& AHost, const TFilter& AFilter);

    // Whether the row passes the items (the owner's OnCustomFilter not included).
    bool Matches(TShownRow ARow) const;

    // Reads from the host which items take their texts in place as it stands now; whether all
    // do. Valid until code of the owner runs.
    [[nodiscard]] bool Settle();
    // Reads the settled items' texts of ACount rows (at most BandRows) from AFirst on.
    void ReadBand(TShownRow AFirst, int ACount);
    // Matches of a row of the band read last, with each text its items need read in place;
    // nothing where one of them has a record (the grid makes its text): Matches answers then.
    std::optional<bool> MatchesInPlace(TShownRow ARow) const;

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
        // Settled: the text is the stored one, read in place; the column is outside the grid.
        bool InPlace = false;
        bool Outside = false;
        // The band's texts, and whether each cell has a record.
        std::vector<const std::string*> Band;
        std::unique_ptr<bool[]> BandRecords;
    };

    // The item's text of the row: the stored text itself, or one made into Owned.
    std::string_view ItemText(const TItem& Item, TShownRow ARow, std::string& Owned) const;
    // A settled item's text of the band's row in place; nullptr where the grid makes it.
    const std::string* TextInPlace(const TItem& Item, std::size_t AInBand) const;
    bool ItemMatches(const TItem& Item, TShownRow ARow) const;
    bool TextMatches(const TItem& Item, std::string_view ItemText) const;
    // The items' outcomes joined by their operations, ItemMatch answering each.
    template <typename F>
    bool Joined(F&& ItemMatch) const;

    TFilterHost& FHost;
    std::vector<TItem> FItems;
    TShownRow FBandFirst{0};
};

}  // namespace skelda::grid
