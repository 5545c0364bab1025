#include "grid/data/office/files/TSheetCells.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace skelda::grid {
namespace {

using EKind = TSheetValue::EKind;

// What the sheet answers for every cell, in its order, beside its count and used range.
struct TSeen {
    std::vector<std::tuple<int, int, TSheetValue>> Cells;
    std::size_t Count = 0;
    std::optional<TSheetArea> Used;

    bool operator==(const TSeen&) const = default;
};

TSeen Seen(const TSheetCells& Cells)
{
    TSeen seen;
    Cells.ForEach([&](int Row, int Col, const TSheetValue& Value) { seen.Cells.emplace_back(Row, Col, Value); });
    seen.Count = Cells.Count();
    seen.Used = Cells.UsedArea();
    return seen;
}

TSeen Seen(const std::map<std::pair<int, int>, TSheetValue>& Model)
{
    TSeen seen;
    for (const auto& [at, value] : Model) {
        seen.Cells.emplace_back(at.first, at.second, value);
        if (!seen.Used)
            seen.Used = TSheetArea{at.first, at.second, at.first, at.second};
        seen.Used->FirstRow = std::min(seen.Used->FirstRow, at.first);
        seen.Used->FirstCol = std::min(seen.Used->FirstCol, at.second);
        seen.Used->LastRow = std::max(seen.Used->LastRow, at.first);
        seen.Used->LastCol = std::max(seen.Used->LastCol, at.second);
    }
    seen.Count = Model.size();
    return seen;
}

// Cells set, replaced and emptied at random over a small area, long texts and short, beside a
// plain map of the values: every value reads back as it was set after any run of changes,
// also once a row's texts have been rebuilt without the ones no cell holds any more. Cells that
// show a shared text take turns with the others, and an index the shared texts do not hold raises.
TEST(SheetCellsTest, KeepsEveryValueAsSetThroughReplacingAndEmptying)
{
    auto shared = std::make_shared<TSharedTexts>();
    for (const std::string& text : {std::string(200, 's'), std::string(), std::string("\xC3\xA9 shared")})
        shared->Add(text);
    const std::vector<TSheetValue> values = {
        {EKind::Text, "a", 0, false},
        {EKind::Text, std::string(300, 'x'), 0, false},
        {EKind::Text, "line\nbreak \xC3\xA9", 0, false},
        {EKind::Text, "", 0, false},
        {EKind::Empty, {}, 0, false},
        {EKind::Number, {}, -2.5, false},
        {EKind::Number, {}, 0, false},
        {EKind::Date, {}, 45000.75, false},
        {EKind::Boolean, {}, 0, true},
        {EKind::Boolean, {}, 0, false},
        {EKind::Error, "#DIV/0!", 0, false},
        {EKind::Error, "", 0, false},
    };
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        TSheetCells cells;
        cells.ShareTexts(shared);
        std::map<std::pair<int, int>, TSheetValue> model;
        for (int step = 0; step < 3000; ++step) {
            const int row = 1 + static_cast<int>(random() % 6);
            const int col = 1 + static_cast<int>(random() % 8);
            const std::size_t pick = random() % (values.size() + shared->Count());
            TSheetValue value;
            if (pick < values.size()) {
                value = values[pick];
                cells.Set(row, col, value);
            } else {
                value = {EKind::Text, std::string(shared->At(pick - values.size())), 0, false};
                cells.SetShared(row, col, pick - values.size());
            }
            if (value.Kind == EKind::Empty || (value.Kind == EKind::Text && value.Text.empty()))
                model.erase({row, col});
            else
                model[{row, col}] = value;
            const auto kept = model.find({row, col});
            ASSERT_EQ(cells.Get(row, col), kept == model.end() ? TSheetValue{} : kept->second) << step;
            if (step % 97 == 0) {
                ASSERT_EQ(Seen(cells), Seen(model)) << step;
            }
        }
        EXPECT_EQ(Seen(cells), Seen(model));
        EXPECT_ANY_THROW(cells.SetShared(1, 1, shared->Count()));
    }
}

// The corners of the sheet are cells like any other; beyond them a write raises and a read is
// empty.
TEST(SheetCellsTest, HoldsTheSheetsCornersAndRefusesBeyondThem)
{
    TSheetCells cells;
    cells.Set(MaxSheetRows, MaxSheetColumns, {EKind::Text, "last", 0, false});
    cells.Set(1, 1, {EKind::Number, {}, 1, false});
    EXPECT_EQ(cells.Get(MaxSheetRows, MaxSheetColumns), (TSheetValue{EKind::Text, "last", 0, false}));
    EXPECT_EQ(cells.UsedArea(), (TSheetArea{1, 1, MaxSheetRows, MaxSheetColumns}));
    const std::pair<int, int> outside[] = {{0, 1}, {1, 0}, {MaxSheetRows + 1, 1}, {1, MaxSheetColumns + 1}};
    for (const auto& [row, col] : outside) {
        SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
        EXPECT_ANY_THROW(cells.Set(row, col, {EKind::Text, "x", 0, false}));
        EXPECT_EQ(cells.Get(row, col), TSheetValue{});
    }
    EXPECT_EQ(cells.Count(), 2u);
}

}  // namespace
}  // namespace skelda::grid
