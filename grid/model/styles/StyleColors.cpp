/*
 * Constant colour records for the component styles, the desktop's colour schemes and the office
 * themes, looked up by number. Styles holds one TStyleColors per TZORStyle, stored at the style's
 * own number, and a compile-time check keeps it that way so StyleColors can index it directly. A
 * number past the table falls back to tsCustom's record. SchemeColors sends schemes 1 to 4 to the
 * first four scheme entries and any other number to the last. StyleOfOfficeTheme turns a detected
 * office theme into the style that SetComponentStyle in TGridStyles then applies.
 */
#include "grid/model/styles/StyleColors.h"

#include <cstddef>

namespace skelda::grid {

namespace {

using namespace foundation;
using enum TFixedGradientUse;
using plat::clBtnFace;
using plat::clNone;

// Both ends clNone: a record that names this as its Mirror clears the grid's mirror, where an
// empty Mirror would leave it as the reset and the look left it.
constexpr TColorPair NoMirror{clNone, clNone};
constexpr TColorPair PlainLines{0xC0C0C0, 0x808080};
// Active-cell pairs shared by several records; Office2003Active also serves the Office2003 records
// as their selection pair and appears in four of the scheme entries.
constexpr TColorPair Office2003Active{0x94E6FB, 0x1595EE};
constexpr TColorPair Office2007Active{0x9DD8F9, 0x5EC1F1};
constexpr TColorPair Office2010Active{0x5BD5FF, 0x71EFFF};
constexpr TColorPair ExplorerLines{0xECECF0, 0xD4D2D1};
// In the order SortHeader takes them: HeaderColor, HeaderColorTo, HeaderMirrorColor,
// HeaderMirrorColorTo; shared by the Vista and Windows 7 records.
constexpr std::array<plat::TColor, 4> ExplorerSortHeader{0xFCF9F2, 0xFCF9F2, 0xF9F1E1, 0xF6ECD8};
// Both Office 2010 states give a Border, so SetLookState replaces the look's hover and down
// borders as well.
constexpr TStateColors Office2010Hover{0x6BDFFF, 0xAFEFFF, 0xAFEFFF, 0xE6FCFF, 0x3ABFE8};
constexpr TStateColors Office2010Down{0x5BD5FF, 0x64E0FF, 0x64E0FF, 0x71EFFF, 0x308AC2};
// Every entry clNone: the Office 2010 records write this as GridHover, which clears the grid's
// hover gradient instead of keeping the previous one.
constexpr TFixedCellGradient NoGridHover{clNone, clNone, clNone, clNone, clNone};

// The three coloured Office 2003 records differ only in style and gradient; FixedGradient Set then
// copies that gradient into the control look, because SetStyle applies Gradient before
// FixedGradient.
constexpr TStyleColors Office2003(TZORStyle Style, TColorPair Gradient)
{
    return {.Style = Style, .Look = glXP, .Gradient = Gradient, .Mirror = NoMirror, .FixedGradient = Set,
            .Active = Office2003Active, .Selection = Office2003Active, .Footer = true, .Lines = PlainLines,
            .SelectionStyle = ssDefault};
}

// Face fills both ends of the gradient and of the mirror, and LookMirrorsFollowGrid passes that
// mirror on to the control look, so for tsOffice2010Blue both fixed mirrors become 0xF5E7DA; all
// four sort header entries take SortHeader.
constexpr TStyleColors Office2010(TZORStyle Style, plat::TColor Face, plat::TColor FixedLine, plat::TColor SortHeader)
{
    return {.Style = Style, .Look = glOffice2007, .Gradient = TColorPair{Face, Face}, .Mirror = TColorPair{Face, Face},
            .FixedGradient = SetThenCleared, .Active = Office2010Active, .Selection = TColorPair{0xFFDBB7, clNone},
            .Footer = true, .Lines = TColorPair{0xC0C0C0, FixedLine}, .SelectionStyle = ssDefault,
            .LookHover = Office2010Hover, .LookDown = Office2010Down,
            .SortHeader = std::array{SortHeader, SortHeader, SortHeader, SortHeader}, .GridHover = NoGridHover,
            .LookMirrorsFollowGrid = true};
}

// In the order of TZORStyle.
constexpr std::array<TStyleColors, 16> Styles{{
    Office2003(tsOffice2003Blue, {0xFCE1CB, 0xE0A57D}),
    Office2003(tsOffice2003Silver, {0xECE2E1, 0xB39698}),
    Office2003(tsOffice2003Olive, {0xCFF0EA, 0x8CC0B1}),
    {.Style = tsOffice2003Classic, .Look = glXP, .Gradient = TColorPair{0xFFFFFF, 0xCCD4D8}, .Mirror = NoMirror,
     .FixedGradient = Cleared, .Active = TColorPair{0xD8D5D4, 0xD8D5D4}, .Footer = true, .Lines = PlainLines,
     .SelectionStyle = ssDefault},
    {.Style = tsOffice2007Luna, .Look = glOffice2007, .Gradient = TColorPair{0xFBF9F6, 0xE8DBD2}, .Mirror = NoMirror,
     .FixedGradient = Set, .Active = Office2007Active, .Selection = TColorPair{0x5EC1F1, clNone}, .Footer = true,
     .Lines = TColorPair{0xF1EDEB, 0xD1BBA4}, .SelectionStyle = ssOffice2007,
     .LookHover = TStateColors{0xE4E2DF, 0xDBD3CD, 0xDBD3CD, 0xD2C5BC, 0xB79F87},
     .LookDown = TStateColors{0xE4C19D, 0xE4C19D, 0xE4C19D, 0xE4C19D, 0xE4C19D},
     .SortHeader = std::array{clNone, clNone, clNone, clNone}},
    {.Style = tsOffice2007Obsidian, .Look = glOffice2007, .Gradient = TColorPair{0xF7F7F7, 0xDEDEDE},
     .Mirror = NoMirror, .FixedGradient = Set, .Active = Office2007Active, .Selection = TColorPair{0x5EC1F1, clNone},
     .Footer = true, .Lines = TColorPair{0xE5D7D0, 0x808080}},
    {.Style = tsWindowsXP, .Look = glXP, .Gradient = TColorPair{clBtnFace, clBtnFace}, .Mirror = NoMirror,
     .FixedGradient = Cleared, .Active = TColorPair{clBtnFace, clBtnFace}, .Footer = true, .Lines = PlainLines,
     .SelectionStyle = ssDefault},
    {.Style = tsWhidbey, .Gradient = TColorPair{0xFFFFFF, clBtnFace}, .Mirror = NoMirror, .FixedGradient = Cleared,
     .Active = Office2003Active, .Footer = true, .Lines = PlainLines, .SelectionStyle = ssDefault},
    {.Style = tsCustom, .SelectionStyle = ssDefault},
    {.Style = tsOffice2007Silver, .Look = glOffice2007, .Gradient = TColorPair{0xF3F3F1, 0xCAC9C8},
     .FixedGradient = Set, .Active = TColorPair{0x99CCFF, 0x699CFF}, .Selection = TColorPair{0x95C7F5, clNone},
     .Footer = true, .Lines = TColorPair{0xE5D7D0, 0x808080}},
    {.Style = tsWindowsVista, .Look = glVista, .Gradient = TColorPair{0xFFFFFF, 0xFFFFFF},
     .Mirror = TColorPair{0xFAF8F7, 0xF4F2F1}, .FixedGradient = SetThenCleared,
     .Active = TColorPair{0xFDF8F1, 0xFCEFD5}, .Selection = TColorPair{0xEACAB6, clNone}, .Footer = true,
     .Lines = ExplorerLines, .SelectionStyle = ssVista,
     .LookHover = TStateColors{0xFFF7E3, 0xFFF7E3, 0xFFEDBD, 0xFBE7B7, std::nullopt},
     .LookDown = TStateColors{0xF9E4BC, 0xF9E4BC, 0xF7D68D, 0xF5D18A, 0xAE904F}, .SortHeader = ExplorerSortHeader,
     .GridHover = TFixedCellGradient{0xFFF7E3, 0xFFF7E3, 0xFFEDBD, 0xFBE7B7, 0xE3C993},
     .LookMirrorsFollowGrid = true},
    {.Style = tsWindows7, .Look = glWin7, .Gradient = TColorPair{0xFDFCFA, 0xFAF0E6},
     .Mirror = TColorPair{0xF4E6DC, 0xF7E9DD}, .FixedGradient = SetThenCleared,
     .Active = TColorPair{0xFCEBDC, 0xFCDBC1}, .Selection = TColorPair{0xEACAB6, clNone}, .Footer = true,
     .Lines = ExplorerLines, .SelectionStyle = ssWin7,
     .LookHover = TStateColors{0xFEFBF8, 0xFAF2ED, 0xF4E4D7, 0xE8D2C1, std::nullopt},
     .LookDown = TStateColors{0xF1E8DD, 0xF1E4D8, 0xECDBCF, 0xEDDCCF, 0xD5BCAA}, .SortHeader = ExplorerSortHeader,
     .GridHover = TFixedCellGradient{0xFDF8F3, 0xF9F3EF, clNone, clNone, 0xEEE8E3}, .LookMirrorsFollowGrid = true},
    {.Style = tsTerminal, .Look = glStandard, .SelectionStyle = ssDefault},
    Office2010(tsOffice2010Blue, 0xF5E7DA, 0xC7B0A0, 0xD6CEC7),
    Office2010(tsOffice2010Silver, 0xE8E3DF, 0xBAB5B1, 0xAAAAAA),
    Office2010(tsOffice2010Black, 0x6A6A6A, 0x444444, 0xBABABA),
}};

// Walks all 16 records and fails at the first whose Style differs from its slot: if two records
// traded places, the check would stop at the first of them.
constexpr bool InStyleOrder()
{
    for (std::size_t I = 0; I < Styles.size(); ++I)
        if (static_cast<std::size_t>(Styles[I].Style) != I)
            return false;
    return true;
}
// Failing here makes the build stop, which is what lets StyleColors index the table by the style's
// number without a search.
static_assert(InStyleOrder(), "a style's record sits at the style's number");

// Schemes 1 to 4, then the classic one every other number gives.
constexpr std::array<TSchemeColors, 5> Schemes{{
    {{0xFCE1CB, 0xE0A57D}, NoMirror, {0xFCE1CB, 0xE0A57D}, Office2003Active, true},
    {{0xCFF0EA, 0x8CC0B1}, NoMirror, {0xCFF0EA, 0x8CC0B1}, Office2003Active, true},
    {{0xECE2E1, 0xB39698}, NoMirror, {0xECE2E1, 0xB39698}, Office2003Active, true},
    {{0xFFFFFF, 0xFFFFFF}, {0xFAF8F7, 0xF4F2F1}, {0xECE2E1, 0xB39698}, Office2003Active, true},
    {{0xFFFFFF, clBtnFace}, NoMirror, {0xFFFFFF, 0xFFD9B3}, {0xFFFFFF, 0xFFD9B3}, false},
}};

}  // namespace

// A style number is the record's index; this holds only because of the static_assert above.
const TStyleColors& StyleColors(TZORStyle Style)
{
    // A number no style has only resets, as tsCustom does.
    const auto Index = static_cast<std::size_t>(Style);
    // A number of 16 or more gets the tsCustom record, which sets only SelectionStyle, so such a
    // style does no more than SetStyle's reset plus ssDefault.
    return Styles[Index < Styles.size() ? Index : static_cast<std::size_t>(tsCustom)];
}

// Scheme 3 reads Schemes[2]; 0, 5 or -1 read Schemes.back(), the only entry whose
// LookTakesGradient is false, so the control look's fixed gradient is cleared.
const TSchemeColors& SchemeColors(int Scheme)
{
    return Scheme >= 1 && Scheme <= 4 ? Schemes[static_cast<std::size_t>(Scheme - 1)] : Schemes.back();
}

// The 2007 themes map to Luna, Silver and Obsidian, whose names differ from the themes'; otUnknown
// and any value with no case fall through to no style.
std::optional<TZORStyle> StyleOfOfficeTheme(TOfficeTheme Theme)
{
    switch (Theme) {
    case ot2003Blue: return tsOffice2003Blue;
    case ot2003Silver: return tsOffice2003Silver;
    case ot2003Olive: return tsOffice2003Olive;
    case ot2003Classic: return tsOffice2003Classic;
    case ot2007Blue: return tsOffice2007Luna;
    case ot2007Silver: return tsOffice2007Silver;
    case ot2007Black: return tsOffice2007Obsidian;
    case ot2010Blue: return tsOffice2010Blue;
    case ot2010Silver: return tsOffice2010Silver;
    case ot2010Black: return tsOffice2010Black;
    case otUnknown: break;
    }
    return std::nullopt;
}

}  // namespace skelda::grid
