/*
 * Tests TSortSettings against a fake host that logs repaints and sort requests instead of drawing,
 * so each test can compare the exact sequence of host calls. The fake reports two fixed rows and
 * owns the sort index list that the settings read and write when IndexShow is on. The tests cover
 * loading and saving the sort state text, the fixed-row limit on the sort row, which setters
 * repaint, and Remove with ToggleDirection.
 */
#include "grid/settings/TSortSettings.h"

#include "grid/settings/TSortSettingsHost.h"
#include "grid/support/TSortIndexList.h"
#include "platform/core/Exception.h"
#include "tests/grid/support/FakeGridLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid {
namespace {

// The grid as the sort settings see it: two fixed rows, the sort index list and a log of the
// repaints and sorts asked for.
class TFakeSortSettingsGrid final : public TSortSettingsHost, public testing::TFakeGridLines {
public:
    TFakeSortSettingsGrid() : TFakeGridLines(4, 6, 1, 2) {}

    TSortIndexList Indexes{-1, -1};
    std::vector<std::string> Log;

    void RepaintGrid() override { Log.push_back("RepaintGrid"); }
    void RepaintRow(TShownRow ARow) override { Log.push_back("RepaintRow " + std::to_string(ARow.Index())); }
    TSortIndexList& SortIndexes() override { return Indexes; }
    void QSort() override { Log.push_back("QSort"); }
    // The index list text is logged with the sort request, so a test sees which indexes were
    // loaded before QSortIndexed ran.
    void QSortIndexed() override { Log.push_back("QSortIndexed " + Indexes.SaveToString()); }
};

using Log = std::vector<std::string>;

// Passes only if Action throws a plat::Exception whose message equals Message. A normal return is
// recorded as a failure, and other exception types pass through and fail the test.
void ExpectMessage(const std::function<void()>& Action, const std::string& Message)
{
    try {
        Action();
        ADD_FAILURE() << "no exception, expected " << Message;
    } catch (const plat::Exception& E) {
        EXPECT_EQ(E.Message(), Message);
    }
}

// Each text loads into fresh settings whose direction starts ascending. Loading switches Show on
// and repaints the grid before any sort request. A text starting "i;" sets IndexShow and leads to
// QSortIndexed with the rest as the index list. Otherwise a column is read, as in "d3", which
// gives column 3 descending and one QSort. "dx" and "xu7" yield column -1 and request no sort.
TEST(SortSettingsTest, SortStateTextsSortAsTheySay)
{
    const struct {
        const char* Text;
        Log Sorts;
        bool IndexShow;
        int Column;
        TSortDirection Direction;
    } Cases[] = {
        {"d2", {"QSort"}, false, 2, sdDescending},
        {"u0", {"QSort"}, false, 0, sdAscending},
        {"d3", {"QSort"}, false, 3, sdDescending},
        {"i;u1;d2", {"QSortIndexed u1;d2"}, true, -1, sdAscending},
        {"i;", {}, true, -1, sdAscending},
        {"dx", {}, false, -1, sdDescending},  // no column: nothing sorts
        {"xu7", {}, false, -1, sdAscending},  // a "u" anywhere means ascending
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        TFakeSortSettingsGrid Grid;
        TSortSettings Settings(&Grid);
        Settings.SetDirection(sdAscending);
        Settings.LoadFromString(C.Text);
        EXPECT_TRUE(Settings.GetShow());
        Log Expected{"RepaintGrid"};
        Expected.insert(Expected.end(), C.Sorts.begin(), C.Sorts.end());
        EXPECT_EQ(Grid.Log, Expected);
        EXPECT_EQ(Settings.GetIndexShow(), C.IndexShow);
        EXPECT_EQ(Settings.GetColumn(), C.Column);
        EXPECT_EQ(Settings.GetDirection(), C.Direction);
    }
}

// An empty text returns before touching Show or the grid. A single letter sets Show on and then
// throws, so Show stays on after the failure.
TEST(SortSettingsTest, AnEmptyTextChangesNothingAndOneLetterRaisesAfterShowing)
{
    TFakeSortSettingsGrid Grid;
    TSortSettings Settings(&Grid);
    Settings.LoadFromString("");
    EXPECT_FALSE(Settings.GetShow());
    EXPECT_TRUE(Grid.Log.empty());
    ExpectMessage([&] { Settings.LoadFromString("x"); }, "Invalid sort settings specifier");
    EXPECT_TRUE(Settings.GetShow());
}

// The saved text is the direction letter plus the column, or "i;" plus the index list when
// IndexShow is on. Loading that text into a second host restores the index list and IndexShow
// there.
TEST(SortSettingsTest, SavedStateLoadsBackToTheSameSort)
{
    TFakeSortSettingsGrid Grid;
    TSortSettings Settings(&Grid);
    Settings.SetColumn(2);
    Settings.SetDirection(sdDescending);
    EXPECT_EQ(Settings.SaveToString(), "d2");
    Settings.SetDirection(sdAscending);
    EXPECT_EQ(Settings.SaveToString(), "u2");
    Settings.SetIndexShow(true);
    Grid.Indexes.LoadFromString("u1;d2");
    EXPECT_EQ(Settings.SaveToString(), "i;u1;d2");

    TFakeSortSettingsGrid Other;
    TSortSettings Loaded(&Other);
    Loaded.LoadFromString(Settings.SaveToString());
    EXPECT_EQ(Other.Indexes.SaveToString(), "u1;d2");
    EXPECT_TRUE(Loaded.GetIndexShow());
}

// With a host, SetRow accepts only rows below the two fixed rows, and a refused row leaves the
// previous one in place.
TEST(SortSettingsTest, TheSortRowMustLieAmongTheFixedRows)
{
    TFakeSortSettingsGrid Grid;
    TSortSettings Settings(&Grid);
    Settings.SetRow(1);
    EXPECT_EQ(Settings.GetRow(), 1);
    ExpectMessage([&] { Settings.SetRow(2); }, "Sort row should be smaller than number of fixed rows");
    EXPECT_EQ(Settings.GetRow(), 1);
    // Settings without a grid keep any row.
    TSortSettings Bare;
    Bare.SetRow(5);
    EXPECT_EQ(Bare.GetRow(), 5);
}

TEST(SortSettingsTest, SettersRepaintWhatTheyChange)
{
    TFakeSortSettingsGrid Grid;
    TSortSettings Settings(&Grid);
    Settings.SetShow(true);
    Settings.SetShow(true);
    Settings.SetHeaderColor(plat::clRed);
    Settings.SetHeaderColorTo(plat::clNone);  // unchanged
    Settings.SetHeaderMirrorColor(plat::clBlue);
    Settings.SetHeaderMirrorColorTo(plat::clBlue);
    EXPECT_EQ(Grid.Log, (Log{"RepaintGrid", "RepaintRow 1", "RepaintRow 1", "RepaintRow 1"}));

    Grid.Log.clear();
    Grid.Fixed.Y = 0;
    Settings.SetHeaderColor(plat::clGreen);
    EXPECT_TRUE(Grid.Log.empty());
    EXPECT_EQ(Settings.GetHeaderColor(), plat::clGreen);
}

// Remove resets the column to -1, empties the host's index list and repaints only row 1. The
// direction is then ascending, so each ToggleDirection flips it, descending first and back.
TEST(SortSettingsTest, RemoveForgetsTheColumnAndTheIndexes)
{
    TFakeSortSettingsGrid Grid;
    TSortSettings Settings(&Grid);
    Settings.SetColumn(3);
    Grid.Indexes.AddIndex(3, true);
    Settings.Remove();
    EXPECT_EQ(Settings.GetColumn(), -1);
    EXPECT_EQ(Grid.Indexes.Count(), 0);
    EXPECT_EQ(Grid.Log, Log{"RepaintRow 1"});

    Settings.ToggleDirection();
    EXPECT_EQ(Settings.GetDirection(), sdDescending);
    Settings.ToggleDirection();
    EXPECT_EQ(Settings.GetDirection(), sdAscending);
}

}  // namespace
}  // namespace skelda::grid
