/*
 * Tests reading Access database files through the file-backed connection and record set of
 * TFileOfficeServers, and the parser that takes the table name out of a query. The fixture's Read
 * opens a connection from a driver and DBQ string, binds a record set to it, opens the query, and
 * walks to Eof collecting field names, values and sizes before closing both. Failure runs Read,
 * expects a plat::Exception, and checks that the record set then hands out nothing. The tests
 * cover every column kind, quoted table names, damaged files, unknown tables and queries other
 * than whole-table selects.
 */
#include "tests/grid/data/office/files/OfficeFilesFixture.h"

#include "grid/data/office/files/SelectTable.h"
#include "grid/data/office/files/TFileOfficeServers.h"
#include "platform/core/Exception.h"

#include <gmock/gmock.h>

#include <random>

namespace skelda::grid {
namespace {

using ::testing::HasSubstr;
using testing::OfficeFilesTest;

// Values and Sizes run in parallel, indexed [record][field]. RecordCount is taken before walking,
// so a test can set it against Values.size().
struct TRead {
    std::vector<std::string> Names;
    std::vector<std::vector<std::string>> Values;
    std::vector<std::vector<int>> Sizes;
    int RecordCount = 0;
};

class FileDatabaseTest : public OfficeFilesTest {
protected:
    // Opens the file and the query as the grid does, and reads every record.
    TRead Read(const std::string& File, const std::string& SQL)
    {
        // Kept in fields rather than locals so that Failure can still query FRecords after Read
        // throws. The record set is created before the connection opens, so it exists whichever
        // step fails.
        FConnection = FServers.CreateConnection();
        FRecords = FServers.CreateRecordSet();
        // DBQ names the file; the test OnlyWholeTablesCanBeRead shows that Open throws without the
        // DBQ or without the Driver part.
        FConnection->Open("Driver={Microsoft Access Driver (*.mdb)};DBQ=" + File);
        // The connection must be set before Open: a record set opened without one throws.
        FRecords->SetActiveConnection(*FConnection);
        FRecords->Open(SQL);
        TRead read;
        for (int k = 0; k < FRecords->FieldCount(); ++k)
            read.Names.push_back(FRecords->FieldName(k));
        read.RecordCount = FRecords->RecordCount();
        // Each record appends one row to Values and to Sizes, so both always have the same shape.
        for (; !FRecords->Eof(); FRecords->MoveNext()) {
            read.Values.emplace_back();
            read.Sizes.emplace_back();
            for (int k = 0; k < FRecords->FieldCount(); ++k) {
                read.Values.back().push_back(FRecords->FieldValue(k));
                // Length of the value as text: "2021-12-02 00:00:00" gives 19, "Hello" 5, and a
                // null memo 0.
                read.Sizes.back().push_back(FRecords->FieldActualSize(k));
            }
        }
        // Closed in reverse order of opening, so the record set never outlives its connection's
        // open state.
        FRecords->Close();
        FConnection->Close();
        return read;
    }

    // The message of the failed read; the record set holds nothing afterwards.
    std::string Failure(const std::string& File, const std::string& SQL)
    {
        try {
            Read(File, SQL);
        } catch (const plat::Exception& error) {
            // Runs after the throw, so it checks the state a failed Open leaves behind.
            EXPECT_THROW(FRecords->FieldCount(), plat::Exception) << "nothing is handed out";
            return error.Message();
        }
        // Reached only when the read succeeded. The empty result also makes the caller's HasSubstr
        // checks fail.
        ADD_FAILURE() << SQL << " read from " << File;
        return {};
    }

    TFileOfficeServers FServers;
    std::unique_ptr<IDbConnection> FConnection;
    std::unique_ptr<IRecordSet> FRecords;
};

TEST_F(FileDatabaseTest, ReadsEveryColumnKindOfAJetTable)
{
    const TRead read = Read(DataFile("DateTestDatabase.mdb"), "SELECT * FROM DateTest");
    EXPECT_EQ(read.Names,
              (std::vector<std::string>{"IDCol", "DateTimeCol", "DateCol", "TimeCol", "LongTextCol", "ShortTextCol"}));
    EXPECT_EQ(read.RecordCount, 6);
    ASSERT_EQ(read.Values.size(), 6u);
    EXPECT_EQ(read.Values[0], (std::vector<std::string>{"1", "2021-12-02 00:00:00", "2021-12-02 00:00:00",
                                                        "2021-12-02 00:00:00", "Hello", "Hello"}));
    EXPECT_EQ(read.Sizes[0], (std::vector<int>{1, 19, 19, 19, 5, 5}));
    EXPECT_EQ(read.Values[5][4], "New line\r\nin field") << "a line break inside a memo stays one";
    EXPECT_EQ(read.Values[5][5], "No new line");
}

TEST_F(FileDatabaseTest, ReadsATableWhoseNameHoldsABlank)
{
    const std::string file = DataFile("ASampleDatabase.accdb");
    // Lower case, a line break and a trailing semicolon must parse like the plain form.
    const TRead read = Read(file, "select *\n  from [Asset Items] ;");
    ASSERT_EQ(read.Names.size(), 13u);
    EXPECT_EQ(read.Names.front(), "Asset No");
    EXPECT_EQ(read.Names.back(), "Comments");
    EXPECT_EQ(read.RecordCount, 65);
    ASSERT_EQ(read.Values.size(), 65u);
    EXPECT_EQ(read.Values[0],
              (std::vector<std::string>{"30050", "Computer Hardware", "GEO Rocket", "220ZX", "Computer", "Sales",
                                        "344-667", "1997-09-02 00:00:00", "1995.5000", "12", "A", "44577", ""}));
    EXPECT_EQ(read.Sizes[0][0], 5);
    // A null memo reads as an empty string with size 0.
    EXPECT_EQ(read.Sizes[0][12], 0) << "a null memo has no size";
    EXPECT_EQ(Read(file, "SELECT * FROM \"Asset Items\"").RecordCount, 65);
    EXPECT_EQ(Read(file, "SELECT * FROM `Asset Items`").RecordCount, 65);
}

TEST_F(FileDatabaseTest, ADamagedFileOrAnUnknownTableEndsInAnErrorAndNoRecords)
{
    const std::string random = Path("random.mdb");
    // A fixed seed makes the damaged file the same on every run.
    std::mt19937 generator(7);
    std::string bytes(64 * 1024, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator());
    WriteFile(random, bytes);
    const std::string truncated = Path("truncated.mdb");
    // The first 8192 bytes of a valid file, so the header is intact but the rest is cut off.
    WriteFile(truncated, FileBytes(DataFile("DateTestDatabase.mdb")).substr(0, 8192));

    for (const std::string& file : std::vector<std::string>{random, truncated}) {
        const std::string message = Failure(file, "SELECT * FROM DateTest");
        EXPECT_THAT(message, HasSubstr(file));
        // The message must name both the file and the quoted table.
        EXPECT_THAT(message, HasSubstr("\"DateTest\""));
    }
    const std::string unknown = Failure(DataFile("DateTestDatabase.mdb"), "SELECT * FROM [No Such Table]");
    EXPECT_THAT(unknown, HasSubstr("No Such Table"));
    EXPECT_THAT(unknown, HasSubstr("exited with code"));
    EXPECT_THAT(unknown, HasSubstr("does not exist"));
    // The table name "-h" must reach the message unchanged, not be taken as something else.
    EXPECT_THAT(Failure(DataFile("DateTestDatabase.mdb"), "SELECT * FROM [-h]"), HasSubstr("-h"))
        << "a name that looks like an option stays a name";
}

TEST_F(FileDatabaseTest, OnlyWholeTablesCanBeRead)
{
    // A column list, a WHERE clause, a DELETE and a missing table are all refused alike.
    for (const std::string& sql :
         std::vector<std::string>{"SELECT IDCol FROM DateTest", "SELECT * FROM DateTest WHERE IDCol = 1",
                                  "DELETE FROM DateTest", "SELECT * FROM"})
        EXPECT_THAT(Failure(DataFile("DateTestDatabase.mdb"), sql), HasSubstr("Only whole tables can be read"));
    EXPECT_THROW(FServers.CreateConnection()->Open("Driver={Microsoft Access Driver (*.mdb)};"), plat::Exception);
    EXPECT_THROW(FServers.CreateConnection()->Open("DBQ=" + Path("missing.mdb")), plat::Exception);
    auto records = FServers.CreateRecordSet();
    EXPECT_THROW(records->Open("SELECT * FROM DateTest"), plat::Exception) << "no connection";
}

TEST(SelectTable, TakesTheTableOfASelectOfAllFields)
{
    // std::nullopt marks queries the parser refuses. Inside a quote, a doubled closing character
    // stands for one: "[a]]b]" yields a]b.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"SELECT * FROM DateTest", "DateTest"},
        {"  select\t*\r\nfrom   Orders ; ", "Orders"},
        {"SELECT * FROM [Asset Items]", "Asset Items"},
        {"SELECT * FROM [a]]b]", "a]b"},
        {"SELECT * FROM \"say \"\"hi\"\"\"", "say \"hi\""},
        {"SELECT * FROM `back``tick`", "back`tick"},
        {"SELECT *FROM[x]", "x"},
        {"SELECT * FROM[x]", "x"},
        {"SELECT * FROM [open", std::nullopt},
        {"SELECT * FROM a b", std::nullopt},
        {"SELECT * FROM a;;", std::nullopt},
        {"SELECT * FROM []", std::nullopt},
        {"SELECTED * FROM a", std::nullopt},
        {"SELECT a FROM t", std::nullopt},
    };
    for (const auto& [sql, table] : cases)
        EXPECT_EQ(ParseSelectTable(sql), table) << sql;
}

}  // namespace
}  // namespace skelda::grid
