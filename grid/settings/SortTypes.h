#pragma once

// The sort's value types and the owner's events around it, shared by the sort settings, the sort
// itself and the header click.

#include <cstdint>
#include <functional>
#include <string>

namespace plat {
class TObject;
}  // namespace plat

namespace skelda::grid {

// How the sort compares a column.
enum TSortStyle : std::uint8_t {
    ssAutomatic,
    ssAlphabetic,
    ssNumeric,
    ssDate,
    ssAlphaNoCase,
    ssAlphaCase,
    ssShortDateEU,
    ssShortDateUS,
    ssCustom,
    ssFinancial,
    ssAnsiAlphaCase,
    ssAnsiAlphaNoCase,
    ssRaw,
    ssHTML,
    ssImages,
    ssCheckBox,
    ssDateTime,
    ssTime,
    ssAlphaNumeric,
    ssAlphaNumericNoCase,
};

inline bool IsAlphaNumeric(TSortStyle Style) { return Style == ssAlphaNumeric || Style == ssAlphaNumericNoCase; }

// Asked at every comparison: the style of the column and a prefix and suffix the numeric styles
// cut from the texts.
using TGridFormatEvent = std::function<void(plat::TObject* Sender, int ACol, TSortStyle& AStyle, std::string& aPrefix,
                                            std::string& aSuffix)>;
// ssCustom: Res enters as 0; its sign orders str1 against str2.
using TCustomCompareEvent =
    std::function<void(plat::TObject* Sender, const std::string& str1, const std::string& str2, int& Res)>;
// ssRaw: Res enters as 0; its sign orders Row1 against Row2 in ACol.
using TRawCompareEvent = std::function<void(plat::TObject* Sender, int ACol, int Row1, int Row2, int& Res)>;
// Clearing DoSort keeps a header click from sorting the column.
using TCanSortEvent = std::function<void(plat::TObject* Sender, int ACol, bool& DoSort)>;
using TClickSortEvent = std::function<void(plat::TObject* Sender, int ACol)>;

}  // namespace skelda::grid
