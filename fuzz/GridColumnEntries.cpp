// The "Col" and "Pos" entries of a column store read by a small grid (TColumnStoreEntries): the
// store's lines, "<name>=<value>", stand in for an INI file or the registry. Whatever they hold,
// nothing crashes and nothing raises; the widths are either all as they were or each the stored
// one, the positions either as they were or the stored order, with the same columns hidden.
//
// Input: the grid's shape (PersistenceGrid.h), then the store's lines.

#include "FuzzSupport.h"
#include "PersistenceGrid.h"

#include "grid/data/persistence/TColumnStore.h"
#include "grid/data/persistence/TColumnStoreEntries.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

using skelda::fuzz::Check;
using skelda::grid::TColumnStore;
using skelda::grid::TColumnStoreEntries;
using skelda::grid::testing::TFakePersistenceGrid;

namespace {

class TMemoryStore final : public TColumnStore {
public:
    std::optional<std::string> Read(const std::string& Ident) override
    {
        const auto It = Values.find(Ident);
        return It == Values.end() ? std::nullopt : std::optional(It->second);
    }
    void WriteInteger(const std::string& Ident, int Value) override { Values[Ident] = std::to_string(Value); }
    void Delete(const std::string& Ident) override { Values.erase(Ident); }
    void Flush() override {}

    std::map<std::string, std::string> Values;
};

std::vector<int> HiddenColumns(const TFakePersistenceGrid& G)
{
    std::vector<int> Hidden;
    for (std::size_t C = 0; C < G.Columns.size(); ++C)
        if (G.HiddenCols[C])
            Hidden.push_back(G.Columns[C]);
    std::sort(Hidden.begin(), Hidden.end());
    return Hidden;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view Text;
    const auto Shaped = skelda::fuzz::ShapeGrid(Data, Size, Text);
    if (!Shaped)
        return 0;
    TFakePersistenceGrid& Grid = *Shaped;
    const std::string Lines(Text);
    const int Count = static_cast<int>(Grid.Columns.size());
    TMemoryStore Store;
    while (!Text.empty()) {
        const std::size_t End = Text.find('\n');
        const std::string_view Line = Text.substr(0, End);
        Text = End == std::string_view::npos ? std::string_view() : Text.substr(End + 1);
        const std::size_t Equals = Line.find('=');
        if (Equals != std::string_view::npos)
            Store.Values.try_emplace(std::string(Line.substr(0, Equals)), Line.substr(Equals + 1));
    }

    const std::vector<int> WidthsBefore = Grid.WidthsPx;
    TColumnStoreEntries(Grid).LoadSizes(Store);
    if (Grid.WidthsPx != WidthsBefore)
        for (int P = 0; P < Grid.ColCount(); ++P) {
            const std::optional<std::string> Stored = Store.Read("Col" + std::to_string(P));
            Check(!Stored || Grid.ColWidthPx(skelda::grid::TShownCol(P)) == std::stoi(*Stored),
                  "a width is not the stored one", Lines);
        }

    const std::vector<int> HiddenBefore = HiddenColumns(Grid);
    const std::vector<int> ColumnsBefore = Grid.Columns;
    const std::string OrderBefore = Grid.Order.GetStrValue();
    TColumnStoreEntries(Grid).LoadPositions(Store);
    Check(HiddenColumns(Grid) == HiddenBefore, "other columns are hidden", Lines);
    if (Grid.Columns == ColumnsBefore && Grid.Order.GetStrValue() == OrderBefore)
        return 0;
    for (int P = 0; P < Count; ++P) {
        const std::optional<std::string> Stored = Store.Read("Pos" + std::to_string(P));
        Check(Stored && Grid.Order.GetValue(P) == std::stoi(*Stored) &&
                  Grid.Columns[static_cast<std::size_t>(P)] == Grid.Order.GetValue(P),
              "the order is not the stored one", Lines);
    }
    return 0;
}
