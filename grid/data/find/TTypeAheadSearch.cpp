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
