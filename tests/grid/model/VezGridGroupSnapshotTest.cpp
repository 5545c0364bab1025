// Grouping pinned whole, as the grid has always done it: after grouping small tables (values in
// random order, one value, all distinct, empty cells, hidden rows, a second level, sums, averages,
// counts and custom values, merged rows) every cell, every row's kind, level, tree line, node state
// and span, and the events the grid fires, through contracting, expanding and ungrouping.

#include "VezGridTesting.h"

#include "grid/settings/TGrouping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Columns: fixed, name, group value, sub-group value, number; one fixed row.
void FillSnapshotTable(TVezEzuzorEvad& Grid, const std::vector<std::string>& AGroups, const std::vector<std::string>& ASubs)
{
    Grid.SetColCount(5);
    Grid.SetRowCount(static_cast<int>(AGroups.size()) + 1);
    Grid.SetCellText(1, 0, "Name");
    Grid.SetCellText(2, 0, "Group");
    Grid.SetCellText(3, 0, "Sub");
    Grid.SetCellText(4, 0, "Number");
    for (std::size_t I = 0; I < AGroups.size(); ++I) {
        const int Row = static_cast<int>(I) + 1;
        Grid.SetCellText(1, Row, "n" + std::to_string(Row));
        Grid.SetCellText(2, Row, AGroups[I]);
        Grid.SetCellText(3, Row, ASubs.empty() ? "" : ASubs[I % ASubs.size()]);
        Grid.SetCellText(4, Row, std::to_string((Row * 37) % 11));
    }
}

std::vector<std::string> RandomGroupValues(int ACount, int AKinds, unsigned ASeed)
{
    std::mt19937 Random(ASeed);
    std::uniform_int_distribution<int> Kind(0, AKinds - 1);
    std::vector<std::string> Values;
    for (int I = 0; I < ACount; ++I)
        Values.push_back(std::string(1, static_cast<char>('a' + Kind(Random))));
    return Values;
}

// One line per row: kind (H node, S summary, D other), the level of its column 0, the tree line,
// for a node its state and span, then the texts and cell colours of the row.
std::string RowSnapshot(TVezEzuzorEvad& Grid)
{
    std::string Result;
    for (int R = 0; R < Grid.GetRowCount(); ++R) {
        Result += Grid.IsNode(R) ? 'H' : Grid.IsSummary(R) ? 'S' : 'D';
        Result += std::to_string(Grid.GetNodeIndent(R)) + "/" + std::to_string(Grid.GetNodeSpanType(R));
        if (Grid.IsNode(R))
            Result += "(" + std::to_string(Grid.GetNodeLevel(R)) + (Grid.GetNodeState(R) ? "-" : "+") +
                      std::to_string(Grid.GetNodeSpan(R)) + ")";
        for (int C = 0; C < Grid.GetColCount(); ++C)
            Result += (C == 0 ? ":" : ",") + Grid.GetCellText(C, R) + "#" + std::to_string(Grid.GetCellColor(C, R));
        Result += '\n';
    }
    return Result + "total " + std::to_string(Grid.TotalRowCount()) + "\n";
}

std::uint64_t TextDigest(const std::string& AText)
{
    std::uint64_t Hash = 14695981039346656037ull;
    for (const char C : AText)
        Hash = (Hash ^ static_cast<unsigned char>(C)) * 1099511628211ull;
    return Hash;
}

struct TSnapshotCase {
    const char* Name;
    std::function<void(TProbeGrid&)> Fill;
    std::function<void(TProbeGrid&)> Group;
    std::uint64_t Expected;
};

class VezGridGroupSnapshotTest : public VezGridTest {};

TEST_F(VezGridGroupSnapshotTest, GroupedGridsCellsLevelsStatesAndEventsAreThoseGroupingHasAlwaysGiven)
{
    std::string Log;
    const auto Summaries = [](TProbeGrid& G) { G.Grouping().SetSummary(true); };
    const TSnapshotCase Cases[] = {
        {"random values with sums", [](TProbeGrid& G) { FillSnapshotTable(G, RandomGroupValues(24, 5, 7), {}); },
         [&](TProbeGrid& G) {
             Summaries(G);
             G.Group(2);
             G.GroupSum(3);
         },
         4277936575747800165ull},
        {"one value with averages", [](TProbeGrid& G) { FillSnapshotTable(G, std::vector<std::string>(9, "x"), {}); },
         [&](TProbeGrid& G) {
             Summaries(G);
             G.Group(2);
             G.GroupAvg(3);
         },
         3318663236391741130ull},
        {"all distinct, sums in the headers",
         [](TProbeGrid& G) {
             std::vector<std::string> Values;
             for (int I = 12; I > 0; --I)
                 Values.push_back("v" + std::to_string(I * 7 % 13));
             FillSnapshotTable(G, Values, {});
         },
         [](TProbeGrid& G) {
             G.Group(2);
             G.GroupSum(3);
         },
         5685435901083829165ull},
        {"empty cells counted", [](TProbeGrid& G) { FillSnapshotTable(G, {"", "a", "", "b", "a", "", "b", ""}, {}); },
         [&](TProbeGrid& G) {
             Summaries(G);
             G.Group(2);
             G.GroupCount(3);
         },
         13184525564266051993ull},
        {"hidden rows",
         [](TProbeGrid& G) {
             FillSnapshotTable(G, RandomGroupValues(16, 3, 11), {});
             G.HideRow(3);
             G.HideRow(9);
             G.HideRow(10);
         },
         [&](TProbeGrid& G) {
             Summaries(G);
             G.Group(2);
             G.GroupSum(3);
         },
         // A row hidden between two rows of a group is inside the group's node: every shown row
         // is at its group's level and each sum stands in its group's summary row. Contracting
         // and expanding show the rows the outline hid, not those hidden before.
         17522925866974695160ull},
        {"a second level", [](TProbeGrid& G) { FillSnapshotTable(G, RandomGroupValues(18, 3, 5), {"p", "q", "p", "r"}); },
         [&](TProbeGrid& G) {
             Summaries(G);
             G.Group(2);
             G.SubGroup(2);
             G.GroupSum(3);
         },
         9265852513620510992ull},
        {"custom values and merged rows",
         [&](TProbeGrid& G) {
             FillSnapshotTable(G, RandomGroupValues(14, 4, 3), {});
             G.OnGroupCalc = [&Log](plat::TObject*, int ACol, int AFrom, int ATo, double& Res) {
                 Log += "calc " + std::to_string(ACol) + " " + std::to_string(AFrom) + "-" + std::to_string(ATo) +
                          "\n";
                 Res = ATo - AFrom;
             };
         },
         [&](TProbeGrid& G) {
             Summaries(G);
             G.Grouping().SetMergeHeader(true);
             G.Grouping().SetMergeSummary(true);
             G.Grouping().SetHeaderColor(plat::clYellow);
             G.Grouping().SetSummaryColor(plat::clAqua);
             G.Group(2);
             G.GroupCustomCalc(3);
         },
         4236321981374001858ull},
    };
    for (const TSnapshotCase& Case : Cases) {
        auto* G = new TProbeGrid(form);
        Case.Fill(*G);
        G->OnCellsChanged = [&Log](plat::TObject*, const plat::TRect& R) {
            Log += "cells " + std::to_string(R.Left) + "," + std::to_string(R.Top) + "-" + std::to_string(R.Right) +
                      "," + std::to_string(R.Bottom) + "\n";
        };
        G->OnRowChanged = [&Log](plat::TObject*, int OldRow, int NewRow) {
            Log += "row " + std::to_string(OldRow) + ">" + std::to_string(NewRow) + "\n";
        };
        std::string Snapshot;
        const auto Step = [&](const char* AName, const std::function<void()>& AWork) {
            Log.clear();
            AWork();
            Snapshot += std::string("== ") + AName + "\n" + Log + RowSnapshot(*G);
        };
        Step("group", [&] { Case.Group(*G); });
        Step("contract all", [&] { G->ContractAll(); });
        Step("expand all", [&] { G->ExpandAll(); });
        Step("contract the first", [&] { G->ContractNode(G->RealRowIndex(1)); });
        Step("ungroup", [&] { G->UnGroup(); });
        EXPECT_EQ(TextDigest(Snapshot), Case.Expected) << Case.Name << "\n" << Snapshot;
        delete G;
    }
}

}  // namespace
}  // namespace skelda::grid::testing
