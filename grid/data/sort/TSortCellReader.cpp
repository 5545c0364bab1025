/*
 * Reads cells for a sort's comparisons and fills sort keys from their text. Text comes from
 * CellText (what the grid shows) when FVirtualCells is set, else from RawText (what it stores).
 * FillFacts or FillTextFacts classify a text and read its number in the same pass when no cuts
 * apply. Fill then computes only the key parts flagged in Parts.
 */
#include "grid/data/sort/TSortCellReader.h"

#include "grid/data/sort/TSortHost.h"
#include "platform/system/LocaleText.h"

namespace skelda::grid {

namespace {

// Only ssAutomatic honours IgnoreCase; ssAlphaNumericNoCase always upper-cases, and every other
// style takes SortTextFormFor's form.
TSortTextForm TextFormOf(TSortStyle Style, bool IgnoreCase)
{
    switch (Style) {
    case ssAutomatic:
        return IgnoreCase ? TSortTextForm::PlainUpper : TSortTextForm::AsRead;
    case ssAlphaNumericNoCase:
        return TSortTextForm::PlainUpper;
    default:
        return SortTextFormFor(Style);
    }
}

}  // namespace

bool IsSortCheckBox(TCellType Type)
{
    return Type == ctCheckBox || Type == ctDataCheckBox || Type == ctVirtCheckBox || Type == ctRowCheckBox;
}

std::string TSortCellReader::Text(TRealCol ACol, TShownRow ARow) const
{
    return FVirtualCells ? FHost.CellText(ACol, ARow) : FHost.RawText(ACol, ARow);
}

// A stored text is returned by reference without a copy; a shown text is built in AShown, so the
// result lives only as long as AShown.
const std::string& TSortCellReader::Text(TRealCol ACol, TShownRow ARow, std::string& AShown) const
{
    if (!FVirtualCells)
        return FHost.RawText(ACol, ARow);
    AShown = FHost.CellText(ACol, ARow);
    return AShown;
}

void TSortCellReader::Expect(TRealCol ACol, TShownRow ARow) const
{
    // Only stored texts are announced to the host; shown texts are built by CellText when read.
    if (!FVirtualCells)
        FHost.ExpectRawText(ACol, ARow);
}

// Reads stored texts whatever FVirtualCells says, so callers check ReadsColumns first.
void TSortCellReader::Texts(TRealCol ACol, TShownRow AFirstRow, std::span<const std::string*> ATexts) const
{
    FHost.RawColumnTexts(ACol, AFirstRow, ATexts);
}

bool TSortCellReader::NoCheckBoxesIn(TRealCol ACol) const { return FHost.ColumnCellsUntyped(ACol); }

unsigned TSortCellReader::FillFacts(TSortKey& Key, const TSortColumnFormat& Format, TRealCol ACol, TShownRow ARow,
                                   const std::string& AText) const
{
    const unsigned Filled = FillTextFacts(Key, Format, AText);
    Key.CheckBox = IsSortCheckBox(FHost.CellType(ACol, ARow));
    return Filled;
}

unsigned TSortCellReader::FillTextFacts(TSortKey& Key, const TSortColumnFormat& Format, const std::string& AText)
{
    unsigned Filled = 0;
    // Without cuts the numeric rule reads the text where it stands, as the facts do.
    if (Format.Style != ssFinancial && Format.Prefix.empty() && Format.Suffix.empty()) {
        if (ReadTextFactsAndNumber(AText, Key.Facts, Key.Number)) {
            // NumberBlank is cleared only when the number was read; otherwise Filled stays 0.
            Key.NumberBlank = false;
            Filled = kpNumber;
        }
    } else {
        Key.Facts = ReadTextFacts(AText);
    }
    Key.IsNumber = Key.Facts.Kind == TAutoKind::Number;
    return Filled;
}

void TSortCellReader::Fill(TSortKey& Key, unsigned Parts, const TSortColumnFormat& Format, bool IgnoreCase,
                           TRealCol ACol, TShownRow ARow, const std::string& AText,
                           const plat::TLocaleCollator* Collator) const
{
    // Set whatever Parts asks for.
    Key.TextBlank = AText.empty();
    if (Parts & kpNumber) {
        const TSortNumber Number = ReadSortNumber(AText, Format.Style == ssFinancial, Format.Prefix, Format.Suffix);
        Key.Number = Number.Value;
        Key.NumberBlank = Number.Blank;
    }
    if (Parts & kpDate) {
        if (Format.Style == ssShortDateEU || Format.Style == ssShortDateUS)
            Key.Date = SortShortDateValue(AText, Format.Style == ssShortDateEU);
        else
            Key.Date = SortDateValue(AText);
    }
    if (Parts & kpTime)
        Key.Time = SortTimeValue(AText);
    if (Parts & kpImage)
        Key.Image = FHost.CellImageKey(ACol, ARow);
    if (Parts & kpChecked)
        Key.Checked = FHost.CellChecked(ACol, ARow);
    // Without a Collator, kpCollation leaves Key.Collation as it was.
    if ((Parts & kpCollation) && Collator)
        Key.Collation = Collator->Key(AText);
    if (Parts & kpText) {
        switch (TextFormOf(Format.Style, IgnoreCase)) {
        case TSortTextForm::AsRead:
            Key.Text = AText;
            break;
        case TSortTextForm::PlainUpper:
            Key.Text = PlainUpperCase(AText);
            break;
        case TSortTextForm::Plain:
            // This form asks the host for the cell's plain text instead of using AText.
            Key.Text = FHost.CellPlainText(ACol, ARow);
            break;
        }
    }
}

}  // namespace skelda::grid
