// The column-states text read by a small grid (TColumnStatesText) whose columns were moved and
// hidden first: whatever the text, nothing crashes and only the conversion error comes out; a
// refused text leaves the grid as it was, and a text read in full leaves the grid it describes:
// read again, or written and read back, it changes nothing. And a layout the user made by any
// hides and moves, written and read into a fresh grid of the same columns, shows the same
// columns in the same order with the same widths, and hides the same ones.
//
// Input: the grid's shape (PersistenceGrid.h), then the text; the text's bytes are also the
// user's steps, one a byte: an odd byte hides a real column, an even one moves a shown column.

#include "FuzzSupport.h"
#include "PersistenceGrid.h"

#include "grid/data/persistence/TColumnStatesText.h"
#include "platform/core/Exception.h"

#include <string>

using skelda::fuzz::Check;
using skelda::grid::TColumnStatesText;
using skelda::grid::testing::TFakePersistenceGrid;

namespace {

std::string State(const TFakePersistenceGrid& G)
{
    std::string S = G.Order.GetStrValue() + "|";
    for (std::size_t C = 0; C < G.Columns.size(); ++C)
        S += std::to_string(G.Columns[C]) + (G.HiddenCols[C] ? "h" : "") + ":" + std::to_string(G.WidthsPx[C]) + " ";
    return S;
}

// The shown columns in display order with their widths, then the hidden ones.
std::string Layout(const TFakePersistenceGrid& G)
{
    std::string Shown;
    std::string Hidden;
    for (std::size_t R = 0; R < G.Columns.size(); ++R) {
        if (G.HiddenCols[R])
            Hidden += std::to_string(G.Columns[R]) + " ";
        else
            Shown += std::to_string(G.Columns[R]) + ":" + std::to_string(G.WidthsPx[R]) + " ";
    }
    return Shown + "| hidden " + Hidden;
}

void CheckLayoutReadsBack(int Count, std::string_view Steps)
{
    constexpr std::size_t MaxSteps = 16;
    TFakePersistenceGrid Grid(Count);
    for (int C = 0; C < Count; ++C)
        Grid.WidthsPx[static_cast<std::size_t>(C)] = 10 * (C + 1);
    for (const char Step : Steps.substr(0, MaxSteps)) {
        const auto Byte = static_cast<unsigned char>(Step);
        if (Byte % 2 != 0)
            Grid.HideColumn(skelda::grid::TRealCol(Byte / 2 % Count));
        else
            Grid.MoveColumn(Byte / 2 % Grid.ColCount(), Byte / 16 % Grid.ColCount());
    }
    const std::string Saved = TColumnStatesText(Grid).Format();
    TFakePersistenceGrid Fresh(Count);
    TColumnStatesText(Fresh).Apply(Saved);
    Check(Layout(Fresh) == Layout(Grid), "a saved layout reads back otherwise", Layout(Grid) + " saved as " + Saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view Input;
    const auto Shaped = skelda::fuzz::ShapeGrid(Data, Size, Input);
    if (!Shaped)
        return 0;
    TFakePersistenceGrid& Grid = *Shaped;
    const std::string Text(Input);
    CheckLayoutReadsBack(static_cast<int>(Grid.Columns.size()), Text);
    const std::string Before = State(Grid);
    try {
        TColumnStatesText(Grid).Apply(Text);
    } catch (const plat::EConvertError&) {
        Check(State(Grid) == Before, "a refused text changed the grid", Text);
        return 0;
    }
    const std::string Saved = TColumnStatesText(Grid).Format();
    if (Text.find('#') == std::string::npos) {
        Check(State(Grid) == Before, "a text without '#' changed the grid", Text);
        return 0;
    }
    // Read in full, the text describes the grid: reading it again, or what the grid now writes,
    // changes nothing.
    const std::string After = State(Grid);
    TColumnStatesText(Grid).Apply(Text);
    Check(State(Grid) == After, "the text read twice gives another grid", Text);
    TColumnStatesText(Grid).Apply(Saved);
    Check(State(Grid) == After, "the saved text reads back otherwise", Saved);
    return 0;
}
