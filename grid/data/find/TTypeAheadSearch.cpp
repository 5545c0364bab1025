#include "grid/data/find/TTypeAheadSearch.h"

#include "grid/settings/TSortSettings.h"
#include "grid/support/TSortIndexList.h"
#include "platform/core/UnicodeUpperCase.h"
#include "platform/core/Utf8.h"

#include <string>

namespace skelda::grid {

namespace {

// Whether Text, cut to as many code points as Upper holds and upper-cased, equals Upper. A code
// point takes at most four bytes, so the cut needs no more of the text than that.
bool StartsWithUpperCased(std::string_view Text, const std::u32string& Upper)
{
    const std::u32string Cut = plat::Utf8ToCodePoints(Text.substr(0, 4 * Upper.size()));
    if (Cut.size() < Upper.size())
        return false;
    for (std::size_t I = 0; I < Upper.size(); ++I)
        if (plat::UnicodeUpperCase(Cut[I]) != Upper[I])
            return false;
    return true;
}

}  // namespace

int TTypeAheadSearch::SearchColumn()
{
    const TSortSettings& Sort = FHost.SortSettings();
    if (!Sort.GetShow())
        return FHost.FixedCols();
    if (Sort.GetIndexShow()) {
        const TSortIndexList& Indexes = FHost.SortIndexes();
        return Indexes.Count() > 0 ? Indexes.GetSortColumn(0) : FHost.FixedCols();
    }
    return Sort.GetColumn();
}

int TTypeAheadSearch::Search(std::string_view s)
{
    if (FHost.RowCount() < 2)
        return -1;
    const int Column = SearchColumn();
    if (Column < 0)
        return -1;
    const std::u32string Wanted = plat::Utf8ToCodePoints(s);
    for (int Row = FHost.FixedRows(); Row < FHost.RowCount(); ++Row)
        if (StartsWithUpperCased(FHost.CellPlainText(Column, Row), Wanted))
            return Row;
    return -1;
}

}  // namespace skelda::grid
