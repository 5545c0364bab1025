#pragma once

#include "grid/data/sort/SortRules.h"
#include "grid/settings/SortTypes.h"
#include "platform/system/LocaleText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skelda::grid {

// The parts of a cell a comparison reads, as flags: a comparison by one style needs few of them.
enum TSortKeyPart : unsigned {
    kpFacts = 1 << 0,      // Facts, IsNumber and CheckBox: what the automatic styles decide by
    kpText = 1 << 1,       // Text in the column's text form
    kpCollation = 1 << 2,  // Collation
    kpNumber = 1 << 3,     // Number and NumberBlank
    kpDate = 1 << 4,       // Date
    kpTime = 1 << 5,       // Time
    kpImage = 1 << 6,      // Image
    kpChecked = 1 << 7,    // Checked
};

// Which text the text styles compare: the text as read, its plain upper case, or the cell's
// text without mini-HTML tags.
enum class TSortTextForm : std::uint8_t { AsRead, PlainUpper, Plain };

// What one cell gives the comparisons of a sort, read from the cell once. Which members hold
// anything depends on the parts read.
struct TSortKey {
    std::string Text;
    std::optional<plat::TCollationKey> Collation;
    double Number = 0;
    double Date = 0;
    double Time = 0;
    std::intptr_t Image = 0;
    TTextFacts Facts;
    bool IsNumber = false;
    bool CheckBox = false;
    bool Checked = false;
    // The text as read is empty; the numeric styles' text is empty after their cuts.
    bool TextBlank = true;
    bool NumberBlank = true;
};

// The parts and text form a comparison by Style needs; Style is resolved (no ssAutomatic and no
// alpha-numeric style).
unsigned SortKeyPartsFor(TSortStyle Style);
TSortTextForm SortTextFormFor(TSortStyle Style);

// A TSortKey as the comparisons below read a key: a view of a column's arrays (TSortKeyColumn)
// offers the same.
class TSortKeyView {
public:
    explicit TSortKeyView(const TSortKey& AKey) : FKey(AKey) {}
    std::string_view Text() const { return FKey.Text; }
    const plat::TCollationKey& Collation() const { return *FKey.Collation; }
    double Number() const { return FKey.Number; }
    double Date() const { return FKey.Date; }
    double Time() const { return FKey.Time; }
    std::intptr_t Image() const { return FKey.Image; }
    bool Checked() const { return FKey.Checked; }
    bool TextBlank() const { return FKey.TextBlank; }
    bool NumberBlank() const { return FKey.NumberBlank; }
    TTextFacts Facts() const { return FKey.Facts; }
    bool IsNumber() const { return FKey.IsNumber; }
    bool CheckBox() const { return FKey.CheckBox; }

private:
    const TSortKey& FKey;
};

// The comparison of two keys by a resolved Style; 0 for ssCustom and ssRaw, whose events take
// no keys.
template <typename TView>
int CompareSortKeys(TSortStyle Style, const TView& A, const TView& B)
{
    switch (Style) {
    case ssNumeric:
    case ssFinancial:
        return CompareValues(A.Number(), B.Number());
    case ssDate:
    case ssDateTime:
    case ssShortDateEU:
    case ssShortDateUS:
        return CompareValues(A.Date(), B.Date());
    case ssTime:
        return CompareValues(A.Time(), B.Time());
    case ssAnsiAlphaCase:
    case ssAnsiAlphaNoCase:
        return A.Collation().Compare(B.Collation());
    case ssImages:
        return CompareValues(A.Image(), B.Image());
    case ssCheckBox:
        return CompareValues(A.Checked(), B.Checked());
    case ssCustom:
    case ssRaw:
        return 0;
    default:
        return CompareOrdinal(A.Text(), B.Text());
    }
}

// The text IgnoreBlanks looks at: the numeric styles' text after their cuts, ssHTML's plain
// text, else the text as read.
template <typename TView>
[[nodiscard]] bool IsBlankSortKey(TSortStyle Style, const TView& Key)
{
    switch (Style) {
    case ssNumeric:
    case ssFinancial:
        return Key.NumberBlank();
    case ssHTML:
        return Key.Text().empty();
    default:
        return Key.TextBlank();
    }
}

// The style of a pair under the column's Format style: the automatic style's choice, or the
// alpha-numeric styles' (IgnoreCase chooses the automatic style's text style).
template <typename TView>
TSortStyle ResolveSortStyle(TSortStyle Format, bool IgnoreCase, const TView& A, const TView& B)
{
    if (Format == ssAutomatic)
        return ResolveAutoStyle(A.CheckBox(), A.Facts(), B.Facts(), IgnoreCase);
    if (Format == ssAlphaNumeric || Format == ssAlphaNumericNoCase)
        return ResolveAlphaNumericStyle(Format, A.IsNumber(), B.IsNumber());
    return Format;
}

// A whole comparison of two keys under the column's Format style, with the blanks' rule when
// IgnoreBlanks is set.
template <typename TView>
int CompareSortKeys(TSortStyle Format, bool IgnoreCase, const TView& A, const TView& B, bool IgnoreBlanks,
                    bool BlanksLast, bool Descending)
{
    const TSortStyle Style = ResolveSortStyle(Format, IgnoreCase, A, B);
    const int Result = CompareSortKeys(Style, A, B);
    if (!IgnoreBlanks)
        return Result;
    return PlaceBlanks(Result, IsBlankSortKey(Style, A), IsBlankSortKey(Style, B), BlanksLast, Descending);
}

}  // namespace skelda::grid
