// The column-states text read by a small grid (TColumnStatesText) whose columns were moved and
// hidden first: whatever the text, nothing crashes and only the conversion error comes out; a
// refused text leaves the grid as it was, and a text read in full leaves the grid it describes:
// read again, or written and read back, it changes nothing.
//
// Input: the grid's shape (PersistenceGrid.h), then the text.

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
        S += std::to_string(G.Columns[C]) + (G.Hidden[C] ? "h" : "") + ":" + std::to_string(G.WidthsPx[C]) + " ";
    return S;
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
