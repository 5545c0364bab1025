/*
 * Colour tables for the multi-column drop-down: one record for each component style in the table
 * and one for each selection colour style that brings grid lines. Each finder walks its table in
 * order and returns a pointer into static storage, or nullptr when the style has no record. The
 * header's Apply templates use these records to set the drop-down's colours.
 */
#include "dropdowns/columns/MultiColumnStyles.h"

#include <array>

namespace skelda::dropdowns::columns {

namespace {

using namespace foundation;
using plat::clBtnFace;
using plat::clHighlight;
using plat::clHighlightText;
using plat::clNone;

// Selection colour shared by the three tsOffice2010 styles.
constexpr plat::TColor Office2010Selection = 0x6CD0FF;

// clang-format off
constexpr std::array<TMultiColumnStyleColors, 15> StyleTable{{
    // Style                HeaderColor HeaderColorTo HeaderFontColor Selection     SelectionColor   Lines     FixedLines SelectionText
    {tsOffice2003Blue,     0xD68759,  0x933803,  0xFFFFFF,    scOffice2007,   std::nullopt,       0x962D00, 0x962D00, 0},
    {tsOffice2003Silver,   0xBDA4A5,  0x957475,  std::nullopt, scOffice2007,  std::nullopt,       0x947C7C, 0x947C7C, 0},
    {tsOffice2003Olive,    0x82C0AF,  0x447A63,  std::nullopt, scOffice2007,  std::nullopt,       0x588060, 0x588060, 0},
    {tsOffice2003Classic,  0x808080,  0x808080,  std::nullopt, scOffice2007,  std::nullopt,       0x808080, 0x808080, 0},
    {tsOffice2007Luna,     0xFFEFE3,  0xFFD2AF,  0x723708,    scOffice2007,   std::nullopt,       0xFFD2AF, 0xFFD2AF, 0},
    {tsOffice2007Obsidian, 0xF2F1F0,  0xC9C2BD,  0x433C37,    scOffice2007,   std::nullopt,       0x5C534C, 0x5C534C, 0},
    {tsWindowsXP,          clBtnFace, clBtnFace, 0,           scCustom,       clHighlight,        0xC0C0C0, 0,        clHighlightText},
    {tsWhidbey,            0xEBEEEF,  0x7E9898,  0xFFFFFF,    scOffice2007,   std::nullopt,       0x962D00, 0x962D00, 0},
    {tsOffice2007Silver,   0xF8F7F6,  0xE8E0DB,  0x8B4215,    scOffice2007,   std::nullopt,       0x74706F, 0x74706F, 0},
    {tsWindowsVista,       0xFFFDF9,  0xFFFAF0,  0,           scWindowsVista, std::nullopt,       0xFCF2DA, 0xFCF2DA, 0},
    {tsWindows7,           0xFDFBFA,  0xFDF3EB,  0,           scWindows7,     std::nullopt,       0xFBD6B8, 0xFBD6B8, 0},
    {tsTerminal,           clBtnFace, clBtnFace, 0,           scCustom,       clHighlight,        0x808080, 0x808080, clHighlightText},
    {tsOffice2010Blue,     0xEDDBCD,  clNone,    0x5B391E,    scCustom,       Office2010Selection, 0xEEDDCF, 0xEEDDCF, 0},
    {tsOffice2010Silver,   0xEDE9E5,  clNone,    0x5B391E,    scCustom,       Office2010Selection, 0xEEDDCF, 0xEEDDCF, 0},
    {tsOffice2010Black,    0x828282,  clNone,    0xD7D7D6,    scCustom,       Office2010Selection, 0xEEDDCF, 0xEEDDCF, 0},
}};

// Only these three selection colour styles bring lines; scCustom has no record, so
// FindMultiColumnLines gives nullptr for it and the lines stay as they are.
constexpr std::array<TMultiColumnLineColors, 3> LineTable{{
    {scOffice2007,   0xF1EDEB, 0xD1BBA4},
    {scWindowsVista, 0xECECF0, 0xD4D2D1},
    {scWindows7,     0xECECF0, 0xD4D2D1},
}};
// clang-format on

}  // namespace

const TMultiColumnStyleColors* FindMultiColumnStyle(TZORStyle Style)
{
    // The first record with the style is returned; a style absent from the table gives nullptr.
    for (const TMultiColumnStyleColors& record : StyleTable)
        if (record.Style == Style)
            return &record;
    return nullptr;
}

// The same search over the line table.
const TMultiColumnLineColors* FindMultiColumnLines(TSelectionColorStyle Style)
{
    for (const TMultiColumnLineColors& record : LineTable)
        if (record.Style == Style)
            return &record;
    return nullptr;
}

}  // namespace skelda::dropdowns::columns
