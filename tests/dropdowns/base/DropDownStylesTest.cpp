// The colour styles of a drop-down: what each TZORStyle gives the popup, its bars and the bar
// buttons, the item presets, the selection colour styles and the colour tones, checked field by
// field against the documented tables (kept below as the rows are written there).

#include "dropdowns/base/TVezCustomDropDown.h"

#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TItemAppearance.h"
#include "dropdowns/base/TVezButtonAppearance.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/graphics/TFont.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/TRecordingCanvas.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::dropdowns {
namespace {

using foundation::TZORStyle;

// The position of each name is used as its TZORStyle value: ParseRow casts the found index to
// TZORStyle, and the tests index this array with a style to print its name. The order must
// therefore follow the enum's numbering, with tsCustom at index 8 and 16 names in all.
constexpr std::string_view kStyleNames[] = {
    "tsOffice2003Blue",  "tsOffice2003Silver", "tsOffice2003Olive", "tsOffice2003Classic",
    "tsOffice2007Luna",  "tsOffice2007Obsidian", "tsWindowsXP",     "tsWhidbey",
    "tsCustom",          "tsOffice2007Silver", "tsWindowsVista",    "tsWindows7",
    "tsTerminal",        "tsOffice2010Blue",   "tsOffice2010Silver", "tsOffice2010Black",
};

// One row of a documented table: the style and its cells ("none", "unchanged", system colour
// names and 0xBBGGRR values).
struct TRow {
    // The style is taken from the row's first cell by its position in kStyleNames.
    TZORStyle Style;
    // Holds one entry per cell after the style name, in the table's column order. An "unchanged"
    // cell is stored as std::nullopt; every other cell holds a colour.
    std::vector<std::optional<plat::TColor>> Cells;
    // Reads through at() and value(), so indexing past the row throws std::out_of_range and
    // reading an "unchanged" cell throws std::bad_optional_access. Such cells are instead read
    // through Cells with value_or, as the border check does.
    plat::TColor operator[](std::size_t Index) const { return Cells.at(Index).value(); }
};

// Maps one trimmed cell to a colour. "unchanged" becomes no value, "none" becomes clNone, and the
// four listed system colour names become their constants. Anything else is read as hexadecimal.
std::optional<plat::TColor> ParseCell(const std::string& Cell)
{
    if (Cell == "unchanged")
        return std::nullopt;
    if (Cell == "none")
        return plat::clNone;
    // These are the only words the tables use besides the two above. Any other word reaches
    // std::stoul, which throws std::invalid_argument.
    const std::pair<std::string_view, plat::TColor> systemColors[] = {{"clBtnFace", plat::clBtnFace},
                                                                      {"clHighlight", plat::clHighlight},
                                                                      {"clHighlightText", plat::clHighlightText},
                                                                      {"clInactiveCaption", plat::clInactiveCaption}};
    for (const auto& [name, color] : systemColors)
        if (Cell == name)
            return color;
    // With base 16, std::stoul accepts the leading "0x", so "0xF3E5DA" yields 0xF3E5DA.
    return static_cast<plat::TColor>(std::stoul(Cell, nullptr, 16));
}

// Splits a table line on '|' and trims the spaces around each piece. Empty pieces are dropped, so
// the line's leading and trailing pipes add no cells. For example, "| tsWindows7 | 0xFFFFFF |"
// yields the cells "tsWindows7" and "0xFFFFFF".
TRow ParseRow(std::string_view Line)
{
    std::vector<std::string> cells;
    std::istringstream in{std::string(Line)};
    for (std::string cell; std::getline(in, cell, '|');) {
        // For a piece made only of spaces, find_first_not_of returns npos, and erase(0, npos)
        // empties it.
        cell.erase(0, cell.find_first_not_of(' '));
        // On an emptied piece, find_last_not_of returns npos, and npos + 1 wraps to 0, so this
        // erase removes nothing.
        cell.erase(cell.find_last_not_of(' ') + 1);
        if (!cell.empty())
            cells.push_back(cell);
    }
    // The first cell is the style name, and its offset in kStyleNames becomes the row's style.
    const auto name = std::find(std::begin(kStyleNames), std::end(kStyleNames), cells.front());
    // The cells after the name are appended below, so Cells[0] is the table's second column.
    TRow row{static_cast<TZORStyle>(name - std::begin(kStyleNames)), {}};
    for (std::size_t i = 1; i < cells.size(); ++i)
        row.Cells.push_back(ParseCell(cells[i]));
    return row;
}

// N is deduced from the array reference, so every string in a table becomes exactly one row.
// Adjacent string literals in the tables are joined by the compiler, so each two-line entry is a
// single row.
template <std::size_t N>
std::vector<TRow> ParseRows(const char* const (&Lines)[N])
{
    // Rows come back in table order, which the button check relies on to pair popup and button
    // rows by index.
    std::vector<TRow> rows;
    for (const char* line : Lines)
        rows.push_back(ParseRow(line));
    return rows;
}

// Style | DropDownColor | DropDownColorTo | DropDownBorderColor | header Color | ColorTo | font | BorderColor |
// footer Color | ColorTo | font | BorderColor
const char* const kPopupRows[] = {
    "| tsOffice2003Blue | 0xFFFFFF | none | unchanged | 0xFCE1CB | 0xE0A57D | 0x000000 | 0x000000"
    " | 0xFCE1CB | 0xE0A57D | 0x000000 | 0x962D00 |",
    "| tsOffice2003Silver | 0xFFFFFF | none | unchanged | 0xECE2E1 | 0xB39698 | 0x000000 | 0x947C7C"
    " | 0xECE2E1 | 0xB39698 | 0x000000 | 0x947C7C |",
    "| tsOffice2003Olive | 0xFFFFFF | none | none | 0xCFF0EA | 0x8CC0B1 | 0x000000 | 0x588060 | 0xCFF0EA"
    " | 0x8CC0B1 | 0x000000 | 0x588060 |",
    "| tsOffice2003Classic | 0xF2F2F2 | 0xF2F2F2 | none | 0x808080 | 0x808080 | 0xFFFFFF | 0x808080"
    " | 0x808080 | 0x808080 | 0xFFFFFF | 0x808080 |",
    "| tsOffice2007Luna | 0xF3E5DA | 0xF0DED0 | none | 0xFFEFE3 | 0xFFD2AF | 0x723708 | 0xFFD2AF"
    " | 0xFFEFE3 | 0xFFD2AF | 0x723708 | 0xFFD2AF |",
    "| tsOffice2007Obsidian | 0xFFFFFF | none | none | 0xF2F1F0 | 0xC9C2BD | 0x433C37 | 0x5C534C"
    " | 0xF2F1F0 | 0xC9C2BD | 0x433C37 | 0x5C534C |",
    "| tsWindowsXP | 0xFFFFFF | none | unchanged | 0xFFFFFF | clBtnFace | 0x000000 | 0x808080 | 0xFFFFFF"
    " | clBtnFace | 0x000000 | 0x808080 |",
    "| tsWhidbey | 0xF5F9FA | 0xF5F9FA | none | 0xEBEEEF | 0x7E9898 | 0xFFFFFF | 0x962D00 | 0xEBEEEF"
    " | 0x7E9898 | 0xFFFFFF | 0x962D00 |",
    "| tsOffice2007Silver | 0xF8F4F1 | 0xF0E8E3 | none | 0xF8F7F6 | 0xE8E0DB | 0x8B4215 | 0x74706F"
    " | 0xF8F7F6 | 0xE8E0DB | 0x8B4215 | 0x74706F |",
    "| tsWindowsVista | 0xFFFFFF | 0xFFFFFF | 0x979797 | 0xFFFDF9 | 0xFFFAF0 | 0x000000 | 0xFCF2DA"
    " | 0xFFFAF0 | 0xFFFDF9 | 0x000000 | 0xFCF2DA |",
    "| tsWindows7 | 0xFFFFFF | 0xFFFFFF | 0x979797 | 0xFDFBFA | 0xFDF3EB | 0x000000 | 0xFBD6B8 | 0xFDFBFA"
    " | 0xFDF3EB | 0x000000 | 0xFBD6B8 |",
    "| tsTerminal | 0xFFFFFF | 0xFFFFFF | 0x808080 | clBtnFace | clBtnFace | 0x000000 | none | clBtnFace"
    " | clBtnFace | 0x000000 | none |",
    "| tsOffice2010Blue | 0xFFFFFF | 0xF1EFED | 0xEDEDEC | 0xFDF6EF | 0xF0DAC7 | 0x5B391E | 0xC7B29F"
    " | 0xFDF6EF | 0xF0DAC7 | 0x5B391E | 0xC7B29F |",
    "| tsOffice2010Silver | 0xFFFFFF | 0xF1EFED | 0xEDEDEC | 0xFFFFFF | 0xEDE5E0 | 0x5B391E | 0xD2CDC8"
    " | 0xFFFFFF | 0xEDE5E0 | 0x5B391E | 0xD2CDC8 |",
    "| tsOffice2010Black | 0xFFFFFF | 0xF1EFED | 0xEDEDEC | 0xBFBFBF | 0x919191 | 0xD7D7D6 | 0x6D6D6D"
    " | 0xBFBFBF | 0x919191 | 0xD7D7D6 | 0x6D6D6D |",
};

// Style | Color | ColorTo | BorderColor | ColorHot | ColorHotTo | BorderColorHot | ColorDown | ColorDownTo |
// BorderColorDown | ColorDisabled | ColorDisabledTo | ColorChecked | ColorCheckedTo | BorderColorChecked
const char* const kButtonRows[] = {
    "| tsOffice2003Blue | 0xFCE1CB | 0xE0A57D | none | 0xEBFDFF | 0xACECFF | 0x99CEDB | 0xAAD9FF"
    " | 0x6EBBFF | 0x42AEFE | 0xF2F2F2 | 0xB6B6B6 | 0x76AFF1 | 0x4190F3 | 0x45667B |",
    "| tsOffice2003Silver | 0xECE2E1 | 0xB39698 | none | 0xEBFDFF | 0xACECFF | 0x99CEDB | 0xAAD9FF"
    " | 0x6EBBFF | 0x42AEFE | 0xF2F2F2 | 0xB6B6B6 | 0x76AFF1 | 0x4190F3 | 0x45667B |",
    "| tsOffice2003Olive | 0xCFF0EA | 0x8CC0B1 | none | 0xEBFDFF | 0xACECFF | 0x99CEDB | 0xAAD9FF"
    " | 0x6EBBFF | 0x42AEFE | 0xF2F2F2 | 0xB6B6B6 | 0x76AFF1 | 0x4190F3 | 0x45667B |",
    "| tsOffice2003Classic | 0xFFFFFF | 0xC9D1D5 | none | 0xD2BDB6 | 0xD2BDB6 | 0x808080 | 0xB59285"
    " | 0xB59285 | 0x808080 | 0xD8D5D4 | 0xD8D5D4 | 0xD8D5D4 | 0xD8D5D4 | 0x808080 |",
    "| tsOffice2007Luna | 0xFFEFE3 | 0xFFDDC4 | none | 0xEBFDFF | 0xACECFF | 0x99CEDB | 0xAAD9FF"
    " | 0x6EBBFF | 0x42AEFE | 0xF2F2F2 | 0xB6B6B6 | 0x76AFF1 | 0x4190F3 | 0x45667B |",
    "| tsOffice2007Obsidian | 0xF2F1F0 | 0xC9C2BD | none | 0xEBFDFF | 0xACECFF | 0x99CEDB | 0xAAD9FF"
    " | 0x6EBBFF | 0x42AEFE | 0xF2F2F2 | 0xB6B6B6 | 0x76AFF1 | 0x4190F3 | 0x45667B |",
    "| tsWindowsXP | 0xFFFFFF | clBtnFace | none | 0xEFD3C6 | 0xEFD3C6 | clHighlight | clInactiveCaption"
    " | clInactiveCaption | clHighlight | 0xB6B6B6 | 0xB6B6B6 | 0xB9D8DC | 0xB9D8DC | 0x000000 |",
    "| tsWhidbey | 0xFFFFFF | 0xDFEDF0 | none | 0xEBFDFF | 0xACECFF | 0x99CEDB | 0xAAD9FF | 0x6EBBFF"
    " | 0x42AEFE | 0xF2F2F2 | 0xB6B6B6 | 0x76AFF1 | 0x4190F3 | 0x45667B |",
    "| tsOffice2007Silver | 0xF9F8F8 | 0xE4E2DF | none | 0xEBFDFF | 0xACECFF | 0x99CEDB | 0xAAD9FF"
    " | 0x6EBBFF | 0x42AEFE | 0xF2F2F2 | 0xB6B6B6 | 0x76AFF1 | 0x4190F3 | 0x45667B |",
    "| tsWindowsVista | 0xFFFDF9 | 0xFFFAF0 | 0xFCF2DA | 0xFEF9F0 | 0xFFFAF0 | 0xFCF2DA | 0xFEF9F0"
    " | 0xFDF0D7 | 0xFEDF9A | 0xFFFFFF | 0xFFFFFF | 0xFEF9F0 | 0xFDF0D7 | 0xFEDF9A |",
    "| tsWindows7 | 0xFDFBFA | 0xFDF3EB | 0xFBD6B8 | 0xFDFBFA | 0xFDF3EB | 0xFBD6B8 | 0xFCEBDC | 0xFCDBC1"
    " | 0xCEA27D | 0xFFFFFF | 0xFFFFFF | 0xFEF9F0 | 0xFCDBC1 | 0xCEA27D |",
    "| tsTerminal | clBtnFace | clBtnFace | none | 0xC0C0C0 | 0xC0C0C0 | 0x808080 | clHighlight"
    " | clHighlight | 0x808080 | clBtnFace | clBtnFace | clBtnFace | clBtnFace | clHighlight |",
    "| tsOffice2010Blue | 0xFDF6EF | 0xF0DAC7 | 0xC7B29F | 0x8AE3FD | none | 0x58CAF1 | 0x6CD0FF | none"
    " | 0x308AC2 | 0xF2F2F2 | 0xB6B6B6 | 0x45E1FE | none | 0x4FA0CE |",
    "| tsOffice2010Silver | 0xFFFFFF | 0xEDE5E0 | 0xD2CDC8 | 0x8AE3FD | none | 0x58CAF1 | 0x6CD0FF | none"
    " | 0x308AC2 | 0xF2F2F2 | 0xB6B6B6 | 0x45E1FE | none | 0x4FA0CE |",
    "| tsOffice2010Black | 0xBFBFBF | 0x919191 | 0xD7D7D6 | 0x8AE3FD | none | 0x58CAF1 | 0x6CD0FF | none"
    " | 0x308AC2 | 0xF2F2F2 | 0xB6B6B6 | 0x45E1FE | none | 0x4FA0CE |",
};

// Style | ColorHot | ColorHotTo | ColorMirrorHot | ColorMirrorHotTo | ColorSelected | ColorSelectedTo |
// ColorMirrorSelected | ColorMirrorSelectedTo | BorderColor | BorderColorTop | BorderColorBottom | EdgeColor |
// ColorSelectedText
const char* const kItemRows[] = {
    "| tsOffice2003Blue | 0xEBFDFF | 0xACECFF | 0x59DAFF | 0xA4E9FF | 0xAAD9FF | 0x6EBBFF | 0x42AEFE"
    " | 0x7AE1FE | 0x42AEFE | none | none | none | 0x000000 |",
    "| tsOffice2003Silver | 0xEBFDFF | 0xACECFF | 0x59DAFF | 0xA4E9FF | 0xAAD9FF | 0x6EBBFF | 0x42AEFE"
    " | 0x7AE1FE | 0x42AEFE | none | none | none | 0x000000 |",
    "| tsOffice2003Olive | 0xEBFDFF | 0xACECFF | 0x59DAFF | 0xA4E9FF | 0xAAD9FF | 0x6EBBFF | 0x42AEFE"
    " | 0x7AE1FE | 0x42AEFE | none | none | none | 0x000000 |",
    "| tsOffice2003Classic | 0xD2BDB6 | 0xD2BDB6 | none | none | 0xB59285 | 0xB59285 | none | none"
    " | 0x808080 | none | none | none | 0x000000 |",
    "| tsOffice2007Luna | 0xEBFDFF | 0xACECFF | 0x59DAFF | 0xA4E9FF | 0xAAD9FF | 0x6EBBFF | 0x42AEFE"
    " | 0x7AE1FE | 0x42AEFE | 0xF4FEFF | 0xCAF8FF | 0xC3D9DF | 0x000000 |",
    "| tsOffice2007Obsidian | 0xEBFDFF | 0xACECFF | 0x59DAFF | 0xA4E9FF | 0xAAD9FF | 0x6EBBFF | 0x42AEFE"
    " | 0x7AE1FE | 0x42AEFE | 0xF4FEFF | 0xCAF8FF | 0xC3D9DF | 0x000000 |",
    "| tsWindowsXP | 0xEFD3C6 | 0xEFD3C6 | none | none | clHighlight | none | none | none | clHighlight"
    " | none | none | none | clHighlightText |",
    "| tsWhidbey | 0xEBFDFF | 0xACECFF | 0x59DAFF | 0xA4E9FF | 0xAAD9FF | 0x6EBBFF | 0x42AEFE | 0x7AE1FE"
    " | 0x42AEFE | none | none | none | 0x000000 |",
    "| tsOffice2007Silver | 0xEBFDFF | 0xACECFF | 0x59DAFF | 0xA4E9FF | 0xAAD9FF | 0x6EBBFF | 0x42AEFE"
    " | 0x7AE1FE | 0x42AEFE | 0xF4FEFF | 0xCAF8FF | 0xC3D9DF | 0x000000 |",
    "| tsWindowsVista | 0xFFFDF9 | 0xFFFAF0 | none | none | 0xFEF9F0 | 0xFDF0D7 | none | none | 0xFEDF9A"
    " | 0xFDFBF6 | 0xFDF5E7 | 0xFCEDCB | 0x000000 |",
    "| tsWindows7 | 0xFDFBFA | 0xFDF3EB | none | none | 0xFCEBDC | 0xFCDBC1 | none | none | 0xCEA27D"
    " | 0xFDF4EB | 0xFDEADB | 0xE0C5AE | 0x000000 |",
    "| tsTerminal | 0xC0C0C0 | 0xC0C0C0 | none | none | clHighlight | none | none | none | 0x808080"
    " | none | none | none | clHighlightText |",
    "| tsOffice2010Blue | 0xD9F9FD | 0x8AE3FD | 0x8AE3FD | 0xD9F9FD | 0x7BEEFF | 0x6CD0FF | 0x6CD0FF"
    " | 0x7BEEFF | 0x308AC2 | none | none | none | 0x000000 |",
    "| tsOffice2010Silver | 0xD9F9FD | 0x8AE3FD | 0x8AE3FD | 0xD9F9FD | 0x7BEEFF | 0x6CD0FF | 0x6CD0FF"
    " | 0x7BEEFF | 0x308AC2 | none | none | none | 0x000000 |",
    "| tsOffice2010Black | 0xD9F9FD | 0x8AE3FD | 0x8AE3FD | 0xD9F9FD | 0x7BEEFF | 0x6CD0FF | 0x6CD0FF"
    " | 0x7BEEFF | 0x308AC2 | none | none | none | 0x000000 |",
};

// Written into fields before a style is applied. A field that still reads this value afterwards
// was not written by the call, which is how the "unchanged" cells and the untouched fields are
// checked.
constexpr plat::TColor kMark = 0x010203;

// Every colour a style may touch, as the drop-down reads it back.
std::vector<plat::TColor> StyledColors(TVezCustomDropDown& D)
{
    // Collects 27 colours in a fixed order: three popup colours, four each for the header and
    // footer, fourteen button colours and the selection pair. Two snapshots compare equal only
    // when none of them changed.
    THeaderAppearance& h = D.GetDropDownHeader();
    TFooterAppearance& f = D.GetDropDownFooter();
    TVezButtonAppearance& b = D.GetButtonAppearance();
    // The order only has to stay the same between the snapshots that are compared. It does not
    // follow any table.
    return {D.GetDropDownColor(),    D.GetDropDownColorTo(),      D.GetDropDownBorderColor(),
            h.GetColor(),            h.GetColorTo(),              h.Font().GetColor(),
            h.GetBorderColor(),      f.GetColor(),                f.GetColorTo(),
            f.Font().GetColor(),     f.GetBorderColor(),          b.GetColor(),
            b.GetColorTo(),          b.GetBorderColor(),          b.GetColorHot(),
            b.GetColorHotTo(),       b.GetBorderColorHot(),       b.GetColorDown(),
            b.GetColorDownTo(),      b.GetBorderColorDown(),      b.GetColorDisabled(),
            b.GetColorDisabledTo(),  b.GetColorChecked(),         b.GetColorCheckedTo(),
            b.GetBorderColorChecked(), D.GetSelectionColor(),     D.GetSelectionColorTo()};
}

// Each test gets a new drop-down that has no owner. The destructor body runs before the members
// are destroyed, so the drop-down is deleted while the UI environment still exists.
class DropDownStylesTest : public ::testing::Test {
protected:
    ~DropDownStylesTest() override { delete dropDown; }

    // Declared before dropDown so the environment is constructed first; members initialise in
    // declaration order.
    plat::testing::UiTestEnvironment ui;
    // Created with no owner, so the fixture's destructor is what frees it.
    TVezCustomDropDown* dropDown = CreateDropDown<TVezCustomDropDown>(nullptr);
};

// A fresh drop-down already carries the tsOffice2007Luna row of kPopupRows and the scOffice2007
// selection pair that the selection test expects last.
TEST_F(DropDownStylesTest, ANewDropDownWearsOffice2007Luna)
{
    EXPECT_EQ(dropDown->GetComponentStyle(), foundation::tsOffice2007Luna);
    EXPECT_EQ(dropDown->GetDropDownColor(), 0xF3E5DA);
    EXPECT_EQ(dropDown->GetDropDownColorTo(), 0xF0DED0);
    EXPECT_EQ(dropDown->GetDropDownBorderColor(), plat::clNone);
    EXPECT_EQ(dropDown->GetDropDownHeader().GetColor(), 0xFFEFE3);
    EXPECT_EQ(dropDown->GetDropDownHeader().GetColorTo(), 0xFFD2AF);
    EXPECT_EQ(dropDown->GetDropDownHeader().Font().GetColor(), 0x723708);
    EXPECT_EQ(dropDown->GetSelectionColorStyle(), scOffice2007);
    // These are the same pair the selection test expects for scOffice2007.
    EXPECT_EQ(dropDown->GetSelectionColor(), 0xD7FFFD);
    EXPECT_EQ(dropDown->GetSelectionColorTo(), 0x58D4FC);
}

TEST_F(DropDownStylesTest, EachStyleColoursPopupBarsAndBarButtons)
{
    const std::vector<TRow> popups = ParseRows(kPopupRows);
    const std::vector<TRow> buttons = ParseRows(kButtonRows);
    // The count is 15 rather than 16 because tsCustom has no row in either table.
    ASSERT_EQ(popups.size(), 15u);
    ASSERT_EQ(buttons.size(), 15u);
    for (std::size_t i = 0; i < popups.size(); ++i) {
        const TRow& p = popups[i];
        const TRow& b = buttons[i];
        // Both tables must list the styles in the same order, since rows are paired by index.
        ASSERT_EQ(p.Style, b.Style);
        // The border is reset to the marker before every style. Otherwise a style that leaves the
        // border alone would show the previous style's border instead of kMark.
        dropDown->SetDropDownBorderColor(kMark);
        dropDown->SetComponentStyle(p.Style);
        // The name is kept only for failure messages.
        const std::string style{kStyleNames[p.Style]};
        EXPECT_EQ(dropDown->GetComponentStyle(), p.Style);

        EXPECT_EQ(dropDown->GetDropDownColor(), p[0]) << style;
        EXPECT_EQ(dropDown->GetDropDownColorTo(), p[1]) << style;
        // "unchanged" cells hold no value, so the expectation becomes kMark. For tsOffice2003Blue
        // this means the border must still read kMark after the style is applied.
        EXPECT_EQ(dropDown->GetDropDownBorderColor(), p.Cells[2].value_or(kMark)) << style;
        const THeaderAppearance& header = dropDown->GetDropDownHeader();
        EXPECT_EQ(header.GetColor(), p[3]) << style;
        EXPECT_EQ(header.GetColorTo(), p[4]) << style;
        EXPECT_EQ(header.Font().GetColor(), p[5]) << style;
        EXPECT_EQ(header.GetBorderColor(), p[6]) << style;
        const TFooterAppearance& footer = dropDown->GetDropDownFooter();
        EXPECT_EQ(footer.GetColor(), p[7]) << style;
        EXPECT_EQ(footer.GetColorTo(), p[8]) << style;
        EXPECT_EQ(footer.Font().GetColor(), p[9]) << style;
        EXPECT_EQ(footer.GetBorderColor(), p[10]) << style;

        const TVezButtonAppearance& a = dropDown->GetButtonAppearance();
        // Listed in the column order of kButtonRows after the name, so shown[c] is checked against
        // cell c of the row.
        const std::array<plat::TColor, 14> shown = {
            a.GetColor(),          a.GetColorTo(),          a.GetBorderColor(),      a.GetColorHot(),
            a.GetColorHotTo(),     a.GetBorderColorHot(),   a.GetColorDown(),        a.GetColorDownTo(),
            a.GetBorderColorDown(), a.GetColorDisabled(),   a.GetColorDisabledTo(), a.GetColorChecked(),
            a.GetColorCheckedTo(), a.GetBorderColorChecked()};
        // Every button cell holds a colour, since "none" parses to clNone, so b[c] never meets an
        // empty cell here.
        for (std::size_t c = 0; c < shown.size(); ++c)
            EXPECT_EQ(shown[c], b[c]) << style << ", button colour " << c;
    }
}

// Three styles keep the popup's border; Vista's footer runs its gradient the other way round.
TEST_F(DropDownStylesTest, StylesThatKeepTheBorderAndVistasReversedFooter)
{
    // Gathers, in enum order, the styles that leave the border at kMark.
    std::vector<TZORStyle> keeping;
    for (int s = 0; s < 16; ++s) {
        // tsCustom is skipped because it changes no colours at all, which the next test checks
        // separately.
        if (s == foundation::tsCustom)
            continue;
        dropDown->SetDropDownBorderColor(kMark);
        dropDown->SetComponentStyle(static_cast<TZORStyle>(s));
        if (dropDown->GetDropDownBorderColor() == kMark)
            keeping.push_back(static_cast<TZORStyle>(s));
    }
    // These are exactly the rows whose DropDownBorderColor cell reads "unchanged" in kPopupRows.
    EXPECT_EQ(keeping, (std::vector<TZORStyle>{foundation::tsOffice2003Blue, foundation::tsOffice2003Silver,
                                               foundation::tsWindowsXP}));

    dropDown->SetComponentStyle(foundation::tsWindowsVista);
    // Vista's header runs from 0xFFFDF9 to 0xFFFAF0, and its footer runs from 0xFFFAF0 to
    // 0xFFFDF9.
    EXPECT_EQ(dropDown->GetDropDownFooter().GetColor(), dropDown->GetDropDownHeader().GetColorTo());
    EXPECT_EQ(dropDown->GetDropDownFooter().GetColorTo(), dropDown->GetDropDownHeader().GetColor());
}

TEST_F(DropDownStylesTest, CustomAndUnknownStylesOnlyStoreTheStyle)
{
    // Starts from tsWindows7 so the snapshot holds a known set of styled colours rather than the
    // defaults.
    dropDown->SetComponentStyle(foundation::tsWindows7);
    const std::vector<plat::TColor> before = StyledColors(*dropDown);
    int buttonNotices = 0;
    // The counter is attached after the first style is applied, so only notices raised inside the
    // loop and afterwards are counted.
    dropDown->GetButtonAppearance().OnChange = [&](plat::TObject*) { ++buttonNotices; };
    // Covers tsCustom and two values outside the enum's 0 to 15 range. Each must be stored as the
    // style and leave every styled colour as it was.
    for (const int style : {int(foundation::tsCustom), 16, -1}) {
        dropDown->SetComponentStyle(static_cast<TZORStyle>(style));
        EXPECT_EQ(dropDown->GetComponentStyle(), style);
        EXPECT_EQ(StyledColors(*dropDown), before) << style;
    }
    // Zero notices confirms that no button colour was written, not merely that the written values
    // happened to match.
    EXPECT_EQ(buttonNotices, 0);

    // A real style does fire OnChange, which shows that the zero count above is meaningful.
    dropDown->SetComponentStyle(foundation::tsOffice2010Black);
    EXPECT_GT(buttonNotices, 0) << "button colours go through the appearance's writers";
}

TEST_F(DropDownStylesTest, ItemPresetsPerStyle)
{
    const std::vector<TRow> rows = ParseRows(kItemRows);
    ASSERT_EQ(rows.size(), 15u);
    for (const TRow& r : rows) {
        // A new item for each row, so no colour set by one style can carry over into the next
        // check.
        TItemAppearance item;
        // These four fields are marked before the preset is applied. ColorSelectedText is checked
        // through the table, and the other three are checked after the loop.
        item.SetBorderColorHot(kMark);
        item.SetBorderColorSelected(kMark);
        item.SetColorHotText(kMark);
        item.SetColorSelectedText(kMark);
        dropDown->SetItemAppearanceStyle(&item, r.Style);
        const std::string style{kStyleNames[r.Style]};
        // Listed in the column order of kItemRows after the name. Every item cell holds a colour,
        // so r[c] reads safely.
        const std::array<plat::TColor, 13> shown = {
            item.GetColorHot(),         item.GetColorHotTo(),          item.GetColorMirrorHot(),
            item.GetColorMirrorHotTo(), item.GetColorSelected(),       item.GetColorSelectedTo(),
            item.GetColorMirrorSelected(), item.GetColorMirrorSelectedTo(), item.GetBorderColor(),
            item.GetBorderColorTop(),   item.GetBorderColorBottom(),   item.GetEdgeColor(),
            item.GetColorSelectedText()};
        for (std::size_t c = 0; c < shown.size(); ++c)
            EXPECT_EQ(shown[c], r[c]) << style << ", colour " << c;
        // For every listed style the preset sets the hot and selected borders to clNone and
        // ColorHotText to 0, whatever marks were there before.
        EXPECT_EQ(item.GetBorderColorHot(), plat::clNone) << style;
        EXPECT_EQ(item.GetBorderColorSelected(), plat::clNone) << style;
        EXPECT_EQ(item.GetColorHotText(), 0) << style;
    }

    // Marks two fields to show that tsCustom and style 16 leave an item untouched.
    TItemAppearance item;
    item.SetColorHot(kMark);
    item.SetBorderColorHot(kMark);
    dropDown->SetItemAppearanceStyle(&item, foundation::tsCustom);
    dropDown->SetItemAppearanceStyle(&item, static_cast<TZORStyle>(16));
    EXPECT_EQ(item.GetColorHot(), kMark);
    EXPECT_EQ(item.GetBorderColorHot(), kMark);
    // A null item is passed. The test passes only if this call returns normally.
    dropDown->SetItemAppearanceStyle(nullptr, foundation::tsOffice2007Luna);
}

TEST_F(DropDownStylesTest, SelectionColorStylesSetThePairAndCustomKeepsIt)
{
    // Order matters here. scCustom comes right after scWindows7 and expects Windows7's pair, which
    // shows that choosing scCustom keeps whatever pair was last set. scOffice2007 comes last and
    // matches the default values.
    const struct Case {
        TSelectionColorStyle Style;
        plat::TColor Color, ColorTo;
    } cases[] = {
        {scWindows7, 0xFCEBDC, 0xFCDBC1},
        {scCustom, 0xFCEBDC, 0xFCDBC1},
        {scWindowsVista, 0xFDF8F1, 0xFCEFD5},
        {scOffice2007, 0xD7FFFD, 0x58D4FC},
    };
    for (const Case& c : cases) {
        dropDown->SetSelectionColorStyle(c.Style);
        EXPECT_EQ(dropDown->GetSelectionColorStyle(), c.Style);
        EXPECT_EQ(dropDown->GetSelectionColor(), c.Color) << c.Style;
        EXPECT_EQ(dropDown->GetSelectionColorTo(), c.ColorTo) << c.Style;
    }
}

// The selected item's face: scCustom fills the rectangle with SelectionColor; the other styles
// draw a framed, rounded face whose corner pixels show CornerColor, Office 2007's with a
// lower half of its own.
TEST_F(DropDownStylesTest, SelectionBackgroundPerStyle)
{
    // A 40 by 20 rectangle inside a 48 by 28 canvas, with a 2-pixel margin on the top and left.
    const plat::TRect rect{2, 2, 42, 22};
    // Any colour that differs from the faces drawn here would do for checking the corners.
    const plat::TColor corner = 0x00FF00;
    const struct Case {
        TSelectionColorStyle Style;
        plat::TColor Frame;
        bool LowerHalfOwnGradient;
    } cases[] = {
        {scOffice2007, 0x8DD7D3, true},
        {scWindowsVista, 0xFDDE99, false},
        {scWindows7, 0xCEA27D, false},
    };
    for (const Case& c : cases) {
        dropDown->SetSelectionColorStyle(c.Style);
        plat::testing::TRecordingCanvas canvas(48, 28);
        dropDown->DrawSelectionBackground(canvas, rect, corner, 0);
        const QImage& image = canvas.Image();
        // The rectangle's top-left pixel falls outside the rounded face, so it must show the
        // corner colour.
        EXPECT_EQ(plat::testing::PixelAt(image, rect.Left, rect.Top), corner) << c.Style;
        // x = 20 is mid-way along the top edge, where the frame line is drawn.
        EXPECT_EQ(plat::testing::PixelAt(image, 20, rect.Top), c.Frame) << c.Style;
        // The lower half's gradient ends in a colour only it has.
        EXPECT_EQ(plat::testing::CountPixels(image, rect, 0xB3F1FC) > 0, c.LowerHalfOwnGradient) << c.Style;
    }

    // After the loop the style is scOffice2007, so the selection colour must be set explicitly
    // after switching to scCustom.
    dropDown->SetSelectionColorStyle(scCustom);
    dropDown->SetSelectionColor(0x0000FF);
    plat::testing::TRecordingCanvas canvas(48, 28);
    dropDown->DrawSelectionBackground(canvas, rect, corner, 0);
    // Counting over the whole canvas checks both that the rectangle is filled and that nothing
    // outside it gets this colour. That is 40 × 20 = 800 pixels.
    EXPECT_EQ(plat::testing::CountPixels(canvas.Image(), {0, 0, 48, 28}, 0x0000FF), rect.Width() * rect.Height());
}

TEST(DropDownStylesDrawing, BackgroundGradientFollowsTheDirection)
{
    // A local environment, since this test has no fixture.
    plat::testing::UiTestEnvironment ui;
    // A kind that paints its popup's background through the overridable routine.
    class TPaintingDropDown : public TVezCustomDropDown {
    public:
        using TVezCustomDropDown::TVezCustomDropDown;
        using TVezCustomDropDown::DrawBackgroundGradient;
    };
    // Created without an owner and deleted at the end of the test.
    auto* dropDown = CreateDropDown<TPaintingDropDown>(nullptr);
    for (const TGradientDirection direction : {gdHorizontal, gdVertical}) {
        plat::testing::TRecordingCanvas canvas(20, 20);
        dropDown->DrawBackgroundGradient(canvas, 0x000000, 0xFF0000, 4, {0, 0, 20, 20}, direction);
        // Samples the top-right pixel. A vertical gradient keeps the top row at the start colour
        // all the way across, while a horizontal one has moved toward 0xFF0000 by x = 19.
        const plat::TColor farCorner = plat::testing::PixelAt(canvas.Image(), 19, 0);
        EXPECT_EQ(farCorner == 0x000000, direction == gdVertical) << direction;
    }
    delete dropDown;
}

// A drop button and a drop-down that count how often they are asked to repaint.
class TCountingButton : public TDropDownEditButton {
public:
    using TDropDownEditButton::TDropDownEditButton;
    // Counts each request before forwarding it, so the button still repaints normally.
    void Invalidate() override
    {
        ++Invalidations;
        TDropDownEditButton::Invalidate();
    }
    // Read by the tones test to compare repaint counts before and after each SetColorTones call.
    int Invalidations = 0;
};

class TCountingDropDown : public TVezCustomDropDown {
public:
    using TVezCustomDropDown::TVezCustomDropDown;
    // Counts repaints of the drop-down itself, kept apart from the button's own count.
    void Invalidate() override
    {
        ++Invalidations;
        TVezCustomDropDown::Invalidate();
    }
    int Invalidations = 0;
    // Typed access to the button this class installs. It stays null until CreateDropDownButton
    // runs.
    TCountingButton* CountingButton = nullptr;

protected:
    // Installs a counting button only while FButton is empty, so repeated calls keep a single
    // button. The base version then runs with FButton already set.
    void CreateDropDownButton() override
    {
        if (!FButton) {
            // FButton and CountingButton point to the same object, so the test can read the counts
            // of the button the drop-down actually uses.
            FButton = CountingButton = new TCountingButton(this);
            FButton->SetParent(this);
        }
        TVezCustomDropDown::CreateDropDownButton();
    }
};

TEST(DropDownColorTones, TonesRecolourTheDropButtonAndTheBorderRepaintingOnlyWhatChanged)
{
    plat::testing::UiTestEnvironment ui;
    // A form gives the drop-down a parent. It is deleted at the end of the test.
    auto* form = new plat::TForm(plat::Application);
    auto* dropDown = CreateDropDown<TCountingDropDown>(form);
    dropDown->SetParent(form);
    // By this point CreateDropDownButton must have run and installed the counting button.
    ASSERT_NE(dropDown->CountingButton, nullptr);
    const TCountingButton& button = *dropDown->CountingButton;

    foundation::TColorTones tones;
    // The first background tone becomes the button's face colour. The second becomes both the
    // button's border and the drop-down's border.
    tones.Background = {0x111111, 0x222222, 0x333333};
    tones.Hover.BrushColor = 0x444444;
    tones.Selected.BrushColor = 0x555555;
    // Resets the count so that only repaints caused by SetColorTones are counted.
    dropDown->Invalidations = 0;
    dropDown->SetColorTones(tones);
    EXPECT_EQ(button.ButtonColor, 0x111111);
    EXPECT_EQ(button.ButtonColorHot, 0x444444);
    EXPECT_EQ(button.ButtonColorDown, 0x555555);
    EXPECT_EQ(button.ButtonBorderColor, 0x222222);
    EXPECT_EQ(dropDown->GetBorderColor(), 0x222222);
    // Exactly one repaint of the drop-down, even though several of its colours changed.
    EXPECT_EQ(dropDown->Invalidations, 1);
    EXPECT_GE(button.Invalidations, 1);

    // This count is kept to show that applying the same tones again adds no button repaints.
    const int buttonRepaints = button.Invalidations;
    dropDown->SetColorTones(tones);
    EXPECT_EQ(dropDown->Invalidations, 1) << "equal tones repaint nothing";
    EXPECT_EQ(button.Invalidations, buttonRepaints) << "equal tones repaint nothing";

    // The button's new hot colour shows at once although the edit's border stays.
    tones.Hover.BrushColor = 0x666666;
    // Only the hover colour differs this time. The drop-down's count stays at 1 while the button
    // repaints again.
    dropDown->SetColorTones(tones);
    EXPECT_EQ(dropDown->Invalidations, 1);
    EXPECT_GT(button.Invalidations, buttonRepaints);
    delete form;
}

}  // namespace
}  // namespace skelda::dropdowns
