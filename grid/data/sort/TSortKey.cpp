/*
 * Maps a resolved sort style to the key parts and the text form that a comparison by that style
 * reads.
 */
#include "grid/data/sort/TSortKey.h"

namespace skelda::grid {

unsigned SortKeyPartsFor(TSortStyle Style)
{
    switch (Style) {
    case ssNumeric:
    case ssFinancial:
        return kpNumber;
    case ssDate:
    case ssDateTime:
    case ssShortDateEU:
    case ssShortDateUS:
        return kpDate;
    case ssTime:
        return kpTime;
    case ssAnsiAlphaCase:
    case ssAnsiAlphaNoCase:
        return kpCollation;
    case ssImages:
        return kpImage;
    case ssCheckBox:
        return kpChecked;
    case ssCustom:
    case ssRaw:
        return 0;
    // Every other style, the alphabetic and HTML ones among them, compares the key text.
    default:
        return kpText;
    }
}

TSortTextForm SortTextFormFor(TSortStyle Style)
{
    switch (Style) {
    case ssAlphaNoCase:
        return TSortTextForm::PlainUpper;
    case ssHTML:
        return TSortTextForm::Plain;
    // Only ssAlphaNoCase uppercases, and only ssHTML strips tags.
    default:
        return TSortTextForm::AsRead;
    }
}

}  // namespace skelda::grid
