// Presses of the left button anywhere on a string grid whose cells hold links, cell references
// and URLs from the input: the current cell stays inside the grid, and the desktop is handed web
// and mail links only.
//
// Input: a flags byte (URLShow, EnableHTML, fixed lines), then press points (two 16-bit
// coordinates each) up to a zero byte, then the cell texts separated by newlines.

#include "FontconfigLeaks.h"
#include "FuzzSupport.h"
#include "HeadlessWidgets.h"
#include "TakeValue.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "platform/controls/core/Messages.h"
#include "platform/system/Environment.h"
#include "platform/testing/RecordingShell.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using skelda::fuzz::Check;
using skelda::fuzz::Take;
using namespace skelda::grid;

namespace {

constexpr int Cols = 6;
constexpr int Rows = 6;

bool AllowedLink(const std::string& Url)
{
    std::string Upper;
    for (char C : Url)
        Upper += static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    return Upper.rfind("HTTP://", 0) == 0 || Upper.rfind("HTTPS://", 0) == 0 || Upper.rfind("MAILTO:", 0) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    static plat::testing::RecordingShell Shell;
    plat::Env().Shell = &Shell;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > 1024)
        return 0;
    std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    const std::uint8_t Flags = Take<std::uint8_t>(Input);
    std::vector<plat::TPoint> Points;
    while (!Input.empty() && Input.front() != 0 && Points.size() < 8) {
        const int X = Take<std::int16_t>(Input);
        const int Y = Take<std::int16_t>(Input);
        Points.push_back({X, Y});
    }
    if (!Input.empty())
        Input.remove_prefix(1);

    // A fresh grid for each input: a press may leave options, selections and editors behind.
    TVezEzuzorEvad Grid(nullptr);
    Grid.SetColCount(Cols);
    Grid.SetRowCount(Rows);
    Grid.SetFixedCols(Flags & 4 ? 1 : 0);
    Grid.SetFixedRows(Flags & 8 ? 1 : 0);
    Grid.SetDefaultColWidth(60);
    Grid.SetDefaultRowHeight(20);
    Grid.SetURLShow(Flags & 1);
    Grid.SetEnableHTML(Flags & 2);
    for (int I = 0; I < Cols * Rows && !Input.empty(); ++I) {
        const std::size_t End = Input.find('\n');
        Grid.SetCellText(I % Cols, I / Cols, std::string(Input.substr(0, End)));
        Input.remove_prefix(End == std::string_view::npos ? Input.size() : End + 1);
    }

    auto& Shell = static_cast<plat::testing::RecordingShell&>(*plat::Env().Shell);
    const std::size_t Opened = Shell.Opened().size();
    for (const plat::TPoint& P : Points) {
        Grid.Perform(plat::WM_LBUTTONDOWN, 0, plat::MAKELPARAM(P.X, P.Y));
        Grid.Perform(plat::WM_LBUTTONUP, 0, plat::MAKELPARAM(P.X, P.Y));
        Check(Grid.GetCol() >= 0 && Grid.GetCol() < Cols && Grid.GetRow() >= 0 && Grid.GetRow() < Rows,
              "the current cell left the grid", std::to_string(Grid.GetCol()) + "," + std::to_string(Grid.GetRow()));
    }
    for (std::size_t I = Opened; I < Shell.Opened().size(); ++I)
        Check(AllowedLink(Shell.Opened()[I]), "a link of another scheme reached the desktop", Shell.Opened()[I]);
    return 0;
}
