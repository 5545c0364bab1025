/*
 * Tests FooterFindParams, which turns a search kind (first, next or previous), the TSearchFooter
 * settings and the footer's state into find parameters and an optional preset column. The table
 * test enables one source at a time on a fresh footer and state. It checks that the source adds
 * its parameter to each kind on top of fnAutoGoto, plus fnBackward for find previous. A second
 * test checks which search columns survive as a preset column against the state's column bound.
 */
#include "grid/data/searchfooter/FooterFindParams.h"

#include "grid/settings/TSearchFooter.h"

#include <gtest/gtest.h>

#include <functional>

namespace skelda::grid {
namespace {

using F = TFooterSearch;

// Includes each item in turn; an empty list gives the empty set.
TFindParams Set(std::initializer_list<TFindParameters> Items)
{
    TFindParams Result;
    for (const TFindParameters Item : Items)
        Result.Include(Item);
    return Result;
}

// One row per source of a parameter: what the first search, find next and find previous get from
// it, beyond what every search gets (fnAutoGoto, and fnBackward for find previous).
TEST(FooterFindParams, EachSettingAddsItsParameterToTheSearchesThatReadIt)
{
    const struct {
        const char* Source;
        std::function<void(TSearchFooter&, TFooterSearchState&)> Setup;
        TFindParams First, Next, Previous;
    } Rows[] = {
        {"nothing", [](TSearchFooter&, TFooterSearchState&) {}, {}, {}, {}},
        {"highlight button down", [](TSearchFooter&, TFooterSearchState& S) { S.HighlightDown = true; },
         Set({fnIgnoreHTMLTags}), Set({fnIgnoreHTMLTags}), Set({fnIgnoreHTMLTags})},
        {"match case checked", [](TSearchFooter&, TFooterSearchState& S) { S.MatchCase = true; },
         Set({fnMatchCase}), Set({fnMatchCase}), Set({fnMatchCase})},
        {"SearchActiveColumnOnly", [](TSearchFooter& F, TFooterSearchState&) { F.SetSearchActiveColumnOnly(true); },
         Set({fnFindInCurrentCol}), Set({fnFindInCurrentCol}), Set({fnFindInCurrentCol})},
        {"SearchMatchStart", [](TSearchFooter& F, TFooterSearchState&) { F.SetSearchMatchStart(true); },
         Set({fnMatchStart}), Set({fnMatchStart}), Set({fnMatchStart})},
        // The range and the order are the same for all three, so that one search goes on from
        // where another ended.
        {"SearchFixedCells", [](TSearchFooter& F, TFooterSearchState&) { F.SetSearchFixedCells(true); },
         Set({fnIncludeFixed}), Set({fnIncludeFixed}), Set({fnIncludeFixed})},
        {"SearchHiddenRows", [](TSearchFooter& F, TFooterSearchState&) { F.SetSearchHiddenRows(true); },
         Set({fnIncludeHiddenRows}), Set({fnIncludeHiddenRows}), Set({fnIncludeHiddenRows})},
        {"left to right", [](TSearchFooter& F, TFooterSearchState&) { F.SetSearchDirection(sdLeftRight); },
         Set({fnDirectionLeftRight}), Set({fnDirectionLeftRight}), Set({fnDirectionLeftRight})},
        {"a search column inside the grid", [](TSearchFooter& F, TFooterSearchState&) { F.SetSearchColumn(4); },
         Set({fnFindInPresetCol}), Set({fnFindInPresetCol}), Set({fnFindInPresetCol})},
        {"a search column beyond the last", [](TSearchFooter& F, TFooterSearchState&) { F.SetSearchColumn(5); },
         {}, {}, {}},
    };
    for (const auto& Row : Rows) {
        TSearchFooter Footer(false);
        // Highlight and match case are off, and 5 is the bound the search column is checked
        // against: column 4 is inside it, column 5 is not.
        TFooterSearchState State{false, false, 5};
        Row.Setup(Footer, State);
        const TFindParams Always = Set({fnAutoGoto});
        EXPECT_EQ(FooterFindParams(F::First, Footer, State).Params, Always + Row.First) << Row.Source;
        EXPECT_EQ(FooterFindParams(F::Next, Footer, State).Params, Always + Row.Next) << Row.Source;
        EXPECT_EQ(FooterFindParams(F::Previous, Footer, State).Params, Always + Set({fnBackward}) + Row.Previous)
            << Row.Source;
    }
}

TEST(FooterFindParams, ASearchColumnIsPresetOnlyWhenTheGridHasIt)
{
    TSearchFooter Footer(false);
    // A preset of -1 stands for no preset column. Columns 0 and 4 are kept; -1, 5 and -7 give
    // none.
    for (const auto& [Column, Preset] : {std::pair{-1, -1}, {0, 0}, {4, 4}, {5, -1}, {-7, -1}}) {
        Footer.SetSearchColumn(Column);
        const std::optional<TShownCol> Found = FooterFindParams(F::Next, Footer, {false, false, 5}).PresetCol;
        EXPECT_EQ(Found ? Found->Index() : -1, Preset) << Column;
    }
}

}  // namespace
}  // namespace skelda::grid
