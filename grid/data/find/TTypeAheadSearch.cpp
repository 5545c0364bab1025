#include "grid/data/find/TTypeAheadSearch.h"

#include "grid/settings/TSortSettings.h"
#include "grid/support/TSortIndexList.h"
#include "platform/core/UnicodeUpperCase.h"
#include "platform/core/Utf8.h"

#include <string>

namespace skelda::grid {

namespace {

// Whether Text, cut to as many code points as Upper holds and upper-cased, equals Upper. The
// ASCII start of the text is compared in place, as a search reads every row while a key is
// typed; the rest is decoded, a code point taking at most four bytes.
bool StartsWithUpperCased(std::string_view Text, const std::u32string& Upper)
{
    std::size_t I = 0;
    for (; I < Upper.size() && I < Text.size() && static_cast<unsigned char>(Text[I]) < 0x80; ++I)
        if (plat::UnicodeUpperCase(static_cast<unsigned char>(Text[I])) != Upper[I])
            return false;
    if (I == Upper.size())
        return true;
    const std::u32string Rest = plat::Utf8ToCodePoints(Text.substr(I, 4 * (Upper.size() - I)));
    if (Rest.size() < Upper.size() - I)
        return false;
    for (std::size_t J = 0; I + J < Upper.size(); ++J)
        if (plat::UnicodeUpperCase(Rest[J]) != Upper[I + J])
            return false;
    return true;
}

}  // namespace

// The sort column and the sort indexes name real columns; the first normal column is named by
// the count of fixed columns, as the store's column of that index.
std::optional<TRealCol> TTypeAheadSearch::SearchColumn()
{
    const TSortSettings& Sort = FHost.SortSettings();
    const TRealCol FirstNormal(FHost.FixedCols());
    if (!Sort.GetShow())
        return FirstNormal;
    if (Sort.GetIndexShow()) {
        const TSortIndexList& Indexes = FHost.SortIndexes();
        return Indexes.Count() > 0 ? TRealCol(Indexes.GetSortColumn(0)) : FirstNormal;
    }
    if (Sort.GetColumn() < 0)
        return std::nullopt;
    return TRealCol(Sort.GetColumn());
}

std::optional<TShownRow> TTypeAheadSearch::Search(std::string_view s)
{
    if (FHost.RowCount() < 2)
        return std::nullopt;
    const std::optional<TRealCol> Column = SearchColumn();
    if (!Column)
        return std::nullopt;
    const std::u32string Wanted = plat::Utf8ToCodePoints(s);
    for (TShownRow Row(FHost.FixedRows()); Row.Index() < FHost.RowCount(); ++Row)
        if (StartsWithUpperCased(FHost.CellPlainText(*Column, Row), Wanted))
            return Row;
    return std::nullopt;
}

}  // namespace skelda::grid
