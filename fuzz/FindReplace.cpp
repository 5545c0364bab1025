// Finding, replacing, highlighting and marking in a small grid (the tests' fake) with random
// flags, texts and search texts, conditions of the filter language included: every find ends
// inside the range its flags name; FindNext from (-1, -1) visits each match once and then ends;
// no find is left busy; Replace ends, changes only cells inside the range and no more of them
// than it counts; and highlighting, then marking, then taking both off in either order gives
// every cell back its text.
//
// Input: two bytes of find flags (the stored 16-bit form), a byte for the grid's shape (fixed
// lines, a hidden column, a hidden row, the current cell), then the search text, the new text
// and the cells' texts, split by NUL bytes, each cut to 48 bytes.

#include "FuzzSupport.h"

#include "grid/data/find/TGridFind.h"
#include "tests/grid/data/find/FakeFindGrid.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

using skelda::fuzz::Check;
namespace grid = skelda::grid;
using grid::testing::FakeFindGrid;

namespace {

constexpr int kCols = 5;
constexpr int kRows = 6;
constexpr plat::TPoint kNone{-1, -1};

std::string TakePart(std::string_view& Rest)
{
    const std::size_t End = std::min(Rest.find('\0'), Rest.size());
    std::string Part(Rest.substr(0, std::min<std::size_t>(End, 48)));
    Rest.remove_prefix(std::min(End + 1, Rest.size()));
    return Part;
}

std::unique_ptr<FakeFindGrid> MakeGrid(std::uint8_t Shape, std::string_view& Rest)
{
    auto G = std::make_unique<FakeFindGrid>();
    G->Cols = kCols;
    G->Rows = kRows;
    G->FixedC = Shape & 1;
    G->FixedR = (Shape >> 1) & 1;
    G->FixedRightC = (Shape >> 2) & 1;
    G->FixedFooterR = (Shape >> 3) & 1;
    for (int R = 0; R < kRows; ++R)
        for (int C = 0; C < kCols; ++C)
            G->Text(C, R) = TakePart(Rest);
    if (Shape & 16)
        G->HideRealCol(2);
    if (Shape & 32)
        G->HideRealRow(3);
    G->Current = {(Shape >> 6) % G->Cols, (Shape >> 6) % G->Rows};
    G->Sel = {1, 1, 3, 2};
    return G;
}

// Cells that held match tags of their own lose them when tags are taken off.
bool HoldsMatchTag(std::string Text)
{
    for (char& C : Text)
        C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    for (const char* Tag : {"<hi>", "</hi>", "<e>", "</e>"})
        if (Text.find(Tag) != std::string::npos)
            return true;
    return false;
}

bool Inside(const grid::TFindRange& R, plat::TPoint Cell)
{
    return Cell.X >= R.FirstCol && Cell.X <= R.LastCol && Cell.Y >= R.FirstRow && Cell.Y <= R.LastRow;
}

void CheckFinds(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view Rest = skelda::fuzz::AsText(Data + 3, Size - 3);
    const grid::TFindParams Params = grid::FindParamsFromBits(static_cast<std::uint16_t>(Data[0] | Data[1] << 8));
    Check(grid::FindParamsToBits(Params) == (Data[0] | Data[1] << 8), "flags do not round-trip");
    const std::string Search = TakePart(Rest);
    const std::string New = TakePart(Rest);
    // Finding without the cursor: the range stays put while FindNext walks it.
    const grid::TFindParams Still = Params - grid::TFindParams{grid::fnAutoGoto};
    std::unique_ptr<FakeFindGrid> G = MakeGrid(Data[2], Rest);
    const std::map<std::pair<int, int>, std::string> Before = G->Texts;

    grid::TGridFind F(*G);
    const grid::TFindRange Range = F.Range(Still);
    const int Cells = Range.Empty() ? 0 : (Range.LastCol - Range.FirstCol + 1) * (Range.LastRow - Range.FirstRow + 1);
    int Found = 0;
    for (plat::TPoint Cell = F.FindFirst(Search, Still); Cell != kNone; Cell = F.FindNext()) {
        Check(Inside(Range, Cell), "a find answered a cell outside its range");
        Check(++Found <= Cells, "FindNext visited a cell twice");
    }
    Check(!F.GetFindBusy(), "a find was left busy");
    F.Find(kNone, Search, Params);
    Check(!F.GetFindBusy(), "a find with the cursor was left busy");

    // Highlights and marks come off again in either order.
    const bool DoCase = Data[2] & 1;
    F.Highlights().TagGrid(grid::mtHilight, true, DoCase, Search);
    F.Highlights().TagGrid(grid::mtMark, true, !DoCase, New);
    if (Data[2] & 2) {
        F.Highlights().UntagGrid(grid::mtHilight, true);
        F.Highlights().UntagGrid(grid::mtMark, true);
    } else {
        F.Highlights().UntagGrid(grid::mtMark, true);
        F.Highlights().UntagGrid(grid::mtHilight, true);
    }
    for (const auto& [Key, Text] : Before)
        Check(HoldsMatchTag(Text) || G->Texts.at(Key) == Text, "highlighting and marking lost a text", Text);

    // Replace ends and writes only inside its range.
    const grid::TFindRange ReplaceRange = F.Range(Still - grid::TFindParams{grid::fnIncludeHiddenRows});
    G->Texts = Before;
    const int WritesBefore = G->Writes;
    const int Changed = F.Replace(Search, New, Still);
    Check(Changed == G->Writes - WritesBefore, "Replace counted other cells than it wrote");
    for (const auto& [Key, Text] : G->Texts) {
        if (Before.contains(Key) && Before.at(Key) == Text)
            continue;
        const bool HiddenCols = Still.Contains(grid::fnIncludeHiddenColumns);
        const grid::TRealCol Col(Key.first);
        const grid::TRealRow Row(Key.second);
        Check(!G->IsHidden(Row), "Replace wrote a hidden row");
        Check(Inside(ReplaceRange, {HiddenCols ? Col.Index() : G->ToShown(Col).Index(), G->ToShown(Row).Index()}),
              "Replace wrote outside its range");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < 3)
        return 0;
    CheckFinds(Data, Size);
    return 0;
}
