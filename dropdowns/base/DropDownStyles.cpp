/*
 * Keeps the drop-downs' colour presets as five constant tables and finds a style's record in a
 * table by a linear search. Each row begins with its style key and then lists colours in the field
 * order of its record type, so the values are positional and every row must match its struct
 * exactly. The Table functions hand out the arrays as spans. The Find functions run the shared
 * FindRecord over those spans and return a pointer into the static array, or nullptr. No state is
 * kept, so lookups may come in any order.
 */
#include "dropdowns/base/DropDownStyles.h"

#include <algorithm>

namespace skelda::dropdowns {

namespace {

using namespace foundation;

// Rows follow TPopupStyleColors: the style, the popup colour and its gradient end, the border,
// then the header and footer as TBarStyleColors (colour, gradient end, font, border). In the
// border slot, std::nullopt and plat::clNone differ: clNone is a value and is stored like any
// colour. The Office 2003 Blue and Silver rows and the Windows XP row hold nullopt. In the Windows
// Vista row the footer's first two colours are the header's in swapped order, so the footer starts
// from the colour the header ends at.
constexpr TPopupStyleColors kPopupStyles[] = {
    {tsOffice2003Blue, 0xFFFFFF, plat::clNone, std::nullopt, {0xFCE1CB, 0xE0A57D, 0x000000, 0x000000},
     {0xFCE1CB, 0xE0A57D, 0x000000, 0x962D00}},
    {tsOffice2003Silver, 0xFFFFFF, plat::clNone, std::nullopt, {0xECE2E1, 0xB39698, 0x000000, 0x947C7C},
     {0xECE2E1, 0xB39698, 0x000000, 0x947C7C}},
    {tsOffice2003Olive, 0xFFFFFF, plat::clNone, plat::clNone, {0xCFF0EA, 0x8CC0B1, 0x000000, 0x588060},
     {0xCFF0EA, 0x8CC0B1, 0x000000, 0x588060}},
    {tsOffice2003Classic, 0xF2F2F2, 0xF2F2F2, plat::clNone, {0x808080, 0x808080, 0xFFFFFF, 0x808080},
     {0x808080, 0x808080, 0xFFFFFF, 0x808080}},
    {tsOffice2007Luna, 0xF3E5DA, 0xF0DED0, plat::clNone, {0xFFEFE3, 0xFFD2AF, 0x723708, 0xFFD2AF},
     {0xFFEFE3, 0xFFD2AF, 0x723708, 0xFFD2AF}},
    {tsOffice2007Obsidian, 0xFFFFFF, plat::clNone, plat::clNone, {0xF2F1F0, 0xC9C2BD, 0x433C37, 0x5C534C},
     {0xF2F1F0, 0xC9C2BD, 0x433C37, 0x5C534C}},
    {tsWindowsXP, 0xFFFFFF, plat::clNone, std::nullopt, {0xFFFFFF, plat::clBtnFace, 0x000000, 0x808080},
     {0xFFFFFF, plat::clBtnFace, 0x000000, 0x808080}},
    {tsWhidbey, 0xF5F9FA, 0xF5F9FA, plat::clNone, {0xEBEEEF, 0x7E9898, 0xFFFFFF, 0x962D00},
     {0xEBEEEF, 0x7E9898, 0xFFFFFF, 0x962D00}},
    {tsOffice2007Silver, 0xF8F4F1, 0xF0E8E3, plat::clNone, {0xF8F7F6, 0xE8E0DB, 0x8B4215, 0x74706F},
     {0xF8F7F6, 0xE8E0DB, 0x8B4215, 0x74706F}},
    {tsWindowsVista, 0xFFFFFF, 0xFFFFFF, 0x979797, {0xFFFDF9, 0xFFFAF0, 0x000000, 0xFCF2DA},
     {0xFFFAF0, 0xFFFDF9, 0x000000, 0xFCF2DA}},
    {tsWindows7, 0xFFFFFF, 0xFFFFFF, 0x979797, {0xFDFBFA, 0xFDF3EB, 0x000000, 0xFBD6B8},
     {0xFDFBFA, 0xFDF3EB, 0x000000, 0xFBD6B8}},
    {tsTerminal, 0xFFFFFF, 0xFFFFFF, 0x808080, {plat::clBtnFace, plat::clBtnFace, 0x000000, plat::clNone},
     {plat::clBtnFace, plat::clBtnFace, 0x000000, plat::clNone}},
    {tsOffice2010Blue, 0xFFFFFF, 0xF1EFED, 0xEDEDEC, {0xFDF6EF, 0xF0DAC7, 0x5B391E, 0xC7B29F},
     {0xFDF6EF, 0xF0DAC7, 0x5B391E, 0xC7B29F}},
    {tsOffice2010Silver, 0xFFFFFF, 0xF1EFED, 0xEDEDEC, {0xFFFFFF, 0xEDE5E0, 0x5B391E, 0xD2CDC8},
     {0xFFFFFF, 0xEDE5E0, 0x5B391E, 0xD2CDC8}},
    {tsOffice2010Black, 0xFFFFFF, 0xF1EFED, 0xEDEDEC, {0xBFBFBF, 0x919191, 0xD7D7D6, 0x6D6D6D},
     {0xBFBFBF, 0x919191, 0xD7D7D6, 0x6D6D6D}},
};

// Rows follow TBarButtonStyleColors, with fourteen values after the style: the normal pair and
// border, then hot, down, disabled and checked. System constants such as plat::clHighlight are
// stored as constants, not resolved here. The Office 2010 rows hold plat::clNone as the second
// colour of the hot, down and checked pairs, and the table passes that on unchanged.
constexpr TBarButtonStyleColors kBarButtonStyles[] = {
    {tsOffice2003Blue, 0xFCE1CB, 0xE0A57D, plat::clNone, 0xEBFDFF, 0xACECFF, 0x99CEDB, 0xAAD9FF, 0x6EBBFF, 0x42AEFE,
     0xF2F2F2, 0xB6B6B6, 0x76AFF1, 0x4190F3, 0x45667B},
    {tsOffice2003Silver, 0xECE2E1, 0xB39698, plat::clNone, 0xEBFDFF, 0xACECFF, 0x99CEDB, 0xAAD9FF, 0x6EBBFF, 0x42AEFE,
     0xF2F2F2, 0xB6B6B6, 0x76AFF1, 0x4190F3, 0x45667B},
    {tsOffice2003Olive, 0xCFF0EA, 0x8CC0B1, plat::clNone, 0xEBFDFF, 0xACECFF, 0x99CEDB, 0xAAD9FF, 0x6EBBFF, 0x42AEFE,
     0xF2F2F2, 0xB6B6B6, 0x76AFF1, 0x4190F3, 0x45667B},
    {tsOffice2003Classic, 0xFFFFFF, 0xC9D1D5, plat::clNone, 0xD2BDB6, 0xD2BDB6, 0x808080, 0xB59285, 0xB59285,
     0x808080, 0xD8D5D4, 0xD8D5D4, 0xD8D5D4, 0xD8D5D4, 0x808080},
    {tsOffice2007Luna, 0xFFEFE3, 0xFFDDC4, plat::clNone, 0xEBFDFF, 0xACECFF, 0x99CEDB, 0xAAD9FF, 0x6EBBFF, 0x42AEFE,
     0xF2F2F2, 0xB6B6B6, 0x76AFF1, 0x4190F3, 0x45667B},
    {tsOffice2007Obsidian, 0xF2F1F0, 0xC9C2BD, plat::clNone, 0xEBFDFF, 0xACECFF, 0x99CEDB, 0xAAD9FF, 0x6EBBFF,
     0x42AEFE, 0xF2F2F2, 0xB6B6B6, 0x76AFF1, 0x4190F3, 0x45667B},
    {tsWindowsXP, 0xFFFFFF, plat::clBtnFace, plat::clNone, 0xEFD3C6, 0xEFD3C6, plat::clHighlight,
     plat::clInactiveCaption, plat::clInactiveCaption, plat::clHighlight, 0xB6B6B6, 0xB6B6B6, 0xB9D8DC, 0xB9D8DC,
     0x000000},
    {tsWhidbey, 0xFFFFFF, 0xDFEDF0, plat::clNone, 0xEBFDFF, 0xACECFF, 0x99CEDB, 0xAAD9FF, 0x6EBBFF, 0x42AEFE,
     0xF2F2F2, 0xB6B6B6, 0x76AFF1, 0x4190F3, 0x45667B},
    {tsOffice2007Silver, 0xF9F8F8, 0xE4E2DF, plat::clNone, 0xEBFDFF, 0xACECFF, 0x99CEDB, 0xAAD9FF, 0x6EBBFF, 0x42AEFE,
     0xF2F2F2, 0xB6B6B6, 0x76AFF1, 0x4190F3, 0x45667B},
    {tsWindowsVista, 0xFFFDF9, 0xFFFAF0, 0xFCF2DA, 0xFEF9F0, 0xFFFAF0, 0xFCF2DA, 0xFEF9F0, 0xFDF0D7, 0xFEDF9A,
     0xFFFFFF, 0xFFFFFF, 0xFEF9F0, 0xFDF0D7, 0xFEDF9A},
    {tsWindows7, 0xFDFBFA, 0xFDF3EB, 0xFBD6B8, 0xFDFBFA, 0xFDF3EB, 0xFBD6B8, 0xFCEBDC, 0xFCDBC1, 0xCEA27D, 0xFFFFFF,
     0xFFFFFF, 0xFEF9F0, 0xFCDBC1, 0xCEA27D},
    {tsTerminal, plat::clBtnFace, plat::clBtnFace, plat::clNone, 0xC0C0C0, 0xC0C0C0, 0x808080, plat::clHighlight,
     plat::clHighlight, 0x808080, plat::clBtnFace, plat::clBtnFace, plat::clBtnFace, plat::clBtnFace,
     plat::clHighlight},
    {tsOffice2010Blue, 0xFDF6EF, 0xF0DAC7, 0xC7B29F, 0x8AE3FD, plat::clNone, 0x58CAF1, 0x6CD0FF, plat::clNone,
     0x308AC2, 0xF2F2F2, 0xB6B6B6, 0x45E1FE, plat::clNone, 0x4FA0CE},
    {tsOffice2010Silver, 0xFFFFFF, 0xEDE5E0, 0xD2CDC8, 0x8AE3FD, plat::clNone, 0x58CAF1, 0x6CD0FF, plat::clNone,
     0x308AC2, 0xF2F2F2, 0xB6B6B6, 0x45E1FE, plat::clNone, 0x4FA0CE},
    {tsOffice2010Black, 0xBFBFBF, 0x919191, 0xD7D7D6, 0x8AE3FD, plat::clNone, 0x58CAF1, 0x6CD0FF, plat::clNone,
     0x308AC2, 0xF2F2F2, 0xB6B6B6, 0x45E1FE, plat::clNone, 0x4FA0CE},
};

// Rows follow TItemStyleColors, with thirteen values after the style: the hot and mirrored hot
// pairs, the selected and mirrored selected pairs, the border, its top and bottom colours, the
// edge and the selected text colour. In the Office 2007, Vista and Windows 7 rows, the top, bottom
// and edge colours repeat the upper line, lower line and corner colours of the matching
// kSelectionStyles row. A change there needs the same change here.
constexpr TItemStyleColors kItemStyles[] = {
    {tsOffice2003Blue, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0x42AEFE,
     plat::clNone, plat::clNone, plat::clNone, 0x000000},
    {tsOffice2003Silver, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0x42AEFE,
     plat::clNone, plat::clNone, plat::clNone, 0x000000},
    {tsOffice2003Olive, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0x42AEFE,
     plat::clNone, plat::clNone, plat::clNone, 0x000000},
    {tsOffice2003Classic, 0xD2BDB6, 0xD2BDB6, plat::clNone, plat::clNone, 0xB59285, 0xB59285, plat::clNone,
     plat::clNone, 0x808080, plat::clNone, plat::clNone, plat::clNone, 0x000000},
    {tsOffice2007Luna, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0x42AEFE,
     0xF4FEFF, 0xCAF8FF, 0xC3D9DF, 0x000000},
    {tsOffice2007Obsidian, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0x42AEFE,
     0xF4FEFF, 0xCAF8FF, 0xC3D9DF, 0x000000},
    {tsWindowsXP, 0xEFD3C6, 0xEFD3C6, plat::clNone, plat::clNone, plat::clHighlight, plat::clNone, plat::clNone,
     plat::clNone, plat::clHighlight, plat::clNone, plat::clNone, plat::clNone, plat::clHighlightText},
    {tsWhidbey, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0x42AEFE,
     plat::clNone, plat::clNone, plat::clNone, 0x000000},
    {tsOffice2007Silver, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0xAAD9FF, 0x6EBBFF, 0x42AEFE, 0x7AE1FE, 0x42AEFE,
     0xF4FEFF, 0xCAF8FF, 0xC3D9DF, 0x000000},
    {tsWindowsVista, 0xFFFDF9, 0xFFFAF0, plat::clNone, plat::clNone, 0xFEF9F0, 0xFDF0D7, plat::clNone, plat::clNone,
     0xFEDF9A, 0xFDFBF6, 0xFDF5E7, 0xFCEDCB, 0x000000},
    {tsWindows7, 0xFDFBFA, 0xFDF3EB, plat::clNone, plat::clNone, 0xFCEBDC, 0xFCDBC1, plat::clNone, plat::clNone,
     0xCEA27D, 0xFDF4EB, 0xFDEADB, 0xE0C5AE, 0x000000},
    {tsTerminal, 0xC0C0C0, 0xC0C0C0, plat::clNone, plat::clNone, plat::clHighlight, plat::clNone, plat::clNone,
     plat::clNone, 0x808080, plat::clNone, plat::clNone, plat::clNone, plat::clHighlightText},
    {tsOffice2010Blue, 0xD9F9FD, 0x8AE3FD, 0x8AE3FD, 0xD9F9FD, 0x7BEEFF, 0x6CD0FF, 0x6CD0FF, 0x7BEEFF, 0x308AC2,
     plat::clNone, plat::clNone, plat::clNone, 0x000000},
    {tsOffice2010Silver, 0xD9F9FD, 0x8AE3FD, 0x8AE3FD, 0xD9F9FD, 0x7BEEFF, 0x6CD0FF, 0x6CD0FF, 0x7BEEFF, 0x308AC2,
     plat::clNone, plat::clNone, plat::clNone, 0x000000},
    {tsOffice2010Black, 0xD9F9FD, 0x8AE3FD, 0x8AE3FD, 0xD9F9FD, 0x7BEEFF, 0x6CD0FF, 0x6CD0FF, 0x7BEEFF, 0x308AC2,
     plat::clNone, plat::clNone, plat::clNone, 0x000000},
};

// This table is keyed by TSelectionColorStyle rather than TZORStyle, so scCustom has no row and
// finds nothing. The Vista and Windows 7 rows hold plat::clNone as their mirror pair.
constexpr TSelectionStyleColors kSelectionStyles[] = {
    // Style, pair, corner-blend pixels, frame, lower and upper inner line, lower-half gradient.
    {scOffice2007, 0xD7FFFD, 0x58D4FC, 0xC3D9DF, 0x8DD7D3, 0xCAF8FF, 0xF4FEFF, 0x58D4FC, 0xB3F1FC},
    {scWindowsVista, 0xFDF8F1, 0xFCEFD5, 0xFCEDCB, 0xFDDE99, 0xFDF5E7, 0xFDFBF6, plat::clNone, plat::clNone},
    {scWindows7, 0xFCEBDC, 0xFCDBC1, 0xE0C5AE, 0xCEA27D, 0xFDEADB, 0xFDF4EB, plat::clNone, plat::clNone},
};

// Rows follow TItemSelectionStyleColors, whose order differs from kSelectionStyles: the hot pair,
// the mirrored hot pair, the top and bottom border, the border, the edge, then the selected pairs.
// Each row restates its kSelectionStyles counterpart. For scOffice2007 the hot pair
// 0xD7FFFD/0x58D4FC is the selection pair, the mirrored hot pair is the mirror pair, and top,
// bottom, border and edge are the upper line, lower line, frame and corner colours. Both tables
// must change together.
constexpr TItemSelectionStyleColors kItemSelectionStyles[] = {
    {scOffice2007, 0xD7FFFD, 0x58D4FC, 0x58D4FC, 0xB3F1FC, 0xF4FEFF, 0xCAF8FF, 0x8DD7D3, 0xC3D9DF,
     0xA6FFFB, 0x04B9F4, 0x15C1FB, 0x68E3F9},
    {scWindowsVista, 0xFDF8F1, 0xFCEFD5, plat::clNone, plat::clNone, 0xFDFBF6, 0xFDF5E7, 0xFDDE99, 0xFCEDCB,
     0xFAEEDE, 0xFAE3B4, plat::clNone, plat::clNone},
    {scWindows7, 0xFCEBDC, 0xFCDBC1, plat::clNone, plat::clNone, 0xFDF4EB, 0xFDEADB, 0xCEA27D, 0xE0C5AE,
     0xF9D8B9, 0xFBCAA2, plat::clNone, plat::clNone},
};

// Works for any record with a Style member that compares with Key. Record is deduced from the
// span's element type, and a raw array would not deduce, so callers pass the spans the Table
// functions return. Only the first matching row is ever found. The pointer addresses a
// namespace-scope constexpr array and stays valid for the whole run.
template <typename Record, typename Key>
const Record* FindRecord(std::span<const Record> Table, Key Style)
{
    // Example: FindSelectionStyle(scWindows7) passes scOffice2007 and scWindowsVista, matches the
    // third row and stops.
    const auto found = std::find_if(Table.begin(), Table.end(), [Style](const Record& R) { return R.Style == Style; });
    return found == Table.end() ? nullptr : &*found;
}

}  // namespace

// Each array converts to a span sized by its initializer, so adding or removing a row needs no
// change here.
std::span<const TPopupStyleColors> PopupStyleTable() { return kPopupStyles; }
std::span<const TBarButtonStyleColors> BarButtonStyleTable() { return kBarButtonStyles; }
std::span<const TItemStyleColors> ItemStyleTable() { return kItemStyles; }
std::span<const TSelectionStyleColors> SelectionStyleTable() { return kSelectionStyles; }
std::span<const TItemSelectionStyleColors> ItemSelectionStyleTable() { return kItemSelectionStyles; }

const TPopupStyleColors* FindPopupStyle(TZORStyle Style) { return FindRecord(PopupStyleTable(), Style); }
const TBarButtonStyleColors* FindBarButtonStyle(TZORStyle Style) { return FindRecord(BarButtonStyleTable(), Style); }
const TItemStyleColors* FindItemStyle(TZORStyle Style) { return FindRecord(ItemStyleTable(), Style); }

const TSelectionStyleColors* FindSelectionStyle(TSelectionColorStyle Style)
{
    return FindRecord(SelectionStyleTable(), Style);
}

const TItemSelectionStyleColors* FindItemSelectionStyle(TSelectionColorStyle Style)
{
    return FindRecord(ItemSelectionStyleTable(), Style);
}

}  // namespace skelda::dropdowns
