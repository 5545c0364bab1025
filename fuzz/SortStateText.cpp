// The sort state read from its text (TSortSettings::LoadFromString) by a small grid, which it
// sorts: whatever the text and the cells, nothing crashes and only the sort's own errors come
// out; the sort leaves the rows a permutation of what they were, in the order, with the
// comparisons and exchanges, of the plain recursive loops (tests/grid/data/sort/ReferenceSort.h);
// the grid keeps no scratch row or update block; and the state saves to a text that loads back
// to the same state.
//
// Input: a byte of switches (IgnoreCase, AutoFormat, IgnoreBlanks, blanks last, Full, first
// direction descending), a byte choosing the style a descendant gives column 2, then the state
// text up to the first line break, then the cells of three columns, one per line, row by row.

#include "FuzzSupport.h"

#include "grid/data/sort/TGridSort.h"
#include "platform/core/Exception.h"
#include "tests/grid/data/sort/FakeSortGrid.h"
#include "tests/grid/data/sort/ReferenceSort.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using skelda::fuzz::Check;
using namespace skelda::grid;
using skelda::grid::testing::TFakeSortGrid;
using skelda::grid::testing::TReferenceSort;

namespace {

constexpr int Cols = 3;
constexpr int MaxRows = 12;

// Every style but the locale's collation, which would only slow the search down.
constexpr std::array<TSortStyle, 18> Styles{ssAutomatic,   ssAlphabetic, ssNumeric,   ssDate,        ssAlphaNoCase,
                                            ssAlphaCase,   ssShortDateEU, ssShortDateUS, ssCustom,   ssFinancial,
                                            ssRaw,         ssHTML,        ssImages,     ssCheckBox,  ssDateTime,
                                            ssTime,        ssAlphaNumeric, ssAlphaNumericNoCase};

struct TInput {
    std::uint8_t Switches = 0;
    TSortStyle Style = ssAutomatic;
    std::string State;
    std::vector<std::string> Cells;
};

TInput Read(std::string_view Text)
{
    TInput Input;
    if (Text.size() >= 2) {
        Input.Switches = static_cast<std::uint8_t>(Text[0]);
        Input.Style = Styles[static_cast<std::uint8_t>(Text[1]) % Styles.size()];
        Text.remove_prefix(2);
    }
    const std::size_t Line = Text.find('\n');
    Input.State = std::string(Text.substr(0, Line));
    Text = Line == std::string_view::npos ? std::string_view() : Text.substr(Line + 1);
    while (!Text.empty() && Input.Cells.size() < static_cast<std::size_t>(Cols * MaxRows)) {
        const std::size_t End = Text.find('\n');
        Input.Cells.emplace_back(Text.substr(0, End));
        Text = End == std::string_view::npos ? std::string_view() : Text.substr(End + 1);
    }
    return Input;
}

std::unique_ptr<TFakeSortGrid> MakeGrid(const TInput& Input)
{
    const int Rows = static_cast<int>((Input.Cells.size() + Cols - 1) / Cols);
    auto G = std::make_unique<TFakeSortGrid>(Cols, Rows + 1);
    for (int C = 0; C < Cols; ++C)
        G->Store.SetText(C, 0, "header " + std::to_string(C));
    for (std::size_t I = 0; I < Input.Cells.size(); ++I)
        G->Store.SetText(static_cast<int>(I % Cols), static_cast<int>(I / Cols) + 1, Input.Cells[I]);
    G->Styles[2] = Input.Style;
    TSortSettings& Settings = G->Settings;
    Settings.SetIgnoreCase(Input.Switches & 1);
    Settings.SetAutoFormat(!(Input.Switches & 2));
    Settings.SetIgnoreBlanks(Input.Switches & 4);
    Settings.SetBlankPos(Input.Switches & 8 ? blLast : blFirst);
    Settings.SetFull(!(Input.Switches & 16));
    Settings.SetDirection(Input.Switches & 32 ? sdDescending : sdAscending);
    return G;
}

std::vector<std::string> RowTexts(const TFakeSortGrid& G)
{
    std::vector<std::string> Rows;
    for (int R = 0; R < G.RowCount() + 3; ++R) {
        std::string Row;
        for (int C = 0; C < Cols; ++C)
            Row += G.Store.GetText(C, R) + '\x1f';
        Rows.push_back(Row);
    }
    return Rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > 4096)
        return 0;
    const TInput Input = Read(skelda::fuzz::AsText(Data, Size));
    auto G = MakeGrid(Input);
    TGridSort Sort(*G);
    G->Sort = &Sort;
    const std::vector<std::string> Before = RowTexts(*G);
    std::string Error;
    try {
        G->Settings.LoadFromString(Input.State);
    } catch (const plat::Exception& E) {
        Error = E.Message();
    }
    Check(Error.empty() || Error == "Invalid sort settings specifier" || Error == "No indexes specified for indexed sort",
          "an unexpected error", Error);
    Check(G->Settings.GetShow() == !Input.State.empty(), "the indicator does not show as the text says", Input.State);
    Check(G->RowCount() == static_cast<int>(Before.size()) - 3 && G->ScratchOpen == 0 && G->UpdateDepth == 0,
          "the sort left its frame open", Input.State);
    const std::vector<std::string> After = RowTexts(*G);
    Check(After.front() == Before.front(), "the header row moved", Input.State);
    Check(std::equal(After.end() - 3, After.end(), Before.end() - 3), "scratch rows kept something", Input.State);
    std::vector<std::string> Was = Before;
    std::vector<std::string> Now = After;
    std::sort(Was.begin(), Was.end());
    std::sort(Now.begin(), Now.end());
    Check(Was == Now, "rows were lost or changed", Input.State);

    // The same sort, done the plain way.
    const bool Sorted = std::count(G->Log.begin(), G->Log.end(), "QSort") > 0;
    const bool Indexed = !G->Log.empty() && G->Log.back().rfind("QSortIndexed", 0) == 0 && Error.empty();
    if (Sorted || Indexed) {
        auto Reference = MakeGrid(Input);
        Reference->Settings.SetColumn(G->Settings.GetColumn());
        Reference->Settings.SetDirection(G->Settings.GetDirection());
        Reference->Indexes.LoadFromString(G->Indexes.SaveToString());
        TReferenceSort Plain(*Reference);
        Plain.Sort(Indexed);
        Check(RowTexts(*Reference) == After, "the order differs from the plain loops", Input.State);
        Check(Plain.Counters.Compares == Sort.Counters().Compares && Plain.Counters.Swaps == Sort.Counters().Swaps,
              "the counts differ from the plain loops", Input.State);
    }

    // Saved and loaded back, the state is the same.
    const std::string Saved = G->Settings.SaveToString();
    TFakeSortGrid Back(Cols, 2);
    Back.Settings.LoadFromString(Saved);
    Check(Back.Settings.GetIndexShow() == G->Settings.GetIndexShow(), "the index switch does not come back", Saved);
    if (G->Settings.GetIndexShow())
        Check(Back.Indexes.SaveToString() == G->Indexes.SaveToString(), "the indexes do not come back", Saved);
    else
        Check(Back.Settings.GetColumn() == G->Settings.GetColumn() &&
                  Back.Settings.GetDirection() == G->Settings.GetDirection(),
              "the column or direction does not come back", Saved);
    return 0;
}
