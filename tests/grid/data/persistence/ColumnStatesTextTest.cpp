/*
 * Tests TColumnStatesText, which writes a grid's column layout as text and applies such text back,
 * against a fake grid. The text has four fields split by '#': the column count, the widths, the
 * order of columns, and a 1 or 0 flag for shown or hidden. Snapshot records the fake grid's
 * columns, hidden flags, widths and stored order, so a test can check that Apply restores a layout
 * or, for a bad text, changes nothing.
 */
#include "grid/data/persistence/TColumnStatesText.h"

#include "platform/core/Exception.h"
#include "tests/grid/data/persistence/FakePersistenceGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

struct TSnapshot {
    std::vector<int> Columns;
    std::vector<bool> Hidden;
    std::vector<int> WidthsPx;
    std::vector<int> Order;
    bool operator==(const TSnapshot&) const = default;
};

// The stored order is read value by value so it compares as a vector.
TSnapshot Snapshot(const TFakePersistenceGrid& G)
{
    std::vector<int> Order;
    for (int P = 0; P < G.Order.Count(); ++P)
        Order.push_back(G.Order.GetValue(P));
    return {G.Columns, G.HiddenCols, G.WidthsPx, Order};
}

TEST(ColumnStatesText, WritesCountWidthsFirstOrderAndFlags)
{
    TFakePersistenceGrid G(3);
    G.WidthsPx = {64, 80, 40};
    EXPECT_EQ(TColumnStatesText(G).Format(), "3#64,80,40#0,1,2#1,1,1");
}

TEST(ColumnStatesText, RoundTripRestoresMovedAndHiddenColumnsWithTheirWidths)
{
    TFakePersistenceGrid G(4);
    G.WidthsPx = {64, 80, 40, 30};
    G.MoveColumn(3, 0);  // columns 3, 0, 1, 2
    G.HideColumn(TRealCol(2));  // column 1 hidden
    const std::string Saved = TColumnStatesText(G).Format();
    // Hidden positions, after the shown ones, hold the default width.
    EXPECT_EQ(Saved, "4#64,80,30,64#3,0,1,2#1,1,0,1");
    const TSnapshot Before = Snapshot(G);

    // The user moves on: other order, another column hidden, other widths.
    G.UnHideColumnsAll();
    G.MoveColumn(0, 3);
    G.HideColumn(TRealCol(0));
    for (int& W : G.WidthsPx)
        W = 99;
    // Widths were all set to 99, so they are checked through Format, which must give Saved back.
    TColumnStatesText(G).Apply(Saved);

    EXPECT_EQ(Snapshot(G).Columns, Before.Columns);
    EXPECT_EQ(Snapshot(G).Hidden, Before.Hidden);
    EXPECT_EQ(Snapshot(G).Order, Before.Order);
    EXPECT_EQ(TColumnStatesText(G).Format(), Saved);
}

TEST(ColumnStatesText, AppliesToAFreshGridAndToOneWithAStaleOrder)
{
    for (const bool Stale : {false, true}) {
        TFakePersistenceGrid G(3);
        if (Stale)
            G.Order.SetStrValue("0,1,2,3,4");  // left behind by columns since removed
        // Apply replaces the stale five-entry order with the three given, as the last check shows.
        TColumnStatesText(G).Apply("3#10,20,30#2,0,1#1,0,1");
        EXPECT_EQ(G.Columns, (std::vector<int>{2, 0, 1})) << Stale;
        EXPECT_EQ(G.HiddenCols, (std::vector<bool>{false, true, false})) << Stale;
        EXPECT_EQ(G.ColWidthPx(TShownCol(0)), 10);
        EXPECT_EQ(G.ColWidthPx(TShownCol(1)), 20);
        EXPECT_EQ(G.Order.GetStrValue(), "2,0,1");
    }
}

TEST(ColumnStatesText, EmptyOrderKeepsTheColumnsWhereTheyStand)
{
    TFakePersistenceGrid G(3);
    G.MoveColumn(2, 0);
    // An empty order field leaves the arrangement from the move but still applies the widths.
    TColumnStatesText(G).Apply("3#10,20,30##1,1,1");
    EXPECT_EQ(G.Columns, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(G.WidthsPx, (std::vector<int>{10, 20, 30}));
}

TEST(ColumnStatesText, BadTextsChangeNothing)
{
    struct TCase {
        const char* Text;
        bool Raises;
    };
    const TCase Cases[] = {
        {"no hash at all", false},
        {"4#1,2,3,4#0,1,2,3#1,1,1,1", true},  // another grid's count
        {"x#1,2,3#0,1,2#1,1,1", true},
        {"3#1,2#0,1,2#1,1,1", true},  // widths short
        {"3#1,2,3,4#0,1,2#1,1,1", true},
        {"3#1,-2,3#0,1,2#1,1,1", true},
        {"3#1,a,3#0,1,2#1,1,1", true},
        {"3#1,2,3#0,1#1,1,1", true},  // order short
        {"3#1,2,3#0,1,1#1,1,1", true},  // not a permutation
        {"3#1,2,3#0,1,3#1,1,1", true},
        {"3#1,2,3#0,-1,2#1,1,1", true},
        {"3#1,2,3#0,1,2#1,2,1", true},  // flag neither 0 nor 1
        {"3#1,2,3#0,1,2#1,1", true},
        {"3#1,2,3#0,1,2#0,0,0", true},  // every column hidden
        {"3#1,2,3#0,1,2", true},
        {"3#1,2,3#0,1,2#1,1,1#", true},
    };
    for (const TCase& Case : Cases) {
        TFakePersistenceGrid G(3);
        // The grid starts moved and with a hidden column, so an apply that stopped halfway would
        // show in the snapshot.
        G.MoveColumn(1, 0);
        G.HideColumn(TRealCol(2));
        const TSnapshot Before = Snapshot(G);
        if (Case.Raises)
            EXPECT_THROW(TColumnStatesText(G).Apply(Case.Text), plat::EConvertError) << Case.Text;
        else
            EXPECT_NO_THROW(TColumnStatesText(G).Apply(Case.Text)) << Case.Text;
        EXPECT_TRUE(Snapshot(G) == Before) << Case.Text;
    }
}

TEST(ColumnStatesText, WidthsGoInUnstretchedAndTheStretchComesBack)
{
    TFakePersistenceGrid G(3);
    G.WidthsPx = {50, 60, 170};
    G.Size.SetStretch(true);
    int StretchesOn = 0;
    // Counts each change that leaves stretch on; exactly one means stretch was turned off for the
    // widths and back on once.
    G.Size.OnChange = [&](plat::TObject*) { StretchesOn += G.Size.GetStretch() ? 1 : 0; };
    TColumnStatesText(G).Apply("3#10,20,30#0,1,2#1,1,1");
    // Every width was set while stretch was off, so none was stretched on the way in.
    EXPECT_EQ(G.StretchAtWidthSet, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(G.Size.GetStretch());
    EXPECT_EQ(StretchesOn, 1);
    // The default width became the stretched last column's, before the stored widths went in.
    EXPECT_EQ(G.DefaultWidthPx, 170);
    EXPECT_EQ(G.WidthsPx, (std::vector<int>{10, 20, 30}));
}

}  // namespace
}  // namespace skelda::grid::testing
