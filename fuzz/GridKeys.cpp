// Keys and characters typed into a string grid of any shape: merged blocks, cells that may not be
// edited, hidden columns and rows, footer rows, and the navigation settings that make the keys
// wrap, skip, grow and shrink the grid. Whatever is typed, every key ends (no walk goes on for
// ever) and the current cell stays inside the grid.
//
// Input: columns, rows, fixed lines (two nibbles), footers and right columns (two nibbles), two
// bytes of grid switches, four bytes of navigation switches, then one byte per key: below 0x80 an
// entry of the key table with its modifiers in the top bits, from 0x80 on a character typed.

#include "FontconfigLeaks.h"
#include "FuzzSupport.h"
#include "HeadlessWidgets.h"
#include "TakeValue.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TSortSettings.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/services/InputState.h"
#include "platform/controls/services/UiServices.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using skelda::fuzz::Check;
using skelda::fuzz::Take;
using namespace skelda::grid;

namespace {

// The keys a user navigates and edits with; 0 stands for a tick of the grid timer.
constexpr std::array<unsigned, 24> Keys{0,
                                        plat::VK_UP,
                                        plat::VK_DOWN,
                                        plat::VK_LEFT,
                                        plat::VK_RIGHT,
                                        plat::VK_PRIOR,
                                        plat::VK_NEXT,
                                        plat::VK_HOME,
                                        plat::VK_END,
                                        plat::VK_TAB,
                                        plat::VK_RETURN,
                                        plat::VK_ESCAPE,
                                        plat::VK_INSERT,
                                        plat::VK_DELETE,
                                        plat::VK_SPACE,
                                        plat::VK_F2,
                                        plat::VK_BACK,
                                        'A',
                                        'C',
                                        'V',
                                        'X',
                                        'F',
                                        plat::VK_DECIMAL,
                                        plat::VK_NUMPAD1};

void SetModifiers(std::uint8_t Bits)
{
    plat::Input().SetKeyDown(plat::VK_SHIFT, Bits & 1);
    plat::Input().SetKeyDown(plat::VK_CONTROL, Bits & 2);
    plat::Input().SetKeyDown(plat::VK_MENU, false);
}

void Shape(TVezEzuzorEvad& Grid, std::string_view& Input)
{
    const int Cols = 1 + Take<std::uint8_t>(Input) % 12;
    const int Rows = 1 + Take<std::uint8_t>(Input) % 40;
    const std::uint8_t FixedLines = Take<std::uint8_t>(Input);
    const std::uint8_t Ends = Take<std::uint8_t>(Input);
    Grid.SetColCount(Cols);
    Grid.SetRowCount(Rows);
    Grid.SetFixedCols(std::min(FixedLines & 3, Cols - 1));
    Grid.SetFixedRows(std::min((FixedLines >> 4) & 3, Rows - 1));
    Grid.SetFixedFooters(std::min(Ends & 3, Rows - Grid.GetFixedRows() - 1));
    Grid.SetFixedRightCols(std::min((Ends >> 4) & 3, Cols - Grid.GetFixedCols() - 1));
    for (int R = 0; R < Rows; ++R)
        for (int C = 0; C < Cols; ++C)
            Grid.SetCellText(C, R, std::string(1, static_cast<char>('a' + (R * 7 + C * 3) % 26)) + std::to_string(R));
}

void Switches(TVezEzuzorEvad& Grid, std::uint16_t Bits)
{
    plat::TGridOptions Options = Grid.GetOptions();
    auto Option = [&](int Bit, plat::TGridOption O) {
        Options = Bits & (1u << Bit) ? Options + plat::TGridOptions{O} : Options - plat::TGridOptions{O};
    };
    Option(0, plat::goEditing);
    Option(1, plat::goTabs);
    Option(2, plat::goRowSelect);
    Option(3, plat::goRangeSelect);
    Grid.SetOptions(Options);
    if (Bits & (1u << 4) && Grid.GetColCount() > 2 && Grid.GetRowCount() > 2)
        Grid.MergeCells(Grid.GetColCount() - 2, Grid.GetRowCount() - 2, 2, 2);
    if (Bits & (1u << 5))
        Grid.OnCanEditCell = [](plat::TObject*, int ARow, int ACol, bool& Value) { Value = (ARow + ACol) % 3 != 0; };
    if (Bits & (1u << 6))
        Grid.FloatingFooter().SetVisible(true);
    if (Bits & (1u << 7)) {
        Grid.SetUseEnabledRows(true);
        for (int R = 0; R < Grid.GetRowCount(); R += 2)
            Grid.SetRowEnabled(R, false);
    }
    if (Bits & (1u << 8) && Grid.GetColCount() > 2)
        Grid.HideColumn(1);
    if (Bits & (1u << 9) && Grid.GetRowCount() > 3)
        Grid.HideRow(2);
    if (Bits & (1u << 10)) {
        Grid.SortSettings().SetShow(true);
        Grid.SortSettings().SetColumn(Grid.GetFixedCols());
    }
}

void Navigation(TNavigation& Nav, std::uint32_t Bits)
{
    Nav.SetAppendOnArrowDown(Bits & 1);
    Nav.SetAllowInsertRow(Bits & 2);
    Nav.SetAllowDeleteRow(Bits & 4);
    Nav.SetAdvanceOnEnter(Bits & 8);
    Nav.SetAdvanceInsert(Bits & 16);
    Nav.SetTabToNextAtEnd(Bits & 32);
    Nav.SetAutoGotoWhenSorted(Bits & 64);
    Nav.SetAutoGotoIncremental(Bits & 128);
    Nav.SetMoveScrollOnly(Bits & 256);
    Nav.SetSkipFixedCells(Bits & 512);
    Nav.SetSkipDisabledRows(Bits & 1024);
    Nav.SetAdvanceOnEnterLoop(Bits & 2048);
    Nav.SetAllowClipboardShortCuts(Bits & 4096);
    Nav.SetCursorAdvance(static_cast<TCursorAdvance>((Bits >> 13) % 3));
    Nav.SetHomeEndKey(static_cast<THomeEndAction>((Bits >> 15) % 3));
    Nav.SetAdvanceDirection(Bits & (1u << 17) ? adTopBottom : adLeftRight);
    Nav.SetTabAdvanceDirection(Bits & (1u << 18) ? adTopBottom : adLeftRight);
    Nav.SetAlwaysEdit(Bits & (1u << 19));
    Nav.SetAdvanceAutoEdit(Bits & (1u << 20));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > 256)
        return 0;
    std::string_view Input(reinterpret_cast<const char*>(Data), Size);

    // A fresh grid for each input: keys leave rows, options and editors behind.
    TVezEzuzorEvad Grid(nullptr);
    Grid.SetDefaultColWidth(40);
    Grid.SetDefaultRowHeight(18);
    Grid.SetBounds(0, 0, 300, 200);
    Shape(Grid, Input);
    Switches(Grid, Take<std::uint16_t>(Input));
    Navigation(Grid.Navigation(), Take<std::uint32_t>(Input));

    while (!Input.empty()) {
        const std::uint8_t Code = Take<std::uint8_t>(Input);
        if (Code >= 0x80) {
            Grid.Perform(plat::WM_CHAR, 0x20 + (Code & 0x7F) % 0x60, 0);
        } else if (const unsigned Key = Keys[Code % Keys.size()]; Key == 0) {
            Grid.Perform(plat::WM_TIMER, TVezEzuzorEvad::GridTimerID, 0);
        } else {
            SetModifiers(Code >> 5);
            Grid.Perform(plat::WM_KEYDOWN, Key, 0);
            Grid.Perform(plat::WM_KEYUP, Key, 0);
            SetModifiers(0);
        }
        Check(Grid.GetCol() >= 0 && Grid.GetCol() < Grid.GetColCount() && Grid.GetRow() >= 0
                  && Grid.GetRow() < Grid.GetRowCount(),
              "the current cell left the grid",
              std::to_string(Grid.GetCol()) + "," + std::to_string(Grid.GetRow()) + " of "
                  + std::to_string(Grid.GetColCount()) + "x" + std::to_string(Grid.GetRowCount()));
    }
    return 0;
}
