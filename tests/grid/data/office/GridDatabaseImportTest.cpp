// A database table or query into a fake grid from a recording connection and record set: where
// fields, names and null values land, how the grid grows, and that a failed read leaves the grid
// as it was with everything closed.

#include "tests/grid/data/office/FakeOfficeGrid.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using testing::FakeOfficeGrid;
using Calls = std::vector<std::string>;

// Every load's second recorded call: the connection opens the file given to the load after DBQ=,
// so these tests always pass "log.mdb".
const std::string Connection = "Connection.Open Driver={Microsoft Access Driver (*.mdb)};DBQ=log.mdb";

// Three fields, two records, a null in each.
void ScriptContacts(FakeOfficeGrid& Grid)
{
    Grid.Servers.FieldNames = {"Call", "Name", "kHz"};
    // Each inner list is one record in field order, and std::nullopt is a database null, so DL1AB
    // has no Name and K1ABC has no kHz.
    Grid.Servers.Records = {{"DL1AB", std::nullopt, "14074"}, {"K1ABC", "Joe", std::nullopt}};
    // This is the count the record set reports, not what it holds; later tests set it to -1 or
    // above the two records to check how the grid sizes itself.
    Grid.Servers.RecordCount = 2;
}

TEST(GridDatabaseImport, FieldsGoBehindTheFixedLinesWithTheirNamesInTheLastFixedRow)
{
    FakeOfficeGrid Grid;
    Grid.Fill(2, 2);
    Grid.Fixed = {1, 1};
    ScriptContacts(Grid);
    Grid.Office.Database.LoadFromMDBTable("log.mdb", "Contacts");

    // With one fixed column, the three fields move right by one, giving 4 columns; the names take
    // fixed row 0, so the two records need rows 1 and 2, giving 3 rows.
    EXPECT_EQ(Grid.Cols, 4);
    EXPECT_EQ(Grid.Rows, 3);
    // The fixed column keeps its old texts "0:0" and "0:1", row 2 is new so its fixed cell is
    // empty, and nulls arrive as empty texts.
    const std::vector<std::vector<std::string>> Expected{
        {"0:0", "Call", "Name", "kHz"}, {"0:1", "DL1AB", "", "14074"}, {"", "K1ABC", "Joe", ""}};
    for (int R = 0; R < 3; ++R)
        for (int C = 0; C < 4; ++C)
            EXPECT_EQ(Grid.Text(C, R), Expected[R][C]) << C << "," << R;
    // A single change notice covers the whole grid, 4 by 3, once the load is done.
    EXPECT_EQ(Grid.Changed, (std::vector<plat::TRect>{{0, 0, 4, 3}}));
    // Below, 3 fields times 2 records gives 6 values, less the 2 nulls, which leaves 4 FieldValue
    // calls.
    EXPECT_EQ(Grid.FooterCalcs, 1);
    // Null values are not asked for.
    EXPECT_EQ(std::count_if(Grid.Servers.Calls.begin(), Grid.Servers.Calls.end(),
                            [](const std::string& Call) { return Call.starts_with("RecordSet.FieldValue"); }),
              4);
    // The connection is made and opened first; the two closes run in the opposite order and come
    // last.
    EXPECT_EQ(Grid.Servers.Calls.front(), "CreateConnection");
    EXPECT_EQ(Grid.Servers.Calls[1], Connection);
    EXPECT_TRUE(Grid.Servers.Called("RecordSet.Open SELECT * FROM [Contacts]"));
    EXPECT_EQ(Calls(Grid.Servers.Calls.end() - 2, Grid.Servers.Calls.end()),
              (Calls{"RecordSet.Close", "Connection.Close"}));
}

TEST(GridDatabaseImport, ReadsTheWholeResultInOrderAndClosesBeforeTheGridChanges)
{
    FakeOfficeGrid Grid;
    Grid.Servers.FieldNames = {"Call"};
    Grid.Servers.Records = {{"DL1AB"}};
    Grid.Servers.RecordCount = 1;
    Grid.Office.Database.LoadFromMDBSQL("log.mdb", "SELECT Call FROM Contacts");
    // Eof is checked before each record and again after MoveNext, FieldActualSize comes before
    // each FieldValue, and both closes come before the grid is touched.
    EXPECT_EQ(Grid.Servers.Calls,
              (Calls{"CreateConnection", Connection, "CreateRecordSet", "RecordSet.SetActiveConnection",
                     "RecordSet.Open SELECT Call FROM Contacts", "RecordSet.FieldCount", "RecordSet.FieldName 0",
                     "RecordSet.RecordCount", "RecordSet.Eof", "RecordSet.FieldActualSize 0", "RecordSet.FieldValue 0",
                     "RecordSet.MoveNext", "RecordSet.Eof", "RecordSet.Close", "Connection.Close"}));
    // With no fixed row, no name row is written, so the one value lands at 0,0.
    EXPECT_EQ(Grid.Text(0, 0), "DL1AB");
}

TEST(GridDatabaseImport, TableNamesAreQuotedAsIdentifiers)
{
    // A closing bracket inside a name is doubled so the name stays a single identifier: odd]name
    // becomes [odd]]name].
    const std::pair<const char*, const char*> Cases[] = {
        {"QSO log", "SELECT * FROM [QSO log]"}, {"odd]name", "SELECT * FROM [odd]]name]"}};
    for (const auto& [Table, SQL] : Cases) {
        FakeOfficeGrid Grid;
        Grid.Office.Database.LoadFromMDBTable("log.mdb", Table);
        EXPECT_TRUE(Grid.Servers.Called(std::string("RecordSet.Open ") + SQL)) << Table;
    }
}

TEST(GridDatabaseImport, TheGridGrowsToEveryRecordAndKeepsWhatLiesOutside)
{
    struct TCase {
        const char* Name;
        int RecordCount;
        int Rows;
    };
    // A record set that cannot tell its size; one that tells more than it holds.
    const TCase Cases[] = {{"size unknown", -1, 2}, {"size told", 5, 5}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FakeOfficeGrid Grid;
        Grid.Fill(5, 1);
        ScriptContacts(Grid);
        // With -1 the grid takes the 2 records that were read; with 5 it takes 5 rows even though
        // only 2 records arrive.
        Grid.Servers.RecordCount = Case.RecordCount;
        Grid.Office.Database.LoadFromMDBSQL("log.mdb", "SELECT Call, Name, kHz FROM Contacts");
        EXPECT_EQ(Grid.Cols, 3);
        EXPECT_EQ(Grid.Rows, Case.Rows);
        // With no fixed row, the second record lands in row 1.
        EXPECT_EQ(Grid.Text(0, 1), "K1ABC");
        // Without fixed rows no names are written; the cells beyond the fields stay.
        EXPECT_EQ(Grid.Text(4, 0), "4:0");
    }
}

TEST(GridDatabaseImport, AFailedReadLeavesTheGridAsItWasAndClosesWhatWasOpened)
{
    struct TCase {
        const char* Failing;
        int Nth;
        Calls Closed;
    };
    // Nth picks which call of that name fails first. FieldValue fails on its 3rd call, inside the
    // second record, because the first record's null skipped one call.
    const TCase Cases[] = {
        {"Connection.Open", 1, {}},
        {"RecordSet.Open", 1, {"Connection.Close"}},
        {"RecordSet.MoveNext", 2, {"RecordSet.Close", "Connection.Close"}},
        {"RecordSet.FieldValue", 3, {"RecordSet.Close", "Connection.Close"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Failing);
        FakeOfficeGrid Grid;
        Grid.Fill(2, 2);
        Grid.Fixed.Y = 1;
        // The snapshot comes before the scripting, so it holds only the filled texts.
        const auto Before = Grid.Texts;
        ScriptContacts(Grid);
        Grid.Servers.FailFrom(Case.Failing, Case.Nth);
        try {
            Grid.Office.Database.LoadFromMDBTable("log.mdb", "Contacts");
            ADD_FAILURE() << "no error";
        } catch (const plat::Exception& E) {
            EXPECT_EQ(E.Message(), std::string(Case.Failing) + " failed");
        }
        // Texts, size and change list are all untouched, so records read before the failure never
        // reach the grid.
        EXPECT_EQ(Grid.Texts, Before);
        EXPECT_EQ(Grid.Cols, 2);
        EXPECT_EQ(Grid.Rows, 2);
        EXPECT_TRUE(Grid.Changed.empty());
        const Calls Last(Grid.Servers.Calls.end() - static_cast<std::ptrdiff_t>(Case.Closed.size()),
                         Grid.Servers.Calls.end());
        EXPECT_EQ(Last, Case.Closed);
        // When nothing is expected to close, Connection.Close must not appear anywhere, not merely
        // be absent from the end.
        EXPECT_FALSE(Case.Closed.empty() && Grid.Servers.Called("Connection.Close"));
    }
}

TEST(GridDatabaseImport, AResultBeyondTheGridsLimitsIsRefused)
{
    FakeOfficeGrid Grid;
    Grid.Fill(2, 2);
    ScriptContacts(Grid);
    // Two billion records exceed the grid's limit, so the grid's own error is thrown before any
    // resize, yet the connection is still closed last.
    Grid.Servers.RecordCount = 2'000'000'000;
    EXPECT_THROW(Grid.Office.Database.LoadFromMDBTable("log.mdb", "Contacts"), testing::TOfficeGridError);
    EXPECT_EQ(Grid.Rows, 2);
    EXPECT_EQ(Grid.Servers.Calls.back(), "Connection.Close");
}

}  // namespace
}  // namespace skelda::grid
