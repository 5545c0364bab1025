#include "grid/data/delimited/ColumnTextWidth.h"

#include "grid/data/delimited/PlainTextLayout.h"
#include "grid/data/delimited/TDelimitedHost.h"

#include <algorithm>
#include <string>

namespace skelda::grid {

int MaxColumnTextLength(TDelimitedHost& AHost, TRealCol ACol)
{
    const bool MultiLine = AHost.Multilinecells();
    const int Rows = AHost.RowCount();
    int WidthChars = 0;
    std::string Value;
    for (TShownRow R(0); R.Index() < Rows; ++R) {
        Value.clear();
        AHost.SaveCell(ACol, R, Value);
        WidthChars = std::max(WidthChars, LongestLineChars(Value, MultiLine));
    }
    return WidthChars;
}

void ReadSavedRow(TDelimitedHost& AHost, const std::vector<TRealCol>& ACols, TShownRow ARow,
                  std::vector<std::string>& Texts)
{
    for (std::size_t I = 0; I < ACols.size(); ++I) {
        Texts[I].clear();
        AHost.SaveCell(ACols[I], ARow, Texts[I]);
    }
}

}  // namespace skelda::grid
